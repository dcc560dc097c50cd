#!/usr/bin/env python3
"""Writes the game's vehicles: body meshes, visual models and drivable prefabs.

For every vehicle in VEHICLES it writes
    assets/models/vehicles/<key>_body.obj    the painted shell: a side profile, wheel arches
                                            cut out, extruded to the width and narrowed
                                            above the belt line
    assets/models/vehicles/<key>_glass.obj   windscreen, rear and side windows on the shell
    assets/prefabs/vehicles/models/<key>.json the visual model (shell, glass, bumpers, lamps,
                                            wheels at rest), shared by the level scene and
                                            the garage preview; ground at y = 0
    assets/prefabs/vehicles/<key>.json       the drivable vehicle: body, colliders, wheel
                                            colliders posing the model's wheels, handling,
                                            lamps, sounds
and the garage's records and previews in assets/menus/garage.json (run
tools/make_menu_scene.py after it when the number of vehicles changed). Running it again
gives the same files:
    python3 tools/make_vehicles.py
"""
import json
import math
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")

# Suspension every vehicle shares: wheels hang 0.2 m below the body's origin on 0.25 m of
# travel and settle 0.07 m into it (the spring rate is 35 per kg, a quarter of the weight
# on each wheel), so the ground lies (0.38 + wheel radius) below the origin.
MOUNT_Y = -0.2
TRAVEL = 0.25
SAG = 9.81 / (4 * 35)


def ground_y(radius):
    return round(MOUNT_Y - (TRAVEL - SAG) - radius, 3)


# Each vehicle: size, side profile (z forward, y up, ground at 0, counter-clockwise seen
# from its right side), glass outlines, wheels, colours and handling.
VEHICLES = [
    {
        "key": "small_car", "name": "City Hatch", "type": "Car", "paint": [0.86, 0.16, 0.12, 1],
        "length": 3.8, "width": 1.7, "belt": 0.92, "taper": 0.22,
        "profile": [(-1.9, 0.3), (1.9, 0.3), (1.93, 0.62), (1.78, 0.82), (0.72, 0.96), (0.02, 1.45),
                    (-1.42, 1.47), (-1.86, 1.0), (-1.93, 0.62)],
        "windscreen": (4, 0.08, 0.92), "rear_window": (6, 0.1, 0.9),
        "side_windows": [[(0.58, 0.98), (0.02, 1.38), (-0.5, 1.39), (-0.5, 0.98)],
                         [(-0.58, 0.98), (-0.58, 1.39), (-1.36, 1.4), (-1.72, 1.0)]],
        "wheelbase": 2.4, "track": 1.44, "radius": 0.3, "tyre": 0.2,
        "mass": 950, "engineTorque": 1350, "brakeTorque": 850, "maxSteerAngle": 40,
        "highSpeedSteerAngle": 12, "steerSpeed": 3.5, "topSpeed": 75, "reverseTopSpeed": 18,
        "driveWheels": "Front", "price": 0, "upgrade": 5,
        "ratings": {"AccelerationValue": 55, "TopSpeedValue": 52, "BrakingValue": 68, "DownforceValue": 45, "SuspentionValue": 40, "HandlingValue": 90},
    },
    {
        "key": "sedan", "name": "Family Sedan", "type": "Car", "paint": [0.12, 0.32, 0.72, 1],
        "length": 4.6, "width": 1.8, "belt": 0.95, "taper": 0.2,
        "profile": [(-2.3, 0.32), (2.3, 0.32), (2.33, 0.62), (2.2, 0.8), (1.0, 0.95), (0.3, 1.42),
                    (-0.9, 1.44), (-1.6, 1.0), (-2.25, 0.97), (-2.33, 0.62)],
        "windscreen": (4, 0.08, 0.92), "rear_window": (6, 0.1, 0.9),
        "side_windows": [[(0.86, 0.98), (0.3, 1.36), (-0.25, 1.37), (-0.25, 0.98)],
                         [(-0.33, 0.98), (-0.33, 1.38), (-0.88, 1.39), (-1.42, 0.99)]],
        "wheelbase": 2.75, "track": 1.54, "radius": 0.32, "tyre": 0.22,
        "mass": 1300, "engineTorque": 2200, "brakeTorque": 1500, "maxSteerAngle": 36,
        "highSpeedSteerAngle": 10, "steerSpeed": 3, "topSpeed": 95, "reverseTopSpeed": 20,
        "driveWheels": "Front", "price": 500, "upgrade": 8,
        "ratings": {"AccelerationValue": 62, "TopSpeedValue": 66, "BrakingValue": 78, "DownforceValue": 55, "SuspentionValue": 50, "HandlingValue": 74},
    },
    {
        "key": "pickup", "name": "Pickup", "type": "Car", "paint": [0.2, 0.45, 0.25, 1],
        "length": 5.2, "width": 1.9, "belt": 1.12, "taper": 0.16,
        "profile": [(-2.6, 0.45), (2.6, 0.45), (2.63, 0.82), (2.5, 1.08), (1.35, 1.15), (0.8, 1.8),
                    (-0.45, 1.82), (-0.55, 1.15), (-2.6, 1.15), (-2.63, 0.82)],
        "windscreen": (4, 0.08, 0.92), "rear_window": (6, 0.12, 0.8),
        "side_windows": [[(1.2, 1.18), (0.8, 1.73), (0.3, 1.74), (0.3, 1.18)],
                         [(0.22, 1.18), (0.22, 1.74), (-0.42, 1.75), (-0.48, 1.18)]],
        "bed": {"front": -0.55, "back": -2.6, "floor": 1.14, "top": 1.45},
        "wheelbase": 3.2, "track": 1.62, "radius": 0.4, "tyre": 0.28,
        "mass": 1900, "engineTorque": 3200, "brakeTorque": 1900, "maxSteerAngle": 34,
        "highSpeedSteerAngle": 9, "steerSpeed": 2.6, "topSpeed": 85, "reverseTopSpeed": 18,
        "driveWheels": "All", "price": 1500, "upgrade": 10,
        "ratings": {"AccelerationValue": 48, "TopSpeedValue": 59, "BrakingValue": 60, "DownforceValue": 40, "SuspentionValue": 80, "HandlingValue": 60},
    },
    {
        "key": "truck", "name": "Box Truck", "type": "Truck", "paint": [0.85, 0.2, 0.15, 1],
        "length": 7.2, "width": 2.3, "belt": 1.55, "taper": 0.06,
        "profile": [(-3.6, 0.55), (3.6, 0.55), (3.63, 1.0), (3.6, 1.5), (3.35, 2.55), (1.8, 2.6),
                    (1.7, 1.3), (-3.6, 1.3), (-3.63, 1.0)],
        "windscreen": (3, 0.1, 0.85), "rear_window": None,
        "side_windows": [[(3.4, 1.6), (3.22, 2.4), (2.3, 2.4), (2.3, 1.6)]],
        "box": {"front": 1.65, "back": -3.6, "bottom": 1.3, "top": 3.2, "color": [0.93, 0.93, 0.9, 1]},
        "wheelbase": 4.3, "track": 1.9, "radius": 0.48, "tyre": 0.32, "rear_twin": True,
        "mass": 5200, "engineTorque": 7600, "brakeTorque": 4300, "maxSteerAngle": 34,
        "highSpeedSteerAngle": 8, "steerSpeed": 2, "topSpeed": 65, "reverseTopSpeed": 14,
        "driveWheels": "Rear", "centerOfMass": [0, -0.35, 0], "price": 3000, "upgrade": 15,
        "ratings": {"AccelerationValue": 30, "TopSpeedValue": 45, "BrakingValue": 40, "DownforceValue": 30, "SuspentionValue": 75, "HandlingValue": 40},
    },
    {
        "key": "bus", "name": "City Bus", "type": "Bus", "paint": [0.95, 0.72, 0.1, 1],
        "length": 10.4, "width": 2.5, "belt": 1.45, "taper": 0.04,
        "profile": [(-5.2, 0.45), (5.2, 0.45), (5.23, 1.0), (5.15, 2.9), (4.9, 3.1), (-4.95, 3.1),
                    (-5.2, 2.9), (-5.23, 1.0)],
        "windscreen": (2, 0.28, 0.95), "rear_window": (6, 0.04, 0.4),
        "side_windows": [[(4.6 - 1.55 * i, 1.55), (4.6 - 1.55 * i, 2.75), (3.3 - 1.55 * i, 2.75),
                          (3.3 - 1.55 * i, 1.55)] for i in range(6)],
        "wheelbase": 6.0, "track": 2.06, "radius": 0.5, "tyre": 0.32, "rear_twin": True,
        "mass": 9500, "engineTorque": 11500, "brakeTorque": 6800, "maxSteerAngle": 38,
        "highSpeedSteerAngle": 9, "steerSpeed": 1.8, "topSpeed": 60, "reverseTopSpeed": 12,
        "driveWheels": "Rear", "centerOfMass": [0, -0.45, 0], "price": 6000, "upgrade": 20,
        "ratings": {"AccelerationValue": 22, "TopSpeedValue": 41, "BrakingValue": 33, "DownforceValue": 25, "SuspentionValue": 70, "HandlingValue": 28},
    },
    {
        "key": "sports_car", "name": "Sports Coupe", "type": "Car", "paint": [0.98, 0.55, 0.05, 1],
        "length": 4.3, "width": 1.9, "belt": 0.8, "taper": 0.3,
        "profile": [(-2.15, 0.22), (2.15, 0.22), (2.2, 0.45), (2.05, 0.62), (0.75, 0.8), (-0.05, 1.17),
                    (-0.75, 1.18), (-1.85, 0.86), (-2.18, 0.82), (-2.2, 0.5)],
        "windscreen": (4, 0.08, 0.92), "rear_window": (6, 0.1, 0.85),
        "side_windows": [[(0.6, 0.83), (-0.02, 1.11), (-0.75, 1.12), (-1.4, 0.84)]],
        "spoiler": True,
        "wheelbase": 2.6, "track": 1.6, "radius": 0.33, "tyre": 0.26,
        "mass": 1200, "engineTorque": 3400, "brakeTorque": 2100, "maxSteerAngle": 39,
        "highSpeedSteerAngle": 9, "steerSpeed": 4, "topSpeed": 140, "reverseTopSpeed": 20,
        "driveWheels": "Rear", "price": 9000, "upgrade": 25,
        "ratings": {"AccelerationValue": 95, "TopSpeedValue": 95, "BrakingValue": 90, "DownforceValue": 85, "SuspentionValue": 35, "HandlingValue": 84},
    },
]

TRIM = [0.12, 0.12, 0.13, 1]
TYRE = [0.07, 0.07, 0.07, 1]
HUB = [0.72, 0.72, 0.75, 1]
GLASS = [0.13, 0.2, 0.28, 1]
HEADLAMP = [0.85, 0.85, 0.78, 1]
TAIL_LAMP = [0.55, 0.05, 0.05, 1]
REVERSE_LAMP = [0.8, 0.8, 0.8, 1]


def r3(v):
    return [round(x, 4) for x in v]


# ---------------------------------------------------------------------------------------
# Meshes


def polygon_area(poly):
    return 0.5 * sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(poly, poly[1:] + poly[:1]))


def triangulate(poly):
    """Ear clipping of a simple polygon given counter-clockwise; index triples."""
    idx = list(range(len(poly)))
    tris = []

    def cross(o, a, b):
        return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])

    def inside(p, a, b, c):
        return cross(a, b, p) >= 0 and cross(b, c, p) >= 0 and cross(c, a, p) >= 0

    guard = 0
    while len(idx) > 3 and guard < 10000:
        guard += 1
        for k in range(len(idx)):
            i0, i1, i2 = idx[k - 1], idx[k], idx[(k + 1) % len(idx)]
            a, b, c = poly[i0], poly[i1], poly[i2]
            if cross(a, b, c) <= 1e-9:
                continue
            if any(inside(poly[j], a, b, c) for j in idx if j not in (i0, i1, i2)):
                continue
            tris.append((i0, i1, i2))
            idx.pop(k)
            break
        else:
            raise ValueError("polygon cannot be triangulated")
    tris.append(tuple(idx))
    return tris


def with_arches(profile, bottom, arches):
    """Replaces the bottom edge (the first edge) with one that rises over each wheel."""
    rear, front = profile[0], profile[1]
    edge = [rear]
    for z, radius in sorted(arches):
        r = radius + 0.06
        steps = 8
        for s in range(steps + 1):
            a = math.pi - math.pi * s / steps
            edge.append((z + r * math.cos(a), max(bottom, radius + r * math.sin(a) * 0.98)))
    edge.append(front)
    return edge + profile[2:]


class Mesh:
    """Triangles in engine space; texture coordinates run across the width (u) and up the
    height (v), so the paint patterns lie along the body."""

    def __init__(self, width, low, top):
        self.tris = []   # (a, b, c, normal)
        self.width, self.low, self.top = width, low, top

    def add(self, a, b, c, normal):
        self.tris.append((a, b, c, normal))

    def write(self, path):
        """OBJ in the tools' right-handed space (x mirrored), each face wound outward."""
        lines = ["# written by tools/make_vehicles.py"]
        verts, normals, uvs = [], [], []
        faces = []
        for a, b, c, n in self.tris:
            uvs += [((p[0] + self.width / 2) / self.width, (p[1] - self.low) / (self.top - self.low)) for p in (a, b, c)]
            a, b, c = [(-p[0], p[1], p[2]) for p in (a, b, c)]
            n = (-n[0], n[1], n[2])
            u = [b[i] - a[i] for i in range(3)]
            v = [c[i] - a[i] for i in range(3)]
            g = (u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0])
            if sum(g[i] * n[i] for i in range(3)) < 0:
                b, c = c, b
                uvs[-2], uvs[-1] = uvs[-1], uvs[-2]
            base = len(verts)
            verts += [a, b, c]
            normals.append(n)
            faces.append((base + 1, base + 2, base + 3, len(normals)))
        lines += ["v %.4f %.4f %.4f" % p for p in verts]
        lines += ["vt %.4f %.4f" % t for t in uvs]
        lines += ["vn %.4f %.4f %.4f" % n for n in normals]
        lines += ["f %d/%d/%d %d/%d/%d %d/%d/%d" % (a, a, n, b, b, n, c, c, n) for a, b, c, n in faces]
        with open(path, "w") as f:
            f.write("\n".join(lines) + "\n")


def half_width(v, y):
    return v["width"] / 2 - max(0.0, y - v["belt"]) * v["taper"]


def unit(v):
    length = math.sqrt(sum(x * x for x in v)) or 1.0
    return tuple(x / length for x in v)


def extrude(mesh, poly, width_at):
    """A prism of the (z, y) polygon, each point at x = +-width_at(y)."""
    if polygon_area(poly) < 0:
        poly = poly[::-1]
    for side in (1, -1):
        for i, j, k in triangulate(poly):
            pts = [(side * width_at(poly[n][1]), poly[n][1], poly[n][0]) for n in (i, j, k)]
            mesh.add(*pts, (side, 0, 0))
    for a, b in zip(poly, poly[1:] + poly[:1]):
        dz, dy = b[0] - a[0], b[1] - a[1]
        normal = unit((0, -dz, dy))   # right of the edge: outward for a counter-clockwise outline
        pa = [(s * width_at(a[1]), a[1], a[0]) for s in (1, -1)]
        pb = [(s * width_at(b[1]), b[1], b[0]) for s in (1, -1)]
        mesh.add(pa[0], pb[0], pb[1], normal)
        mesh.add(pa[0], pb[1], pa[1], normal)


def wheel_zs(v):
    return (v["wheelbase"] / 2, -v["wheelbase"] / 2)


def mesh_for(v):
    return Mesh(v["width"], v["profile"][0][1], max(p[1] for p in v["profile"]))


def body_mesh(v):
    mesh = mesh_for(v)
    arches = [(z, v["radius"]) for z in wheel_zs(v)]
    outline = with_arches(v["profile"], v["profile"][0][1], arches)
    extrude(mesh, outline, lambda y: half_width(v, y))
    if "bed" in v:   # the pickup's load bed: side walls and a tailgate above the floor
        b = v["bed"]
        hw = v["width"] / 2
        wall = [(b["back"], b["floor"]), (b["front"], b["floor"]), (b["front"], b["top"]), (b["back"], b["top"])]
        for side in (1, -1):
            extrude_slab(mesh, wall, side * (hw - 0.07), side * hw)
        gate = [(b["back"], b["floor"]), (b["back"] + 0.07, b["floor"]), (b["back"] + 0.07, b["top"]), (b["back"], b["top"])]
        extrude_slab(mesh, gate, -hw, hw)
    return mesh


def extrude_slab(mesh, poly, x0, x1):
    """A prism of the (z, y) polygon between x0 and x1."""
    lo, hi = min(x0, x1), max(x0, x1)
    mid = (lo + hi) / 2
    half = (hi - lo) / 2
    shifted = Mesh(1, 0, 1)
    extrude(shifted, poly, lambda y: half)
    for a, b, c, n in shifted.tris:
        mesh.add(*[(p[0] + mid, p[1], p[2]) for p in (a, b, c)], n)


def on_edge(profile, edge, t0, t1):
    (za, ya), (zb, yb) = profile[edge], profile[(edge + 1) % len(profile)]
    return [(za + (zb - za) * t, ya + (yb - ya) * t) for t in (t0, t1)]


def glass_mesh(v):
    mesh = mesh_for(v)
    lift = 0.012

    def sloped(pane):
        """A pane on one edge of the profile, between two fractions of its length."""
        (z0, y0), (z1, y1) = on_edge(v["profile"], *pane)
        n = unit((0, -(z1 - z0), y1 - y0))
        w0, w1 = half_width(v, y0) - 0.1, half_width(v, y1) - 0.1
        p = [(-w0, y0, z0), (w0, y0, z0), (w1, y1, z1), (-w1, y1, z1)]
        p = [(x + n[0] * lift, y + n[1] * lift, z + n[2] * lift) for x, y, z in p]
        mesh.add(p[0], p[1], p[2], n)
        mesh.add(p[0], p[2], p[3], n)

    sloped(v["windscreen"])
    if v["rear_window"]:
        sloped(v["rear_window"])
    for outline in v["side_windows"]:
        if polygon_area(outline) < 0:
            outline = outline[::-1]
        for side in (1, -1):
            for i, j, k in triangulate(outline):
                pts = [(side * (half_width(v, outline[n][1]) + lift), outline[n][1], outline[n][0]) for n in (i, j, k)]
                mesh.add(*pts, (side, 0, 0))
    return mesh


# ---------------------------------------------------------------------------------------
# Scene objects


def renderer(mesh, color, shader=None, name=None):
    material = {"name": name, "color": color} if name else {"color": color}
    if shader:
        material["shader"] = shader
    return {"type": "MeshRenderer", "mesh": mesh, "material": material}


def part(name, position, scale, color, mesh="box", rotation=None, extra=None):
    t = {"position": r3(position), "scale": r3(scale)}
    if rotation:
        t["rotation"] = rotation
    o = {"name": name, "transform": t, "components": [renderer(mesh, color)]}
    if extra:
        o["children"] = extra
    return o


def wheel_names():
    return ["Wheel FL", "Wheel FR", "Wheel RL", "Wheel RR"]


def wheel_positions(v, y):
    front, rear = wheel_zs(v)
    x = v["track"] / 2
    return [(-x, y, front), (x, y, front), (-x, y, rear), (x, y, rear)]


def wheel_model(v, name, position):
    """A tyre with a hub and a spoke, so its roll shows; twin tyres at the back of big ones."""
    r, w = v["radius"], v["tyre"]
    twin = v.get("rear_twin") and position[2] < 0
    tyre_w = w * (1.9 if twin else 1)
    outward = 1 if position[0] > 0 else -1
    hub_x = outward * tyre_w * 0.5
    children = [
        part("Hub", (hub_x, 0, 0), (0.05 / 0.4, r * 1.2, r * 1.2), HUB, mesh="disc"),
        part("Spoke", (hub_x + outward * 0.015, 0, 0), (0.02, r * 1.5, r * 0.22), HUB),
    ]
    return {"name": name, "transform": {"position": r3(position)},
            "children": [part("Tyre", (0, 0, 0), (tyre_w / 0.4, 2 * r, 2 * r), TYRE, mesh="wheel")] + children}


def lamp_parts(v):
    """Head, tail, brake and reverse lamps on the front and back faces."""
    profile = v["profile"]
    front_z = max(p[0] for p in profile)
    back_z = min(p[0] for p in profile)
    hw = v["width"] / 2
    low = profile[0][1]
    lamp_y = low + (v["belt"] - low) * 0.72
    tall = v["key"] in ("truck", "bus")
    parts = []
    for side, label in ((-1, "L"), (1, "R")):
        x = side * (hw - 0.25 - (0.1 if tall else 0))
        parts.append(part("Headlight " + label, (x, lamp_y, front_z + 0.005), (0.34, 0.13, 0.04), HEADLAMP))
        parts.append(part("Brake Light " + label, (side * (hw - 0.16), lamp_y, back_z - 0.005), (0.22, 0.16, 0.04), TAIL_LAMP))
        parts.append(part("Reverse Light " + label, (side * (hw - 0.38), lamp_y, back_z - 0.005), (0.12, 0.1, 0.04), REVERSE_LAMP))
    return parts


def bumper_parts(v):
    profile = v["profile"]
    front_z = max(p[0] for p in profile)
    back_z = min(p[0] for p in profile)
    y = profile[0][1] + 0.1
    w = v["width"] + 0.04
    return [part("Front Bumper", (0, y, front_z + 0.04), (w, 0.18, 0.14), TRIM),
            part("Rear Bumper", (0, y, back_z - 0.04), (w, 0.18, 0.14), TRIM)]


def extras(v):
    out = []
    if v.get("spoiler"):
        back = min(p[0] for p in v["profile"])
        out.append(part("Spoiler", (0, 0.98, back + 0.22), (v["width"] - 0.2, 0.04, 0.3), TRIM))
        for side in (-1, 1):
            out.append(part("Spoiler Post " + ("L" if side < 0 else "R"), (side * 0.6, 0.9, back + 0.25), (0.05, 0.14, 0.1), TRIM))
    for side, label in ((-1, "L"), (1, "R")):
        (mirror_z, mirror_y), _ = on_edge(v["profile"], *v["windscreen"])
        mirror_z, mirror_y = mirror_z - 0.05, mirror_y + 0.05
        out.append(part("Mirror " + label, (side * (half_width(v, mirror_y) + 0.09), mirror_y, mirror_z), (0.16, 0.11, 0.06), TRIM))
    if "box" in v:   # the truck's cargo box on its frame, unpainted
        b = v["box"]
        out.append(part("Cargo Box", ((0, (b["bottom"] + b["top"]) / 2, (b["front"] + b["back"]) / 2)),
                        (v["width"] + 0.04, b["top"] - b["bottom"], b["front"] - b["back"]), b["color"]))
    if v["key"] == "bus":
        out.append(part("Sign", (0, 2.98, 5.2), (1.6, 0.22, 0.04), [1, 0.55, 0.1, 1]))
    return out


def headlight_beams(v):
    """Pale patches on the road ahead, shown with the headlights."""
    front_z = max(p[0] for p in v["profile"])
    length = 7 + v["length"] * 0.25
    return {"name": "Headlight Beams", "active": False, "children": [
        {"name": "Beam", "transform": {"position": r3((0, 0.03, front_z + length / 2 + 0.3)), "rotation": [90, 0, 0],
                                       "scale": r3((v["width"] * 1.5, length, 1))},
         "components": [{"type": "SpriteRenderer", "color": [1, 0.95, 0.7, 0.28]}]}]}


def model(v):
    y_wheel = v["radius"]
    children = [
        # the level scene's paint patterns retexture these shared materials by name
        {"name": "Body", "components": [renderer("models/vehicles/%s_body.obj" % v["key"], v["paint"],
                                                 name="bus_body" if v["type"] == "Bus" else "vehicle_chassis")]},
        {"name": "Glass", "components": [renderer("models/vehicles/%s_glass.obj" % v["key"], GLASS)]},
    ] + bumper_parts(v) + lamp_parts(v) + extras(v)
    children += [wheel_model(v, n, p) for n, p in zip(wheel_names(), wheel_positions(v, y_wheel))]
    for c in children[:1]:
        c["components"][0]["castShadows"] = True
    children.append(contact_shadow(v))
    return {"name": v["name"], "children": children}


def contact_shadow(v):
    """A soft dark patch on the ground under the vehicle: its shadow where the quality
    draws none, and the darkness close under it where it does."""
    size = [round(v["width"] + 0.7, 3), round(v["length"] + 0.9, 3), 1]
    return {"name": "Contact Shadow", "transform": {"position": [0, 0.03, 0], "rotation": [90, 0, 0], "scale": size},
            "components": [{"type": "SpriteRenderer", "sprite": "blob_shadow", "color": [1, 1, 1, 0.9]}]}


def lamp_refs(names):
    return ["@./Model/%s#MeshRenderer" % n for n in names]


def drivable(v):
    g = ground_y(v["radius"])
    top = max(p[1] for p in v["profile"])
    if "box" in v:
        top = max(top, v["box"]["top"])
    low = v["profile"][0][1]
    height = top - low
    center_y = g + low + height / 2
    length, width = v["length"], v["width"]
    end = length / 2 - 0.05
    roof_z = sum(p[0] for p in v["profile"] if p[1] >= top - 0.05) / max(1, len([p for p in v["profile"] if p[1] >= top - 0.05]))
    controller = {"type": "CarController"}
    for k in ("engineTorque", "brakeTorque", "maxSteerAngle", "highSpeedSteerAngle", "steerSpeed", "topSpeed",
              "reverseTopSpeed", "driveWheels"):
        controller[k] = v[k]
    body = {"type": "Rigidbody", "mass": v["mass"]}
    if "centerOfMass" in v:
        body["centerOfMass"] = v["centerOfMass"]
    wheels = []
    for name, (x, _, z) in zip(wheel_names(), wheel_positions(v, MOUNT_Y)):
        wheels.append({"name": name, "transform": {"position": r3((x, MOUNT_Y, z))},
                       "components": [{"type": "WheelCollider", "radius": v["radius"], "suspension": TRAVEL,
                                       "wheelModel": "@./Model/%s" % name}]})
    sides = ["L", "R"]
    return {
        "name": v["name"], "tag": "Car", "transform": {"position": [0, round(-g, 3), 0]},
        "components": [
            body,
            {"type": "BoxCollider", "center": r3((0, center_y, 0)), "size": r3((width, height, length))},
            controller,
            {"type": "Vehicle", "vehicle": v["type"]},
            {"type": "GameOverTriger"},
            {"type": "VehicleLights",
             "brakeLights": lamp_refs(["Brake Light " + s for s in sides]),
             "reverseLights": lamp_refs(["Reverse Light " + s for s in sides]),
             "headLights": lamp_refs(["Headlight " + s for s in sides]),
             "headlightBeams": "@./Model/Headlight Beams"},
            {"type": "Boost", "boostPower": 1.2, "audioObj": "@./Boost Sound"},
            {"type": "CollisionSound"},
            {"type": "FailReasons"},
        ] + bus_cameras(v),
        "children": [
            {"name": "Front", "tag": "Car Front Collider", "transform": {"position": r3((0, g + low + 0.3, end))},
             "components": [{"type": "BoxCollider", "size": [0.3, 0.3, 0.4]}]},
            {"name": "Rear", "tag": "Car Rear Collider", "transform": {"position": r3((0, g + low + 0.3, -end))},
             "components": [{"type": "BoxCollider", "size": [0.3, 0.3, 0.4]}]},
            {"name": "Body", "tag": "Body Collider",
             "components": [{"type": "BoxCollider", "center": r3((0, center_y, 0)),
                             "size": r3((width - 0.1, height - 0.06, length - 0.1))}]},
            {"name": "Roof", "tag": "Player", "transform": {"position": r3((0, g + top - 0.1, roof_z))},
             "components": [{"type": "BoxCollider", "size": r3((width * 0.55, 0.2, 1.0))}]},
            {"prefab": "models/%s.json" % v["key"], "name": "Model", "transform": {"position": [0, g, 0]},
             "children": [headlight_beams(v)]},
            {"name": "Headlights", "active": False, "components": [{"type": "HeadlightSwitch"}]},
            rear_camera(v, g, top),
            {"name": "Boost Sound", "active": False,
             "components": [{"type": "AudioSource", "clip": "boost", "loop": True, "volume": 0.6, "playOnAwake": True}]},
        ] + wheels + camera_rigs(v, g),
    }


def rear_camera(v, g, top):
    """Above the back of the vehicle, looking back and down: the rear-view panel's picture."""
    back = min(p[0] for p in v["profile"])
    return {"name": "Rear Camera", "active": False,
            "transform": {"position": r3((0, g + top + 0.15, back + 0.2)), "rotation": [22, 180, 0]},
            "components": [{"type": "Camera", "fieldOfView": 70, "near": 0.1, "far": 150,
                            "clearColor": [0.55, 0.75, 0.95, 1], "targetTexture": "rear_view",
                            "targetSize": [384, 216]}]}


def camera_rigs(v, g):
    """The bus's own views, cycled by the camera button: behind and high, the cab, the side."""
    if v["type"] != "Bus":
        return []
    rigs = [((0, 4.2, -13), [14, 0, 0], 60), ((0.6, 2.25, 4.3), [4, 0, 0], 70), ((7, 3.2, 0), [12, -90, 0], 60)]
    return [{"name": "Camera Rig %d" % (i + 1), "active": False,
             "transform": {"position": r3((x, y + g, z)), "rotation": rotation},
             "components": [{"type": "Camera", "fieldOfView": fov, "depth": 1, "far": 400,
                             "clearColor": [0.55, 0.75, 0.95, 1]}]}
            for i, ((x, y, z), rotation, fov) in enumerate(rigs)]


def bus_cameras(v):
    if v["type"] != "Bus":
        return []
    return [{"type": "Bus", "Cameras": ["@./Camera Rig %d" % i for i in (1, 2, 3)], "selectedCamera": -1}]


# ---------------------------------------------------------------------------------------
# The garage: one "Car N" per vehicle, in the level scene's order, with its record and a
# preview of its model. The ratings are the table's: tests/playable/vehicle_handling_test.cpp
# drives every vehicle and checks that they rank the vehicles as they drive.


def garage_car(n, v):
    info = {"VehicleName": v["name"]}
    info.update(v["ratings"])
    info.update({"Price": v["price"], "VehicleLocked": v["price"] > 0, "UpgradeNo": 0, "UpgradePrice": v["upgrade"]})
    return {"name": "Car %d" % n, "active": n == 1,
            "components": [{"type": "VehicleData", "VehicleDetailImage": None,
                            "bodyMaterial": {"color": v["paint"]}, "info": info,
                            "paintedBody": "@Garage/Car %d/Model/Body" % n}],
            "children": [{"prefab": "prefabs/vehicles/models/%s.json" % v["key"], "name": "Model"}]}


def write_garage():
    path = os.path.join(ROOT, "menus", "garage.json")
    with open(path) as f:
        doc = json.load(f)
    doc["objects"][0]["children"] = [garage_car(n, v) for n, v in enumerate(VEHICLES, 1)]
    write_json(path, doc)


def write_json(path, doc):
    with open(path, "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


def main():
    meshes = os.path.join(ROOT, "models", "vehicles")
    models = os.path.join(ROOT, "prefabs", "vehicles", "models")
    os.makedirs(meshes, exist_ok=True)
    os.makedirs(models, exist_ok=True)
    for v in VEHICLES:
        body_mesh(v).write(os.path.join(meshes, v["key"] + "_body.obj"))
        glass_mesh(v).write(os.path.join(meshes, v["key"] + "_glass.obj"))
        write_json(os.path.join(models, v["key"] + ".json"), model(v))
        write_json(os.path.join(ROOT, "prefabs", "vehicles", v["key"] + ".json"), drivable(v))
    write_garage()


if __name__ == "__main__":
    main()
