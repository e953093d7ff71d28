"""Shared helpers for the artwork generators: noise, colour ramps, saving."""
import os
import numpy as np
from PIL import Image
from scipy import ndimage

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")


def save_rgba(name, rgba):
    """Save a float (H,W,4) array in 0..1 (straight alpha) as an 8-bit RGBA PNG."""
    a = np.clip(np.asarray(rgba, dtype=np.float64), 0.0, 1.0)
    img = Image.fromarray((a * 255.0 + 0.5).astype(np.uint8), "RGBA")
    os.makedirs(ASSETS, exist_ok=True)
    img.save(os.path.join(ASSETS, name), optimize=True)


def value_noise(shape, cell, rng, octaves=1, persistence=0.5):
    """Smooth noise in about -1..1 built from bicubically zoomed random grids."""
    h, w = shape
    out = np.zeros(shape)
    amp, total = 1.0, 0.0
    c = float(cell)
    for _ in range(octaves):
        gh = int(np.ceil(h / c)) + 4
        gw = int(np.ceil(w / c)) + 4
        g = rng.uniform(-1.0, 1.0, (gh, gw))
        z = ndimage.zoom(g, c, order=3, mode="grid-wrap")
        out += amp * z[:h, :w]
        total += amp
        amp *= persistence
        c = max(c / 2.0, 1.0)
    return out / total


def smoothstep(e0, e1, x):
    t = np.clip((x - e0) / (e1 - e0), 0.0, 1.0)
    return t * t * (3.0 - 2.0 * t)


def ramp(v, stops):
    """Map v (any shape) through colour stops [(pos, (r,g,b,a)), ...]."""
    pos = np.array([s[0] for s in stops])
    cols = np.array([s[1] for s in stops], dtype=np.float64)
    out = np.empty(v.shape + (cols.shape[1],))
    for k in range(cols.shape[1]):
        out[..., k] = np.interp(v, pos, cols[:, k])
    return out


def over(dst, src):
    """Porter-Duff 'over' for straight-alpha float RGBA arrays."""
    sa = src[..., 3:4]
    da = dst[..., 3:4]
    oa = sa + da * (1.0 - sa)
    rgb = (src[..., :3] * sa + dst[..., :3] * da * (1.0 - sa)) / np.maximum(oa, 1e-6)
    return np.concatenate([rgb, oa], axis=-1)


def downsample(a, f):
    """Box-average an (H*f, W*f, ...) array down by factor f."""
    h, w = a.shape[0] // f, a.shape[1] // f
    return a[: h * f, : w * f].reshape(h, f, w, f, *a.shape[2:]).mean(axis=(1, 3))
