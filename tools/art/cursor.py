"""The mouse pointer: a glossy green arrow, tip at (2,4): assets/cursor.png (32x32)."""
import numpy as np
from common import save_rgba, smoothstep, downsample, over
from hand import polygon_sdf

N, S = 32, 8
ARROW = [(2, 4), (2, 23.5), (6.6, 19.2), (10.0, 26.6), (13.4, 25.1), (10.1, 17.9), (16.4, 17.6)]


def main():
    yy, xx = np.mgrid[0:N * S, 0:N * S].astype(np.float64)
    px, py = xx / S, yy / S  # the tip is the corner point (2,4) itself
    d = polygon_sdf(px, py, ARROW)
    inside = smoothstep(0.5 / S * 4, -0.5 / S * 4, d)
    # Body: a green gradient, lighter along the upper left, with a gloss band.
    t = np.clip((px - 2) * 0.35 + (py - 4) * 0.65, 0, 20) / 20.0
    green = np.array([0.45, 1.0, 0.45]) * (1 - t[..., None]) + np.array([0.02, 0.45, 0.08]) * t[..., None]
    depth = np.clip(-d / 2.2, 0, 1)
    gloss = smoothstep(0.9, 0.2, np.abs(-d - 1.4)) * smoothstep(14, 6, py) * 0.75
    rgb = green * (0.7 + 0.3 * depth[..., None])
    rgb = rgb * (1 - gloss[..., None]) + gloss[..., None]
    rim = smoothstep(0.9, 0.4, -d)[..., None]
    rgb = rgb * (1 - rim) + np.array([0.0, 0.22, 0.03]) * rim
    body = np.dstack([rgb, inside])
    # A soft shadow down and to the right.
    ds = polygon_sdf(px - 1.2, py - 1.4, ARROW)
    sh = smoothstep(1.2, -0.8, ds) * 0.38
    img = over(np.dstack([np.zeros_like(rgb), sh]), body)
    prem = np.dstack([img[..., :3] * img[..., 3:], img[..., 3]])
    prem = downsample(prem, S)
    a = prem[..., 3]
    save_rgba("cursor.png", np.dstack([np.clip(prem[..., :3] / np.maximum(a, 1e-6)[..., None], 0, 1), a]))


if __name__ == "__main__":
    main()
