"""Dresses a built level: kerbs and pavements along its roads and lots, lamp posts,
bollards and planters inside its fence, buildings and trees outside it, and the night's
lamp pools and lit windows.

It runs once the course and its solution path are known, and keeps clear of both: a kerb
or a pavement drops where the solution path crosses it (a dropped kerb at a driveway), and
nothing solid stands within reach of the path, on the drivable ground or in the water, so
every level stays as solvable as it was. The choices are seeded by the level's number, so
running the generator again gives the same files.
"""
import math
import random

from level_geometry import Rect, local, near_path

KERB = {"color": [0.914, 0.89, 0.839, 1]}
KERB_RED = {"color": [0.851, 0.282, 0.231, 1]}
PAVEMENT = {"color": [0.812, 0.78, 0.722, 1]}
STREET = {"name": "road", "color": [0.92, 0.92, 0.92, 1], "texture": "asphalt"}
WINDOWS = {"color": [0.239, 0.29, 0.369, 1]}
WINDOWS_LIT = {"color": [1, 0.824, 0.478, 1], "shader": "unlit"}
ROOF = {"color": [0.424, 0.373, 0.345, 1]}
FACADES = [[0.906, 0.706, 0.549, 1], [0.945, 0.863, 0.686, 1], [0.663, 0.776, 0.757, 1], [0.784, 0.647, 0.729, 1]]
BODY = "models/props/building_body.obj"
POOL = [1, 0.851, 0.627, 0.42]

LINE = {"color": [0.957, 0.945, 0.91, 1]}
SPACE_WIDTH = 3.1             # a marked parking space, as wide as a car bay
KERB_SIZE = (0.3, 0.14)       # width, height
PAVEMENT_WIDTH = 1.8
STEP = 0.5                    # sampling along an edge
CLEAR_OF_PATH = 2.4           # half a bus and a margin: no kerb where the path crosses
SOLID_CLEAR = 4.0             # nothing solid nearer the path than this
MAX_LAWN_TREES = 5


def r(x):
    return round(x, 3)


def shape(name, pos, size, material, mesh="box", y=None, heading=0, collider=False):
    cy = size[1] / 2 if y is None else y
    o = {"name": name, "transform": {"position": [r(pos[0]), r(cy), r(pos[1])], "rotation": [0, r(heading), 0],
                                     "scale": [r(s) for s in size]},
         "components": [{"type": "MeshRenderer", "mesh": mesh, "material": material}]}
    if collider:
        o["components"].append({"type": "BoxCollider"})
    return o


def prop(name, model, pos, heading=0, collider=None, shadow=None):
    """An OBJ prop standing at pos; collider (size, centre height) for things cars can hit."""
    o = {"name": name, "transform": {"position": [r(pos[0]), 0, r(pos[1])], "rotation": [0, r(heading), 0]},
         "components": [{"type": "MeshRenderer", "mesh": "models/props/%s.obj" % model, "material": {"color": [1, 1, 1, 1]}}]}
    if collider:
        size, cy = collider
        o["components"].append({"type": "BoxCollider", "center": [0, r(cy), 0], "size": [r(s) for s in size]})
    if shadow:
        o["children"] = [blob(shadow)]
    return o


def blob(size, y=0.025):
    return {"name": "Shadow", "transform": {"position": [0, y, 0], "rotation": [90, 0, 0], "scale": [r(size), r(size), 1]},
            "components": [{"type": "SpriteRenderer", "sprite": "blob_shadow", "color": [1, 1, 1, 1]}]}


class Dresser:
    def __init__(self, level):
        self.L = level
        self.rnd = random.Random(level.n * 7919)
        xmin, xmax, zmin, zmax = level.extent
        self.inside = Rect(((xmin + xmax) / 2, (zmin + zmax) / 2), 0, xmax - xmin - 1.0, zmax - zmin - 1.0)
        self.path = [level.spawn_at[0]] + [(p["transform"]["position"][0], p["transform"]["position"][2])
                                           for p in level.path]
        self.taken = []   # footprints of the props placed so far

    # -- what may go where ---------------------------------------------------------------
    def on_ground(self, p, margin, own=None):
        return any(g is not own and g.contains(p, margin) for g in self.L.ground)

    def blocked(self, p, margin, own=None):
        return any(k is not own and k.contains(p, margin) for k in self.L.keep_clear)

    def edge_free(self, p, own):
        return (self.inside.contains(p) and not self.on_ground(p, 0.2, own) and not self.blocked(p, 0.3, own)
                and not near_path(p, self.path, CLEAR_OF_PATH))

    def solid_free(self, p, radius):
        return (self.inside.contains(p, -radius) and not self.on_ground(p, radius + 0.2) and not self.blocked(p, radius + 0.6)
                and not near_path(p, self.path, SOLID_CLEAR + radius)
                and all(math.hypot(p[0] - q[0], p[1] - q[1]) > radius + s for q, s in self.taken))

    # -- edges of the drivable ground ----------------------------------------------------
    def runs(self, g, side, probes, own):
        """Stretches along one long side of g where every probe (lateral offsets from the
        edge) is free: (start, end) distances along the side."""
        out, start = [], None
        length = g.length
        steps = int(length / STEP)
        for i in range(steps + 1):
            t = -length / 2 + i * STEP
            ok = all(self.edge_free(g.point(side * (g.width / 2 + d), t), own) for d in probes)
            if ok and start is None:
                start = t
            if (not ok or i == steps) and start is not None:
                end = t if ok else t - STEP
                if end - start >= 1.5:
                    out.append((start, end))
                start = None
        return out

    def kerbs_and_pavements(self):
        for g in self.L.ground:
            for edges in ([g, g.turned()] if g.kind == "lot" else [g]):
                for side in (-1, 1):
                    for a, b in self.runs(edges, side, (KERB_SIZE[0] / 2, KERB_SIZE[0] + PAVEMENT_WIDTH), g):
                        self.kerb(edges, side, a, b)
                        self.pavement(edges, side, a, b)

    def quays(self):
        """Stone edges along the water where no road crosses it."""
        for w in [k for k in self.L.keep_clear if k.kind == "water"]:
            for edges in (w, w.turned()):
                for side in (-1, 1):
                    for a, b in self.runs(edges, side, (0.2,), w):
                        p = edges.point(side * (edges.width / 2 + 0.2), (a + b) / 2)
                        self.L.add(shape(self.L.unique("Quay"), p, (0.4, 0.12, b - a), KERB, heading=edges.heading, y=0.06))

    def kerb(self, g, side, a, b):
        """A kerb along the edge, every third metre a red block, as at a course's edge (the
        blocks stand a hair proud of the kerb, so the two never fight for a pixel)."""
        x = side * (g.width / 2 + KERB_SIZE[0] / 2)
        w, h = KERB_SIZE
        y = g.top + h / 2 - 0.02
        self.L.add(shape(self.L.unique("Kerb"), g.point(x, (a + b) / 2), (w, h, b - a), KERB, heading=g.heading, y=y))
        t = a + 2.5
        while t < b - 0.5:
            self.L.add(shape(self.L.unique("Kerb Block"), g.point(x, t), (w + 0.01, h + 0.004, 0.96), KERB_RED,
                             heading=g.heading, y=y + 0.002))
            t += 3.0

    def pavement(self, g, side, a, b):
        x = side * (g.width / 2 + KERB_SIZE[0] + PAVEMENT_WIDTH / 2)
        self.L.add(shape(self.L.unique("Pavement"), g.point(x, (a + b) / 2), (PAVEMENT_WIDTH, 0.08, b - a), PAVEMENT,
                         heading=g.heading, y=g.top + 0.02))
        outer = side * (g.width / 2 + KERB_SIZE[0] + PAVEMENT_WIDTH - 0.4)
        t = a + 2.0
        while t < b - 1.0:
            p = g.point(outer, t)
            if self.rnd.random() < 0.35 and self.solid_free(p, 0.9):
                self.place_planter(p, g.heading)
            elif self.solid_free(p, 0.2):
                self.place_bollard(p)
            t += 6.0 + self.rnd.random() * 4

    def place_bollard(self, p):
        self.taken.append((p, 0.2))
        self.L.add(prop(self.L.unique("Bollard"), "bollard", p, collider=((0.26, 0.9, 0.26), 0.45), shadow=0.7))

    def place_planter(self, p, heading):
        self.taken.append((p, 0.9))
        self.L.add(prop(self.L.unique("Planter"), "planter", p, heading, collider=((1.6, 0.5, 1.6), 0.25), shadow=2.4))

    def parking_spaces(self):
        """White lines either side of each parked car standing on a lot."""
        lots = [g for g in self.L.ground if g.kind == "lot"]
        for centre, heading, length, y in self.L.slots:
            if not any(g.contains(centre) for g in lots):
                continue
            for side in (-1, 1):
                p = local(centre, heading, side * SPACE_WIDTH / 2, 0)
                self.L.add(shape(self.L.unique("Space Line"), p, (0.12, 0.02, max(5.0, length + 0.6)), LINE, heading=heading,
                                 y=y + 0.02))

    # -- lamps ---------------------------------------------------------------------------
    def lamps(self):
        """Lamp posts just inside the fence along its two long sides, heads over the course."""
        xmin, xmax, zmin, zmax = self.L.extent
        long_x = (zmax - zmin) >= (xmax - xmin)
        span = (zmin, zmax) if long_x else (xmin, xmax)
        steps = max(1, int((span[1] - span[0]) // 20))
        for edge, heading in (((xmin + 1.2, 90), (xmax - 1.2, -90)) if long_x else ((zmin + 1.2, 0), (zmax - 1.2, 180))):
            for i in range(steps + 1):
                along = span[0] + 2 + (span[1] - span[0] - 4) * i / steps
                p = (edge, along) if long_x else (along, edge)
                if self.solid_free(p, 0.3):
                    self.lamp(p, heading)

    def lamp(self, p, heading):
        self.taken.append((p, 0.3))
        name = self.L.unique("Lamp")
        self.L.add(prop(name, "lamp_post", p, heading, collider=((0.3, 4.5, 0.3), 2.25), shadow=1.0))
        head = local(p, heading, 0, 0.88)
        self.L.night.append({"name": name + " Glow", "transform": {"position": [r(head[0]), 0, r(head[1])],
                                                                  "rotation": [0, r(heading), 0]}, "children": [
            {"name": "Bulb", "transform": {"position": [0, 4.27, 0], "scale": [0.4, 0.03, 0.5]},
             "components": [{"type": "MeshRenderer", "mesh": "box", "material": {"color": [1, 0.92, 0.7, 1], "shader": "unlit"}}]},
            {"name": "Pool", "transform": {"position": [0, 0.04, 0], "rotation": [90, 0, 0], "scale": [9, 9, 1]},
             "components": [{"type": "SpriteRenderer", "sprite": "light_pool", "color": POOL}]}]})

    def lawns(self):
        """A few trees on the open grass inside the fence, well away from the path."""
        xmin, xmax, zmin, zmax = self.L.extent
        spots = [(x + 0.5, z + 0.5) for x in range(int(xmin) + 4, int(xmax) - 3, 5) for z in range(int(zmin) + 4, int(zmax) - 3, 5)]
        self.rnd.shuffle(spots)
        placed = 0
        for p in spots:
            if placed == MAX_LAWN_TREES:
                break
            if self.solid_free(p, 2.0) and not near_path(p, self.path, 7.0):
                self.taken.append((p, 3.0))
                self.L.add(prop(self.L.unique("Tree"), "tree", p, heading=self.rnd.random() * 360,
                                collider=((0.5, 3, 0.5), 1.5), shadow=3.6))
                placed += 1

    # -- outside the fence ---------------------------------------------------------------
    def surroundings(self):
        """Along each side of the fence, a street of buildings with trees between them."""
        xmin, xmax, zmin, zmax = self.L.extent
        sides = [((xmin, zmax + 4), (xmax, zmax + 4), 0), ((xmax, zmin - 4), (xmin, zmin - 4), 180),
                 ((xmax + 4, zmax + 3), (xmax + 4, zmin - 3), 90), ((xmin - 4, zmin - 3), (xmin - 4, zmax + 3), -90)]
        for a, b, facing in sides:
            self.street(a, b, facing)

    def street(self, a, b, facing):
        """A street from a to b outside the fence, and beyond its pavement buildings and trees;
        `facing` is the way the street looks away from the course."""
        length = math.hypot(b[0] - a[0], b[1] - a[1])
        d = ((b[0] - a[0]) / length, (b[1] - a[1]) / length)
        out = (math.sin(math.radians(facing)), math.cos(math.radians(facing)))
        mid = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2)
        heading = math.degrees(math.atan2(d[0], d[1]))
        for name, offset, width, material, y in (("Street", -0.5, 4.6, STREET, -0.04), ("Street Pavement", 2.55, 1.5, PAVEMENT, 0.02)):
            p = (mid[0] + out[0] * offset, mid[1] + out[1] * offset)
            self.L.add(shape(self.L.unique(name), p, (width, 0.1, length + 14), material, heading=heading, y=y))
        t = self.rnd.random() * 4
        while t < length - 4:
            base = (a[0] + d[0] * t, a[1] + d[1] * t)
            if self.rnd.random() < 0.6:
                w = 7 + self.rnd.random() * 7
                if t + w > length:
                    break
                depth = 7 + self.rnd.random() * 4
                centre = (base[0] + d[0] * w / 2 + out[0] * (3.3 + depth / 2), base[1] + d[1] * w / 2 + out[1] * (3.3 + depth / 2))
                self.building(centre, (w, depth), 0.6 + 2.8 * (2 + self.rnd.randrange(2)), facing + 180)
                t += w + 2 + self.rnd.random() * 3
            else:
                self.tree((base[0] + out[0] * (4.5 + self.rnd.random() * 2), base[1] + out[1] * (4.5 + self.rnd.random() * 2)))
                t += 4 + self.rnd.random() * 3

    def tree(self, p):
        self.L.add(prop(self.L.unique("Tree"), "tree", p, heading=self.rnd.random() * 360, shadow=3.6))

    def course_buildings(self):
        for centre, size, height, color in self.L.buildings:
            self.building(centre, size, height, 0, color, collider=True)

    def building(self, centre, size, height, front, color=None, collider=False):
        """A block of storeys 2.8 m high whose front (with window bands) faces along `front`,
        its back too when it stands on the course; lit windows at night."""
        L = self.L
        floors = max(1, int((height - 0.6) / 2.8))
        color = color or self.rnd.choice(FACADES)
        name = L.unique("Building")
        w, depth = size
        L.add(shape(name, centre, (w, height, depth), {"color": color}, mesh=BODY, heading=front, collider=collider))
        L.add(shape(name + " Roof", centre, (w + 0.3, 0.3, depth + 0.3), ROOF, heading=front, y=height + 0.15))
        for side in (1, -1) if collider else (1,):
            face = local(centre, front, 0, side * (depth / 2 + 0.03))
            for f in range(floors):
                y = 0.6 + f * 2.8 + 1.5
                band = (w - 1.4, 1.2, 0.06)
                L.add(shape(L.unique("Windows"), face, band, WINDOWS, heading=front, y=y))
                lit = local(centre, front, 0, side * (depth / 2 + 0.07))
                if self.rnd.random() < 0.75:   # not every floor is at home
                    L.night.append(shape(L.unique("Lit Windows"), lit, band, WINDOWS_LIT, heading=front, y=y))


def dress(level):
    d = Dresser(level)
    d.course_buildings()
    d.kerbs_and_pavements()
    d.parking_spaces()
    d.quays()
    d.lamps()
    d.lawns()
    d.surroundings()
    return d
