"""Title-bar buttons, 30x30: assets/title_{minimize,maximize,restore,close}_{normal,hover,pressed}.png.

Dark ember discs with a glowing rim and an orange glyph; the close button turns
red under the mouse and dark red when pressed. The window shows only the three
close pictures; the skin carries all twelve (see window_skin in
src/app/window_template.cpp).
"""
import numpy as np
from common import save_rgba, smoothstep, downsample
from hand import seg_dist

N, S = 30, 4


def box_outline(px, py, x0, y0, x1, y1):
    d = np.full(px.shape, np.inf)
    for a, b in (((x0, y0), (x1, y0)), ((x1, y0), (x1, y1)), ((x1, y1), (x0, y1)), ((x0, y1), (x0, y0))):
        d = np.minimum(d, seg_dist(px, py, a, b)[0])
    return d


def glyph(kind, px, py):
    """Distance to the glyph's centre lines (in output pixels) and its line half-width."""
    if kind == "minimize":
        return seg_dist(px, py, (10, 19), (20, 19))[0], 1.1
    if kind == "maximize":
        d = box_outline(px, py, 10, 10, 20, 20)
        return np.minimum(d, seg_dist(px, py, (10, 11), (20, 11))[0]), 0.85
    if kind == "restore":
        front = box_outline(px, py, 9, 13, 17, 21)
        back = box_outline(px, py, 13, 9, 21, 17)
        hidden = (px > 9 - 0.5) & (px < 17 + 0.5) & (py > 13 - 0.5) & (py < 21 + 0.5)
        back = np.where(hidden, np.inf, back)
        return np.minimum(front, back), 0.8
    d = np.minimum(seg_dist(px, py, (10.5, 10.5), (19.5, 19.5))[0], seg_dist(px, py, (19.5, 10.5), (10.5, 19.5))[0])
    return d, 1.2


STYLES = {  # disc colour, rim colour, glyph colour, disc alpha, glyph offset
    "normal": ((0.10, 0.035, 0.02), (0.75, 0.22, 0.05), (1.0, 0.58, 0.22), 0.82, 0.0),
    "hover": ((0.32, 0.09, 0.03), (1.0, 0.45, 0.10), (1.0, 0.85, 0.45), 0.92, 0.0),
    "pressed": ((0.05, 0.012, 0.01), (0.55, 0.14, 0.03), (0.85, 0.42, 0.15), 0.95, 0.6),
}
CLOSE = {
    "hover": ((0.86, 0.10, 0.07), (1.0, 0.45, 0.30), (1.0, 1.0, 1.0), 0.97, 0.0),
    "pressed": ((0.45, 0.02, 0.02), (0.70, 0.12, 0.08), (0.92, 0.82, 0.80), 0.98, 0.6),
}


def render(kind, state):
    disc_c, rim_c, glyph_c, disc_a, off = (CLOSE.get(state) if kind == "close" else None) or STYLES[state]
    yy, xx = np.mgrid[0:N * S, 0:N * S].astype(np.float64)
    px, py = (xx + 0.5) / S, (yy + 0.5) / S
    r = np.hypot(px - 15, py - 15)
    disc = smoothstep(13.6, 12.9, r)
    rim = np.exp(-((r - 12.6) / 0.9) ** 2)
    # Lit from above: the disc is a little lighter at the top.
    shade = 1.0 + 0.35 * np.clip((15 - py) / 13, -1, 1)
    rgb = np.array(disc_c) * shade[..., None]
    rim_k = (rim * (0.6 + 0.4 * np.clip((15 - py) / 13 + 0.3, 0, 1)))[..., None]
    rgb = rgb * (1 - rim_k) + np.array(rim_c) * rim_k
    a = disc * disc_a
    d, hw = glyph(kind, px - off, py - off)
    g = smoothstep(hw + 0.45, hw - 0.45, d)
    glow = np.exp(-(np.maximum(d - hw, 0) / 1.6) ** 2) * 0.45
    gk = np.clip(g + glow * (1 - g), 0, 1)[..., None]
    rgb = rgb * (1 - gk) + np.array(glyph_c) * gk
    a = np.maximum(a, g)
    rgba = np.dstack([rgb * a[..., None], a])
    rgba = downsample(rgba, S)
    out_a = rgba[..., 3]
    rgb = rgba[..., :3] / np.maximum(out_a, 1e-6)[..., None]
    return np.dstack([np.clip(rgb, 0, 1), out_a])


def main():
    for kind in ("minimize", "maximize", "restore", "close"):
        for state in ("normal", "hover", "pressed"):
            save_rgba(f"title_{kind}_{state}.png", render(kind, state))


if __name__ == "__main__":
    main()
