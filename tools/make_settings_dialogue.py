#!/usr/bin/env python3
"""Writes the menu's settings dialogue, assets/menus/settings_dialogue.json.

The file is an include of the menu scene's dialogues (Canvas/Dialogs): the closed dialogue
"Settings Dialogue" (control scheme toggles, the sound button, the graphics quality
buttons, the driving aids' switches, done) and the always-active "Settings" object whose SettingDialogue opens it on the
first run and whose Sounds switches the menu's sound. Run tools/make_menu_scene.py after
it, so the menu scene takes the include and its main-menu button. `--check` fails when the
written file is stale.
"""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "menu_scene"))
from ui import (ACTION, BODY as BODY_TYPE, DIM_INK, QUIET, TRACK, button, call, dialogue, image, label, obj, press,  # noqa: E402
                rect, rounded)

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "assets", "menus", "settings_dialogue.json")

DIALOGS = "Canvas/Dialogs"
PATH = DIALOGS + "/Settings Dialogue"
BODY = PATH + "/Body"
SETTINGS = "@" + DIALOGS + "/Settings#SettingDialogue"


def scheme_toggle(name, caption, x):
    own = BODY + "/Scheme/" + name
    return obj(name, [rounded(TRACK), {"type": "Toggle", "isOn": False,
                                               "group": "@" + BODY + "/Scheme#ToggleGroup",
                                               "graphic": "@" + own + "/Check#Image"}, press()], [
        obj("Check", [rounded(ACTION, "ui/button")], r=rect(stretch=True)),
        label("Label", caption, rect(stretch=True), BODY_TYPE)], rect((0.5, 0.5), (x, 0), (170, 56)))


def aid_toggle(name, caption, key, x):
    """An on/off driving aid, stored under `key` (on unless switched off)."""
    own = BODY + "/Aids/" + name
    return obj(name, [rounded(TRACK), {"type": "Toggle", "isOn": True, "graphic": "@" + own + "/Check#Image"},
                      {"type": "SettingSwitch", "key": key, "defaultOn": True}, press()], [
        obj("Check", [rounded(ACTION, "ui/button")], r=rect(stretch=True)),
        label("Label", caption, rect(stretch=True), BODY_TYPE)], rect((0.5, 0.5), (x, -10), (170, 56)))


def body_children():
    scheme = obj("Scheme", [{"type": "ToggleGroup"}], [
        label("Caption", "CONTROLS", rect((0.5, 0.5), (0, 48), (400, 40)), BODY_TYPE, DIM_INK),
        scheme_toggle("Steering", "WHEEL", -190),
        scheme_toggle("Tilt", "TILT", 0),
        scheme_toggle("Buttons", "BUTTONS", 190)], rect((0.5, 0.5), (0, 95), (600, 110)))
    sound = obj("Sound", children=[
        label("Caption", "SOUND", rect((0.5, 0.5), (0, 50), (200, 40)), BODY_TYPE, DIM_INK),
        obj("Button", [image([1, 1, 1, 1], sprite="ui/sound_on"), {"type": "Button", "onClick": [call(SETTINGS, "SoundOnOff")]},
                       {"type": "iButton", "OnImage": "ui/sound_on", "OffImage": "ui/sound_off", "state": "On"}, press()],
            r=rect((0.5, 0.5), (0, -10), (72, 72)))], r=rect((0.5, 0.5), (-200, -40), (220, 140)))
    quality = obj("Quality", children=[
        label("Caption", "GRAPHICS", rect((0.5, 0.5), (0, 50), (300, 40)), BODY_TYPE, DIM_INK),
        button("High", "HIGH", rect((0.5, 0.5), (-75, -10), (130, 60)), [call(SETTINGS, "QualityOn")], size=BODY_TYPE),
        button("Low", "LOW", rect((0.5, 0.5), (75, -10), (130, 60)), [call(SETTINGS, "QualityOff")], color=QUIET, size=BODY_TYPE)],
        r=rect((0.5, 0.5), (140, -40), (320, 140)))
    aids = obj("Aids", children=[
        label("Caption", "DRIVING AIDS", rect((0.5, 0.5), (0, 48), (400, 40)), BODY_TYPE, DIM_INK),
        aid_toggle("Ghost", "GHOST", "Ghost", -190),
        aid_toggle("Sensors", "SENSORS", "ParkingSensors", 0),
        aid_toggle("Guide Lines", "GUIDES", "GuideLines", 190)], r=rect((0.5, 0.5), (0, -170), (600, 110)))
    done = button("Done", "DONE", rect((0.5, 0.5), (0, -255), (220, 64)), [call(SETTINGS, "HideSettingDialogue")],
                  color=ACTION)
    return [scheme, sound, quality, aids, done]


def settings():
    body = "@" + BODY
    return obj("Settings", [
        {"type": "SettingDialogue", "settingDialouge": "@" + PATH, "Tilt": body + "/Scheme/Tilt#Toggle",
         "Buttons": body + "/Scheme/Buttons#Toggle", "Steering": body + "/Scheme/Steering#Toggle",
         "soundButton": body + "/Sound/Button#iButton", "sounds": "@" + DIALOGS + "/Settings#Sounds"},
        {"type": "Sounds", "audioListener": "@Showroom Camera#AudioListener", "allSounds": "@Sounds"}],
        r=rect(size=(0, 0)))


def main():
    doc = {"objects": [dialogue("Settings Dialogue", PATH, "SETTINGS", body_children(), size=(680, 640)), settings()]}
    text = json.dumps(doc, indent=1) + "\n"
    current = open(OUT).read() if os.path.exists(OUT) else None
    if current == text:
        return 0
    if "--check" in sys.argv[1:]:
        print("assets/menus/settings_dialogue.json is out of date: run tools/make_settings_dialogue.py")
        return 1
    with open(OUT, "w") as f:
        f.write(text)
    print("wrote assets/menus/settings_dialogue.json")
    return 0


if __name__ == "__main__":
    sys.exit(main())
