#!/usr/bin/env python3
"""Writes the low-poly props the levels are dressed with, as OBJ files with vertex colours.

Every model is flat-shaded (each face its own corners and normal) and carries its colours
in its vertices (`v x y z r g b`), so one draw shows the stripes of a cone or the band of a
bollard. Colours follow docs/art_direction.md; tall things are darker near the ground.
Running it again gives the same files:
    python3 tools/make_props.py
writes assets/models/props/<name>.obj for every model in MODELS; `--check` writes nothing
and fails when one is out of date.
"""
import math
import os
import random
import sys

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "models", "props")


def hex_color(h):
    return tuple(int(h[i:i + 2], 16) / 255 for i in (1, 3, 5))


HAZARD = hex_color("#FF7A1A")
HAZARD_DARK = hex_color("#C9561A")
WHITE = hex_color("#F4F1E8")
YELLOW = hex_color("#F2C230")
PAVEMENT = hex_color("#CFC7B8")
GRASS = hex_color("#86B45C")
EARTH = hex_color("#C9A677")
FENCE = hex_color("#8A7F76")
ROOF = hex_color("#6C5F58")
SLATE = hex_color("#56657D")
GOLD = hex_color("#FFC83D")
SHINE = hex_color("#FFF1B0")
TRUNK = (0.48, 0.34, 0.24)
LAMP_HEAD = (0.93, 0.9, 0.84)
FACADES = [hex_color(h) for h in ("#E7B48C", "#F1DCAF", "#A9C6C1", "#C8A5BA")]


def shade(color, k):
    return tuple(min(1.0, c * k) for c in color)


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def grounded(color, height=1.2):
    """A colour that darkens toward the ground (baked ambient occlusion)."""
    def at(p):
        t = max(0.0, min(1.0, p[1] / height))
        return shade(color, 0.68 + 0.32 * (t * t * (3 - 2 * t)))
    return at


class Mesh:
    """Faces with their own corners, so every face is flat and coloured on its own."""

    def __init__(self):
        self.faces = []   # [(corners, normal, colours)]

    def face(self, corners, color):
        """A convex face, corners counter-clockwise seen from outside; color is a colour or
        a function of the corner position."""
        a, b, c = corners[0], corners[1], corners[2]
        u = [b[i] - a[i] for i in range(3)]
        v = [c[i] - a[i] for i in range(3)]
        n = (u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0])
        length = math.sqrt(sum(x * x for x in n)) or 1.0
        colors = [color(p) if callable(color) else color for p in corners]
        self.faces.append((corners, tuple(x / length for x in n), colors))

    def face_toward(self, corners, color, direction):
        """A face whose front looks along direction (x, z) on the ground."""
        self.face(corners, color)
        n = self.faces[-1][1]
        if n[0] * direction[0] + n[2] * direction[1] < 0:
            self.faces.pop()
            self.face(corners[::-1], color)

    def prism(self, plan, y0, y1, color, top=True, bottom=False, plan_top=None):
        """Walls up from the plan polygon (x, z counter-clockwise seen from above), to
        plan_top at y1 (the same plan when none), with caps."""
        plan_top = plan_top or plan
        n = len(plan)
        for i in range(n):
            j = (i + 1) % n
            self.face([(plan[i][0], y0, plan[i][1]), (plan[j][0], y0, plan[j][1]),
                       (plan_top[j][0], y1, plan_top[j][1]), (plan_top[i][0], y1, plan_top[i][1])], color)
        if top:
            self.face([(x, y1, z) for x, z in plan_top], color)
        if bottom:
            self.face([(x, y0, z) for x, z in plan][::-1], color)

    def box(self, lo, hi, color, top=True, bottom=False):
        self.prism(rect((lo[0], lo[2]), (hi[0], hi[2])), lo[1], hi[1], color, top=top, bottom=bottom)

    def text(self, note):
        lines = ["# %s, written by tools/make_props.py" % note]
        normals = []
        for corners, n, colors in self.faces:
            normals.append(n)
            for p, c in zip(corners, colors):
                lines.append("v %.4f %.4f %.4f %.3f %.3f %.3f" % (p + tuple(c)))
        lines += ["vn %.4f %.4f %.4f" % n for n in normals]
        k = 1
        for i, (corners, _, _) in enumerate(self.faces):
            lines.append("f " + " ".join("%d//%d" % (k + j, i + 1) for j in range(len(corners))))
            k += len(corners)
        return "\n".join(lines) + "\n"


def rect(lo, hi):
    """A plan rectangle (x, z) counter-clockwise seen from above (+Y)."""
    return [(lo[0], lo[1]), (lo[0], hi[1]), (hi[0], hi[1]), (hi[0], lo[1])]


def circle(radius, sides, cx=0.0, cz=0.0, turn=0.0):
    return [(cx + radius * math.sin(turn + 2 * math.pi * i / sides), cz + radius * math.cos(turn + 2 * math.pi * i / sides))
            for i in range(sides)]


def chamfered(w, d, c):
    """A w x d plan rectangle with its corners cut by c."""
    x, z = w / 2, d / 2
    return [(-x, -z + c), (-x, z - c), (-x + c, z), (x - c, z), (x, z - c), (x, -z + c), (x - c, -z), (-x + c, -z)]


def bands(mesh, sides, radius_at, ys, colors):
    """A tapering post in stacked sections between the heights ys, one colour each."""
    for (y0, y1), color in zip(zip(ys, ys[1:]), colors):
        mesh.prism(circle(radius_at(y0), sides), y0, y1, color, top=(y1 == ys[-1]), plan_top=circle(radius_at(y1), sides))


# ---------------------------------------------------------------------------------------
# The models


def cone():
    """A traffic cone on a square foot, two white bands; 0.72 m tall."""
    m = Mesh()
    m.prism(chamfered(0.52, 0.52, 0.06), 0, 0.05, HAZARD_DARK)
    bands(m, 10, lambda y: 0.21 - 0.23 * (y - 0.05), [0.05, 0.27, 0.37, 0.47, 0.55, 0.72],
          [HAZARD, WHITE, HAZARD, WHITE, HAZARD])
    return m


def striped_bar(stripes):
    """A 1 m bar along X, 1 m square, in hazard stripes; scaled to length by its object."""
    m = Mesh()
    for i in range(stripes):
        x0, x1 = -0.5 + i / stripes, -0.5 + (i + 1) / stripes
        m.box((x0, -0.5, -0.5), (x1, 0.5, 0.5), HAZARD if i % 2 == 0 else WHITE, bottom=True)
    return m


def barrier_post():
    """The barrier's post with the motor housing on top; it stands at y = 0."""
    m = Mesh()
    m.prism(chamfered(0.3, 0.3, 0.05), 0, 0.85, grounded(SLATE, 0.8))
    m.prism(chamfered(0.46, 0.4, 0.06), 0.85, 1.2, YELLOW)
    return m


def road_block():
    """A 2 x 1 x 0.4 m concrete-footed block with a striped board, centred (as its collider)."""
    m = Mesh()
    m.prism(chamfered(2.0, 0.4, 0.06), -0.5, -0.3, grounded(PAVEMENT, 0.2), top=True)
    for i in range(6):
        x0, x1 = -1.0 + i / 3, -1.0 + (i + 1) / 3
        m.box((x0, -0.3, -0.16), (x1, 0.5, 0.16), HAZARD if i % 2 == 0 else WHITE)
    return m


def bollard():
    m = Mesh()
    bands(m, 8, lambda y: 0.12 if y < 0.72 else 0.12 - (y - 0.72) * 0.42, [0, 0.62, 0.72, 0.92],
          [grounded(SLATE, 0.6), YELLOW, SLATE])
    return m


def planter():
    """A concrete tub with earth and a bush, 1.6 m square."""
    m = Mesh()
    m.prism(chamfered(1.6, 1.6, 0.2), 0, 0.5, grounded(PAVEMENT, 0.5))
    m.prism(chamfered(1.3, 1.3, 0.15), 0.45, 0.52, EARTH)
    bush(m, 0.52, 0.55, 0.5, random.Random(3))
    return m


def bush(m, y, radius, height, rnd):
    sides = 7
    low = circle(radius, sides, turn=rnd.random())
    mid = circle(radius * 1.05, sides, turn=rnd.random())
    m.prism(low, y, y + height * 0.45, shade(GRASS, 0.8), top=False, plan_top=mid)
    m.prism(mid, y + height * 0.45, y + height, GRASS, plan_top=circle(radius * 0.45, sides, turn=rnd.random()))


def lamp_post():
    """A 4.5 m post with its arm and head reaching 0.9 m along +Z; lit from below at night."""
    m = Mesh()
    m.prism(circle(0.16, 8), 0, 0.4, grounded(SLATE, 0.4), plan_top=circle(0.1, 8))
    m.prism(circle(0.08, 8), 0.4, 4.5, SLATE, plan_top=circle(0.06, 8))
    m.box((-0.04, 4.38, 0), (0.04, 4.46, 0.9), SLATE)
    m.box((-0.22, 4.28, 0.6), (0.22, 4.42, 1.15), LAMP_HEAD, bottom=True)
    return m


def fence():
    """A 3 m fence panel along Z between two posts, ground at y = 0: rails and boards seen
    from either side, no faces that never show."""
    m = Mesh()
    for z in (-1.5, 1.5):
        m.box((-0.07, 0, z - 0.07), (0.07, 1.3, z + 0.07), grounded(ROOF, 0.8))
    for y in (0.35, 1.0):
        m.box((-0.03, y, -1.43), (0.03, y + 0.1, 1.43), FENCE, top=False)
    for i in range(6):
        z0, z1 = -1.32 + i * 0.46, -1.32 + i * 0.46 + 0.26
        board = grounded(FENCE, 0.9)
        m.face([(0.05, 0.1, z0), (0.05, 0.1, z1), (0.05, 1.2, z1), (0.05, 1.2, z0)][::-1], board)
        m.face([(0.03, 0.1, z0), (0.03, 0.1, z1), (0.03, 1.2, z1), (0.03, 1.2, z0)], board)
    return m


def tree():
    """A round low-poly tree about 4.5 m tall."""
    m = Mesh()
    m.prism(circle(0.16, 5), 0, 1.6, grounded(TRUNK, 0.8), top=False, plan_top=circle(0.12, 5))
    rnd = random.Random(7)
    m.prism(circle(1.1, 7), 1.2, 2.3, shade(GRASS, 0.72), top=False, plan_top=circle(1.55, 7, turn=0.2))
    m.prism(circle(1.55, 7, turn=0.2), 2.3, 3.6, shade(GRASS, 0.9), top=False, plan_top=circle(1.2, 7, turn=0.4))
    m.prism(circle(1.2, 7, turn=0.4), 3.6, 4.6, GRASS, plan_top=circle(0.35, 7, turn=rnd.random()))
    return m


def coin():
    """An upright coin (its faces along Z), 1 m across, with a raised shining centre."""
    m = Mesh()
    sides = 12
    outer, inner = circle(0.5, sides), circle(0.34, sides)
    rim = shade(GOLD, 0.85)
    for i in range(sides):
        j = (i + 1) % sides
        (ax, ay), (bx, by) = outer[i], outer[j]
        m.face([(ax, ay, 0.06), (bx, by, 0.06), (bx, by, -0.06), (ax, ay, -0.06)], rim)
        for s in (1, -1):
            (cx, cy), (dx, dy) = inner[i], inner[j]
            ring = [(ax, ay, 0.06 * s), (cx, cy, 0.06 * s), (dx, dy, 0.06 * s), (bx, by, 0.06 * s)]
            m.face(ring if s > 0 else ring[::-1], GOLD)
            step = [(cx, cy, 0.06 * s), (cx, cy, 0.08 * s), (dx, dy, 0.08 * s), (dx, dy, 0.06 * s)]
            m.face(step if s > 0 else step[::-1], GOLD)
    for s in (1, -1):
        face = [(x, y, 0.08 * s) for x, y in inner]
        m.face(face[::-1] if s > 0 else face, SHINE)
    return m


def gem():
    """A power-up: an eight-faced gem 1 m tall, white so its material gives the colour."""
    m = Mesh()
    ring = circle(0.42, 6)
    for i in range(6):
        (ax, az), (bx, bz) = ring[i], ring[(i + 1) % 6]
        m.face([(0, 0.5, 0), (ax, 0, az), (bx, 0, bz)], (1, 1, 1))
        m.face([(0, -0.5, 0), (bx, 0, bz), (ax, 0, az)], (0.7, 0.7, 0.75))
    return m


def building_body():
    """A unit box (centred) for building walls: white above, darker at its foot, so the
    material gives the façade colour and the scale any size."""
    m = Mesh()
    def foot(p):
        t = p[1] + 0.5
        return shade((1, 1, 1), 0.66 + 0.34 * min(1.0, t * 4))
    m.box((-0.5, -0.5, -0.5), (0.5, 0.5, 0.5), foot)
    return m


def skyline_blocks():
    """The distant town round the course: tree clumps (centre, radius, height) and blocks
    (centre, turn, width, depth, height, colour) on a ring 140 to 170 m out, their fronts
    toward the ring's middle, hazy toward the sky's horizon colour."""
    rnd = random.Random(11)
    haze = hex_color("#C9CFD6")
    clumps, blocks = [], []
    a = 0.0
    while a < 2 * math.pi:
        radius = 140 + rnd.random() * 30
        centre = (radius * math.sin(a), radius * math.cos(a))
        if rnd.random() < 0.45:
            r = 5 + rnd.random() * 6
            clumps.append((centre, r, 3 + rnd.random() * 3, mix(shade(GRASS, 0.7), haze, 0.35)))
            a += (r * 1.6) / radius
        else:
            w, d, h = 10 + rnd.random() * 14, 8 + rnd.random() * 8, 6 + rnd.random() * 16
            blocks.append((centre, a, w, d, h, mix(rnd.choice(FACADES), haze, 0.3 + rnd.random() * 0.2)))
            a += (w + 3 + rnd.random() * 6) / radius
    return clumps, blocks


def turned(centre, a, x, z):
    """A point x across and z out from a block's centre, the block turned by a about Y."""
    return (centre[0] + x * math.cos(a) + z * math.sin(a), centre[1] - x * math.sin(a) + z * math.cos(a))


def skyline():
    m = Mesh()
    clumps, blocks = skyline_blocks()
    for (cx, cz), r, h, color in clumps:
        m.prism(circle(r, 7, cx, cz), -0.5, h, color, top=False, plan_top=circle(r * 0.5, 7, cx, cz))
    for centre, a, w, d, h, color in blocks:
        m.prism([turned(centre, a, x, z) for x, z in rect((-w / 2, -d / 2), (w / 2, d / 2))], -0.5, h, color)
    return m


def skyline_windows():
    """Some lit windows on the fronts of the distant blocks, shown at night."""
    m = Mesh()
    rnd = random.Random(12)
    for centre, a, w, d, h, _ in skyline_blocks()[1]:
        inward = (-math.sin(a), -math.cos(a))
        z = -d / 2 - 0.05
        y = 2.0
        while y + 1.4 < h - 1:
            x = -w / 2 + 1.5
            while x + 1.2 < w / 2 - 1.2:
                if rnd.random() < 0.35:
                    corners = [turned(centre, a, x + dx, z) for dx in (0, 1.2)]
                    quad = [(corners[0][0], y, corners[0][1]), (corners[1][0], y, corners[1][1]),
                            (corners[1][0], y + 1.4, corners[1][1]), (corners[0][0], y + 1.4, corners[0][1])]
                    m.face_toward(quad, hex_color("#FFD27A"), inward)
                x += 2.6
            y += 3.0
    return m


MODELS = {
    "cone": (cone, "a striped traffic cone"),
    "barrier_arm": (lambda: striped_bar(8), "a barrier arm, a unit bar in eight stripes"),
    "barrier_post": (barrier_post, "a barrier post and its housing"),
    "road_block": (road_block, "a striped road block"),
    "bollard": (bollard, "a bollard"),
    "planter": (planter, "a planter with a bush"),
    "lamp_post": (lamp_post, "a street lamp"),
    "fence": (fence, "a fence panel"),
    "tree": (tree, "a tree"),
    "coin": (coin, "a coin"),
    "gem": (gem, "a power-up gem"),
    "building_body": (building_body, "a unit building block, darker at its foot"),
    "skyline": (skyline, "the distant town on the horizon"),
    "skyline_windows": (skyline_windows, "lit windows of the distant town"),
}


def main():
    check = "--check" in sys.argv[1:]
    os.makedirs(OUT, exist_ok=True)
    stale = []
    for name, (make, note) in MODELS.items():
        path = os.path.join(OUT, name + ".obj")
        text = make().text(note)
        if os.path.exists(path) and open(path).read() == text:
            continue
        stale.append(name)
        if not check:
            with open(path, "w") as f:
                f.write(text)
    if check:
        for name in stale:
            print("assets/models/props/%s.obj is out of date: run tools/make_props.py" % name)
    return 1 if check and stale else 0


if __name__ == "__main__":
    sys.exit(main())
