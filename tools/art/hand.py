"""The open hand in lines of fire: assets/background.png (650x891).

The hand is a signed-distance model (negative inside) built from tapered
capsules laid through the palace boxes, a palm polygon, a thumb and a wrist.
Its outline and creases glow; flames and smoke are advected up from it.
"""
import sys
import numpy as np
from scipy import ndimage
from common import save_rgba, value_noise, smoothstep

W, H = 650, 891
rng = np.random.default_rng(20240611)

# Palace box centres, upper (tip segment) and lower (segment next to the palm).
FINGERS = {
    "index": ((234.5, 284.0), (257.5, 427.0)),
    "middle": ((329.5, 257.0), (334.5, 411.0)),
    "ring": ((412.5, 294.0), (403.5, 441.0)),
    "little": ((493.0, 372.0), (474.0, 478.0)),
}
BOX_HALF = 35.0  # half a box height along the finger


# ---------------------------------------------------------------- distances
def seg_dist(px, py, a, b):
    """Distance to segment a-b and the position 0..1 of the nearest point."""
    ax, ay = a
    bx, by = b
    dx, dy = bx - ax, by - ay
    t = np.clip(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0)
    return np.hypot(px - ax - t * dx, py - ay - t * dy), t


def capsule(px, py, a, b, ra, rb):
    d, t = seg_dist(px, py, a, b)
    return d - (ra + (rb - ra) * t)


def smin(a, b, k):
    h = np.clip(0.5 + 0.5 * (b - a) / k, 0.0, 1.0)
    return b + (a - b) * h - k * h * (1.0 - h)


def polygon_sdf(px, py, pts):
    pts = np.asarray(pts, dtype=float)
    d = np.full(px.shape, np.inf)
    inside = np.zeros(px.shape, dtype=bool)
    n = len(pts)
    for i in range(n):
        a, b = pts[i], pts[(i + 1) % n]
        d = np.minimum(d, seg_dist(px, py, a, b)[0])
        cond = (a[1] > py) != (b[1] > py)
        xint = (b[0] - a[0]) * (py - a[1]) / (b[1] - a[1] + 1e-12) + a[0]
        inside ^= cond & (px < xint)
    return np.where(inside, -d, d)


def catmull(points, per=12):
    """A smooth curve through the given points (Catmull-Rom), as a dense polyline."""
    p = np.asarray(points, dtype=float)
    p = np.vstack([2 * p[0] - p[1], p, 2 * p[-1] - p[-2]])
    out = []
    for i in range(1, len(p) - 2):
        p0, p1, p2, p3 = p[i - 1], p[i], p[i + 1], p[i + 2]
        for s in np.linspace(0, 1, per, endpoint=False):
            out.append(0.5 * ((2 * p1) + (-p0 + p2) * s + (2 * p0 - 5 * p1 + 4 * p2 - p3) * s * s
                              + (-p0 + 3 * p1 - 3 * p2 + p3) * s ** 3))
    out.append(p[-2])
    return np.array(out)


def polyline_dist(px, py, pts):
    """Distance to a polyline and the arc position 0..1 of the nearest point."""
    seglen = np.hypot(*np.diff(pts, axis=0).T)
    cum = np.concatenate([[0.0], np.cumsum(seglen)]) / seglen.sum()
    best = np.full(px.shape, np.inf)
    pos = np.zeros(px.shape)
    for i in range(len(pts) - 1):
        d, t = seg_dist(px, py, pts[i], pts[i + 1])
        m = d < best
        best = np.where(m, d, best)
        pos = np.where(m, cum[i] + t * (cum[i + 1] - cum[i]), pos)
    return best, pos


def finger_frame(name):
    up, lo = (np.array(p) for p in FINGERS[name])
    axis = up - lo
    length = np.hypot(*axis)
    u = axis / length
    v = np.array([-u[1], u[0]])
    return lo, u, v, length


def finger_sdf(px, py, name, r):
    """Three tapered capsules: base, middle and tip segments."""
    lo, u, v, L = finger_frame(name)
    at = lambda s: lo + u * s  # s in px along the axis from the lower centre
    lower_top = BOX_HALF if name != "little" else 24.0
    upper_bot = L - BOX_HALF if name != "little" else L - 24.0
    tip_end = L + BOX_HALF - 0.62 * r if name != "little" else L + 16.0
    base = capsule(px, py, at(-75.0), at(lower_top), r * 1.06, r * 1.0)
    mid = capsule(px, py, at(lower_top), at(upper_bot), r * 0.99, r * 0.95)
    tip = capsule(px, py, at(upper_bot), at(tip_end), r * 0.94, r * 0.84)
    return np.minimum(np.minimum(base, mid), tip)


def creases(name, r):
    """Joint creases across a finger: short curved polylines."""
    lo, u, v, L = finger_frame(name)
    lines = []
    small = name == "little"
    joints = [(L - (24.0 if small else BOX_HALF), 2, 0.78), ((24.0 if small else BOX_HALF), 2, 0.82),
              (-58.0 if not small else -40.0, 1, 0.9)]
    for along, count, span in joints:
        for k in range(count):
            off = along + (k - (count - 1) / 2.0) * 5.0
            pts = []
            for c in np.linspace(-span, span, 9):
                bow = 5.0 * (1.0 - c * c)  # arcs bowing towards the tip
                p = lo + u * (off + bow) + v * (c * r)
                pts.append(p)
            lines.append(np.array(pts))
    return lines


# ---------------------------------------------------------------- the hand
def hand_model(px, py):
    fingers = None
    for name, r in (("index", 26.0), ("middle", 27.0), ("ring", 26.0), ("little", 21.0)):
        f = finger_sdf(px, py, name, r)
        fingers = f if fingers is None else np.minimum(fingers, f)
    palm = polygon_sdf(px, py, [
        (232, 468), (300, 452), (372, 455), (438, 468), (478, 492), (490, 540), (486, 620),
        (470, 700), (445, 760), (270, 770), (245, 700), (222, 630), (212, 560), (214, 500),
    ]) + 6.0
    thumb = np.minimum(np.minimum(
        capsule(px, py, (262, 670), (200, 598), 40.0, 33.0),
        capsule(px, py, (200, 598), (152, 528), 31.0, 27.0)),
        capsule(px, py, (152, 528), (118, 462), 26.0, 22.0))
    wrist = capsule(px, py, (355, 770), (352, 980), 92.0, 86.0)
    body = smin(palm, thumb, 22.0)
    body = smin(body, wrist, 30.0)
    return smin(fingers, body, 16.0)


def palm_lines():
    return [
        catmull([(482, 528), (440, 522), (395, 516), (350, 506), (312, 490), (292, 476)]),  # heart
        catmull([(226, 540), (275, 548), (330, 560), (385, 577), (435, 600)]),  # head
        catmull([(228, 548), (238, 602), (252, 652), (272, 702), (296, 752)]),  # life
        catmull([(350, 760), (348, 700), (343, 630), (338, 560), (334, 505)]),  # fate
    ]


def advect(emit, flow_u, flow_v, steps, decay, rng_dt=1.0):
    """Semi-Lagrangian transport of a density under a fixed flow, with emission."""
    h, w = emit.shape
    yy, xx = np.mgrid[0:h, 0:w].astype(np.float64)
    src = [yy - flow_v * rng_dt, xx - flow_u * rng_dt]
    dens = np.zeros_like(emit)
    for _ in range(steps):
        dens = ndimage.map_coordinates(dens, src, order=1, mode="constant") * decay + emit
    return dens


def curl_flow(shape, cell, strength, rng):
    psi = value_noise(shape, cell, rng, octaves=2)
    gy, gx = np.gradient(psi)
    s = strength / max(np.abs(gx).max(), np.abs(gy).max())
    return gy * s, -gx * s


def render():
    yy, xx = np.mgrid[0:H, 0:W].astype(np.float64)
    d = hand_model(xx, yy)
    wob = value_noise((H, W), 40, rng, octaves=3) * 2.6
    dw = d + wob

    # Outline and creases as glowing lines of varying width.
    width = 1.3 + 0.9 * (value_noise((H, W), 30, rng, octaves=2) * 0.5 + 0.5)
    wrist_fade = 1.0 - smoothstep(730.0, 790.0, yy)
    outline = np.exp(-(dw / width) ** 2) * wrist_fade

    cre = np.zeros((H, W))
    crease_sets = []
    for name, r in (("index", 26.0), ("middle", 27.0), ("ring", 26.0), ("little", 21.0)):
        crease_sets += [(c, 0.75) for c in creases(name, r)]
    crease_sets += [(c, 1.0) for c in palm_lines()]
    for pts, strength in crease_sets:
        x0, y0 = pts.min(axis=0) - 12
        x1, y1 = pts.max(axis=0) + 12
        sl = (slice(int(max(y0, 0)), int(min(y1, H))), slice(int(max(x0, 0)), int(min(x1, W))))
        dist, pos = polyline_dist(xx[sl], yy[sl], pts)
        taper = np.sin(np.pi * np.clip(pos, 0, 1)) ** 0.6
        wl = (0.6 + 0.9 * taper) * width[sl] * 0.8
        cre[sl] = np.maximum(cre[sl], strength * taper * np.exp(-(dist / wl) ** 2))
    cre *= smoothstep(2.0, -4.0, dw)  # creases only inside the hand
    lines = np.maximum(outline, 0.85 * cre)

    # Flames and smoke, simulated at half resolution.
    hs, ws = (H + 1) // 2, (W + 1) // 2
    d2 = ndimage.zoom(dw, (hs / H, ws / W), order=1)
    gy, gx = np.gradient(d2)
    gn = np.hypot(gx, gy) + 1e-6
    up = np.clip(-gy / gn, 0.0, 1.0)  # outward normal pointing up
    ny2, nx2 = np.mgrid[0:hs, 0:ws] * 2.0
    calm = np.ones((hs, ws))
    calm *= 1.0 - 0.9 * smoothstep(470.0, 492.0, nx2) * smoothstep(520.0, 575.0, ny2) * (1 - smoothstep(790, 830, ny2))
    calm *= 1.0 - smoothstep(700.0, 780.0, ny2)
    edge = np.exp(-(d2 / 2.2) ** 2)
    flicker = np.clip(value_noise((hs, ws), 9, rng, octaves=2) * 1.6 + 0.5, 0, 1.5)
    # Tongues: noise stretched vertically, cut into strands.
    tn = ndimage.zoom(rng.uniform(-1, 1, (hs // 22 + 4, ws // 4 + 4)), (22, 4), order=3)[:hs, :ws]
    tn2 = ndimage.zoom(rng.uniform(-1, 1, (hs // 11 + 4, ws // 2 + 4)), (11, 2), order=3)[:hs, :ws]
    tongues = np.clip(0.5 + 1.3 * (0.7 * tn + 0.3 * tn2), 0.0, 1.0) ** 1.3

    # Small flames licking all round the outline ...
    fu, fv = curl_flow((hs, ws), 12, 1.0, rng)
    lick = advect(edge * (0.45 + 0.55 * up) * flicker * calm * 0.50, fu, fv - 0.9, 45, 0.91)
    # ... and tall tongues rising from the upward-facing edges.
    gu, gv = curl_flow((hs, ws), 20, 1.4, rng)
    tall = advect(edge * up ** 1.5 * flicker * calm * 0.55, gu, gv - 1.25, 90, 0.962)
    flame = (lick * (0.6 + 0.4 * tongues) + tall * tongues) * calm

    # Smoke rises from the flames with larger swirls and fades slowly.
    su, sv = curl_flow((hs, ws), 45, 1.2, rng)
    smoke_emit = ndimage.gaussian_filter(tall, 2.0) * 0.05 + edge * up * calm * 0.02
    smoke_emit *= np.clip(value_noise((hs, ws), 14, rng) + 0.7, 0, 1.5)
    smoke = advect(smoke_emit, su, sv - 0.85, 130, 0.978)
    smoke = ndimage.gaussian_filter(smoke, 1.2) * calm
    smoke_shade = value_noise((hs, ws), 10, rng, octaves=2)

    flame = ndimage.zoom(flame, (H / hs, W / ws), order=1)
    smoke = ndimage.zoom(smoke, (H / hs, W / ws), order=1)
    smoke_shade = ndimage.zoom(smoke_shade, (H / hs, W / ws), order=1)
    if "--stats" in sys.argv:
        print("flame", np.percentile(flame, [50, 90, 99, 99.9]), "smoke", np.percentile(smoke, [50, 90, 99, 99.9]))

    # Heat: lines are hot, flames cooler towards their tips.
    heat = np.maximum(lines * 0.95, 0.97 * (1.0 - np.exp(-flame * 1.6)))
    glow1 = ndimage.gaussian_filter(lines, 3.0)
    glow2 = ndimage.gaussian_filter(np.maximum(lines, flame * 0.6), 10.0)

    # Embers: a few sparks drifting above the flames.
    emb = np.zeros((H, W))
    near = ndimage.gaussian_filter(flame, 12.0)
    cand = np.argwhere((near > 0.04) & (flame < 0.25) & (d > 4) & (rng.random((H, W)) < 0.0012))
    for (y, x) in cand:
        emb[y, x] = rng.uniform(0.3, 1.0) ** 2
    emb = ndimage.gaussian_filter(emb, 1.0) * 8.0 + ndimage.gaussian_filter(emb, 3.0) * 12.0

    # Emitted light (linear-ish RGB), then alpha from brightness.
    from common import ramp
    col = ramp(np.clip(heat, 0, 1), [
        (0.00, (0.0, 0.0, 0.0)), (0.15, (0.35, 0.02, 0.0)), (0.35, (0.85, 0.10, 0.02)),
        (0.55, (1.0, 0.42, 0.05)), (0.75, (1.0, 0.78, 0.20)), (0.95, (1.0, 0.97, 0.80)),
        (1.0, (1.0, 1.0, 0.95))])
    light = col.copy()
    light += glow1[..., None] * np.array([1.1, 0.35, 0.05]) * 1.2
    light += glow2[..., None] * np.array([0.9, 0.15, 0.02]) * 1.3
    light += np.clip(emb, 0, 1)[..., None] * np.array([1.0, 0.75, 0.3])
    inside = smoothstep(3.0, -8.0, dw) * wrist_fade
    body = inside[..., None] * np.array([0.16, 0.025, 0.01])  # a faint dark-red fill
    light += body

    # Border fade and the clear label band.
    border = (smoothstep(0, 14, xx) * smoothstep(0, 14, W - 1 - xx) *
              smoothstep(0, 14, yy) * smoothstep(0, 14, H - 1 - yy))
    band = 1.0 - smoothstep(772.0, 795.0, yy)
    light *= (border * band)[..., None]
    smoke = smoke * border * band

    bright = light.max(axis=-1)
    a_light = np.clip(bright * 1.15, 0, 1)
    a_light = np.maximum(a_light, inside * band * 0.55)
    rgb = light / np.maximum(a_light, 1e-4)[..., None]
    rgb = np.clip(rgb, 0, 1)

    # Smoke under the light: grey, half transparent.
    a_smoke = 0.55 * (1.0 - np.exp(-smoke * 4.0))
    grey = (0.50 + 0.14 * smoke_shade)[..., None] * np.array([1.0, 0.97, 0.95])
    out_a = a_light + a_smoke * (1 - a_light)
    out_rgb = (rgb * a_light[..., None] + grey * (a_smoke * (1 - a_light))[..., None]) / np.maximum(out_a, 1e-4)[..., None]
    out_a = np.where(out_a < 2.0 / 255, 0.0, out_a)
    return np.dstack([out_rgb, out_a])


if __name__ == "__main__":
    save_rgba("background.png", render())
