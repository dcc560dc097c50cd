#!/usr/bin/env python3
"""Renders the pictures to look at after changing vehicles or levels.

    python3 tools/screenshots.py [--curbside build/app/curbside] [--out shots]

writes, offscreen at 1280x720:
    vehicle_<key>.png             each vehicle's model in a small showroom, three-quarter view
    props.png, props_night.png    the level props side by side, by day and lit by night
    level_<n>_<weather>_intro.png five levels in their intro, the camera circling
    level_<n>_<weather>.png       and just after the intro, behind the car: a day, a night,
                                  a rainy and a snowy one, and the car lift
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..")
sys.path.insert(0, HERE)
import make_vehicles  # noqa: E402

# (level, vehicle, weather): the weather as the mode dialogue stores it.
LEVELS = [(1, 1, "Sunny"), (21, 6, "Night"), (3, 2, "Raining"), (9, 3, "Snow"), (14, 1, "Sunny")]


def showroom(v):
    """A scene with the model on a grey floor, lit from the front left."""
    reach = max(6.0, v["length"] * 1.35)
    height = 1.2 + v["length"] * 0.2
    return {"name": "Showroom", "objects": [
        {"name": "Sun", "transform": {"rotation": [45, -35, 0]},
         "components": [{"type": "Light", "color": [1, 0.97, 0.92, 1], "intensity": 1.1}]},
        {"name": "Sky", "components": [{"type": "Skybox", "ambientColor": [0.5, 0.52, 0.58, 1]}]},
        {"name": "Floor", "transform": {"position": [0, -0.05, 0], "scale": [60, 0.1, 60]},
         "components": [{"type": "MeshRenderer", "mesh": "box", "material": {"color": [0.6, 0.6, 0.62, 1]}}]},
        {"name": "Camera", "transform": {"position": [reach * 0.72, height, reach * 0.78], "rotation": [12, -137, 0]},
         "components": [{"type": "Camera", "fieldOfView": 45, "clearColor": [0.8, 0.85, 0.9, 1]}]},
        {"prefab": "prefabs/vehicles/models/%s.json" % v["key"], "name": "Model"}]}


# Props in a row, and where they stand on their own: the lamp, the tree, a building block.
PROPS = ["cone", "road_block", "bollard", "planter", "coin", "gem", "fence", "barrier_post", "lamp_post", "tree"]


def prop_row(night):
    """The props in a row on pavement before a building, in day or night light."""
    light = [0.3, 0.32, 0.4, 1] if night else [0.56, 0.651, 0.784, 1]
    objects = [
        {"name": "Sun", "transform": {"rotation": [45, -30, 0]},
         "components": [{"type": "Light", "color": [1, 0.945, 0.863, 1], "intensity": 0.15 if night else 0.7}]},
        {"name": "Sky", "components": [{"type": "Skybox", "ambientColor": light,
                                        "material": "night_sky" if night else "day_sky"}]},
        {"name": "Floor", "transform": {"position": [0, -0.05, 0], "scale": [60, 0.1, 60]},
         "components": [{"type": "MeshRenderer", "mesh": "box", "material": {"color": [0.81, 0.78, 0.72, 1]}}]},
        {"name": "Building", "transform": {"position": [0, 3.5, 6], "scale": [22, 7, 4]},
         "components": [{"type": "MeshRenderer", "mesh": "models/props/building_body.obj",
                         "material": {"color": [0.906, 0.706, 0.549, 1]}}]},
        {"name": "Camera", "transform": {"position": [0, 3, -11], "rotation": [12, 0, 0]},
         "components": [{"type": "Camera", "fieldOfView": 50, "clearColor": [0.8, 0.85, 0.9, 1]}]}]
    for i, name in enumerate(PROPS):
        y = 0.8 if name in ("coin", "gem") else 0
        scale = 0.8 if name in ("coin", "gem") else 1
        objects.append({"name": name, "transform": {"position": [-7.2 + i * 1.6, y, 1.5 if i % 2 else 0],
                                                      "rotation": [0, 0 if name == "coin" else 30, 0], "scale": [scale] * 3},
                        "components": [{"type": "MeshRenderer", "mesh": "models/props/%s.obj" % name,
                                        "material": {"color": [1, 1, 1, 1]}}]})
    return {"name": "Props", "objects": objects}


def level_scenario(level, vehicle, weather, out):
    """The level in its intro (the camera circling the goal), then driving after a skip."""
    stem = os.path.join(out, "level_%d_%s" % (level, weather.lower()))
    return {"scene": "Game Play", "prefs": {"Level": level, "Vehicle": vehicle, "Weather": weather},
            "steps": [{"frames": 2}, {"advance": 7}, {"screenshot": stem + "_intro.png"},
                      {"click": "HUD/Skip/Button"}, {"advance": 1.5}, {"screenshot": stem + ".png"}]}


def run(curbside, args):
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    subprocess.run([curbside] + args, check=True, env=env, stdout=subprocess.DEVNULL)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--curbside", default=os.path.join(ROOT, "build", "app", "curbside"))
    p.add_argument("--out", default="shots")
    a = p.parse_args()
    os.makedirs(a.out, exist_ok=True)
    data = os.path.join(ROOT, "assets")
    with tempfile.TemporaryDirectory() as tmp:
        for v in make_vehicles.VEHICLES:
            scene = os.path.join(tmp, v["key"] + ".json")
            with open(scene, "w") as f:
                json.dump(showroom(v), f)
            run(a.curbside, ["--data", data, "--scene-file", scene, "--frames", "2",
                             "--screenshot", os.path.join(a.out, "vehicle_%s.png" % v["key"])])
        for night in (False, True):
            scene = os.path.join(tmp, "props.json")
            with open(scene, "w") as f:
                json.dump(prop_row(night), f)
            run(a.curbside, ["--data", data, "--scene-file", scene, "--frames", "2",
                             "--screenshot", os.path.join(a.out, "props_night.png" if night else "props.png")])
        for level, vehicle, weather in LEVELS:
            scenario = os.path.join(tmp, "level_%d.json" % level)
            with open(scenario, "w") as f:
                json.dump(level_scenario(level, vehicle, weather, os.path.abspath(a.out)), f)
            run(a.curbside, ["--data", data, "scenario", scenario])
    print("pictures in", a.out)


if __name__ == "__main__":
    main()
