#!/usr/bin/env python3
"""Writes the interface's pictures to assets/textures/ui/ as RGBA PNG files.

- Shapes the UI tints: `disc`, `rounded` (a rounded square), `button` (the same, a shade darker
  along its bottom lip) and `panel` (the dark navy panel with its lighter rim); the rounded ones are nine-sliced, so
  their corners keep their size on any rectangle.
- Icons: flat white glyphs with round-ended strokes a tenth of the icon wide, to lay over a
  tinted disc or button (or to tint themselves): pedals, steering arrows, pause, camera,
  home, next, restart, hearts, sound, settings, lock, star, and the parking sensors' car seen
  from above. The coin and the gold bar carry
  their own colours.
- The controls' faces: the steering wheel, the gear button's drive "D" and reverse "R", the
  sound button on and off.
Shapes are sampled 4x4 per pixel for smooth edges; icons are 128 px masters. Running this
again gives the same files. Run it from anywhere:
    python3 tools/make_ui_sprites.py
"""
import math
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "textures", "ui")
SAMPLES = 4
ICON = 128
STROKE = 0.1     # half of a stroke a tenth of the icon wide, in -1..1 units

WHITE = (255, 255, 255)
NAVY = (31, 42, 58)
RIM = (51, 68, 92)
SLATE = (86, 101, 125)
ORANGE = (255, 138, 31)
TEAL = (43, 182, 163)
RED = (224, 72, 62)
GOLD = (255, 200, 61)
GOLD_DARK = (214, 150, 30)
SHINE = (255, 241, 176)


def write_png(path, size, pixel):
    """Writes a size x size RGBA picture; pixel(x, y) gives (r, g, b, a) with y down."""
    rows = bytearray()
    for y in range(size):
        rows.append(0)
        for x in range(size):
            rows.extend(pixel(x, y))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9))
    data += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)
    print("wrote", os.path.relpath(path, os.path.join(OUT, "..", "..", "..")))


def sampled(size, colour_at):
    """A pixel function averaging colour_at(u, v) (u, v in -1..1, v up; None = clear; a
    fourth value is the colour's own opacity, 0..1)."""
    def pixel(x, y):
        total = [0.0, 0.0, 0.0, 0.0]
        for sy in range(SAMPLES):
            for sx in range(SAMPLES):
                u = (x + (sx + 0.5) / SAMPLES) / size * 2 - 1
                v = 1 - (y + (sy + 0.5) / SAMPLES) / size * 2
                c = colour_at(u, v)
                if c is None:
                    continue
                a = c[3] if len(c) > 3 else 1.0
                for i in range(3):
                    total[i] += c[i] * a
                total[3] += a
        n = SAMPLES * SAMPLES
        if total[3] == 0:
            return (0, 0, 0, 0)
        return tuple(round(total[i] / total[3]) for i in range(3)) + (round(255 * total[3] / n),)
    return pixel


# ---- shape tests: u, v in -1..1, v up ------------------------------------------------------

def segment_distance(u, v, a, b):
    dx, dy = b[0] - a[0], b[1] - a[1]
    t = max(0.0, min(1.0, ((u - a[0]) * dx + (v - a[1]) * dy) / (dx * dx + dy * dy)))
    return math.hypot(u - a[0] - t * dx, v - a[1] - t * dy)


def stroke(u, v, points, half=STROKE):
    """A polyline of round-ended strokes through points."""
    return any(segment_distance(u, v, a, b) <= half for a, b in zip(points, points[1:]))


def rounded_box(u, v, half_w, half_h, corner):
    qu, qv = max(abs(u) - (half_w - corner), 0), max(abs(v) - (half_h - corner), 0)
    return abs(u) <= half_w and abs(v) <= half_h and math.hypot(qu, qv) <= corner


def box_outline(u, v, half_w, half_h, corner, half=STROKE):
    return rounded_box(u, v, half_w + half, half_h + half, corner + half) and \
        not rounded_box(u, v, half_w - half, half_h - half, max(corner - half, 0.001))


def ring(u, v, cx, cy, radius, half=STROKE):
    return abs(math.hypot(u - cx, v - cy) - radius) <= half


def arc(u, v, radius, start, end, half=STROKE):
    """A ring between two angles (degrees, 0 up, clockwise), with round ends."""
    angle = math.degrees(math.atan2(u, v)) % 360
    if (angle - start) % 360 <= (end - start) % 360:
        return ring(u, v, 0, 0, radius, half)
    ends = [(radius * math.sin(math.radians(a)), radius * math.cos(math.radians(a))) for a in (start, end)]
    return any(math.hypot(u - x, v - y) <= half for x, y in ends)


def triangle(u, v, a, b, c):
    def side(p, q):
        return (q[0] - p[0]) * (v - p[1]) - (q[1] - p[1]) * (u - p[0])
    s = (side(a, b), side(b, c), side(c, a))
    return all(x >= 0 for x in s) or all(x <= 0 for x in s)


def polygon(u, v, points):
    inside = False
    for (x1, y1), (x2, y2) in zip(points, points[1:] + points[:1]):
        if (y1 > v) != (y2 > v) and u < x1 + (v - y1) * (x2 - x1) / (y2 - y1):
            inside = not inside
    return inside


# ---- glyphs: True where the glyph has ink -----------------------------------------------------

def glyph(test):
    return lambda u, v: WHITE if test(u, v) else None


def arrow(direction):
    """A chunky arrow head with a shaft, pointing along direction (dx, dy)."""
    dx, dy = direction

    def test(u, v):
        along, across = u * dx + v * dy, -u * dy + v * dx
        head = triangle(along, across, (0.62, 0), (0.0, 0.55), (0.0, -0.55))
        return head or rounded_box(along + 0.3, across, 0.32, 0.2, 0.08) or \
            stroke(along, across, [(0.62, 0), (0.0, 0.55), (0.0, -0.55), (0.62, 0)], 0.06)
    return test


def pause(u, v):
    return stroke(u, v, [(-0.26, -0.46), (-0.26, 0.46)], 0.13) or stroke(u, v, [(0.26, -0.46), (0.26, 0.46)], 0.13)


def camera(u, v):
    body = box_outline(u, v, 0.62, 0.38, 0.14) and not (v > 0.3 and abs(u + 0.05) < 0.2)
    bump = stroke(u, v, [(-0.28, 0.39), (-0.18, 0.56), (0.12, 0.56), (0.22, 0.39)])
    return body or bump or ring(u, v, -0.02, -0.07, 0.22) or math.hypot(u - 0.43, v - 0.18) <= 0.06


def home(u, v):
    roof = stroke(u, v, [(-0.68, -0.02), (0.0, 0.62), (0.68, -0.02)])
    walls = stroke(u, v, [(-0.46, 0.12), (-0.46, -0.6), (0.46, -0.6), (0.46, 0.12)])
    door = rounded_box(u, v + 0.38, 0.14, 0.22, 0.05)
    return roof or walls or door


def next_(u, v):
    return triangle(u, v, (0.3, 0), (-0.5, 0.5), (-0.5, -0.5)) or \
        stroke(u, v, [(0.3, 0), (-0.5, 0.5), (-0.5, -0.5), (0.3, 0)], 0.07) or stroke(u, v, [(0.5, -0.5), (0.5, 0.5)])


def restart(u, v):
    head = triangle(u, v, (0.02, 0.86), (0.02, 0.26), (-0.4, 0.56))
    return arc(u, v, 0.56, 0, 300) or head


def heart_shape(u, v):
    return math.hypot(u + 0.3, v - 0.22) <= 0.36 or math.hypot(u - 0.3, v - 0.22) <= 0.36 or \
        triangle(u, v, (-0.64, 0.12), (0.64, 0.12), (0, -0.7))


def settings_cog(u, v):
    r = math.hypot(u, v)
    angle = math.degrees(math.atan2(u, v)) % 45
    tooth = r <= 0.74 and (angle < 13 or angle > 32)
    return (0.26 <= r <= 0.56) or (0.26 <= r and tooth)


def lock(u, v):
    shackle = stroke(u, v, [(-0.3, 0.0), (-0.3, 0.32)]) or stroke(u, v, [(0.3, 0.0), (0.3, 0.32)]) or \
        (v >= 0.32 and ring(u, v, 0, 0.32, 0.3))
    body = rounded_box(u, v + 0.28, 0.5, 0.36, 0.1) and not (math.hypot(u, v + 0.2) <= 0.09 or
                                                         abs(u) <= 0.04 and -0.46 <= v <= -0.2)
    return shackle or body


def star(u, v):
    points = []
    for i in range(10):
        radius = 0.8 if i % 2 == 0 else 0.34
        a = math.radians(36 * i)
        points.append((radius * math.sin(a), radius * math.cos(a) - 0.06))
    return polygon(u, v, points)


def car_from_above(u, v):
    """A car seen from above, nose up: the body with its windscreen and rear window cut out,
    and the wing mirrors; it fills the middle half of its square, as narrow as a car."""
    body = rounded_box(u, v, 0.42, 0.9, 0.24)
    windscreen = polygon(u, v, [(-0.32, 0.1), (0.32, 0.1), (0.26, 0.36), (-0.26, 0.36)])
    rear_window = polygon(u, v, [(-0.28, -0.62), (0.28, -0.62), (0.32, -0.44), (-0.32, -0.44)])
    mirrors = rounded_box(abs(u) - 0.46, v - 0.16, 0.1, 0.05, 0.04)
    return (body and not windscreen and not rear_window) or mirrors


def pedal(wide):
    """A pedal's outline with three ribs across it; the brake is the wide one."""
    half_w, half_h = (0.56, 0.4) if wide else (0.34, 0.64)

    def test(u, v):
        ribs = any(abs(v - k * (half_h - 0.14)) <= 0.05 for k in (-0.5, 0.0, 0.5))
        return box_outline(u, v, half_w, half_h, 0.12) or (ribs and abs(u) <= half_w - 0.22)
    return test


def speaker(u, v):
    """The speaker's box and cone, left of centre."""
    if -0.62 <= u <= -0.34 and abs(v) <= 0.2:
        return True
    return -0.34 <= u <= 0.02 and abs(v) <= 0.2 + (u + 0.34) * 1.1


def sound(on):
    def test(u, v):
        if speaker(u, v):
            return True
        if on:
            angle = abs(math.degrees(math.atan2(v, u - 0.02)))
            r = math.hypot(u - 0.02, v)
            return u > 0.05 and angle < 50 and (abs(r - 0.32) <= 0.07 or abs(r - 0.56) <= 0.07)
        return stroke(u, v, [(0.2, -0.22), (0.62, 0.22)], 0.08) or stroke(u, v, [(0.2, 0.22), (0.62, -0.22)], 0.08)
    return test


# 5x7 letters for the gear faces, drawn as round-ended strokes.
LETTERS = {
    "D": [(-0.32, -0.5), (-0.32, 0.5), (0.02, 0.5), (0.3, 0.3), (0.3, -0.3), (0.02, -0.5), (-0.32, -0.5)],
    "R": [(-0.3, -0.5), (-0.3, 0.5), (0.12, 0.5), (0.32, 0.3), (0.32, 0.14), (0.12, -0.02), (-0.3, -0.02)],
}
R_LEG = [(0.08, -0.02), (0.34, -0.5)]


# ---- coloured pictures ----------------------------------------------------------------------

def on_face(test, colour, corner=0.3):
    """A white glyph on a rounded square of one colour."""
    def at(u, v):
        if not rounded_box(u, v, 0.92, 0.92, corner):
            return None
        return WHITE if test(u, v) else colour
    return at


def gear_face(letter, colour):
    def test(u, v):
        return stroke(u, v, LETTERS[letter], 0.12) or (letter == "R" and stroke(u, v, R_LEG, 0.12))
    return on_face(test, colour)


def coin(u, v):
    r = math.hypot(u, v)
    if r > 0.9:
        return None
    if r > 0.78:
        return GOLD_DARK
    if abs(r - 0.6) <= 0.05:
        return GOLD_DARK
    if stroke(u, v, [(-0.22, 0.36), (-0.34, 0.2)], 0.07) or stroke(u, v, [(0.0, 0.5), (-0.12, 0.38)], 0.05):
        return SHINE
    if rounded_box(u, v, 0.09, 0.32, 0.06):
        return GOLD_DARK
    return GOLD


def gold_bar(u, v):
    body = [(-0.8, -0.42), (0.8, -0.42), (0.5, 0.38), (-0.5, 0.38)]
    if not polygon(u, v, body):
        return None
    if v > 0.22 and polygon(u, v, [(-0.52, 0.22), (0.52, 0.22), (0.5, 0.38), (-0.5, 0.38)]):
        return SHINE
    if v < -0.26:
        return GOLD_DARK
    return GOLD


def wheel(u, v):
    r = math.hypot(u, v)
    angle = math.degrees(math.atan2(u, v))   # 0 up, clockwise positive
    if 0.74 <= r <= 0.98:
        return ORANGE if abs(angle) < 10 else NAVY
    if 0.7 <= r < 0.74 or 0.98 < r <= 1.0:
        return RIM
    if r <= 0.26:
        return NAVY if r <= 0.22 else RIM
    for end in ((-0.8, 0.0), (0.8, 0.0), (0.0, -0.8)):
        if segment_distance(u, v, (0, 0), end) <= 0.1:
            return SLATE
    return None


# ---- nine-sliced shapes: the corner is a quarter of the picture ------------------------------

def rounded_shape(u, v):
    return WHITE if rounded_box(u, v, 1.0, 1.0, 0.5) else None


def button_shape(u, v):
    """White with a darker lip along the bottom, so a tinted button stands off its panel."""
    if not rounded_box(u, v, 1.0, 1.0, 0.5):
        return None
    return (200, 200, 200) if v < -0.82 else WHITE


def panel_shape(u, v):
    if not rounded_box(u, v, 1.0, 1.0, 0.5):
        return None
    if not rounded_box(u, v, 0.92, 0.92, 0.42):   # a rim 2 units wide when the corner is drawn 12
        return RIM + (1.0,)
    return NAVY + (1.0,)   # opaque: a dialogue opened over another hides the one below


def disc(u, v):
    return WHITE if math.hypot(u, v) <= 0.98 else None


ICONS = {
    "icon_gas": pedal(False), "icon_brake": pedal(True),
    "icon_left": arrow((-1, 0)), "icon_right": arrow((1, 0)), "icon_up": arrow((0, 1)), "icon_down": arrow((0, -1)),
    "icon_pause": pause, "icon_camera": camera, "icon_home": home, "icon_next": next_, "icon_restart": restart,
    "icon_heart": heart_shape, "icon_settings": settings_cog, "icon_lock": lock, "icon_star": star,
    "icon_sound": sound(True), "icon_mute": sound(False), "icon_car_top": car_from_above,
}

PICTURES = {
    "disc": (ICON, disc), "rounded": (64, rounded_shape), "button": (64, button_shape), "panel": (64, panel_shape),
    "icon_coin": (ICON, coin), "icon_gold": (ICON, gold_bar),
    "steering_wheel": (256, wheel),
    "gear_drive": (ICON, gear_face("D", TEAL)), "gear_reverse": (ICON, gear_face("R", RED)),
    "sound_on": (ICON, on_face(sound(True), TEAL)), "sound_off": (ICON, on_face(sound(False), SLATE)),
}


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, test in ICONS.items():
        write_png(os.path.join(OUT, name + ".png"), ICON, sampled(ICON, glyph(test)))
    for name, (size, colour_at) in PICTURES.items():
        write_png(os.path.join(OUT, name + ".png"), size, sampled(size, colour_at))


if __name__ == "__main__":
    main()
