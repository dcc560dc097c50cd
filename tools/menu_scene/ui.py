"""Small builders for scene-file objects: UI rectangles, labels, buttons, panels, dialogues.

Every builder returns a plain dict in the scene-file format, so the scene generators read
like the layout they describe.
"""

# The interface palette (docs/art_direction.md): dark navy panels, four button colours, white
# labels; gold for money.
INK = [1, 1, 1, 1]
DIM_INK = [0.85, 0.87, 0.9, 1]
DARK_INK = [0.12, 0.12, 0.14, 1]
PANEL = [0.122, 0.165, 0.227, 0.9]   # #1F2A3A, drawn by the panel sprite with its rim
SHADE = [0, 0, 0, 0.55]
ACTION = [1, 0.541, 0.122, 1]        # #FF8A1F primary: play, buy, confirm
GOOD = [0.169, 0.714, 0.639, 1]      # #2BB6A3 positive
BAD = [0.878, 0.282, 0.243, 1]       # #E0483E danger
QUIET = [0.337, 0.396, 0.49, 1]      # #56657D neutral
SECOND = QUIET                       # navigation
TRACK = [1, 1, 1, 0.15]
GOLD = [1, 0.784, 0.239, 1]          # #FFC83D cash and gold

# Type sizes at 720 px screen height.
HEADING = 40
BUTTON = 28
BODY = 22
SMALL = 18

CORNER = 12     # rounded corners, reference units


def rounded(color, sprite="ui/rounded", corner=CORNER, **fields):
    """A nine-sliced rounded rectangle: its corners stay `corner` units round at any size."""
    return {"type": "Image", "color": list(color), "sprite": sprite, "sliceBorder": 0.25, "sliceSize": corner,
            **fields}


def press():
    """Pressed controls shrink and darken a moment."""
    return {"type": "PressFeedback"}


def icon(name, sprite, r, color=INK):
    return obj(name, [{"type": "Image", "color": list(color), "sprite": sprite, "raycastTarget": False}], r=r)


def rect(anchor=(0.5, 0.5), pos=(0, 0), size=(100, 40), pivot=None, stretch=False):
    """A rectangle anchored at one point of its parent, or stretched over all of it."""
    if stretch:
        r = {"anchorMin": [0, 0], "anchorMax": [1, 1], "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}
    else:
        r = {"anchorMin": list(anchor), "anchorMax": list(anchor), "anchoredPosition": list(pos),
             "sizeDelta": list(size)}
    if pivot is not None:
        r["pivot"] = list(pivot)
    return r


def obj(name, components=None, children=None, r=None, active=True, transform=None, portrait=None):
    """A scene object; `portrait` is where its rectangle goes on a screen taller than wide."""
    o = {"name": name}
    if portrait is not None:
        components = [dict(portrait, type="PortraitRect")] + (components or [])
    if not active:
        o["active"] = False
    if r is not None:
        o["rect"] = r
    if transform is not None:
        o["transform"] = transform
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def image(color, **fields):
    return {"type": "Image", "color": list(color), **fields}


def text_component(value, size=28, color=INK, align="MiddleCenter", bold=False):
    """A label's text; headings and numbers are bold."""
    t = {"type": "Text", "text": value, "fontSize": size, "color": list(color), "alignment": align}
    if bold:
        t["fontStyle"] = "Bold"
    return t


def label(name, value, r, size=28, color=INK, align="MiddleCenter", extra=None, children=None, portrait=None,
          bold=False):
    return obj(name, [text_component(value, size, color, align, bold)] + (extra or []), children, r, portrait=portrait)


def call(target, op, arg=None):
    entry = {"target": target, "op": op}
    if arg is not None:
        entry["arg"] = arg
    return entry


def button(name, caption, r, calls, color=SECOND, size=BUTTON, extra=None, children=None, active=True, glyph=None,
           ink=INK, portrait=None):
    """A coloured rounded button; `calls` run in order on click. A glyph (an icon sprite)
    sits left of the caption, or alone in the middle without one."""
    kids = []
    side = min(r["sizeDelta"][1] - 20, 44)   # the glyph's square, inside the button's height
    if glyph and caption:
        kids.append(icon("Icon", glyph, rect((0, 0.5), (14 + side / 2, 0), (side, side)), ink))
    elif glyph:
        kids.append(icon("Icon", glyph, rect(size=(side, side)), ink))
    if caption:
        inset = side + 8 if glyph else 0
        kids.append(label("Label", caption, {"anchorMin": [0, 0], "anchorMax": [1, 1], "anchoredPosition": [inset / 2, 0],
                                             "sizeDelta": [-inset, 0]}, size=size, color=ink))
    return obj(name, [rounded(color, "ui/button"), {"type": "Button", "onClick": calls}, press()] + (extra or []),
               kids + (children or []), r, active, portrait=portrait)


def panel(name, r, children, color=PANEL, components=None, active=True, portrait=None):
    """A rounded panel: the navy one with its rim by default, else a rounded patch of `color`."""
    look = rounded([1, 1, 1, 1], "ui/panel") if color == PANEL else rounded(color)
    return obj(name, [look] + (components or []), children, r, active, portrait=portrait)


def backdrop(name, color=SHADE, components=None, children=None, active=True):
    """A plain full-screen shade behind a page or dialogue."""
    return obj(name, [image(color)] + (components or []), children, rect(stretch=True), active)


def escape(target, op):
    """Escape (the back button) runs this while its object is the topmost one with such an action."""
    return {"type": "EscapeAction", "onEscape": [call(target, op)]}


def dialogue(name, path, title, body_children, size=(620, 380), components=None):
    """A closed dialogue: a shade over the screen and a body that slides up on first open;
    Escape closes it.

    The body rests below the screen and the show transition brings it to its place; there is
    no hide transition, so a dialogue opened again shows its body where it already stands.
    """
    body = panel("Body", rect(pos=(0, -700), size=size),
                 [label("Title", title, rect((0.5, 1), (0, -44), (size[0] - 40, 60)), size=HEADING, bold=True)] + body_children)
    show = obj("Show Transition", [{"type": "ShowDialogueTransition", "dialogueBody": "@" + path + "/Body"}])
    return obj(name, [image(SHADE), {"type": "Dialogue", "ShowTransition": "@" + path + "/Show Transition"},
                      escape("@" + path + "#Dialogue", "HideDialogue")] + (components or []), [body, show],
               rect(stretch=True), active=False)


def close_button(path, caption="OK", pos=(0, -130), color=ACTION):
    return button("Close", caption, rect(pos=pos, size=(220, 70)), [call("@" + path + "#Dialogue", "HideDialogue")],
                  color=color)
