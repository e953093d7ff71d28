"""The six outcome names as glossy red brush strokes: assets/outcome_1..6.png (300x300)."""
import numpy as np
from PIL import Image, ImageDraw, ImageFont
from scipy import ndimage
from common import save_rgba, downsample, smoothstep, over

NAMES = ["大安", "留连", "速喜", "赤口", "小吉", "空亡"]
FONT = "/usr/share/fonts/truetype/arphic/ukai.ttc"
S = 3                   # drawn at S times the size
SIZE = 300
CELL = 114              # each character's cell, about 228x114 for the pair
SHADOW = (6, 6)


def glyph_mask(text):
    """Both characters, centred in their cells, as a float mask at S times the size."""
    n = SIZE * S
    font = ImageFont.truetype(FONT, int(CELL * S * 0.98), index=0)
    img = Image.new("L", (n, n), 0)
    d = ImageDraw.Draw(img)
    # Vertical placement from the font's own metrics so small glyphs stay small.
    asc, desc = font.getmetrics()
    top = n / 2 - (asc + desc) / 2 + 0.04 * CELL * S
    for i, ch in enumerate(text):
        l, _, r, _ = font.getbbox(ch)
        cx = n / 2 + (i - 0.5) * CELL * S * 1.0
        d.text((cx - (l + r) / 2, top), ch, fill=255, font=font)
    m = np.asarray(img, dtype=np.float64) / 255.0
    # Thicken the strokes a little.
    m = ndimage.grey_dilation(m, footprint=disk(int(2.2 * S)))
    return m


def disk(r):
    y, x = np.mgrid[-r:r + 1, -r:r + 1]
    return x * x + y * y <= r * r + 0.5


def render(text):
    m = glyph_mask(text)
    n = m.shape[0]
    inside = m > 0.5
    # Height: distance inside the stroke, rounded into a bevel.
    dist = ndimage.distance_transform_edt(inside)
    hgt = np.sqrt(np.clip(dist / (3.2 * S), 0, 1)) * 1.0
    hgt = ndimage.gaussian_filter(hgt, 1.2 * S)
    gy, gx = np.gradient(hgt * 3.5 * S)
    nz = 1.0 / np.sqrt(gx * gx + gy * gy + 1.0)
    nx, ny = -gx * nz, -gy * nz
    L = np.array([-0.55, -0.65, 0.52])
    L /= np.linalg.norm(L)
    diff = np.clip(nx * L[0] + ny * L[1] + nz * L[2], 0, 1)
    # Specular (Blinn) with the viewer straight on.
    Hv = L + np.array([0, 0, 1.0])
    Hv /= np.linalg.norm(Hv)
    specular = np.clip(nx * Hv[0] + ny * Hv[1] + nz * Hv[2], 0, 1) ** 40

    yy, xx = np.mgrid[0:n, 0:n] / float(n)
    # Red gradient: bright at the top of the strokes, deep at the bottom.
    t = smoothstep(0.33, 0.67, yy)[..., None]
    top, bottom = np.array([1.0, 0.16, 0.10]), np.array([0.62, 0.02, 0.02])
    base = top * (1 - t) + bottom * t
    rgb = base * (0.45 + 0.75 * diff)[..., None]
    # A white gloss streak across the upper part of each stroke.
    streak = np.clip(1.0 - np.abs((yy - 0.47) + 0.25 * (xx - 0.5)) / 0.05, 0, 1) ** 2
    gloss = np.clip(specular * 1.3 + 0.7 * streak * smoothstep(1.5 * S, 3.5 * S, dist) * diff, 0, 1)
    rgb = rgb * (1 - gloss[..., None]) + gloss[..., None]
    # A thin dark-red rim.
    rim = 1.0 - smoothstep(0.6 * S, 1.6 * S, dist)
    rgb = rgb * (1 - 0.75 * rim[..., None]) + np.array([0.30, 0.0, 0.0]) * 0.75 * rim[..., None]
    fg = np.dstack([rgb, m])

    sh = ndimage.shift(m, (SHADOW[1] * S, SHADOW[0] * S), order=1)
    sh = ndimage.gaussian_filter(sh, 2.6 * S) * 0.5
    bg = np.dstack([np.zeros((n, n, 3)), sh])
    img = over(bg, fg)
    img = np.dstack([downsample(img[..., :3] * img[..., 3:], S), downsample(img[..., 3], S)])
    a = img[..., 3]
    img[..., :3] /= np.maximum(a, 1e-6)[..., None]
    img[..., 3] = np.where(a < 1.0 / 255, 0.0, a)
    # Everything beyond the shadow's reach stays clear.
    img[..., 3][:, :25] = 0
    img[..., 3][:, 275:] = 0
    img[..., 3][:75] = 0
    img[..., 3][225:] = 0
    return img


def main():
    for i, text in enumerate(NAMES, start=1):
        save_rgba(f"outcome_{i}.png", render(text))


if __name__ == "__main__":
    main()
