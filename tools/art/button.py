"""The cast button: a red line drawing of a counting hand, assets/button.png (231x230).

Two fingers raised, the other two curled against the thumb, bangles at the
wrist on the lower left; a faint blue ground of alpha 3 everywhere else.
"""
import numpy as np
from common import save_rgba, smoothstep, downsample, value_noise
from hand import capsule, smin, polygon_sdf

W, H, S = 231, 230, 3
LINE = 3.6  # line width in output pixels


def ellipse_ring(px, py, c, ax, ay, ang):
    """Signed distance to an ellipse (negative inside), from a fine polygon of it."""
    s = np.linspace(0, 2 * np.pi, 73)
    ca, sa = np.cos(ang), np.sin(ang)
    ex, ey = ax * np.cos(s), ay * np.sin(s)
    pts = np.stack([c[0] + ex * ca - ey * sa, c[1] + ex * sa + ey * ca], axis=1)
    # Only near the ellipse matters: further away is simply "far outside".
    lo, hi = pts.min(axis=0) - 12, pts.max(axis=0) + 12
    near = (px > lo[0]) & (px < hi[0]) & (py > lo[1]) & (py < hi[1])
    out = np.full(px.shape, 1e3)
    out[near] = polygon_sdf(px[near], py[near], pts[:-1])
    return out


def layers(px, py):
    """Back-to-front list of (signed distance, extra line distances) in sketch pixels."""
    out = []
    arm = capsule(px, py, (40, 250), (92, 168), 36.0, 33.0)
    palm = polygon_sdf(px, py, [(86, 105), (118, 84), (150, 80), (178, 96), (184, 130), (170, 168),
                                (132, 188), (98, 180), (80, 150)]) - 6.0
    body = smin(arm, palm, 14.0)
    out.append((body, [capsule(px, py, (100, 150), (126, 141), 0.0, 0.0)]))
    # Raised index and middle fingers, slightly apart, with their joint creases.
    middle = capsule(px, py, (142, 92), (150, 14), 13.5, 12.0)
    knuckles_m = [capsule(px, py, (133, 54), (158, 57), 0, 0), capsule(px, py, (136, 34), (159, 36), 0, 0)]
    index = capsule(px, py, (112, 96), (88, 24), 13.5, 12.0)
    knuckles_i = [capsule(px, py, (88, 63), (113, 58), 0, 0), capsule(px, py, (83, 43), (105, 37), 0, 0)]
    out.append((middle, knuckles_m))
    out.append((index, knuckles_i))
    # Ring and little fingers folded down, their middle joints towards the viewer.
    little = capsule(px, py, (181, 122), (185, 153), 11.0, 10.0)
    ring = capsule(px, py, (161, 98), (172, 130), 13.5, 12.5)
    out.append((little, [capsule(px, py, (174, 136), (194, 134), 0, 0)]))
    out.append((ring, [capsule(px, py, (150, 112), (180, 106), 0, 0)]))
    # The thumb folded across them, its nail on the ring finger.
    tdir = np.arctan2(128 - 150, 163 - 130)
    thumb = smin(capsule(px, py, (95, 172), (130, 150), 17.0, 14.0),
                 capsule(px, py, (130, 150), (163, 128), 14.0, 11.5), 5.0)
    out.append((thumb, [ellipse_ring(px, py, (158, 131), 6.5, 5.0, tdir)]))
    # Bangles round the wrist, across the forearm.
    adir = np.arctan2(168 - 250, 92 - 40)
    for t in (0.30, 0.45):
        c = (92 + (40 - 92) * t, 168 + (250 - 168) * t)
        out.append((np.abs(ellipse_ring(px, py, c, 6.0, 37.0, adir)) - 2.8, []))
    return out


def main():
    rng = np.random.default_rng(231230)
    yy, xx = np.mgrid[0:H * S, 0:W * S].astype(np.float64)
    # The drawing is laid out on a 231x230 sketch, then fitted with a margin.
    px, py = ((xx + 0.5) / S - 118.0) / 0.84 + 112.0, ((yy + 0.5) / S - 112.0) / 0.84 + 118.0
    jitter = value_noise(px.shape, 20 * S, rng, octaves=2) * 0.9
    width = LINE * (0.8 + 0.35 * (value_noise(px.shape, 25 * S, rng) + 1.0) / 2)
    ink = np.zeros(px.shape)
    for d, extra in layers(px, py):
        d = d + jitter
        fill = smoothstep(1.0, -1.0, d)
        ink = ink * (1.0 - fill)
        ink = np.maximum(ink, smoothstep(width / 2 + 0.6, width / 2 - 0.6, np.abs(d)))
        for e in extra:
            e = e + jitter * 0.5
            m = smoothstep(width * 0.42 + 0.6, width * 0.42 - 0.6, np.abs(e)) * smoothstep(0.5, -1.5, d)
            ink = np.maximum(ink, m)
    ink = downsample(ink, S)
    oy = np.arange(H)[:, None] + 0.5
    ink *= 1.0 - smoothstep(204.0, 226.0, oy)  # the forearm fades out at the bottom
    ground = 3.0 / 255.0
    alpha = ground + (1.0 - ground) * ink
    red, blue = np.array([0.86, 0.07, 0.05]), np.array([0.35, 0.55, 1.0])
    k = np.clip(ink * 4, 0, 1)[..., None]
    rgb = blue * (1 - k) + red * k
    alpha[:1, :] = alpha[-1:, :] = ground
    save_rgba("button.png", np.dstack([rgb, alpha]))


if __name__ == "__main__":
    main()
