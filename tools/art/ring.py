"""The ring behind the outcome name: assets/ring.png (350x350).

Fire, red and orange, on the upper left turns into water, blue with drops, on
the lower right, with steam where they meet; the middle stays clear.
"""
import numpy as np
from scipy import ndimage
from common import save_rgba, value_noise, smoothstep, ramp, over
from hand import advect, curl_flow

N = 350
C = 175.0
R = 128.0     # the ring's radius
HW = 15.0     # half the width of the water tube


def polar_noise(r, th, rng, n_th, n_r):
    """Noise that wraps round the circle: n_th cells around, cells n_r px deep."""
    g = rng.uniform(-1, 1, (int(220 / n_r) + 4, n_th))
    g = np.concatenate([g, g[:, :3]], axis=1)
    z = ndimage.zoom(g, 8, order=3)
    ri = r / n_r * 8
    ti = (th % (2 * np.pi)) / (2 * np.pi) * n_th * 8
    return ndimage.map_coordinates(z, [ri, ti], order=1, mode="nearest")


def main():
    rng = np.random.default_rng(350350)
    yy, xx = np.mgrid[0:N, 0:N].astype(np.float64)
    dx, dy = xx + 0.5 - C, yy + 0.5 - C
    r = np.hypot(dx, dy)
    th = np.arctan2(dy, dx)
    ux, uy = dx / np.maximum(r, 1e-6), dy / np.maximum(r, 1e-6)
    # +1 towards the upper left (fire), -1 towards the lower right (water).
    u = (-ux - uy) / np.sqrt(2.0)
    u = u + 0.12 * polar_noise(r * 0 + 20, th, rng, 9, 40)
    fire_w = smoothstep(-0.22, 0.22, u)
    water_w = 1.0 - smoothstep(-0.30, 0.05, u)
    meet = np.exp(-(u / 0.18) ** 2)

    # ---- fire: flames streaming outwards from the circle
    wob = value_noise((N, N), 22, rng, octaves=2) * 3.0
    band = np.exp(-((r + wob - R) / 9.0) ** 2)
    emit = band * fire_w * np.clip(0.8 + 0.8 * value_noise((N, N), 6, rng, octaves=2), 0, 1.6) * 0.34
    fu, fv = curl_flow((N, N), 10, 0.7, rng)
    fu = fu + ux * 0.9
    fv = fv + uy * 0.9 - 0.3
    flame = advect(emit, fu, fv, 50, 0.915)
    tongues = np.clip(0.45 + 1.4 * (0.7 * polar_noise(r, th, rng, 80, 22) + 0.3 * polar_noise(r, th, rng, 160, 10)), 0, 1) ** 1.2
    flame *= tongues
    core = np.exp(-((r + wob - R) / (3.0 + 1.5 * value_noise((N, N), 15, rng))) ** 2) * fire_w
    heat = np.maximum(0.97 * (1.0 - np.exp(-flame * 1.5)), core * 0.92)
    heat *= smoothstep(R - 40, R - 12, r)  # keep the middle clear
    col = ramp(heat, [(0.0, (0, 0, 0)), (0.2, (0.45, 0.03, 0.0)), (0.45, (0.95, 0.15, 0.02)),
                      (0.7, (1.0, 0.5, 0.06)), (0.9, (1.0, 0.85, 0.35)), (1.0, (1.0, 0.97, 0.8))])
    glow = ndimage.gaussian_filter(heat, 6.0)[..., None] * np.array([0.9, 0.2, 0.03]) * 1.2
    light = col + glow * fire_w[..., None]
    a_fire = np.clip(light.max(axis=-1) * 1.1, 0, 1)
    fire = np.dstack([np.clip(light / np.maximum(a_fire, 1e-4)[..., None], 0, 1), a_fire])

    # ---- water: a shaded tube with streaks, a highlight and pale rims
    rw = r + 1.5 * value_noise((N, N), 18, rng)
    t = (rw - R) / HW
    inside = np.clip(1.0 - np.abs(t), 0, 1)
    nz = np.sqrt(np.clip(1 - t * t, 0, 1))
    nx, ny = t * ux, t * uy
    L = np.array([-0.5, -0.6, 0.62])
    L /= np.linalg.norm(L)
    diff = np.clip(nx * L[0] + ny * L[1] + nz * L[2], 0, 1)
    Hh = (L + np.array([0, 0, 1])) / np.linalg.norm(L + np.array([0, 0, 1]))
    specular = np.clip(nx * Hh[0] + ny * Hh[1] + nz * Hh[2], 0, 1) ** 30
    streak = polar_noise(r, th, rng, 90, 4)
    deep, light_b = np.array([0.02, 0.16, 0.55]), np.array([0.35, 0.72, 1.0])
    k = np.clip(0.25 + 0.7 * diff + 0.18 * streak, 0, 1)[..., None]
    wrgb = deep * (1 - k) + light_b * k
    rim = smoothstep(0.62, 0.95, np.abs(t))[..., None]
    wrgb = wrgb * (1 - 0.6 * rim) + np.array([0.8, 0.93, 1.0]) * 0.6 * rim
    wrgb = wrgb + specular[..., None] * 0.9
    wa = smoothstep(0.0, 0.12, inside) * (0.72 + 0.25 * rim[..., 0]) * water_w

    # Drops: shaded spheres, some on the tube, some flung outwards.
    drops = np.zeros((N, N, 4))
    for _ in range(11):
        ang = rng.uniform(np.pi * 0.05, np.pi * 0.70)   # lower right
        dist = R + rng.choice([-1, 1]) * rng.uniform(8, 42)
        rad = rng.uniform(3.0, 7.5)
        cx, cy = C + dist * np.cos(ang), C + dist * np.sin(ang)
        ddx, ddy = (xx + 0.5 - cx) / rad, (yy + 0.5 - cy) / (rad * 1.15)
        q = ddx * ddx + ddy * ddy
        m = np.clip((1 - q) * rad, 0, 1)
        z = np.sqrt(np.clip(1 - q, 0, 1))
        dd = np.clip(ddx * L[0] + ddy * L[1] + z * L[2], 0, 1)
        sp = np.clip(ddx * Hh[0] + ddy * Hh[1] + z * Hh[2], 0, 1) ** 25
        c = deep * (1 - dd[..., None]) + light_b * dd[..., None] + sp[..., None]
        edge = smoothstep(0.55, 1.0, q)[..., None]
        c = c * (1 - 0.5 * edge) + np.array([0.85, 0.95, 1.0]) * 0.5 * edge
        drops = over(drops, np.dstack([np.clip(c, 0, 1), m * 0.92]))
    drops[..., 3] *= smoothstep(R - 70, R - 45, r)

    water = np.dstack([np.clip(wrgb, 0, 1), wa])

    # ---- steam where fire meets water
    s_emit = np.exp(-((r - R) / 12.0) ** 2) * meet * 0.06
    su, sv = curl_flow((N, N), 30, 0.9, rng)
    steam = advect(s_emit, su + ux * 0.4, sv + uy * 0.4 - 0.5, 70, 0.965)
    steam = ndimage.gaussian_filter(steam, 1.5)
    steam *= smoothstep(R - 45, R - 20, r)
    sa = np.clip(steam * 1.1, 0, 0.7)
    steam_l = np.dstack([np.broadcast_to(np.array([0.85, 0.87, 0.9]), (N, N, 3)), sa])

    img = np.zeros((N, N, 4))
    img = over(img, water)
    img = over(img, drops)
    img = over(img, fire)
    img = over(img, steam_l)
    # Border fade and a clear middle.
    edge = smoothstep(0, 10, np.minimum.reduce([xx, yy, N - 1 - xx, N - 1 - yy]))
    img[..., 3] *= edge * smoothstep(R - 62, R - 48, r)
    img[..., 3] = np.where(img[..., 3] < 1.5 / 255, 0, img[..., 3])
    save_rgba("ring.png", img)


if __name__ == "__main__":
    main()
