"""First rough placeholders for every picture (replaced by the real generators)."""
import numpy as np
from common import save_rgba


def blank(w, h):
    return np.zeros((h, w, 4))


def ellipse(img, cx, cy, rx, ry, col):
    h, w = img.shape[:2]
    y, x = np.mgrid[0:h, 0:w]
    m = ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1
    img[m] = col


bg = blank(650, 891)
for (x, y) in [(212, 249), (307, 222), (390, 259), (235, 392), (312, 376), (381, 406)]:
    ellipse(bg, x + 22, y + 35, 30, 45, (0.8, 0.2, 0.0, 0.8))
ellipse(bg, 335, 595, 150, 150, (0.8, 0.3, 0.0, 0.8))
save_rgba("background.png", bg)
for name, col in [("highlight.png", (1, 0.5, 0, 1)), ("selected.png", (0.3, 0.5, 1, 1))]:
    im = blank(57, 110)
    ellipse(im, 28, 54.5, 24.4, 55.5, col)
    save_rgba(name, im)
for i in range(1, 7):
    im = blank(300, 300)
    im[95:205, 40:260] = (0.8, 0.0, 0.0, 1.0)
    save_rgba(f"outcome_{i}.png", im)
im = blank(350, 350)
ellipse(im, 175, 175, 170, 170, (1, 0.4, 0, 1))
ellipse(im, 175, 175, 120, 120, (0, 0, 0, 0))
save_rgba("ring.png", im)
im = blank(231, 230)
im[...] = (0.3, 0.5, 1.0, 3 / 255)
ellipse(im, 115, 115, 60, 80, (0.8, 0, 0, 1))
save_rgba("button.png", im)
for kind in ["minimize", "maximize", "restore", "close"]:
    for st, col in [("normal", (0.2, 0.1, 0.1, 1)), ("hover", (0.5, 0.2, 0.1, 1)), ("pressed", (0.1, 0.0, 0.0, 1))]:
        if kind == "close" and st != "normal":
            col = (0.9, 0.1, 0.1, 1) if st == "hover" else (0.5, 0.0, 0.0, 1)
        im = blank(30, 30)
        im[...] = col
        save_rgba(f"title_{kind}_{st}.png", im)
im = blank(32, 32)
y, x = np.mgrid[0:32, 0:32]
m = (x >= 2) & (y >= 4) & (x - 2 <= (y - 4)) & ((x - 2) + (y - 4) * 0.3 < 18)
im[m] = (0.1, 0.8, 0.2, 1)
save_rgba("cursor.png", im)
