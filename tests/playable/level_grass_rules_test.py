#!/usr/bin/env python3
"""Where the level tool leaves the grass out: only under a block that certainly hides it all
level long. A road cuts its rectangle out of the lawn; the same road see-through, moving,
switchable, named by a reference, high up or tipped does not. A block standing a little
above the lawn is cut out too, with a skirt of grass up to it wherever the lawn runs up to
it. The lawn left over covers the square exactly once, right up to the holes."""
import copy
import sys
import unittest

sys.path.insert(0, sys.argv.pop(1) if len(sys.argv) > 1 else "tools")
import level_grass  # noqa: E402

ROAD = {"name": "Road", "transform": {"position": [1, -0.04, 2], "rotation": [0, 0, 0], "scale": [6, 0.1, 20]},
        "components": [{"type": "MeshRenderer", "mesh": "box", "material": {"color": [1, 1, 1, 1]}}]}


def level(*children):
    return {"objects": [{"name": "Level 1", "children": list(children)}]}


def road(change):
    o = copy.deepcopy(ROAD)
    change(o)
    return o


def set_in(path, value):
    def change(o):
        *parents, last = path
        for key in parents:
            o = o[key]
        o[last] = value
    return change


def add_part(part):
    return lambda o: o["components"].append(part)


KEPT = {   # the grass stays under the road when it is...
    "see-through": set_in(["components", 0, "material", "color"], [1, 1, 1, 0.85]),
    "moved by a behaviour": add_part({"type": "Rotator"}),
    "a trigger": add_part({"type": "BoxCollider", "isTrigger": True}),
    "tagged": set_in(["tag"], "GameOver"),
    "switched off": set_in(["active"], False),
    "a prefab's": set_in(["prefab"], "prefabs/turntable.json"),
    "carrying children": set_in(["children"], [{"name": "Sign"}]),
    "standing clear of the grass": set_in(["transform", "position", 1], 0.1),
    "standing above the snow's cover": set_in(["transform", "position", 1], 0.045),
    "too narrow to pay for its triangles": set_in(["transform", "scale", 0], 0.2),
    "sunk under the grass": set_in(["transform", "position", 1], -0.2),
    "turned askew": set_in(["transform", "rotation"], [0, 30, 0]),
    "tipped": set_in(["transform", "rotation"], [4, 0, 0]),
    "turned by a quaternion": set_in(["transform", "rotation"], {"quat": [0, 0, 0, 1]}),
    "round": set_in(["components", 0, "mesh"], "cylinder"),
}

CUT = {   # ...and is cut out of it, as (x0, x1, z0, z1, bottom), when it is
    "a plain box": (lambda o: None, (-2, 4, -8, 12, -0.09)),
    "solid to cars": (add_part({"type": "BoxCollider"}), (-2, 4, -8, 12, -0.09)),
    "a building block": (set_in(["components", 0, "mesh"], "models/props/building_body.obj"), (-2, 4, -8, 12, -0.09)),
    "turned a quarter": (set_in(["transform", "rotation"], [0, -90, 0]), (-9, 11, -1, 5, -0.09)),
    "standing a centimetre above the grass": (set_in(["transform", "position", 1], 0.04), (-2, 4, -8, 12, -0.01)),
}


def block(x0, x1, bottom, top):
    """A hole from x0 to x1 across z 0 to 10 under a block from bottom to top."""
    return (x0, x1, 0, 10, bottom, top)


class GrassRules(unittest.TestCase):
    def test_kept_under_what_may_show_it(self):
        for why, change in KEPT.items():
            with self.subTest(why):
                self.assertEqual(level_grass.covers(level(road(change))), [])

    def test_kept_under_a_block_a_reference_reaches(self):
        switch = {"name": "Switch", "components": [{"type": "Toggling", "target": "@Level 1/Road/Lid"}]}
        self.assertEqual(level_grass.covers(level(ROAD, switch)), [])
        self.assertEqual(level_grass.covers(level(ROAD), ["@Level 1/Road#MeshRenderer"]), [])
        self.assertEqual(len(level_grass.covers(level(ROAD), ["@Level 2/Road"])), 1)

    def test_cut_under_a_block_that_hides_it(self):
        for why, (change, rect) in CUT.items():
            with self.subTest(why):
                (cut,) = level_grass.covers(level(road(change)))
                self.assertEqual(cut[:4], rect[:4])
                self.assertAlmostEqual(cut[4], rect[4])

    def test_skirted_where_the_lawn_runs_up_to_a_block_above_it(self):
        on_lawn = block(0, 4, -0.01, 0.07)
        self.assertEqual(sorted(level_grass.skirts([on_lawn])), sorted([
            ((0, 0), (4, 0), -0.01), ((4, 0), (4, 10), -0.01), ((4, 10), (0, 10), -0.01), ((0, 10), (0, 0), -0.01)]))
        sides = {
            "a road reaching up to it": (block(-6, 0, -0.09, 0.01), []),
            "a road lower than its foot": (block(-6, 0, -0.09, -0.015), [((0, 10), (0, 0), -0.01)]),
            "another block above the lawn": (block(-6, 0, -0.012, 0.07), []),
            "a road along part of it": ((-6, 0, 0, 4, -0.09, 0.01), [((0, 10), (0, 4), -0.01)]),
        }
        for why, (beside, west) in sides.items():
            with self.subTest(why):
                walls = [w for w in level_grass.skirts([on_lawn, beside]) if w[2] == -0.01 and w[0][0] == w[1][0] == 0]
                self.assertEqual(walls, west)
        self.assertEqual(level_grass.skirts([block(0, 4, -0.09, 0.01)]), [])   # reaching through the grass

    def test_the_lawn_covers_the_rest_once(self):
        # two touching, one past the lawn's edge
        holes = [(-2, 4, -8, 12, -0.09, 0.01), (4, 10, 0, 3, -0.09, 0.01), (-50, 250, 190, 260, -0.09, 0.01)]
        rects = level_grass.open_rectangles(holes)
        hole_area = 6 * 20 + 6 * 3 + 250 * 10
        self.assertAlmostEqual(sum((r[1] - r[0]) * (r[3] - r[2]) for r in rects), 400 * 400 - hole_area)
        for p in [(-2.001, 0), (4.001, -5), (7, 3.001), (7, -0.001), (0, 12.001), (-50.001, 195), (0, 189.999)]:
            inside = [r for r in rects if r[0] <= p[0] <= r[1] and r[2] <= p[1] <= r[3]]
            self.assertEqual(len(inside), 1, p)
        for p in [(0, 0), (9.9, 2.9), (100, 199)]:
            self.assertFalse(any(r[0] < p[0] < r[1] and r[2] < p[1] < r[3] for r in rects), p)


if __name__ == "__main__":
    unittest.main()
