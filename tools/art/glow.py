"""The palace glows: assets/highlight.png (orange) and assets/selected.png (blue).

Both share one alpha: an upright oval of wavy flame-like strands, brightest in
the middle, confined to columns 4..52 and present on every one of the 110 rows.
"""
import numpy as np
from common import save_rgba, smoothstep, downsample, value_noise

W, H, S = 57, 110, 4  # drawn at S times the size, then averaged down
CX, CY = 28.0, 54.5   # centre in output pixels (pixel centres at i + 0.5)
RX, RY = 24.5, 58.0   # columns 3.5..52.5 are the oval's horizontal reach


def intensity():
    rng = np.random.default_rng(57110)
    yy, xx = np.mgrid[0:H * S, 0:W * S].astype(np.float64)
    x = (xx + 0.5) / S - CX
    y = (yy + 0.5) / S - CY
    rho = np.hypot(x / RX, y / RY)
    theta = np.arctan2(x, -y)
    # Wobble the field so the strands flicker like flame (stretched vertically).
    wob = value_noise((H * S, W * S), 14 * S, rng, octaves=2)
    flick = value_noise((H * S, W * S), 5 * S, rng, octaves=2)
    rho_w = rho * (1.0 + 0.10 * wob) + 0.03 * np.sin(y * 0.45 + 5 * wob) + 0.03 * flick

    strands = np.zeros_like(rho)
    for i in range(60):
        s = rng.uniform(0.08, 0.98)
        k1, k2 = rng.integers(2, 7), rng.integers(5, 13)
        p1, p2 = rng.uniform(0, 2 * np.pi, 2)
        a1, a2 = rng.uniform(0.03, 0.10), rng.uniform(0.01, 0.04)
        target = s * (1.0 + a1 * np.sin(k1 * theta + p1) + a2 * np.sin(k2 * theta + p2))
        width = (0.010 + 0.018 * rng.random()) * (0.6 + s)
        # Strands fade out along part of their way round, as flame tongues do.
        span = np.clip(0.5 + 0.8 * np.sin(theta * rng.integers(1, 3) + rng.uniform(0, 2 * np.pi)), 0, 1)
        strands = strands + (0.25 + 0.75 * span) * np.exp(-((rho_w - target) / width) ** 2) * 0.6
    oval = 1.0 - smoothstep(0.35, 1.0, rho)
    core = np.exp(-(rho / 0.33) ** 2)
    base = 0.30 * (1.0 - smoothstep(0.1, 1.0, rho))  # faint haze so no row is empty
    strands = 1.0 - np.exp(-strands * 1.3)
    val = np.clip(strands * oval * (0.35 + 0.65 * oval) + 0.9 * core + base, 0, None)
    val = downsample(val, S)
    # Nothing outside columns 4..52.
    cols = np.arange(W)
    val[:, (cols < 4) | (cols > 52)] = 0.0
    return np.clip(val, 0, 1.6), downsample(core, S), downsample(strands * oval, S)


def main():
    val, core, strand = intensity()
    alpha = np.clip(val * 1.1, 0, 1)
    alpha = np.maximum(alpha, np.where(val > 0, 1.0 / 255, 0))  # every touched pixel shows
    c = np.clip(core * 1.3, 0, 1)[..., None]
    k = np.clip(strand * 1.2, 0, 1)[..., None]  # the strands are lighter than the haze
    ember, orange, red = np.array([0.85, 0.30, 0.04]), np.array([1.0, 0.68, 0.22]), np.array([0.95, 0.12, 0.04])
    deep, blue, pale = np.array([0.10, 0.28, 0.85]), np.array([0.45, 0.72, 1.0]), np.array([0.90, 0.95, 1.0])
    hot = ember * (1 - k) + orange * k
    cold = deep * (1 - k) + blue * k
    save_rgba("highlight.png", np.dstack([hot * (1 - c) + red * c, alpha]))
    save_rgba("selected.png", np.dstack([cold * (1 - c) + pale * c, alpha]))


if __name__ == "__main__":
    main()
