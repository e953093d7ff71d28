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
    """Signed distance (approx.) to a thin elliptical band drawn as its centre line."""
    ca, sa = np.cos(ang), np.sin(ang)
    x = (px - c[0]) * ca + (py - c[1]) * sa
    y = -(px - c[0]) * sa + (py - c[1]) * ca
    k = np.hypot(x / ax, y / ay)
    return (k - 1.0) * min(ax, ay)


def layers(px, py):
    """Back-to-front list of (signed distance, extra line distances) in output pixels."""
    out = []
    arm = capsule(px, py, (40, 250), (92, 168), 36.0, 33.0)
    palm = polygon_sdf(px, py, [(86, 105), (118, 84), (150, 80), (178, 96), (184, 130), (170, 168),
                                (132, 188), (98, 180), (80, 150)]) - 6.0
    body = smin(arm, palm, 14.0)
    # Bangles round the wrist, perpendicular to the forearm.
    arm_dir = np.arctan2(168 - 250, 92 - 40)
    bangle_lines = [ellipse_ring(px, py, (76 - 7 * i, 193 + 11 * i), 6.0, 38.0 + 1.5 * i, arm_dir) for i in range(3)]
    crease = [capsule(px, py, (104, 150), (150, 128), 0.0, 0.0)]
    out.append((body, crease))
    # Raised index and middle fingers, slightly apart.
    middle = capsule(px, py, (142, 92), (150, 14), 13.5, 12.0)
    knuckles_i = [capsule(px, py, (88, 63), (113, 58), 0, 0), capsule(px, py, (83, 43), (105, 37), 0, 0)]
    knuckles_m = [capsule(px, py, (133, 54), (158, 57), 0, 0), capsule(px, py, (136, 34), (159, 36), 0, 0)]
    out.append((middle, knuckles_m))
    out.append((capsule(px, py, (112, 96), (88, 24), 13.5, 12.0), knuckles_i))
    # Ring and little fingers curled down into the palm.
    ring = smin(capsule(px, py, (162, 96), (176, 112), 13.0, 12.5),
                capsule(px, py, (176, 112), (158, 134), 12.5, 11.5), 4.0)
    little = smin(capsule(px, py, (180, 128), (188, 144), 11.0, 10.5),
                  capsule(px, py, (188, 144), (172, 160), 10.5, 9.5), 4.0)
    out.append((little, []))
    out.append((ring, []))
    # The thumb folded across, its tip on the curled ring finger.
    thumb = smin(capsule(px, py, (92, 170), (128, 148), 17.0, 14.0),
                 capsule(px, py, (128, 148), (156, 130), 14.0, 11.5), 5.0)
    nail = [ellipse_ring(px, py, (148, 134), 6.0, 4.0, np.arctan2(-18, 28))]
    out.append((thumb, nail))
    out.append((np.full_like(px, 1e3), bangle_lines))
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
            if np.all(d > 100):  # lines with no shape of their own (bangles)
                m = smoothstep(width / 2 + 0.6, width / 2 - 0.6, np.abs(e))
            ink = np.maximum(ink, m)
    ink = downsample(ink, S)
    ground = 3.0 / 255.0
    alpha = ground + (1.0 - ground) * ink
    red, blue = np.array([0.86, 0.07, 0.05]), np.array([0.35, 0.55, 1.0])
    k = np.clip(ink * 4, 0, 1)[..., None]
    rgb = blue * (1 - k) + red * k
    alpha[:1, :] = alpha[-1:, :] = ground
    save_rgba("button.png", np.dstack([rgb, alpha]))


if __name__ == "__main__":
    main()
