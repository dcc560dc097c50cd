#!/usr/bin/env python3
"""Writes the splash scene and the menu scene "Selection" from their layout below.

The level pages are built from assets/menus/level_pages.json (one entry per level of the
level scene, with its description); the garage vehicles come from the include
assets/menus/garage.json, the settings dialogue from assets/menus/settings_dialogue.json when
it exists. Run it after changing any of them; `--check` fails when a written scene is stale.
"""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "menu_scene"))
from ui import (ACTION, BAD, BODY, BUTTON, DIM_INK, GOLD, GOOD, HEADING, INK, QUIET, SECOND, SHADE, SMALL,  # noqa: E402
                TRACK, backdrop, button, call, close_button, dialogue, escape, icon, image, label, obj, panel, rect,
                rounded)

BROWN_INK = [0.2, 0.14, 0.02, 1]   # labels on gold

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ASSETS = os.path.join(ROOT, "assets")
SETTINGS_INCLUDE = "menus/settings_dialogue.json"

MANAGER = "@Menu Manager#SelectionManager"
VEHICLE_PAGE = "Canvas/Vehicle Selection"
LEVEL_PAGE = "Canvas/Level Selection"
DIALOGS = "Canvas/Dialogs"


def load(path):
    with open(os.path.join(ASSETS, path)) as f:
        return json.load(f)


def has_settings():
    return os.path.exists(os.path.join(ASSETS, SETTINGS_INCLUDE))


def garage_vehicles():
    return [c["name"] for c in load("menus/garage.json")["objects"][0]["children"]]


# ---- splash -------------------------------------------------------------------------

def splash_scene():
    bar = obj("Progress", [{"type": "Slider", "value": 0, "interactable": False,
                            "fillRect": "@Canvas/Loading/Progress/Fill"}],
              [panel("Track", rect(stretch=True), [], color=TRACK),
               obj("Fill", [rounded(ACTION)], r={"anchorMin": [0, 0], "anchorMax": [0, 1],
                                                 "anchoredPosition": [0, 0], "sizeDelta": [0, 0],
                                                 "pivot": [0, 0.5]})],
              rect((0.5, 0), (0, 120), (720, 26)), portrait=rect((0.5, 0), (0, 120), (600, 26)))
    loading = obj("Loading", children=[label("Caption", "Loading...", rect((0.5, 0), (0, 170), (600, 50)), 30,
                                             DIM_INK), bar], r=rect(stretch=True), active=False)
    canvas = obj("Canvas", [{"type": "Canvas", "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5,
                            "matchShorterSide": True}], [
        panel("Background", rect(stretch=True), [], color=[0.1, 0.13, 0.2, 1]),
        label("Title", "CURBSIDE", rect((0.5, 0.5), (0, 90), (1000, 160)), 120, ACTION, bold=True),
        label("Tagline", "Park it like you mean it", rect((0.5, 0.5), (0, -10), (900, 60)), 34, DIM_INK),
        loading,
    ], rect(stretch=True))
    loader = obj("Loader", [{"type": "LevelLoader", "loading": "@Canvas/Loading", "slider": "@Canvas/Loading/Progress"},
                            {"type": "Splash", "levelLoader": "@Loader#LevelLoader"}])
    camera = obj("Camera", [{"type": "Camera", "clearColor": [0.1, 0.13, 0.2, 1]}])
    return {"name": "Splash", "objects": [camera, canvas, loader]}


# ---- the 3D showroom behind the menus ------------------------------------------------

def showroom():
    # Off to the left of the turntable, so the car stands to the right of the details panel; on
    # a tall screen, in line with it and further back, looking down on it, so the car stands
    # whole between the garage's heading and its details panel.
    camera = obj("Showroom Camera", [{"type": "Camera", "fieldOfView": 50, "near": 0.1, "far": 200,
                                      "clearColor": [0.16, 0.18, 0.24, 1]}, {"type": "AudioListener"},
                                     {"type": "PortraitPose", "position": [0, 2.4, -9.5], "rotation": [18, 0, 0]}],
                 transform={"position": [-2.2, 2.4, -8.5], "rotation": [11, 0, 0]})
    sun = obj("Sun", [{"type": "Light", "color": [1, 0.96, 0.9, 1], "intensity": 1.1}],
              transform={"position": [0, 20, 0], "rotation": [55, -35, 0]})
    sky = obj("Sky", [{"type": "Skybox", "ambientColor": [0.5, 0.52, 0.6, 1]}])
    floor = obj("Floor", [{"type": "MeshRenderer", "mesh": "box", "material": {"color": [0.3, 0.31, 0.34, 1]}}],
                transform={"position": [0, -0.05, 6], "scale": [60, 0.1, 40]})
    wall = obj("Back Wall", [{"type": "MeshRenderer", "mesh": "box", "material": {"color": [0.22, 0.25, 0.33, 1]}}],
               transform={"position": [0, 6, 16], "scale": [60, 12, 0.5]})
    disc = obj("Turntable", [{"type": "MeshRenderer", "mesh": "cylinder", "material": {"color": [0.85, 0.5, 0.15, 1]}}],
               transform={"position": [0, 0.02, 0], "scale": [7, 0.08, 7]})
    return [camera, sun, sky, floor, wall, disc, {"include": "menus/garage.json"}]


# ---- pages ----------------------------------------------------------------------------

def top_bar():
    def counter(name, sprite, x):
        return panel(name + " Panel", rect((1, 1), (x, -40), (210, 56)), portrait=rect((1, 1), (x, -150), (210, 56)),
                     children=[
            icon("Icon", sprite, rect((0, 0.5), (30, 0), (40, 40))),
            label("Value", "0", rect((1, 0.5), (-80, 0), (140, 50)), 32, GOLD, "MiddleRight", bold=True)])
    # FreeCash binds its own ShowAd to the click; a scene binding too would play and pay twice.
    free_cash = button("Free Cash", "FREE CASH", rect((0, 1), (130, -40), (220, 56)), [], color=GOOD, size=BODY,
                       glyph="ui/icon_coin", portrait=rect((0, 1), (130, -150), (220, 56)),
                       extra=[{"type": "FreeCash", "Cash": 150, "gameEconomy": "@" + VEHICLE_PAGE + "#GameEconomy"}])
    store = button("Store", "+ GOLD", rect((1, 1), (-130, -96), (210, 40)),
                   [call("@" + DIALOGS + "/Store#Dialogue", "ShowDialogue")], color=GOLD, size=BODY, ink=BROWN_INK,
                   portrait=rect((1, 1), (-130, -206), (210, 40)))
    return obj("Top Bar", children=[counter("Cash", "ui/icon_coin", -370), counter("Gold", "ui/icon_gold", -130),
                                     store, free_cash], r=rect(stretch=True))


def main_menu():
    def menu_button(name, caption, y, calls, color=SECOND, glyph=None):
        slide = {"type": "iRectAnimation", "slideFrom": "Left", "actWhenEnabled": True, "actNow": False}
        return button(name, caption, rect((0, 0.5), (230, y), (360, 74)), calls, color=color, glyph=glyph,
                      extra=[slide], portrait=rect((0.5, 0.5), (0, y + 40), (400, 80)))
    dialogs = "@" + DIALOGS
    buttons = [
        menu_button("Play", "PLAY", 150, [call("@Canvas/Main Menu#MainMenu", "Next")], ACTION, "ui/icon_next"),
        menu_button("Shop", "GOLD STORE", -30, [call(dialogs + "/Store#Dialogue", "ShowDialogue")], glyph="ui/icon_gold"),
        menu_button("Rate", "RATE US", -120, [call("@" + DIALOGS + "#RateUsDialogue", "ShowRateUsDialogue")],
                    glyph="ui/icon_star"),
        menu_button("Exit", "EXIT", -210, [call("@Canvas/Main Menu#ExitDialogue", "ShowExitDialogue")], BAD),
    ]
    if has_settings():
        buttons.insert(1, menu_button("Settings", "SETTINGS", 60,
                                      [call(dialogs + "/Settings Dialogue#Dialogue", "ShowDialogue")],
                                      glyph="ui/icon_settings"))
    name_row = panel("Player", rect((1, 0), (-200, 60), (340, 64)), [
        label("Name", "", rect((0, 0.5), (120, 0), (220, 56)), 28, INK, "MiddleLeft"),
        button("Edit", "NAME", rect((1, 0.5), (-55, 0), (96, 48)),
               [call(dialogs + "/Player Name#Dialogue", "ShowDialogue")], color=QUIET, size=SMALL)])
    more = button("More Games", "MORE GAMES", rect((1, 0), (-200, 140), (340, 60)), [], color=QUIET, size=BODY,
                  extra=[{"type": "NewGame"}])
    title = label("Title", "CURBSIDE", rect((0, 1), (330, -112), (620, 100)), 80, ACTION, bold=True,
                  portrait=rect((0.5, 1), (0, -300), (620, 110)))
    return obj("Main Menu", [
        {"type": "MainMenu", "selectionManager": MANAGER, "loading": None},
        {"type": "ExitDialogue", "Dialogue": "@" + DIALOGS + "/Exit"},
    ], [title] + buttons + [name_row, more], rect(stretch=True), active=False)


def rating_row(name, caption, y):
    path = VEHICLE_PAGE + "/Details/" + name
    return obj(name, [{"type": "iDetail", "detailType": "SingleBarWithText", "barOne": "@" + path + "/Track/Bar",
                       "textMesh": "@" + path + "/Value#Text"}], [
        label("Caption", caption, rect((0, 0.5), (84, 0), (120, 36)), BODY, DIM_INK, "MiddleLeft"),
        panel("Track", rect((0, 0.5), (240, 0), (180, 16)), [
            obj("Bar", [rounded(ACTION, corner=8)], r={"anchorMin": [0, 0], "anchorMax": [1, 1],
                                                        "anchoredPosition": [0, 0], "sizeDelta": [0, 0],
                                                        "pivot": [0, 0.5]})], color=TRACK),
        label("Value", "0", rect((0, 0.5), (380, 0), (90, 36)), BODY, INK, "MiddleRight", bold=True)], rect((0, 1), (0, y), (0, 40),
                                                                                          pivot=(0, 0.5)))


def vehicle_page():
    page = "@" + VEHICLE_PAGE
    selection = page + "#VehicleSelection"
    details = panel("Details", rect((0, 0.5), (260, 40), (440, 430)), portrait=rect((0.5, 0), (0, 470), (440, 410)),
                    children=[
        label("Name", "", rect((0.5, 1), (0, -40), (400, 56)), HEADING, bold=True),
        label("Price", "", rect((0.5, 1), (0, -90), (400, 40)), BUTTON, GOLD, bold=True),
        rating_row("Acceleration", "ACCEL", -150),
        rating_row("Speed", "SPEED", -200),
        rating_row("Brake", "BRAKES", -250),
        label("Upgrades", "", rect((0.5, 1), (0, -300), (400, 36)), BODY, DIM_INK),
        panel("Lock", rect((0.5, 0), (0, 60), (400, 44)), [
            icon("Icon", "ui/icon_lock", rect((0, 0.5), (120, 0), (30, 30))),
            label("Label", "LOCKED", rect((0.5, 0.5), (20, 0), (200, 40)), BODY, INK)], color=BAD),
        button("Buy", "BUY", rect((0.5, 0), (0, -50), (260, 70)),
               [call(page + "#GarageActions", "UnlockShown")], color=ACTION),
    ], components=[{"type": "VehicleDetail", "gameEconomy": page + "#GameEconomy",
                    "accelerationDetail": page + "/Details/Acceleration#iDetail",
                    "speedDetail": page + "/Details/Speed#iDetail", "brakeDetail": page + "/Details/Brake#iDetail",
                    "VehicleNameText": page + "/Details/Name#Text", "VehiclePriceText": page + "/Details/Price#Text",
                    "BuyButton": page + "/Details/Buy", "LockImage": page + "/Details/Lock"}])
    arrows = [
        button("Left", "", rect((0, 0.5), (550, -20), (80, 110)), [call(selection, "LeftArrowButton")],
               glyph="ui/icon_left", portrait=rect((0, 0.5), (60, 170), (80, 110))),
        button("Right", "", rect((1, 0.5), (-60, -20), (80, 110)), [call(selection, "RightArrowButton")],
               glyph="ui/icon_right", portrait=rect((1, 0.5), (-60, 170), (80, 110))),
    ]
    actions = [
        button("Back", "BACK", rect((0, 0), (120, 60), (180, 70)), [call(selection, "Back")], color=QUIET,
               glyph="ui/icon_left"),
        button("Paint", "PAINT", rect((1, 0), (-560, 60), (180, 70)),
               [call(page + "#ChangeVehicleColor", "ShowChangeColorDialogue")], portrait=rect((0.5, 0), (-100, 145), (180, 64))),
        button("Upgrade", "UPGRADE", rect((1, 0), (-360, 60), (180, 70)),
               [call(page + "#GarageActions", "UpgradeShown")], color=GOLD, ink=BROWN_INK,
               portrait=rect((0.5, 0), (100, 145), (180, 64))),
        button("Select", "SELECT", rect((1, 0), (-140, 60), (220, 70)), [call(selection, "Select")], color=ACTION,
               glyph="ui/icon_next"),
    ]
    dialogs = "@" + DIALOGS
    components = [
        {"type": "GameEconomy", "EarningText": "@Canvas/Top Bar/Cash Panel/Value#Text",
         "GoldText": "@Canvas/Top Bar/Gold Panel/Value#Text"},
        {"type": "VehicleSelection", "selectionManager": MANAGER, "gameEconomy": page + "#GameEconomy",
         "vehicleDetail": page + "/Details#VehicleDetail", "leftButton": page + "/Left", "rightButton": page + "/Right",
         "Vehicles": ["@Garage/" + name for name in garage_vehicles()]},
        {"type": "VehicleUnlock", "InsufficentCashDialogue": dialogs + "/Insufficient Cash",
         "UnlockVehicleConfirmationDialogue": dialogs + "/Unlock Confirmation"},
        {"type": "VehicleUpgrade", "InsufficentGoldDialogue": dialogs + "/Insufficient Gold",
         "UpgradekVehicleConfirmationDialogue": dialogs + "/Upgrade Confirmation",
         "UnlockVehicleDialogue": dialogs + "/Unlock First"},
        {"type": "ChangeVehicleColor", "vehicleSelection": selection, "changeColorDialogue": dialogs + "/Colors"},
        {"type": "GarageActions", "vehicleSelection": selection, "vehicleUnlock": page + "#VehicleUnlock",
         "vehicleUpgrade": page + "#VehicleUpgrade", "upgradesText": page + "/Details/Upgrades#Text"},
    ]
    heading = label("Heading", "GARAGE", rect((0.5, 1), (160, -90), (400, 60)), HEADING, ACTION, bold=True,
                    portrait=rect((0.5, 1), (0, -270), (400, 60)))
    # Active in the data so the economy reads the balances before the first page is chosen.
    return obj("Vehicle Selection", components, [heading, details] + arrows + actions, rect(stretch=True))


def level_button(number, detail, at, portrait_at):
    path = LEVEL_PAGE + "/Pages/Page {}/Level {}".format((number - 1) // 10 + 1, number)
    return obj("Level {}".format(number), [
        rounded(SECOND, "ui/button"), {"type": "Button"}, {"type": "PressFeedback"},
        {"type": "Level", "levelSelection": "@" + LEVEL_PAGE + "#LevelSelection",
         "levelNoText": "@" + path + "/Number#Text", "levelTileText": None, "LockImage": "@" + path + "/Lock",
         "levelDetail": detail}], [
        # Locked: the face shaded under the number, a lock badge in the corner.
        panel("Lock", rect(stretch=True), [
            panel("Badge", rect((1, 1), (-22, -22), (34, 34)), [icon("Icon", "ui/icon_lock", rect(size=(22, 22)))],
                  color=[0.05, 0.05, 0.07, 0.8])], color=[0.05, 0.05, 0.07, 0.45]),
        label("Number", str(number), rect((0.5, 0.5), (0, 12), (90, 56)), HEADING, bold=True),
        label("Best", "", rect((0.5, 0), (0, 18), (140, 26)), SMALL, GOLD, extra=[{"type": "LevelBest", "level": number}])],
        rect((0.5, 0.5), at, (150, 120)),
        portrait=rect((0.5, 0.5), portrait_at, (150, 120)))


def level_pages(levels, per_page):
    pages = []
    for first in range(0, len(levels), per_page):
        buttons = []
        for i, entry in enumerate(levels[first:first + per_page]):
            # Five across and two down on a wide screen, two across and five down on a tall one.
            at = (-340 + 170 * (i % 5), 75 - 145 * (i // 5))
            portrait_at = (-85 + 170 * (i % 2), 290 - 145 * (i // 2))
            buttons.append(level_button(first + i + 1, entry["detail"], at, portrait_at))
        pages.append(obj("Page {}".format(first // per_page + 1), children=buttons, r=rect(stretch=True)))
    return pages


def level_page():
    data = load("menus/level_pages.json")
    per_page = data["levelsOnEachPage"]
    page = "@" + LEVEL_PAGE
    controller = {"type": "LevelsPageController", "levelSelection": page + "#LevelSelection",
                  "nextPageButton": page + "/Next Page", "priviousPageButton": page + "/Previous Page",
                  "levelsOnEachPage": per_page}
    selection = {"type": "LevelSelection", "selectionManager": MANAGER, "levelPageController": page + "/Pages",
                 "levelNoText": page + "/Info/Level#Text", "levelDetailText": page + "/Info/Detail#Text",
                 "LevelLockDiaogue": None}
    typing = {"type": "TextTypeEffect"}
    info = panel("Info", rect((0.5, 0), (0, 165), (860, 110)), [
        label("Level", "", rect((0, 1), (120, -30), (220, 44)), 32, ACTION, "MiddleLeft", [typing], bold=True),
        label("Detail", "", rect((0.5, 0), (0, 35), (820, 56)), BODY, DIM_INK, "MiddleLeft", [typing],
              portrait=rect((0.5, 0), (0, 42), (640, 70)))], portrait=rect((0.5, 0), (0, 190), (680, 130)))
    ls = "@" + LEVEL_PAGE + "#LevelSelection"
    tint = {"type": "SelectedLevelTint", "levelSelection": ls, "selectedColor": ACTION, "normalColor": SECOND}
    return obj("Level Selection", [selection, tint], [
        backdrop("Backdrop"),
        label("Heading", "CHOOSE A LEVEL", rect((0.5, 1), (0, -90), (600, 60)), HEADING, ACTION, bold=True,
              portrait=rect((0.5, 1), (0, -272), (600, 60))),
        obj("Pages", [controller], level_pages(data["levels"], per_page), rect((0.5, 0.5), (0, 40), (900, 320)),
            portrait=rect((0.5, 0.5), (0, -14), (340, 740))),
        button("Previous Page", "", rect((0.5, 0.5), (-520, 40), (80, 110)), [], glyph="ui/icon_left",
               portrait=rect((0.5, 0.5), (-270, 0), (80, 110))),
        button("Next Page", "", rect((0.5, 0.5), (520, 40), (80, 110)), [], glyph="ui/icon_right",
               portrait=rect((0.5, 0.5), (270, 0), (80, 110))),
        info,
        button("Back", "BACK", rect((0, 0), (120, 60), (180, 70)), [call(ls, "Back")], color=QUIET,
               glyph="ui/icon_left"),
        button("Mode", "MODE", rect((1, 0), (-370, 60), (180, 70)),
               [call("@Canvas/Mode Selection#ModeSelection", "ShowModeSelectionDialogue")]),
        button("Start", "START", rect((1, 0), (-140, 60), (220, 70)), [call(ls, "Next")], color=ACTION,
               glyph="ui/icon_next"),
    ], rect(stretch=True), active=False)


def toggle(path, name, caption, x, y, group):
    own = path + "/" + name
    return obj(name, [rounded(TRACK), {"type": "Toggle", "isOn": False, "group": "@" + group + "#ToggleGroup",
                                       "graphic": "@" + own + "/Check#Image"}, {"type": "PressFeedback"}], [
        obj("Check", [rounded(ACTION, "ui/button")], r=rect(stretch=True)),
        label("Label", caption, rect(stretch=True), BODY)], rect((0.5, 0.5), (x, y), (140, 56)))


def mode_dialog():
    path = "Canvas/Mode Selection/Dialog/Body"
    difficulty = path + "/Difficulty"
    weather = path + "/Weather"
    toggles = [
        obj("Difficulty", [{"type": "ToggleGroup"}], [
            label("Caption", "DIFFICULTY", rect((0.5, 0.5), (0, 45), (400, 40)), BODY, DIM_INK),
            toggle(difficulty, "Easy", "EASY", -160, 0, difficulty),
            toggle(difficulty, "Medium", "MEDIUM", 0, 0, difficulty),
            toggle(difficulty, "Hard", "HARD", 160, 0, difficulty)], rect((0.5, 0.5), (0, 70), (560, 100))),
        obj("Weather", [{"type": "ToggleGroup"}], [
            label("Caption", "WEATHER", rect((0.5, 0.5), (0, 45), (400, 40)), BODY, DIM_INK),
            toggle(weather, "Sunny", "SUNNY", -231, 0, weather),
            toggle(weather, "Night", "NIGHT", -77, 0, weather),
            toggle(weather, "Raining", "RAIN", 77, 0, weather),
            toggle(weather, "Snow", "SNOW", 231, 0, weather)], rect((0.5, 0.5), (0, -60), (640, 100))),
        button("Close", "DONE", rect((0.5, 0.5), (0, -160), (220, 64)),
               [call("@Canvas/Mode Selection#ModeSelection", "HideModeSelectionDialogue")], color=ACTION),
    ]
    body = panel("Body", rect(size=(680, 440)), [label("Title", "MODE", rect((0.5, 1), (0, -40), (400, 60)), HEADING,
                                                      bold=True)]
                 + toggles)
    dialog = obj("Dialog", [image(SHADE), escape("@Canvas/Mode Selection#ModeSelection", "HideModeSelectionDialogue")],
                 [body], rect(stretch=True), active=False)
    p = "@" + path
    return obj("Mode Selection", [{
        "type": "ModeSelection", "modeSelectionDialogue": "@Canvas/Mode Selection/Dialog",
        "easyToggle": p + "/Difficulty/Easy#Toggle", "mediumToggle": p + "/Difficulty/Medium#Toggle",
        "hardToggle": p + "/Difficulty/Hard#Toggle", "sunnyModeToggle": p + "/Weather/Sunny#Toggle",
        "nightModeToggle": p + "/Weather/Night#Toggle", "raingModeToggle": p + "/Weather/Raining#Toggle",
        "snowModeToggle": p + "/Weather/Snow#Toggle"}], [dialog], rect(stretch=True))


# ---- dialogues ----------------------------------------------------------------------------

def message(name, title, text, extra_buttons=None, close_caption="OK"):
    path = DIALOGS + "/" + name
    body = [label("Message", text, rect(pos=(0, 20), size=(560, 120)), BODY, DIM_INK)]
    body += extra_buttons or [close_button(path, close_caption)]
    return dialogue(name, path, title, body)


def confirm(name, title, text, op):
    path = DIALOGS + "/" + name
    yes = button("Confirm", "YES", rect(pos=(-130, -130), size=(220, 70)),
                 [call("@" + VEHICLE_PAGE + "#" + op[0], op[1]), call("@" + path + "#Dialogue", "HideDialogue")],
                 color=ACTION)
    no = close_button(path, "NO", pos=(130, -130), color=QUIET)
    return message(name, title, text, [yes, no])


def store_dialog():
    path = DIALOGS + "/Store"
    offers = []
    for i, gold in enumerate([5, 20, 50]):
        cash = gold * 100
        price = label("Price", "{} CASH".format(cash), rect((0.5, 0), (0, 22), (160, 30)), SMALL, BROWN_INK)
        offers.append(button("Offer {}".format(gold), "{} GOLD".format(gold),
                             rect(pos=(-190 + 190 * i, 10), size=(170, 120)),
                             [call("@" + path + "#StoreManager", "BuyGold", cash)], color=GOLD, size=BUTTON,
                             children=[price], ink=BROWN_INK))
    d = dialogue("Store", path, "GOLD STORE", offers + [close_button(path, "CLOSE")], size=(660, 400),
                 components=[{"type": "StoreDialogue"},
                             {"type": "StoreManager", "gameEconomy": "@" + VEHICLE_PAGE + "#GameEconomy",
                              "InsufficientCashDialogue": "@" + DIALOGS + "/Store Insufficient Cash"}])
    return d


def colors_dialog():
    """A strip of swatches along the bottom, so the car stays in view while it is repainted."""
    path = DIALOGS + "/Colors"
    swatches = []
    colours = [("Red", [0.85, 0.15, 0.12, 1]), ("Orange", [0.97, 0.56, 0.16, 1]), ("Yellow", [0.98, 0.85, 0.2, 1]),
               ("Green", [0.2, 0.65, 0.3, 1]), ("Blue", [0.18, 0.4, 0.85, 1]), ("White", [0.95, 0.95, 0.95, 1]),
               ("Black", [0.1, 0.1, 0.12, 1])]
    for i, (name, colour) in enumerate(colours):
        swatches.append(obj(name, [image(colour, sprite="ui/disc"), {"type": "Button", "onClick": [
            call("@" + VEHICLE_PAGE + "#ChangeVehicleColor", "ChangeColor", "@" + path + "/Body/" + name + "#Image")]},
            {"type": "PressFeedback"}], r=rect(pos=(-290 + 70 * i, -10), size=(60, 60))))
    done = button("Close", "DONE", rect(pos=(250, -10), size=(140, 64)),
                  [call("@" + VEHICLE_PAGE + "#ChangeVehicleColor", "HideChangeColorDialogue")], color=ACTION)
    body = panel("Body", rect((0.5, 0), (180, 160), (680, 130)), portrait=rect((0.5, 1), (0, -365), (680, 130)), children=
                 [label("Title", "PAINT", rect((0, 1), (80, -20), (120, 32)), BODY)] + swatches + [done])
    return obj("Colors", [image([0, 0, 0, 0]), escape("@" + VEHICLE_PAGE + "#ChangeVehicleColor",
                                                      "HideChangeColorDialogue")], [body], rect(stretch=True),
               active=False)


def player_name_dialog():
    path = DIALOGS + "/Player Name"
    field = obj("Field", [image([1, 1, 1, 0.92]), {"type": "InputField", "characterLimit": 16,
                                                    "textComponent": "@" + path + "/Body/Field/Text#Text"}],
                [label("Text", "", rect(stretch=True), 30, [0.1, 0.1, 0.12, 1])], rect(pos=(0, 20), size=(420, 64)))
    ok = button("Confirm", "OK", rect(pos=(0, -120), size=(220, 70)),
                [call("@" + DIALOGS + "#PlayerName", "EnterName"), call("@" + path + "#Dialogue", "HideDialogue")],
                color=ACTION)
    return dialogue("Player Name", path, "YOUR NAME", [field, ok])


def rate_dialog():
    rate = "@" + DIALOGS + "#RateUsDialogue"
    buttons = [
        button("Rate", "RATE NOW", rect(pos=(-130, -40), size=(220, 70)), [call(rate, "RateUS")], color=ACTION),
        button("Not Now", "NOT NOW", rect(pos=(130, -40), size=(220, 70)), [call(rate, "NotNow")], color=QUIET),
        button("Privacy", "PRIVACY", rect(pos=(-130, -130), size=(220, 56)), [call(rate, "ShowPrivacyPolicy")],
               color=QUIET, size=BODY),
        button("More Games", "MORE GAMES", rect(pos=(130, -130), size=(220, 56)), [call(rate, "ShowMoreGames")],
               color=QUIET, size=BODY),
    ]
    body = panel("Body", rect(size=(620, 380)), [
        label("Title", "ENJOYING CURBSIDE?", rect((0.5, 1), (0, -44), (580, 60)), HEADING, bold=True),
        label("Message", "A rating helps other drivers find the game.", rect(pos=(0, 60), size=(560, 60)), BODY,
              DIM_INK)] + buttons)
    return backdrop("Rate Us", components=[escape(rate, "NotNow")], children=[body], active=False)


def exit_dialog():
    exit_ = "@Canvas/Main Menu#ExitDialogue"
    body = panel("Body", rect(size=(560, 300)), [
        label("Title", "QUIT CURBSIDE?", rect((0.5, 1), (0, -50), (500, 60)), HEADING, bold=True),
        button("Yes", "QUIT", rect(pos=(-120, -60), size=(200, 70)), [call(exit_, "Exit")], color=BAD),
        button("No", "STAY", rect(pos=(120, -60), size=(200, 70)), [call(exit_, "No")], color=ACTION)])
    return backdrop("Exit", children=[body], active=False)


def help_dialog():
    path = DIALOGS + "/Help"
    text = ("Drive into the marked bay until nose and tail are both inside.\n"
            "Hold still while the bar fills. Hazards and the clock end the run.\n"
            "Arrows or WASD drive, R switches gear, Escape goes back.")
    return dialogue("Help", path, "HOW TO PARK", [
        label("Message", text, rect(pos=(0, 25), size=(620, 150)), BODY, DIM_INK), close_button(path, "GOT IT")],
        size=(680, 400))


def dialogs():
    children = [
        message("Insufficient Cash", "NOT ENOUGH CASH", "Finish levels or watch a video for free cash."),
        confirm("Unlock Confirmation", "BUY VEHICLE?", "Spend your cash on this vehicle?",
                ("VehicleUnlock", "UnlockVehicleConfirmed")),
        message("Insufficient Gold", "NOT ENOUGH GOLD", "Buy gold with cash in the gold store."),
        confirm("Upgrade Confirmation", "UPGRADE?", "Spend gold on one upgrade of this vehicle?",
                ("VehicleUpgrade", "UpgradeVehicleConfirmed")),
        message("Unlock First", "LOCKED", "Buy this vehicle before you upgrade it."),
        store_dialog(),
        message("Store Insufficient Cash", "NOT ENOUGH CASH", "You need more cash for this much gold."),
        colors_dialog(),
        player_name_dialog(),
        rate_dialog(),
        exit_dialog(),
        help_dialog(),
    ]
    if has_settings():
        children.append({"include": SETTINGS_INCLUDE})
    return obj("Dialogs", [
        {"type": "PlayerName", "playerNameText": "@Canvas/Main Menu/Player/Name#Text",
         "PlayerNameDialogue": "@" + DIALOGS + "/Player Name", "nameInputField": "@" + DIALOGS +
         "/Player Name/Body/Field#InputField"},
        {"type": "RateUsDialogue", "dialogue": "@" + DIALOGS + "/Rate Us"},
        {"type": "HelpDialogue", "dialogue": "@" + DIALOGS + "/Help"},
    ], children, rect(stretch=True))


def ads():
    return obj("Ads", [{"type": "Ads", "admob": "@Ads#Admob", "vela": "@Ads#VelaAds", "testMode": True},
                       {"type": "Admob"}, {"type": "VelaAds", "gameId": "testnet-second-game"}])


def selection_scene():
    canvas = obj("Canvas", [{"type": "Canvas", "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5,
                            "matchShorterSide": True}], [
        vehicle_page(), main_menu(), level_page(), top_bar(), mode_dialog(), dialogs()], rect(stretch=True))
    manager = obj("Menu Manager", [{"type": "SelectionManager", "mainMenu": "@Canvas/Main Menu",
                                    "vehicleSelection": "@" + VEHICLE_PAGE, "levelSelection": "@" + LEVEL_PAGE,
                                    "modeSelection": "@Canvas/Mode Selection/Dialog"}])
    sounds = obj("Sounds", children=[obj("Click", [{"type": "AudioSource", "clip": "click", "playOnAwake": False}])])
    return {"name": "Selection", "objects": showroom() + [ads(), canvas, manager, sounds]}


def main():
    check = "--check" in sys.argv[1:]
    stale = []
    for file, scene in (("scenes/splash.json", splash_scene()), ("scenes/selection.json", selection_scene())):
        path = os.path.join(ASSETS, file)
        text = json.dumps(scene, indent=1) + "\n"
        current = open(path).read() if os.path.exists(path) else None
        if current == text:
            continue
        if check:
            stale.append(file)
        else:
            with open(path, "w") as f:
                f.write(text)
            print("wrote assets/" + file)
    for file in stale:
        print("assets/{} is out of date: run tools/make_menu_scene.py".format(file))
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main())
