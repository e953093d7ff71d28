"""Composite the pictures over dark and light grounds into /tmp/art_preview for a look.

Usage: preview.py [names...]   (default: all). Nothing is written to the repository.
"""
import os
import sys
import numpy as np
from PIL import Image, ImageDraw
from common import ASSETS

OUT = "/tmp/art_preview"
BOXES = [(212, 249), (307, 222), (390, 259), (235, 392), (312, 376), (381, 406)]


def side_by_side(img, scale=1):
    w, h = img.size
    if scale != 1:
        img = img.resize((w * scale, h * scale), Image.NEAREST)
        w, h = img.size
    sheet = Image.new("RGBA", (w * 3, h), (0, 0, 0, 255))
    for i, ground in enumerate([(12, 10, 10, 255), (225, 225, 225, 255), None]):
        if ground is None:  # checkerboard shows the alpha
            g = np.indices((h, w)).sum(axis=0) // 8 % 2
            bg = Image.fromarray(np.where(g[..., None] == 1, 90, 150).astype(np.uint8).repeat(3, 2)).convert("RGBA")
        else:
            bg = Image.new("RGBA", (w, h), ground)
        sheet.paste(Image.alpha_composite(bg, img), (i * w, 0))
    return sheet


def main(names):
    os.makedirs(OUT, exist_ok=True)
    for n in names:
        img = Image.open(os.path.join(ASSETS, n)).convert("RGBA")
        scale = 1
        if img.width <= 60:
            scale = 4 if img.width > 40 else 8
        sheet = side_by_side(img, scale)
        sheet.save(os.path.join(OUT, n))
        if n == "background.png":
            d = ImageDraw.Draw(sheet)
            for k in range(2):
                ox = k * img.width
                for (x, y) in BOXES:
                    d.rectangle([ox + x, y, ox + x + 44, y + 69], outline=(0, 255, 0, 255))
                d.rectangle([ox + 185, 445, ox + 484, 744], outline=(0, 200, 255, 255))
                d.rectangle([ox + 488, 571, ox + 649, 790], outline=(255, 0, 255, 255))
                d.rectangle([ox + 32, 796, ox + 624, 876], outline=(255, 255, 0, 255))
            sheet.save(os.path.join(OUT, "background_boxes.png"))


if __name__ == "__main__":
    args = sys.argv[1:] or sorted(f for f in os.listdir(ASSETS) if f.endswith(".png"))
    main(args)
