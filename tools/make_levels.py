#!/usr/bin/env python3
"""Writes the game's levels from the course descriptions below.

For every level it writes assets/levels/level_NN.json (the course, its objects and the
solution path the autopilot drives) and its lawn, assets/models/grass/level_NN.obj (the
grass less what the course's ground cover hides, see level_grass.py), then the level list
of the level scene
(assets/scenes/game_play.json: the GameManager's "Levels" and the level includes) and the
descriptions of the level pages (assets/menus/level_pages.json; run
tools/make_menu_scene.py after it). Running it again gives the same files:
    python3 tools/make_levels.py
and `--check` writes nothing and fails when a written file is out of date.

Rules every course keeps, checked here as it is built:
- the bay is closed at its far end (kerb and wall, parked cars or hazards), so a car has to
  stop in it; its zones take every vehicle the level is meant for, nose (or tail) at the kerb;
- a fence or wall bounds the course, so nobody gets lost on the grass;
- nothing completes the level straight ahead of the spawn point or straight behind it, so
  holding one pedal never parks;
- the solution path bends no tighter than the largest vehicle meant for the level can turn;
- the time limit covers the 20 s intro and a calm drive; the pay rises level by level;
- a run about as quick as the calm drive earns three stars, half as long again two.
"""
import json
import math
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, "..", "assets")
sys.path.insert(0, HERE)
import level_dressing  # noqa: E402
import level_grass  # noqa: E402
import make_vehicles  # noqa: E402
from level_geometry import Rect, heading_vec, local  # noqa: E402

GM = "@GameManager#GameManager"
ECONOMY = "@Economy#GameEconomy"
COIN_SOUND = "@Sounds/Coins#AudioSource"
CRASH_SOUND = "@Sounds/Crash#AudioSource"
INTRO = 20

VEHICLES = {n: v for n, v in enumerate(make_vehicles.VEHICLES, 1)}
CARS = [1, 2, 3, 6]
SMALL = [1, 2, 6]
ALL = [1, 2, 3, 4, 5, 6]
NAMES = {1: "the hatch", 2: "the sedan", 3: "the pickup", 4: "the truck", 5: "the bus", 6: "the coupe"}


def turn_radius(n):
    v = VEHICLES[n]
    return v["wheelbase"] / math.tan(math.radians(v["maxSteerAngle"] * 0.8))


def r(x):
    return round(x, 3)


# ---------------------------------------------------------------------------------------
# Colours and looks

# Roads and lots share the material the weather retextures (snow on the asphalt).
ASPHALT = {"name": "road", "color": [0.92, 0.92, 0.92, 1], "texture": "asphalt"}
LOT = {"name": "road", "color": [1.05, 1.05, 1.04, 1], "texture": "asphalt"}
KERB = level_dressing.KERB
WALL = {"color": [0.86, 0.82, 0.76, 1]}
WALL_MESH = level_dressing.BODY     # darker at its foot
WATER = {"color": [0.2, 0.5, 0.72, 0.85]}
LINE = level_dressing.LINE
BAY = [0.184, 0.827, 0.627, 1]
PARKED_COLORS = [[0.75, 0.75, 0.78, 1], [0.2, 0.2, 0.22, 1], [0.55, 0.1, 0.12, 1], [0.9, 0.9, 0.88, 1],
                 [0.25, 0.4, 0.6, 1], [0.35, 0.5, 0.3, 1]]

BAYS = {
    # shortest and longest vehicle the bay takes, its width
    "car": (3.8, 5.2, 3.1),
    "tight": (3.8, 4.6, 2.7),
    "long": (3.8, 10.4, 3.8),
}


def box(name, pos, size, material, y=None, rotation=0, collider=False, tag=None, components=None, mesh="box"):
    """A box standing on the ground (or centred at y), optionally solid; without a mesh,
    only its collider."""
    cy = size[1] / 2 if y is None else y
    o = {"name": name, "transform": {"position": [r(pos[0]), r(cy), r(pos[1])], "rotation": [0, r(rotation), 0],
                                     "scale": [r(s) for s in size]},
         "components": [{"type": "MeshRenderer", "mesh": mesh, "material": material}] if mesh else []}
    if collider:
        o["components"].append({"type": "BoxCollider"})
    if tag:
        o["tag"] = tag
    o["components"] += components or []
    return o


def segment_box(name, a, b, width, height, material, y=None, collider=False, tag=None, components=None, extend=0.0,
                mesh="box"):
    mid, heading, length = segment(a, b)
    return box(name, mid, (width, height, length + extend), material, y=y, rotation=heading, collider=collider, tag=tag,
               components=components, mesh=mesh)


def segment(a, b):
    """The middle, heading and length of the line from a to b."""
    dx, dz = b[0] - a[0], b[1] - a[1]
    return ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2), math.degrees(math.atan2(dx, dz)), math.hypot(dx, dz)


def fail_cause(reason):
    return {"type": "FailCause", "reason": reason}


class Level:
    def __init__(self, n, detail, vehicles):
        self.n = n
        self.name = "Level %d" % n
        self.detail = detail
        self.vehicles = vehicles
        self.objects = []
        self.path = []
        self.waits = 0.0
        self.spawn_at = ((0, 0), 0)
        self.target = "Bay"
        self.counts = {}
        self.solid = []           # (a, b) wall lines, for the straight-ahead checks
        self.goals = []           # places that complete the level
        self.ground_y = 0.0
        self.night = []           # lamp glows, shown by the night setting
        self.extent = None        # the fence: xmin, xmax, zmin, zmax
        self.ground = []          # Rects of the roads and lots
        self.keep_clear = []      # Rects where no scenery goes: water, bays, cars, buildings, decks
        self.buildings = []       # (centre, size, height, colour) of the course's own buildings
        self.slots = []           # (centre, heading, length, y) of parked cars in marked spaces

    # -- naming --------------------------------------------------------------------------
    def unique(self, base):
        self.counts[base] = self.counts.get(base, 0) + 1
        return "%s %d" % (base, self.counts[base])

    def ref(self, path, component=None):
        return "@%s/%s%s" % (self.name, path, "#" + component if component else "")

    def add(self, o):
        self.objects.append(o)
        return o

    # -- ground --------------------------------------------------------------------------
    def spawn(self, pos, heading=0):
        self.spawn_at = (pos, heading)

    def road(self, a, b, width, material=ASPHALT, lines=True):
        self.add(segment_box(self.unique("Road"), a, b, width, 0.1, material, y=-0.04, extend=width))
        mid, heading, length = segment(a, b)
        self.ground.append(Rect(mid, heading, width, length + width, top=0.01))
        if lines:
            dx, dz = b[0] - a[0], b[1] - a[1]
            length = math.hypot(dx, dz)
            steps = int(length // 6)
            for i in range(steps):
                t0, t1 = (i * 6 + 1.5) / length, (i * 6 + 4.0) / length
                p0 = (a[0] + dx * t0, a[1] + dz * t0)
                p1 = (a[0] + dx * t1, a[1] + dz * t1)
                self.add(segment_box(self.unique("Line"), p0, p1, 0.15, 0.02, LINE, y=0.02))

    def lot(self, center, size, rotation=0):
        self.add(box(self.unique("Lot"), center, (size[0], 0.1, size[1]), LOT, y=-0.035, rotation=rotation))
        self.ground.append(Rect(center, rotation, size[0], size[1], top=0.015, kind="lot"))

    # -- bounds --------------------------------------------------------------------------
    def wall(self, a, b, height=1.4, material=WALL, thickness=0.4, base=0.0, mesh=WALL_MESH):
        if base == 0:
            self.solid.append((a, b))
        return self.add(segment_box(self.unique("Wall"), a, b, thickness, height, material, collider=True,
                                    extend=thickness, y=base + height / 2, mesh=mesh))

    def deck(self, center, size, top):
        """A raised floor (a car park's upper deck) with its top at `top`."""
        self.add(box(self.unique("Deck"), center, (size[0], 0.4, size[1]), LOT, y=top - 0.2, collider=True))
        self.keep_clear.append(Rect(center, 0, size[0], size[1]))
        for dx in (-1, 1):
            for dz in (-1, 1):
                post = (center[0] + dx * (size[0] / 2 - 0.4), center[1] + dz * (size[1] / 2 - 0.4))
                self.add(box(self.unique("Pillar"), post, (0.6, top - 0.4, 0.6), WALL, collider=True))

    def fence(self, a, b):
        """A solid line of fence panels, each a little under or over 3 m long."""
        wall = self.wall(a, b, height=1.2, thickness=0.25, mesh=None)
        mid, heading, length = segment(a, b)
        panels = max(1, int(math.ceil(length / 3.0)))
        for i in range(panels):
            t = -length / 2 + (i + 0.5) * length / panels
            p = local(mid, heading, 0, t)
            self.add({"name": self.unique("Fence"), "transform": {"position": [r(p[0]), 0, r(p[1])],
                                                                 "rotation": [0, r(heading), 0],
                                                                 "scale": [1, 1, r(length / panels / 3.0)]},
                      "components": [{"type": "MeshRenderer", "mesh": "models/props/fence.obj",
                                      "material": {"color": [1, 1, 1, 1]}}]})
        return wall

    def bounds(self, xmin, xmax, zmin, zmax):
        corners = [(xmin, zmin), (xmax, zmin), (xmax, zmax), (xmin, zmax)]
        for a, b in zip(corners, corners[1:] + corners[:1]):
            self.fence(a, b)
        self.extent = (xmin, xmax, zmin, zmax)

    def water(self, a, b, width, reason="Fell in the water"):
        o = segment_box(self.unique("Water"), a, b, width, 0.06, WATER, y=0.012,
                        components=[{"type": "BoxCollider", "isTrigger": True, "center": [0, 10, 0],
                                     "size": [1, 20, 1]}, fail_cause(reason)])
        o["tag"] = "GameOver"
        mid, heading, length = segment(a, b)
        self.keep_clear.append(Rect(mid, heading, width, length, kind="water"))
        return self.add(o)

    # -- hazards -------------------------------------------------------------------------
    def cone(self, pos):
        return self.add({"prefab": "prefabs/cone.json", "name": self.unique("Cone"),
                         "transform": {"position": [r(pos[0]), 0, r(pos[1])]}})

    def cones(self, a, b, count):
        for i in range(count):
            t = i / max(1, count - 1)
            self.cone((a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t))

    def road_block(self, pos, heading=0):
        return self.add({"prefab": "prefabs/road_block.json", "name": self.unique("Road Block"),
                         "transform": {"position": [r(pos[0]), 0.5, r(pos[1])], "rotation": [0, r(heading), 0]}})

    def parked_car(self, pos, heading, model=2, color=None, y=0.0, slot=True):
        """A parked car (a hazard); `slot`: the scenery paints its parking space round it."""
        v = VEHICLES[model]
        if slot:
            self.slots.append((pos, heading, v["length"], y))
        k = self.counts.get("Parked Car", 0)
        color = color or PARKED_COLORS[k % len(PARKED_COLORS)]
        top = max(p[1] for p in v["profile"])
        if "box" in v:
            top = v["box"]["top"]
        self.keep_clear.append(Rect(pos, heading, v["width"] + 0.6, v["length"] + 0.6))
        return self.add({
            "name": self.unique("Parked Car"), "tag": "Hurdle",
            "transform": {"position": [r(pos[0]), r(y), r(pos[1])], "rotation": [0, r(heading), 0]},
            "components": [{"type": "BoxCollider", "center": [0, r(top / 2 + 0.1), 0],
                            "size": [v["width"], r(top - 0.2), v["length"]]},
                           fail_cause("Hit a parked car")],
            "children": [{"prefab": "prefabs/vehicles/models/%s.json" % v["key"], "name": "Model",
                          "override": {"Body": {"MeshRenderer": {"material": {"color": color}}}}}]})

    def coin(self, pos):
        return self.add({"prefab": "prefabs/coin.json", "name": self.unique("Coin"),
                         "transform": {"position": [r(pos[0]), 0.8, r(pos[1])], "scale": [0.8, 0.8, 0.8]},
                         "override": {"PowerUps": {"gameEconomy": ECONOMY, "CoinSound": COIN_SOUND}}})

    # -- level objects -------------------------------------------------------------------
    def barrier(self, pos, heading=0):
        self.add({"prefab": "prefabs/barrier_arm.json", "name": self.unique("Barrier"),
                  "transform": {"position": [r(pos[0]), 0, r(pos[1])], "rotation": [0, r(heading), 0]}})

    def turntable(self, pos):
        self.add({"prefab": "prefabs/turntable.json", "name": "Turntable",
                  "transform": {"position": [r(pos[0]), 0, r(pos[1])]},
                  "override": {"RotatingDisc": {"gameManager": GM}}})

    def boost_pad(self, pos, heading=0, length=4, width=5):
        self.add({"name": self.unique("Boost Pad"),
                  "transform": {"position": [r(pos[0]), 0, r(pos[1])], "rotation": [0, r(heading), 0]},
                  "components": [{"type": "BoxCollider", "isTrigger": True, "center": [0, 1, 0], "size": [width, 2, length]},
                                 {"type": "BoostPad", "seconds": 1.5}],
                  "children": [{"name": "Arrow %d" % i,
                                "transform": {"position": [0, 0.03, r(-length / 2 + 0.7 + i * (length - 1.4) / 2)],
                                              "rotation": [90, 0, 0], "scale": [r(width * 0.8), 0.5, 1]},
                                "components": [{"type": "SpriteRenderer", "color": [0.1, 0.9, 1, 0.9]}]}
                               for i in range(3)]})

    def slow_motion(self, pos, heading=0, width=8):
        self.add({"name": "Time Manager", "components": [{"type": "TimeManager"}]})
        self.add({"name": "Slow Motion",
                  "transform": {"position": [r(pos[0]), 0, r(pos[1])], "rotation": [0, r(heading), 0]},
                  "components": [{"type": "BoxCollider", "isTrigger": True, "center": [0, 1, 0], "size": [width, 2, 1]},
                                 {"type": "ShowMotion", "timeManager": self.ref("Time Manager", "TimeManager")}],
                  "children": [{"name": "Stripe", "transform": {"position": [0, 0.03, 0], "rotation": [90, 0, 0],
                                                                "scale": [width, 0.4, 1]},
                                "components": [{"type": "SpriteRenderer", "color": [1, 0.3, 0.9, 0.8]}]}]})

    def elevator(self, pos, name="Elevator"):
        # the platform rises once the car is on its far end
        self.add({"prefab": "prefabs/elivator.json", "name": name,
                  "transform": {"position": [r(pos[0]), 0, r(pos[1])]},
                  "override": {"Platform/Sensor": {"BoxCollider": {"center": [0, 1, 2.3], "size": [3.6, 2, 1.2]}}}})

    def lift(self, pos, name="Lift"):
        self.add({"prefab": "prefabs/vertical_lift.json", "name": name,
                  "transform": {"position": [r(pos[0]), 0, r(pos[1])]}})

    def deck_walls(self, xmin, xmax, zmin, zmax, top, gap=None):
        """Walls round a deck's edge, open where `gap` (x0, x1) meets its south edge."""
        corners = [(xmin, zmin), (xmax, zmin), (xmax, zmax), (xmin, zmax)]
        for a, b in zip(corners, corners[1:] + corners[:1]):
            if gap and a[1] == zmin and b[1] == zmin:
                self.wall((xmin, zmin), (gap[0], zmin), height=1.1, base=top)
                self.wall((gap[1], zmin), (xmax, zmin), height=1.1, base=top)
            else:
                self.wall(a, b, height=1.1, base=top)

    def take_over(self, zone, car_pos, car_heading=0, model="sedan", name="Second Car"):
        """The player's zone for taking over `name`; a parked sedan of that name at car_pos."""
        moveable = self.ref(name, "MoveableCar")
        self.add({"prefab": "prefabs/take_over_zones.json", "name": "Take-over",
                  "transform": {"position": [r(zone[0] + 4), 0, r(zone[1])]},
                  "override": {"Player Zone": {"PlayerCarTriger": {"moveableCar": moveable}},
                               "Hand-back Zone": {"active": False, "MoveableCarTriger": {"moveableCar": moveable}}}})
        if car_pos:
            self.second_car(car_pos, car_heading, model, name)

    def second_car(self, pos, heading, model, name, kind="Car"):
        v = [v for v in VEHICLES.values() if v["key"] == model][0]
        self.add({"prefab": "prefabs/vehicles/%s.json" % model, "name": name, "tag": "Moveable Car",
                  "transform": {"position": [r(pos[0]), r(-make_vehicles.ground_y(v["radius"])), r(pos[1])],
                                "rotation": [0, r(heading), 0]},
                  "override": {"CarController": {"canControl": False}, "Vehicle": {"gameManager": GM},
                               "GameOverTriger": {"gameManager": GM}, "CollisionSound": {"source": CRASH_SOUND}},
                  "components": [{"type": "MoveableCar", "vehicleType": kind, "gameManager": GM,
                                  "SwitchButton": "@HUD/Switch#Button"}]})

    def crate(self, pos, kind="DestroyObject", tag="Car", size=0.9):
        self.add({"name": self.unique("Crate" if kind == "DestroyObject" else "Banner"),
                  "transform": {"position": [r(pos[0]), r(size / 2), r(pos[1])], "scale": [size, size, size]},
                  "components": [{"type": "MeshRenderer", "mesh": "box", "material": {"color": [0.72, 0.55, 0.32, 1]}},
                                 {"type": "BoxCollider", "isTrigger": True}, {"type": kind, "tagName": tag}]})

    def banner(self, pos, width, heading=0):
        self.add({"name": "Banner", "transform": {"position": [r(pos[0]), 1.2, r(pos[1])], "rotation": [0, r(heading), 0]},
                  "components": [{"type": "BoxCollider", "isTrigger": True, "size": [width, 2.4, 0.4]},
                                 {"type": "HideObject", "tagName": "Car"}],
                  "children": [{"name": "Ribbon", "transform": {"scale": [width, 0.5, 0.05]},
                                "components": [{"type": "MeshRenderer", "mesh": "box",
                                                "material": {"color": [0.9, 0.15, 0.2, 1]}}]},
                               {"name": "Post L", "transform": {"position": [r(-width / 2), -0.6, 0], "scale": [0.1, 1.2, 0.1]},
                                "components": [{"type": "MeshRenderer", "mesh": "box", "material": WALL}]},
                               {"name": "Post R", "transform": {"position": [r(width / 2), -0.6, 0], "scale": [0.1, 1.2, 0.1]},
                                "components": [{"type": "MeshRenderer", "mesh": "box", "material": WALL}]}]})

    def turning_sign(self, pos, text_color=(0.1, 0.5, 0.1, 1)):
        self.add({"name": self.unique("Sign Post"), "transform": {"position": [r(pos[0]), 1.6, r(pos[1])]},
                  "components": [{"type": "MeshRenderer", "mesh": "cylinder", "material": WALL}],
                  "children": [{"prefab": "prefabs/turning_sign.json", "name": "Sign",
                                "transform": {"position": [0, 1.9, 0], "scale": [1.5, 1, 0.1]}}]})

    def searchlight(self, start, span):
        """A spot of light sweeping `span` metres along +X from `start` and back, 15 s each way."""
        scale = span / 512.0   # the sweep runs to local X 512
        self.add({"name": "Searchlight Track", "transform": {"position": [r(start[0]), 0, r(start[1])],
                                                              "scale": [r(scale), r(scale), r(scale)]},
                  "children": [{"prefab": "prefabs/sweeping_light.json", "name": "Searchlight",
                                "transform": {"scale": [r(1 / scale)] * 3}}]})

    def pick_up(self, pos, bonus):
        colors = {"fuel": [0.85, 0.15, 0.1, 1], "boost": [0.1, 0.6, 1, 1], "repair": [0.2, 0.8, 0.3, 1]}
        self.add({"prefab": "prefabs/power_up.json", "name": self.unique(bonus.capitalize()),
                  "transform": {"position": [r(pos[0]), 0.8, r(pos[1])], "scale": [0.7, 0.7, 0.7]},
                  "override": {"PowerUps": {"bonus": bonus}, "MeshRenderer": {"material": {"color": colors[bonus]}}}})

    def fans(self, a, b, count, height=3.2):
        for i in range(count):
            t = (i + 0.5) / count
            self.add({"prefab": "prefabs/fan.json", "name": self.unique("Fan"),
                      "transform": {"position": [r(a[0] + (b[0] - a[0]) * t), height, r(a[1] + (b[1] - a[1]) * t)],
                                    "scale": [1.6, 0.2, 0.1]}})

    def building(self, center, size, height, color=None):
        """A solid building on the course (drawn with the scenery, which gives it windows)."""
        self.buildings.append((center, size, height, color))
        self.keep_clear.append(Rect(center, 0, size[0], size[1]))
        hx, hz = size[0] / 2, size[1] / 2
        self.solid += [((center[0] - hx, center[1] - hz), (center[0] + hx, center[1] - hz)),
                       ((center[0] - hx, center[1] + hz), (center[0] + hx, center[1] + hz)),
                       ((center[0] - hx, center[1] - hz), (center[0] - hx, center[1] + hz)),
                       ((center[0] + hx, center[1] - hz), (center[0] + hx, center[1] + hz))]

    def switch_zone(self, pos, car_name):
        """A zone offering SWITCH CAR; its button hands the driving to `car_name`."""
        self.add({"prefab": "prefabs/switch_zone.json", "name": "Switch Zone",
                  "transform": {"position": [r(pos[0]), 0, r(pos[1])]},
                  "override": {"SwitchVehicle": {"gameManager": GM, "vehicle": self.ref(car_name)},
                               "Switch Button/Button": {"Button": {"onClick": [
                                   {"target": self.ref(car_name, "MoveableCar"), "op": "SwitchToMoveableCar"}]}}},
                  "children": [{"name": "Border", "transform": {"position": [0, 0.03, 0], "rotation": [90, 0, 0],
                                                                "scale": [3, 5, 1]},
                                "components": [{"type": "SpriteRenderer", "color": [0.3, 0.6, 1, 0.8]}]}]})

    # -- the bay -------------------------------------------------------------------------
    def bay(self, center, heading, kind="car", backed=False, closure="wall", name="Bay", y=0.0):
        """A bay whose cars face `heading` when parked; the far end (ahead of a car driven
        in nose first, behind one backed in) is closed by `closure`."""
        lmin, lmax, width = BAYS[kind]
        for n in self.vehicles:
            length = VEHICLES[n]["length"]
            assert lmin - 0.01 <= length <= lmax + 0.01, "%s: vehicle %d does not fit the %s bay" % (self.name, n, kind)
        depth = lmax + 0.6
        half = depth / 2
        stop = -1 if backed else 1          # which end of the bay is closed
        end_zone = (half - 1.3, half + 0.2)                            # the end at the kerb
        far_zone = (half - 1.45 - lmax + 0.2, half - lmin - 0.1)       # the other end, any length
        if backed:
            front, rear = (-far_zone[1], -far_zone[0]), (-end_zone[1], -end_zone[0])
        else:
            front, rear = end_zone, far_zone

        def zone(z_range):
            c = (z_range[0] + z_range[1]) / 2
            return {"transform": {"position": [0, 1, r(c)]},
                    "BoxCollider": {"size": [r(width - 0.5), 2, r(z_range[1] - z_range[0])]}}

        self.add({"prefab": "prefabs/parking_bay.json", "name": name,
                  "transform": {"position": [r(center[0]), r(y), r(center[1])], "rotation": [0, r(heading), 0]},
                  "override": {"Marker": {"transform": {"position": [0, 0.02, 0], "rotation": [90, 0, 0],
                                                        "scale": [r(width), r(depth), 1]}},
                               "Front": zone(front), "Rear": zone(rear)}})
        self.goals.append(rectangle(center, heading, width, depth))
        self.keep_clear.append(Rect(center, heading, width + 1.6, depth + 1.0))
        for side in (-1, 1):
            line = local(center, heading, side * (width / 2 + 0.1), 0)
            self.add(box(self.unique("Bay Line"), line, (0.14, 0.02, depth), LINE, y=y + 0.02, rotation=heading))
        far_end = local(center, heading, 0, stop * (half + 0.2))
        if closure in ("wall", "garage"):
            a = local(far_end, heading, -width / 2 - 0.8, 0)
            b = local(far_end, heading, width / 2 + 0.8, 0)
            self.add(segment_box(self.unique("Kerb"), local(a, heading, 0, -stop * 0.35),
                                 local(b, heading, 0, -stop * 0.35), 0.3, 0.12, KERB, y=y + 0.06))
            self.wall(local(a, heading, 0, stop * 0.2), local(b, heading, 0, stop * 0.2), height=1.2, base=y)
        elif closure == "cones":
            self.cones(local(far_end, heading, -width / 2, stop * 0.5), local(far_end, heading, width / 2, stop * 0.5), 4)
        if closure == "garage":
            for side in (-1, 1):
                p0 = local(center, heading, side * (width / 2 + 0.3), -half + 0.3 * stop)
                p1 = local(center, heading, side * (width / 2 + 0.3), half + 0.4 * stop)
                self.wall(p0, p1, height=2.2, base=y)
        return center, heading, depth

    def neighbours(self, center, heading, kind="car", models=(2, 3), side_gap=0.5, y=0.0):
        """Parked cars left and right of a bay."""
        width = BAYS[kind][2]
        for side, model in zip((-1, 1), models):
            v = VEHICLES[model]
            self.parked_car(local(center, heading, side * (width / 2 + v["width"] / 2 + side_gap), 0), heading, model, slot=False,
                            y=y)

    # -- solution path -------------------------------------------------------------------
    def wp(self, pos, speed=10, reverse=False, wait=0, press=None, by_end=False, y=0.6):
        w = {"type": "Waypoint", "reverse": reverse, "speed": speed}
        if wait:
            w["wait"] = wait
            self.waits += wait
        if press:
            w["press"] = press
        if by_end:
            w["byEnd"] = True
        self.path.append({"name": "Point %d" % (len(self.path) + 1),
                          "transform": {"position": [r(pos[0]), r(y), r(pos[1])]}, "components": [w]})

    def curve(self, p0, h0, p3, h3, speed=9, reverse=False, step=2.0, y=0.6):
        """Waypoints along a smooth curve from p0 (travelling along h0) to p3 (along h3)."""
        d = math.hypot(p3[0] - p0[0], p3[1] - p0[1])
        k = d * 0.45
        f0, f3 = heading_vec(h0), heading_vec(h3)
        c1 = (p0[0] + f0[0] * k, p0[1] + f0[1] * k)
        c2 = (p3[0] - f3[0] * k, p3[1] - f3[1] * k)
        pts = []
        steps = max(2, int(d / step))
        for i in range(1, steps + 1):
            t = i / steps
            u = 1 - t
            pts.append((u ** 3 * p0[0] + 3 * u * u * t * c1[0] + 3 * u * t * t * c2[0] + t ** 3 * p3[0],
                        u ** 3 * p0[1] + 3 * u * u * t * c1[1] + 3 * u * t * t * c2[1] + t ** 3 * p3[1]))
        self.check_bend([p0] + pts, reverse)
        for p in pts:
            self.wp(p, speed, reverse, y=y)

    def check_bend(self, pts, reverse):
        widest = max(self.vehicles, key=turn_radius)
        tightest = turn_radius(widest)
        for a, b, c in zip(pts, pts[1:], pts[2:]):
            ab, bc = math.hypot(b[0] - a[0], b[1] - a[1]), math.hypot(c[0] - b[0], c[1] - b[1])
            h1, h2 = math.atan2(b[0] - a[0], b[1] - a[1]), math.atan2(c[0] - b[0], c[1] - b[1])
            turn = abs((h2 - h1 + math.pi) % (2 * math.pi) - math.pi)
            if turn < 1e-3:
                continue
            radius = (ab + bc) / 2 / turn
            assert radius >= tightest * 0.95, "%s: a bend of %.1f m radius is too tight for %s (%.1f m)" % (
                self.name, radius, NAMES[widest], tightest)

    def park(self, bay, speed=5):
        """The last leg into a bay: straight down its axis to where the leading end stops."""
        center, heading, depth = bay
        self.wp(local(center, heading, 0, depth / 2 - 0.45), speed, by_end=True)

    def park_backed(self, bay, speed=4):
        center, heading, depth = bay
        self.wp(local(center, heading, 0, -depth / 2 + 0.45), speed, reverse=True, by_end=True)

    # -- output --------------------------------------------------------------------------
    def drive_time(self):
        """About how long a careful driver (the autopilot) takes: each leg at its waypoint's
        speed, a few seconds for every stop (a change of gear, a wait, the end)."""
        t, prev, gear = 0.0, self.spawn_at[0], False
        for p in self.path:
            w = p["components"][0]
            pos = (p["transform"]["position"][0], p["transform"]["position"][2])
            t += math.hypot(pos[0] - prev[0], pos[1] - prev[1]) / (w["speed"] / 3.6 * 1.05)
            if w["reverse"] != gear or w.get("wait") or w.get("press"):
                t += 4
            t += w.get("wait", 0)
            gear, prev = w["reverse"], pos
        return t + 6

    def time_limit(self):
        """Room for the whole intro, then the careful drive with a margin that shrinks as the
        levels get harder."""
        margin = 1.6 - 0.02 * self.n
        return int(math.ceil((INTRO + self.drive_time() * margin + 10) / 10.0) * 10)

    def earning(self):
        return 100 + 50 * (self.n - 1)

    def grade(self):
        """Three stars for about the careful drive's time, two for half as long again."""
        drive = self.drive_time()
        return {"type": "LevelGrade", "threeStars": round(drive), "twoStars": round(drive * 1.5)}

    def document(self):
        pos, heading = self.spawn_at
        spawn_y = 1.0 + self.ground_y
        manager = {"type": "LevelManager", "levelNo": self.n, "spawnPoint": self.ref("Spawn"),
                   "levelCameraTarget": self.ref(self.target), "levelTotalTime": self.time_limit(),
                   "levelClearEarning": self.earning(), "playerTotalHealth": 3}
        path = {"name": "Solution Path", "components": [{"type": "SolutionPath", "vehicles": self.vehicles}],
                "children": self.path}
        spawn = {"name": "Spawn", "transform": {"position": [r(pos[0]), r(spawn_y), r(pos[1])],
                                                "rotation": [0, r(heading), 0]}}
        lamps = {"name": "Night Lamps", "active": False, "children": self.night}
        grass = {"name": "Grass", "components": [{"type": "MeshRenderer", "mesh": self.grass_mesh(),
                                                  "material": {"color": [1, 1, 1, 1], "texture": "grass"}}]}
        root = {"name": self.name, "active": False, "components": [manager, self.grade()],
                "children": [spawn, grass] + self.objects + [lamps, path]}
        return {"objects": [root]}

    def grass_mesh(self):
        return "models/grass/level_%02d.obj" % self.n

    def page_detail(self):
        left_out = [NAMES[n] for n in sorted(VEHICLES) if n not in self.vehicles]
        if not left_out:
            return self.detail
        names = left_out[0] if len(left_out) == 1 else ", ".join(left_out[:-1]) + " or " + left_out[-1]
        return "%s Not for %s." % (self.detail, names)

    def check_one_pedal(self):
        """Straight ahead of the spawn, and straight behind it, the first thing is a wall."""
        pos, heading = self.spawn_at
        for sign in (1, -1):
            f = heading_vec(heading)
            d = (f[0] * sign, f[1] * sign)
            hit = nearest_wall(pos, d, self.solid)
            assert hit is not None, "%s: nothing stops a car driven %s from the spawn" % (
                self.name, "ahead" if sign > 0 else "back")
            for corners in self.goals:
                along = [(c[0] - pos[0]) * d[0] + (c[1] - pos[1]) * d[1] for c in corners]
                side = [(c[0] - pos[0]) * d[1] - (c[1] - pos[1]) * d[0] for c in corners]
                crossed = max(along) > 0 and min(along) < hit and min(side) < 1.4 and max(side) > -1.4
                assert not crossed, "%s: a goal lies on the straight %s the spawn" % (
                    self.name, "ahead of" if sign > 0 else "behind")


def rectangle(center, heading, width, depth):
    return [local(center, heading, sx * width / 2, sz * depth / 2) for sx in (-1, 1) for sz in (-1, 1)]


def nearest_wall(pos, d, walls):
    best = None
    for a, b in walls:
        ex, ez = b[0] - a[0], b[1] - a[1]
        den = d[0] * ez - d[1] * ex
        if abs(den) < 1e-9:
            continue
        t = ((a[0] - pos[0]) * ez - (a[1] - pos[1]) * ex) / den
        s = ((a[0] - pos[0]) * d[1] - (a[1] - pos[1]) * d[0]) / den
        if t > 0 and -0.01 <= s <= 1.01 and (best is None or t < best):
            best = t
    return best


# ---------------------------------------------------------------------------------------
# The levels, easiest first

LEVELS = []


def level(fn):
    LEVELS.append(fn)
    return fn


@level
def first_bay(L):
    L.detail = "Drive up the street and turn right into the marked bay. Collect the coins on the way."
    L.spawn((0, 0))
    L.road((0, -4), (0, 44), 8)
    L.lot((14, 30), (16, 10))
    bay = L.bay((18.5, 30), 90)
    L.neighbours((18.5, 30), 90, models=(1, 2))
    for z in (10, 18):
        L.coin((0, z))
    L.bounds(-7, 24, -8, 48)
    L.wp((0, 16), 14)
    L.curve((0, 16), 0, (11, 30), 90, 9)
    L.park(bay)


@level
def cone_lane(L):
    L.detail = "Cones line the lane: keep off them, then turn into the bay at the far end."
    L.spawn((0, 0))
    L.road((0, -4), (0, 34), 7)
    L.road((0, 34), (-26, 34), 7)
    for z in range(8, 31, 5):
        L.cone((-3.6, z))
        L.cone((3.6, z))
    L.lot((-21, 46), (12, 12))
    bay = L.bay((-21, 49), 0)
    L.neighbours((-21, 49), 0, models=(6, 1))
    L.bounds(-30, 7, -8, 54)
    L.wp((0, 18), 10)
    L.curve((0, 18), 0, (-8, 34), -90, 8)
    L.curve((-8, 34), -90, (-21, 43), 0, 7)
    L.park(bay)


@level
def car_park(L):
    L.detail = "A small car park: slot in between the parked cars without a scratch."
    L.spawn((0, 0))
    L.road((0, -4), (0, 22), 7)
    L.lot((0, 33), (40, 24))
    for i, x in enumerate((-15.5, -12.4, -9.3, -6.2, -3.1, 0, 3.1, 6.2, 12.4, 15.5)):
        L.parked_car((x, 41), 0, (1, 2, 6, 3)[i % 4])
    for x in (-12.4, -6.2, 14.4):
        L.parked_car((x, 26), 180, 2)
    bay = L.bay((9.3, 41), 0, closure="wall")
    L.bounds(-21, 21, -8, 45)
    L.wp((0, 14), 10)
    L.curve((0, 14), 0, (9.3, 34), 0, 7)
    L.park(bay, 4)


@level
def backing_garage(L):
    L.detail = "Drive past the garage, stop, and back into it: the wall at the back stops you."
    L.spawn((0, -2), 90)
    L.road((-6, 0), (40, 0), 10)
    L.lot((16, 9), (8, 8))
    bay = L.bay((16, 11), 180, backed=True, closure="garage")
    L.bounds(-9, 43, -8, 18)
    L.wp((20, -2), 10)
    L.wp((25, -2), 5)
    L.curve((25, -2), -90, (16, 6), 0, 4, reverse=True)
    L.park_backed(bay)


@level
def pond(L):
    L.detail = "Follow the road round the pond and park on the far shore. Stay out of the water."
    L.spawn((0, 0))
    L.water((0, 18), (0, 36), 12)
    L.road((0, -4), (0, 8), 8)
    L.road((0, 8), (14, 18), 8)
    L.road((14, 18), (14, 42), 8)
    L.road((14, 42), (-6, 42), 8)
    bay = L.bay((-12, 42), -90)
    L.neighbours((-12, 42), -90, models=(2, 2))
    L.bounds(-18, 20, -8, 48)
    L.wp((0, 2), 8)
    L.curve((0, 2), 0, (14, 20), 0, 8)
    L.wp((14, 28), 10)
    L.curve((14, 28), 0, (2, 42), -90, 7)
    L.park(bay)


@level
def depot_yard(L):
    L.detail = "The depot yard has room for anything on wheels. Park in the long bay by the wall."
    L.vehicles = ALL
    L.spawn((0, 0))
    L.road((0, -5), (0, 30), 12)
    L.lot((-8, 50), (44, 40))
    bay = L.bay((-20, 62), 0, kind="long")
    for x in (-28, -12):
        L.parked_car((x, 62), 0, 4)
    L.bounds(-31, 15, -9, 70)
    L.wp((0, 18), 12)
    L.curve((0, 18), 0, (-20, 47), 0, 8, step=3)
    L.park(bay, 5)


@level
def detour(L):
    L.detail = "Road blocks close the street: take the side street round them and park at its end."
    L.spawn((0, 0))
    L.road((0, -4), (0, 44), 7)
    for x in (-2.2, 2.2):
        L.road_block((x, 22))
    L.road((0, 8), (11, 20), 7)
    L.road((11, 20), (11, 40), 7)
    bay = L.bay((11, 47), 0)
    L.neighbours((11, 47), 0, models=(3, 1))
    L.bounds(-6, 18, -8, 52)
    L.wp((0, 6), 9)
    L.curve((0, 6), 0, (11, 24), 0, 8)
    L.wp((11, 34), 9)
    L.park(bay)


@level
def boost_strip(L):
    L.detail = "A long yard and little time: drive over the boost strip, then brake hard for the bay."
    L.spawn((0, 0))
    L.road((0, -4), (0, 110), 8)
    L.boost_pad((0, 14))
    L.lot((12, 96), (16, 12))
    bay = L.bay((16, 96), 90)
    L.neighbours((16, 96), 90, models=(2, 6))
    L.bounds(-7, 22, -8, 114)
    L.wp((0, 70), 40)
    L.wp((0, 80), 14)
    L.curve((0, 80), 0, (9, 96), 90, 7)
    L.park(bay)


@level
def staff_car_park(L):
    L.detail = "Wait for the barrier to lift, then find the free space in the staff car park."
    L.spawn((0, 0))
    L.road((0, -4), (0, 24), 7)
    L.barrier((0, 14))
    for x in (-3.6, 3.6):
        L.cone((x, 14))
    L.lot((0, 36), (36, 22))
    for x in (-13.4, -10.3, -7.2, -4.1, 4.1, 7.2, 13.4):
        L.parked_car((x, 43), 0, (2, 3, 1, 6)[int(abs(x)) % 4])
    bay = L.bay((-16.5, 43), 0)
    L.parked_car((10.3, 29), 180, 2)
    L.bounds(-20, 20, -8, 47)
    L.wp((0, 10), 6)
    L.wp((0, 20), 6)
    L.curve((0, 20), 0, (-16.5, 36), 0, 6)
    L.park(bay, 4)


@level
def turntable_turn(L):
    L.detail = "Ride the turntable round, then drive back and park in the bay beside the road."
    L.spawn((0, 0))
    L.road((0, -4), (0, 30), 8)
    L.turntable((0, 28))
    L.target = "Turntable"
    L.lot((-12, 12), (14, 10))
    bay = L.bay((-16, 12), -90)
    L.neighbours((-16, 12), -90, models=(1, 2))
    L.bounds(-21, 7, -8, 35)
    L.wp((0, 28), 8, wait=4.5)
    L.wp((0, 22), 8)
    L.curve((0, 22), 180, (-9, 12), -90, 6)
    L.park(bay)


@level
def slow_gate(L):
    L.detail = "The gate slows time for a moment: weave through the cone gates, then park."
    L.spawn((0, 0))
    L.road((0, -4), (0, 52), 9)
    L.slow_motion((0, 10), width=9)
    for x in (-4.6, 0.6):
        L.cone((x, 24))
    for x in (-0.6, 4.6):
        L.cone((x, 36))
    L.lot((14, 46), (14, 10))
    bay = L.bay((17, 46), 90)
    L.neighbours((17, 46), 90, models=(3, 2))
    L.bounds(-7, 22, -8, 56)
    L.wp((0, 12), 8)
    L.curve((0, 12), 0, (-2, 24), 0, 7)
    L.curve((-2, 24), 0, (2, 36), 0, 7)
    L.curve((2, 36), 0, (10, 46), 90, 6)
    L.park(bay)


@level
def bus_station(L):
    L.detail = "Back into the stand between the shelters. Any vehicle fits; the bus has its own camera views."
    L.vehicles = ALL
    L.spawn((0, -4), 90)
    L.road((-6, 0), (62, 0), 14)
    L.lot((30, 14), (12, 14))
    bay = L.bay((30, 20), 180, kind="long", backed=True, closure="garage")
    L.bounds(-9, 65, -9, 28)
    L.wp((38, -4), 12)
    L.wp((46, -4), 6)
    L.curve((46, -4), -90, (30, 12), 0, 4, reverse=True, step=3)
    L.park_backed(bay)


@level
def roof_deck(L):
    L.detail = "Drive onto the elevator and wait: it takes you up to the roof deck, where the bay is."
    L.spawn((0, 0))
    L.road((0, -4), (0, 18), 6)
    L.elevator((0, 21))
    L.target = "Elevator"
    L.deck((5, 37), (20, 26), 6)
    L.deck_walls(-5, 15, 24, 50, 6, gap=(-2.2, 2.2))
    L.wall((-4, 27), (4, 27))
    L.ground_y = 0
    bay = L.bay((8, 46), 0, y=6)
    L.neighbours((8, 46), 0, models=(1, 6), y=6)
    L.bounds(-8, 18, -8, 53)
    L.wp((0, 12), 10)
    L.wp((0, 21), 5, wait=6.5)
    L.curve((0, 25), 0, (8, 38), 0, 6, y=6.6)
    L.park(bay)


@level
def car_lift(L):
    L.detail = "Stop on the car lift and press LIFT UP; the bay is on the upper floor."
    L.spawn((0, 0))
    L.road((0, -4), (0, 18), 6)
    L.lift((0, 21))
    L.target = "Lift"
    L.deck((-5, 37), (20, 26), 4)
    L.deck_walls(-15, 5, 24, 50, 4, gap=(-2.2, 2.2))
    L.wall((-4, 27), (4, 27))
    bay = L.bay((-8, 46), 0, y=4)
    L.neighbours((-8, 46), 0, models=(2, 3), y=4)
    L.bounds(-18, 8, -8, 53)
    L.wp((0, 12), 10)
    L.wp((0, 21), 5, wait=5, press="Level %d/Lift/Lift Buttons/Up" % L.n)
    L.curve((0, 25), 0, (-8, 38), 0, 6, y=4.6)
    L.park(bay)


@level
def take_over_car(L):
    L.detail = "Stop in the white zone and press SWITCH: park the blue sedan in the bay, not your own car."
    L.spawn((0, 0))
    L.road((0, -4), (0, 44), 8)
    L.take_over((0, 16), (8, 19))
    L.lot((8, 19), (6, 8))
    L.lot((22, 40), (14, 10))
    bay = L.bay((25, 40), 90)
    L.neighbours((25, 40), 90, models=(1, 1))
    L.bounds(-7, 31, -8, 48)
    L.wp((0, 16), 8, wait=1.0, press="HUD/Switch")
    L.wp((8, 26), 8)
    L.curve((8, 26), 0, (18, 40), 90, 6)
    L.park(bay)


@level
def forklift_run(L):
    L.detail = "Take over the forklift and drive it through the narrow warehouse door to the loading line."
    L.spawn((0, 0))
    L.road((0, -4), (0, 30), 8)
    L.take_over((0, 14), None, name="Forklift")
    L.add({"prefab": "prefabs/forklift.json", "name": "Forklift", "transform": {"position": [7, 0.75, 18]},
           "override": {"MoveableCar": {"gameManager": GM, "SwitchButton": "@HUD/Switch#Button"}}})
    L.target = "Forklift"
    L.lot((7, 36), (16, 30))
    L.wall((-1, 28), (5.95, 28), height=3)    # walls reach 0.2 m past their ends: a 1.7 m door
    L.wall((8.05, 28), (15, 28), height=3)
    for z in (32, 36):
        L.crate((6.5, z), tag="Moveable Car")
    L.add({"prefab": "prefabs/finish_line.json", "name": "Finish Line",
           "transform": {"position": [7, 0, 44]},
           "override": {"FinishLine": {"gameManager": GM}, "BoxCollider": {"center": [0, 2, 0], "size": [8, 4, 0.5]}}})
    L.goals.append(rectangle((7, 44), 0, 8, 0.5))
    L.bounds(-6, 16, -8, 50)
    L.wp((0, 14), 8, wait=1.0, press="HUD/Switch")
    L.wp((7, 24), 6)
    L.wp((7, 40), 8)
    L.wp((7, 47), 8)


@level
def opening_day(L):
    L.detail = "Opening day: break the ribbon, knock the boxes out of the way and park at the shop."
    L.spawn((0, 0))
    L.road((0, -4), (0, 40), 8)
    L.banner((0, 12), 8)
    for x, z in ((-1.5, 20), (1.2, 21), (0, 22.5)):
        L.crate((x, z))
    L.lot((-12, 34), (18, 10))
    bay = L.bay((-17, 34), -90)
    L.neighbours((-17, 34), -90, models=(2, 6))
    L.wall((-20.3, 29), (-20.3, 40), height=3)
    L.bounds(-22, 7, -8, 44)
    L.wp((0, 20), 10)
    L.curve((0, 20), 0, (-9, 34), -90, 7)
    L.park(bay)


@level
def truck_dock(L):
    L.detail = "Reverse into the loading dock against the dock wall. Any vehicle fits."
    L.vehicles = ALL
    L.spawn((0, -4), 90)
    L.road((-6, 0), (64, 0), 14)
    L.lot((36, 15), (14, 16))
    bay = L.bay((36, 21), 180, kind="long", backed=True, closure="garage")
    L.turning_sign((24, 10))
    L.turning_sign((48, 10))
    L.bounds(-9, 67, -9, 30)
    L.wp((44, -4), 12)
    L.wp((52, -4), 6)
    L.curve((52, -4), -90, (36, 13), 0, 4, reverse=True, step=3)
    L.park_backed(bay)


@level
def tasks(L):
    L.detail = "Three tasks: through the checkpoint gate, wait in the loading zone while the bar fills, then park."
    L.spawn((0, 0))
    L.road((0, -4), (0, 46), 8)
    tasks_ref = lambda t: L.ref("Tasks/" + t, "Task")
    L.add({"name": "Tasks", "components": [{"type": "TaskManager", "gameManager": GM,
                                             "taskDialogue": L.ref("Task Panel", "TaskDialogue"),
                                             "taskList": [tasks_ref("Gate"), tasks_ref("Load"), tasks_ref("Park")]}],
           "children": [
               {"name": "Gate", "components": [{"type": "Task", "taskName": "Through the gate", "switchAbleTask": True,
                                                "taskDescription": "Drive through the checkpoint gate.",
                                                "nextTask": tasks_ref("Load"), "points": 1, "earning": 50}]},
               {"name": "Load", "active": False,
                "components": [{"type": "Task", "taskName": "Load up", "switchAbleTask": True,
                                "taskDescription": "Wait in the loading zone while the bar fills.",
                                "nextTask": tasks_ref("Park"), "points": 1, "earning": 50}]},
               {"name": "Park", "active": False,
                "components": [{"type": "Task", "taskName": "Park it",
                                "taskDescription": "Park in the bay by the depot.", "points": 1, "earning": 100}]}]})
    L.add({"prefab": "prefabs/task_panel.json", "name": "Task Panel"})
    L.add({"prefab": "prefabs/check_points.json", "name": "Check Points", "transform": {"position": [0, 0, 12]},
           "override": {"Check Point": {"BoxCollider": {"size": [8, 2, 1]}}}})
    L.add({"name": "Gate Task", "transform": {"position": [0, 0, 12]},
           "components": [{"type": "BoxCollider", "isTrigger": True, "center": [0, 1, 0], "size": [8, 2, 1]},
                          {"type": "ZoneEvents", "onEnter": [
                              {"target": L.ref("Tasks", "TaskManager"), "op": "CompleteTask", "arg": tasks_ref("Gate")}]}],
           "children": [{"name": "Post L", "transform": {"position": [-4.3, 1.5, 0], "scale": [0.3, 3, 0.3]},
                         "components": [{"type": "MeshRenderer", "mesh": "box", "material": {"color": [0.9, 0.4, 0.1, 1]}}]},
                        {"name": "Post R", "transform": {"position": [4.3, 1.5, 0], "scale": [0.3, 3, 0.3]},
                         "components": [{"type": "MeshRenderer", "mesh": "box", "material": {"color": [0.9, 0.4, 0.1, 1]}}]},
                        {"name": "Top", "transform": {"position": [0, 3, 0], "scale": [8.9, 0.3, 0.3]},
                         "components": [{"type": "MeshRenderer", "mesh": "box", "material": {"color": [0.9, 0.4, 0.1, 1]}}]}]})
    bar = L.ref("Loading Bar/Bar")
    L.add({"name": "Loading Zone", "transform": {"position": [0, 0, 28]},
           "components": [{"type": "BoxCollider", "isTrigger": True, "center": [0, 1, 0], "size": [6, 2, 6]},
                          {"type": "ZoneEvents", "onEnter": [
                              {"target": bar, "op": "SetActive", "arg": True},
                              {"target": bar + "#ProgressBar", "op": "ShowProgress", "arg": tasks_ref("Load")},
                              {"target": L.ref("Tasks", "TaskManager"), "op": "CompleteTask", "arg": tasks_ref("Load")}]}],
           "children": [{"name": "Border", "transform": {"position": [0, 0.03, 0], "rotation": [90, 0, 0], "scale": [6, 6, 1]},
                         "components": [{"type": "SpriteRenderer", "color": [0.2, 0.6, 1, 0.5]}]}]})
    L.add({"name": "Loading Bar", "components": [{"type": "Canvas"}], "children": [
        {"name": "Bar", "active": False,
         "rect": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "anchoredPosition": [0, 200], "sizeDelta": [360, 24]},
         "components": [{"type": "Image", "color": [0, 0, 0, 0.55]},
                        {"type": "Bar", "Bar1": L.ref("Loading Bar/Bar/Fill")},
                        {"type": "ProgressBar", "gameManager": GM, "bar": L.ref("Loading Bar/Bar", "Bar")}],
         "children": [{"name": "Fill", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "anchoredPosition": [0, 0],
                                                "sizeDelta": [0, 0], "pivot": [0, 0.5]},
                       "components": [{"type": "Image", "color": [0.2, 0.6, 1, 1]}]},
                      {"name": "Label", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "anchoredPosition": [0, 20],
                                                 "sizeDelta": [0, 30]},
                       "components": [{"type": "Text", "text": "LOADING", "fontSize": 22, "color": [1, 1, 1, 1],
                                       "alignment": "MiddleCenter"}]}]}]})
    L.lot((14, 40), (14, 10))
    bay = L.bay((17, 40), 90)
    L.neighbours((17, 40), 90, models=(2, 2))
    L.bounds(-7, 22, -8, 50)
    L.wp((0, 28), 8, wait=3.5)
    L.curve((0, 28), 0, (10, 40), 90, 6)
    L.park(bay)


@level
def parallel_park(L):
    L.detail = "High street: reverse into the space between the parked cars, parallel to the kerb."
    L.vehicles = SMALL
    L.spawn((0, 0))
    L.road((0, -4), (0, 60), 9)
    L.add(segment_box("Kerb", (5.2, -4), (5.2, 60), 0.3, 0.12, KERB, y=0.06))
    L.wall((6.5, -6), (6.5, 62), height=1.2)
    bay = L.bay((3.6, 30), 0, kind="tight", backed=True, closure="none")
    for z in (30 - 2.6 - 0.6 - 2.3, 30 + 2.6 + 2.4 + 2.3):
        L.parked_car((3.6, z), 0, 2)
    for z in (14, 48):
        L.parked_car((3.6, z), 0, 1)
    L.bounds(-6, 8, -8, 64)
    L.wp((0, 30), 10)
    L.wp((0.6, 38.5), 5)
    L.curve((0.6, 38.5), 180, (3.6, 31), 180, 3, reverse=True, step=1.2)
    L.park_backed(bay, 3)


@level
def night_shift(L):
    L.detail = "Night shift at the factory: the searchlight sweeps the yard. Park in the free bay by the fans."
    L.spawn((0, 0))
    L.road((0, -4), (0, 24), 8)
    L.lot((0, 36), (38, 24))
    L.building((0, 52.5), (38, 7), 5)
    L.fans((-14, 48.9), (14, 48.9), 4)
    for i, x in enumerate((-15.5, -12.4, -9.3, -6.2, -3.1, 0, 3.1, 9.3, 12.4, 15.5)):
        L.parked_car((x, 44.5), 0, (2, 1, 6, 3)[i % 4])
    bay = L.bay((6.2, 44.5), 0, closure="wall")
    for x in (-12.4, -6.2, 0, 12.4):
        L.parked_car((x, 27), 180, (3, 2)[int(abs(x)) % 2])
    L.searchlight((-16, 36), 32)
    L.bounds(-20, 20, -8, 49)
    L.wp((0, 14), 10)
    L.curve((0, 14), 0, (6.2, 37), 0, 6)
    L.park(bay, 4)


@level
def service_station(L):
    L.detail = "Pick up the fuel, the boost and the repair kit on the way, then park in the service bay."
    L.spawn((0, 0))
    L.road((0, -4), (0, 30), 8)
    L.road((0, 30), (26, 30), 8)
    L.pick_up((0, 10), "fuel")
    L.pick_up((0, 20), "boost")
    L.pick_up((12, 30), "repair")
    L.lot((26, 40), (12, 12))
    bay = L.bay((26, 43), 0, closure="garage")
    L.building((-1, 45), (12, 10), 4)
    L.bounds(-7, 33, -8, 50)
    L.wp((0, 18), 10)
    L.curve((0, 18), 0, (10, 30), 90, 8)
    L.wp((14, 30), 8)
    L.curve((14, 30), 90, (26, 38), 0, 6)
    L.park(bay)


@level
def switch_van(L):
    L.detail = "Stop in the blue zone and press SWITCH CAR: drive the work pickup into the yard bay instead."
    L.spawn((0, 0))
    L.road((0, -4), (0, 40), 8)
    L.switch_zone((0, 14), "Work Pickup")
    L.second_car((7.5, 16), 0, "pickup", "Work Pickup")
    L.lot((7.5, 16), (6, 9))
    L.lot((-14, 36), (16, 10))
    bay = L.bay((-18, 36), -90)
    L.neighbours((-18, 36), -90, models=(3, 3))
    L.bounds(-24, 13, -8, 44)
    L.wp((0, 14), 8, wait=1.0, press="Level %d/Switch Zone/Switch Button/Button" % L.n)
    L.wp((7.5, 22), 7)
    L.curve((7.5, 22), 0, (-10, 36), -90, 6, step=2.5)
    L.park(bay)


@level
def slalom_reverse(L):
    L.detail = "Slalom between the cones, then turn round and back into the bay at the end."
    L.spawn((0, 0))
    L.road((0, -4), (0, 58), 10)
    gates = [12, 22, 32, 42]
    for i, z in enumerate(gates):
        L.cone((1.6 if i % 2 == 0 else -1.6, z))
    L.road((0, 54), (26, 54), 10)
    L.lot((16, 65), (8, 12))
    bay = L.bay((16, 67), 180, backed=True, closure="wall")
    L.neighbours((16, 67), 180, models=(6, 1))
    L.bounds(-8, 32, -8, 72)
    side = lambda i: -2.3 if i % 2 == 0 else 2.3
    L.curve((0, 2), 0, (side(0), gates[0]), 0, 7)
    for i in range(1, len(gates)):
        L.curve((side(i - 1), gates[i - 1]), 0, (side(i), gates[i]), 0, 7)
    L.curve((side(3), gates[3]), 0, (10, 53), 90, 7)
    L.wp((22, 53), 6)
    L.wp((25, 53), 4)
    L.curve((25, 53), -90, (16, 61.5), 0, 3, reverse=True)
    L.park_backed(bay)


@level
def harbour(L):
    L.detail = "The harbour quay is narrow and the water is cold: follow it round and park at its end."
    L.spawn((0, 0))
    L.road((0, -4), (0, 40), 7)
    L.road((0, 40), (34, 40), 7)
    L.water((-8, -8), (-8, 53), 9)
    L.water((7, -8), (7, 32), 7)
    L.water((12, 32), (40, 32), 9)
    L.water((14, 48), (40, 48), 8)
    L.cones((3.2, 16), (3.2, 26), 3)
    bay = L.bay((34, 40), 90, closure="wall")
    L.building((6, 49), (10, 6), 6)
    L.bounds(-12.5, 40, -8, 53)
    L.wp((0, 24), 10)
    L.curve((0, 24), 0, (12, 40), 90, 7)
    L.wp((22, 40), 7)
    L.park(bay)


@level
def rush_hour(L):
    L.detail = "Rush hour at the depot: weave between the parked buses to the long bay. Any vehicle fits."
    L.vehicles = ALL
    L.spawn((0, 0))
    L.road((0, -5), (0, 22), 12)
    L.lot((0, 48), (48, 52))
    L.parked_car((-20, 32), 0, 5)
    L.parked_car((6, 44), 0, 5)
    L.parked_car((16, 56), 180, 5)
    bay = L.bay((-17, 64), 0, kind="long")
    L.parked_car((-23, 64), 0, 4)
    L.parked_car((-11, 64), 0, 4)
    L.bounds(-26, 26, -9, 72)
    L.wp((0, 14), 10)
    L.wp((0, 22), 8)
    L.curve((0, 22), 0, (-17, 52), 0, 7, step=3)
    L.park(bay, 5)


@level
def multi_storey(L):
    L.detail = "Ride the elevator to the top floor, then reverse into the space between the parked cars."
    L.spawn((0, 0))
    L.road((0, -4), (0, 18), 6)
    L.elevator((0, 21))
    L.target = "Elevator"
    L.deck((7, 38), (30, 28), 6)
    L.deck_walls(-8, 22, 24, 52, 6, gap=(-2.2, 2.2))
    L.wall((-4, 27), (4, 27))
    bay = L.bay((7, 32), 0, backed=True, closure="wall", y=6)
    L.neighbours((7, 32), 0, models=(2, 1), y=6)
    L.bounds(-11, 25, -8, 55)
    L.wp((0, 12), 10)
    L.wp((0, 21), 5, wait=6.5)
    L.wp((0, 29), 6, y=6.6)
    L.curve((0, 29), 0, (8, 45), 90, 5, y=6.6)
    L.wp((13, 45), 4, y=6.6)
    L.wp((15, 45), 3, y=6.6)
    L.curve((15, 45), -90, (7, 36.5), 180, 3, reverse=True, y=6.6)
    L.park_backed(bay)


@level
def airport(L):
    L.detail = "Airport drop-off: through the barrier and into the long bay at the terminal. Any vehicle fits."
    L.vehicles = ALL
    L.spawn((0, 0))
    L.road((0, -5), (0, 40), 12)
    L.barrier((0, 16))
    L.add(box("Barrier Post", (-5.8, 16), (2, 1.2, 1), WALL, collider=True))
    L.add(box("Barrier Kiosk", (5.2, 16), (3.6, 2.6, 2), WALL, collider=True))
    L.lot((-10, 54), (40, 28))
    L.building((-10, 74), (40, 8), 9)
    bay = L.bay((-16, 64), 0, kind="long")
    L.parked_car((-22, 64), 0, 5)
    L.parked_car((-10, 64), 0, 4)
    L.banner((0, 28), 11)
    L.bounds(-31, 11, -9, 70)
    L.wp((0, 12), 6)
    L.wp((0, 22), 8)
    L.curve((0, 26), 0, (-16, 50), 0, 7, step=3)
    L.park(bay, 5)


@level
def city_centre(L):
    L.detail = "City centre: round the road works and through the barrier, then parallel park on the kerb."
    L.vehicles = SMALL
    L.spawn((0, 0))
    L.road((0, -4), (0, 22), 8)
    for x in (-2.4, 2.4):
        L.road_block((x, 24))
    L.road((0, 14), (-12, 22), 8)
    L.road((-12, 22), (-12, 70), 9)
    L.barrier((-12, 32))
    L.add(box("Barrier Post", (-17.2, 32), (1.6, 1.2, 1), WALL, collider=True))
    L.add(box("Barrier Kiosk", (-6.6, 32), (2, 2.4, 2), WALL, collider=True))
    L.add(segment_box("Kerb", (-6.8, 36), (-6.8, 70), 0.3, 0.12, KERB, y=0.06))
    L.wall((-5.5, 36), (-5.5, 72), height=1.2)
    bay = L.bay((-8.4, 54), 0, kind="tight", backed=True, closure="none")
    L.parked_car((-8.4, 54 - 2.6 - 0.6 - 2.3), 0, 2)
    L.parked_car((-8.4, 54 + 2.6 + 2.4 + 2.3), 0, 6)
    L.building((8, 40), (12, 30), 8)
    L.bounds(-18, 15, -8, 74)
    L.wp((0, 6), 8)
    L.curve((0, 6), 0, (-12, 26), 0, 7)
    L.wp((-12, 30), 5)
    L.wp((-12, 54), 8)
    L.wp((-11.4, 62.5), 5)
    L.curve((-11.4, 62.5), 180, (-8.4, 55), 180, 3, reverse=True, step=1.2)
    L.park_backed(bay, 3)


@level
def final_exam(L):
    L.detail = "The final exam: the bridge over the river, the cone gate, the crowded lot, then back into the tight bay."
    L.vehicles = SMALL
    L.spawn((0, 0))
    L.water((-17, 22), (-3.4, 22), 8, reason="Fell in the river")
    L.water((3.4, 22), (25, 22), 8, reason="Fell in the river")
    L.road((0, -4), (0, 28), 6)
    for x in (-3.2, 3.2):
        L.wall((x, 18), (x, 26), height=0.9, thickness=0.3)
    L.cones((-2.6, 20), (-2.6, 24), 3)
    L.cones((2.6, 20), (2.6, 24), 3)
    L.lot((4, 46), (40, 32))
    for x in (-1.4, 3.4):
        L.cone((x, 34))
    for i, x in enumerate((-12.4, -9.3, -6.2, -3.1, 0, 3.1, 6.2, 9.3, 12.4, 18.6)):
        L.parked_car((x, 58), 180, (1, 2, 6, 3)[i % 4])
    bay = L.bay((15.5, 58.6), 180, kind="tight", backed=True, closure="wall")
    for i, x in enumerate((-12.4, -6.2, 14.4, 19.6)):
        L.parked_car((x, 40), 0, (2, 6, 1)[i % 3])
    L.searchlight((-14, 50), 28)
    L.bounds(-17, 27, -8, 63)
    L.wp((0, 28), 8)
    L.curve((0, 28), 0, (1, 34), 0, 5)
    L.curve((1, 34), 0, (9, 47), 90, 6)
    L.wp((19, 47), 6)
    L.wp((21.5, 47), 4)
    L.curve((21.5, 47), -90, (15.5, 54), 0, 3, reverse=True)
    L.park_backed(bay, 3)


def build(fn, n):
    L = Level(n, "", CARS)
    fn(L)
    L.check_one_pedal()
    level_dressing.dress(L)
    return L


# ---------------------------------------------------------------------------------------
# Output


def json_text(doc):
    return json.dumps(doc, indent=1) + "\n"


def level_list_text(levels):
    """The level scene with its GameManager's Levels list, the level includes, the night
    lights (every vehicle's headlights, every level's lamps, the distant town's windows) and
    the lawns that rain and snow cover."""
    text = open(os.path.join(ASSETS, "scenes", "game_play.json")).read()
    names = ",\n".join('      "@Level %d"' % L.n for L in levels)
    text, n1 = re.subn(r'("Levels": \[\n)(?:\s*"@Level \d+",?\n)+(\s*\])', lambda m: m.group(1) + names + "\n" + m.group(2),
                       text, count=1)
    includes = ",\n".join('  {\n   "include": "levels/level_%02d.json"\n  }' % L.n for L in levels)
    text, n2 = re.subn(r'  \{\n   "include": "levels/level_\d+\.json"\n  \}(?:,\n  \{\n   "include": "levels/level_\d+\.json"\n  \})*',
                       lambda m: includes, text, count=1)
    lights = ([r'"@Vehicle %d/Headlights"' % n for n in sorted(VEHICLES)] + ['"@Level %d/Night Lamps"' % L.n for L in levels]
              + ['"@Skyline/Night Windows"'])
    text, n3 = re.subn(r'"nightLights": \[[^\]]*\]', lambda m: '"nightLights": [\n' + ",\n".join(
        "      " + x for x in lights) + "\n     ]", text, count=1)
    lawns = ",\n".join('      "@Level %d/Grass"' % L.n for L in levels)
    text, n4 = re.subn(r'("nightLights": \[[^\]]*\])(?:,\n\s*"dryGround": \[[^\]]*\])?',
                       lambda m: m.group(1) + ',\n     "dryGround": [\n' + lawns + "\n     ]", text, count=1)
    assert n1 == 1 and n2 == 1 and n3 == 1 and n4 == 1, "the level scene's level list or night lights were not found"
    return text


def pages_text(levels):
    with open(os.path.join(ASSETS, "menus", "level_pages.json")) as f:
        doc = json.load(f)
    doc["levels"] = [{"detail": L.page_detail()} for L in levels]
    return json_text(doc)


def outputs(levels):
    """Every file this script writes, by its path under assets/, with its text."""
    documents = {L.n: L.document() for L in levels}
    files = {"levels/level_%02d.json" % L.n: json_text(documents[L.n]) for L in levels}
    files["scenes/game_play.json"] = level_list_text(levels)
    scene_refs = level_grass.references(json.loads(files["scenes/game_play.json"]))
    for L in levels:
        files[L.grass_mesh()] = level_grass.level_grass(documents[L.n], scene_refs)
    files["menus/level_pages.json"] = pages_text(levels)
    return files


def main():
    check = "--check" in sys.argv[1:]
    levels = [build(fn, n) for n, fn in enumerate(LEVELS, 1)]
    files = outputs(levels)
    shipped = {folder + "/" + f for folder, pattern in (("levels", r"level_\d+\.json"), ("models/grass", r"level_\d+\.obj"))
               for f in os.listdir(os.path.join(ASSETS, folder)) if re.fullmatch(pattern, f)}
    stale = sorted(f for f in shipped | set(files) if f not in files or not os.path.exists(os.path.join(ASSETS, f))
                   or open(os.path.join(ASSETS, f)).read() != files[f])
    if check:
        for f in stale:
            print("assets/%s is out of date: run tools/make_levels.py" % f)
        return 1 if stale else 0
    for f in stale:
        path = os.path.join(ASSETS, f)
        if f in files:
            with open(path, "w") as out:
                out.write(files[f])
        else:
            os.remove(path)
    for L in levels:
        print("level %2d: %3d s (drive about %3.0f s), pay %4d, %s" % (L.n, L.time_limit(), L.drive_time(), L.earning(),
                                                                     L.vehicles))
    return 0


if __name__ == "__main__":
    sys.exit(main())
