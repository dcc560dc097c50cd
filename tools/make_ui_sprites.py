#!/usr/bin/env python3
"""Writes the controls' pictures to assets/textures/ui/ as RGBA PNG files.

The steering wheel (a rim with three spokes and a mark at its top, so a turn shows), the
gear button's two faces, drive "D" and reverse "R", and the sound button's two faces, a
speaker with sound waves or crossed out. Shapes are sampled 4x4 per pixel
for smooth edges; running this again gives the same files. Run it from anywhere:
    python3 tools/make_ui_sprites.py
"""
import math
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "textures", "ui")
SAMPLES = 4

RIM = (46, 49, 56)
SPOKE = (70, 74, 84)
MARK = (247, 143, 41)
WHITE = (255, 255, 255)
DRIVE = (56, 150, 78)
REVERSE = (200, 68, 54)
GOOD_BLUE = (56, 120, 209)
QUIET_GREY = (92, 99, 115)

# 5x7 letters, one string per row, '#' for ink.
LETTERS = {
    "D": ["####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."],
    "R": ["####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"],
}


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
    """A pixel function averaging colour_at(u, v) (u, v in -1..1, v up; None = clear)."""
    def pixel(x, y):
        total = [0.0, 0.0, 0.0, 0.0]
        for sy in range(SAMPLES):
            for sx in range(SAMPLES):
                u = (x + (sx + 0.5) / SAMPLES) / size * 2 - 1
                v = 1 - (y + (sy + 0.5) / SAMPLES) / size * 2
                c = colour_at(u, v)
                if c is None:
                    continue
                for i in range(3):
                    total[i] += c[i]
                total[3] += 255
        n = SAMPLES * SAMPLES
        alpha = total[3] / n
        if alpha == 0:
            return (0, 0, 0, 0)
        cover = total[3] / 255
        return tuple(round(total[i] / cover) for i in range(3)) + (round(alpha),)
    return pixel


def near_segment(u, v, ax, ay, bx, by, half_width):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((u - ax) * dx + (v - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(u - ax - t * dx, v - ay - t * dy) <= half_width


def wheel(u, v):
    r = math.hypot(u, v)
    angle = math.degrees(math.atan2(u, v))   # 0 up, clockwise positive
    if 0.76 <= r <= 0.98:
        return MARK if abs(angle) < 9 else RIM
    if r <= 0.24:
        return RIM
    for end in ((-0.8, 0.0), (0.8, 0.0), (0.0, -0.8)):
        if near_segment(u, v, 0, 0, end[0], end[1], 0.09):
            return SPOKE
    return None


def gear_face(letter, colour):
    rows = LETTERS[letter]
    cell = 0.16

    def at(u, v):
        corner = 0.25
        qu, qv = max(abs(u) - (0.92 - corner), 0), max(abs(v) - (0.92 - corner), 0)
        if math.hypot(qu, qv) > corner:
            return None
        col = math.floor((u + 2.5 * cell) / cell)
        row = math.floor((3.5 * cell - v) / cell)
        if 0 <= row < 7 and 0 <= col < 5 and rows[row][col] == "#":
            return WHITE
        return colour
    return at


def speaker(u, v):
    """The speaker's box and cone, left of centre."""
    if -0.62 <= u <= -0.34 and abs(v) <= 0.2:
        return True
    return -0.34 <= u <= 0.02 and abs(v) <= 0.2 + (u + 0.34) * 1.1


def sound_face(on):
    colour = GOOD_BLUE if on else QUIET_GREY

    def at(u, v):
        corner = 0.3
        qu, qv = max(abs(u) - (0.92 - corner), 0), max(abs(v) - (0.92 - corner), 0)
        if math.hypot(qu, qv) > corner:
            return None
        if speaker(u, v):
            return WHITE
        r = math.hypot(u - 0.02, v)
        if on and u > 0.1 and abs(math.degrees(math.atan2(v, u - 0.02))) < 50:
            if 0.26 <= r <= 0.36 or 0.48 <= r <= 0.58:
                return WHITE
        if not on and (near_segment(u, v, 0.18, -0.24, 0.62, 0.24, 0.06) or near_segment(u, v, 0.18, 0.24, 0.62, -0.24, 0.06)):
            return WHITE
        return colour
    return at


def main():
    os.makedirs(OUT, exist_ok=True)
    write_png(os.path.join(OUT, "steering_wheel.png"), 256, sampled(256, wheel))
    write_png(os.path.join(OUT, "gear_drive.png"), 128, sampled(128, gear_face("D", DRIVE)))
    write_png(os.path.join(OUT, "gear_reverse.png"), 128, sampled(128, gear_face("R", REVERSE)))
    write_png(os.path.join(OUT, "sound_on.png"), 128, sampled(128, sound_face(True)))
    write_png(os.path.join(OUT, "sound_off.png"), 128, sampled(128, sound_face(False)))


if __name__ == "__main__":
    main()
