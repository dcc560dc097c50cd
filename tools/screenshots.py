#!/usr/bin/env python3
"""Renders the pictures to look at after changing vehicles or levels.

    python3 tools/screenshots.py [--curbside build/app/curbside] [--out shots]

writes, offscreen at 1280x720:
    vehicle_<key>.png        each vehicle's model in a small showroom, three-quarter view
    level_<n>_<look>.png     representative levels as a player sees them after the intro
                             (day, rain and night looks set through the stored mode)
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

# (level, vehicle, look): the weather is stored as the mode choice the level scene reads.
LEVELS = [(1, 1, "day"), (9, 2, "day"), (14, 4, "rain"), (21, 6, "night"), (30, 5, "night")]
WEATHER = {"day": 0, "rain": 1, "night": 2}
AFTER_INTRO = 60 * 22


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
        for level, vehicle, look in LEVELS:
            save = os.path.join(tmp, "save_%d" % level)
            os.makedirs(save, exist_ok=True)
            run(a.curbside, ["--data", data, "--save-dir", save, "--level", str(level), "--vehicle", str(vehicle),
                             "--weather", str(WEATHER[look]), "--frames", str(AFTER_INTRO),
                             "--screenshot", os.path.join(a.out, "level_%d_%s.png" % (level, look))])
    print("pictures in", a.out)


if __name__ == "__main__":
    main()
