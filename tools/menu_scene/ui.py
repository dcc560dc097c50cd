"""Small builders for scene-file objects: UI rectangles, labels, buttons, panels, dialogues.

Every builder returns a plain dict in the scene-file format, so the scene generators read
like the layout they describe.
"""

# The menu palette: warm, readable, with the action colour standing out.
INK = [1, 1, 1, 1]
DIM_INK = [0.85, 0.87, 0.9, 1]
DARK_INK = [0.12, 0.12, 0.14, 1]
PANEL = [0.09, 0.11, 0.15, 0.92]
SHADE = [0, 0, 0, 0.55]
ACTION = [0.97, 0.56, 0.16, 1]     # play, buy, confirm
SECOND = [0.22, 0.47, 0.82, 1]     # navigation
GOOD = [0.27, 0.7, 0.36, 1]
BAD = [0.82, 0.27, 0.22, 1]
QUIET = [0.36, 0.39, 0.45, 1]
GOLD = [1, 0.8, 0.2, 1]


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


def obj(name, components=None, children=None, r=None, active=True, transform=None):
    o = {"name": name}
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


def text_component(value, size=28, color=INK, align="MiddleCenter"):
    return {"type": "Text", "text": value, "fontSize": size, "color": list(color), "alignment": align}


def label(name, value, r, size=28, color=INK, align="MiddleCenter", extra=None, children=None):
    return obj(name, [text_component(value, size, color, align)] + (extra or []), children, r)


def call(target, op, arg=None):
    entry = {"target": target, "op": op}
    if arg is not None:
        entry["arg"] = arg
    return entry


def button(name, caption, r, calls, color=SECOND, size=28, extra=None, children=None, active=True):
    """A coloured button with a centred caption; `calls` run in order on click."""
    caption_obj = label("Label", caption, rect(stretch=True), size=size)
    return obj(name, [image(color), {"type": "Button", "onClick": calls}] + (extra or []),
               [caption_obj] + (children or []), r, active)


def panel(name, r, children, color=PANEL, components=None, active=True):
    return obj(name, [image(color)] + (components or []), children, r, active)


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
                 [label("Title", title, rect((0.5, 1), (0, -44), (size[0] - 40, 60)), size=36)] + body_children)
    show = obj("Show Transition", [{"type": "ShowDialogueTransition", "dialogueBody": "@" + path + "/Body"}])
    return obj(name, [image(SHADE), {"type": "Dialogue", "ShowTransition": "@" + path + "/Show Transition"},
                      escape("@" + path + "#Dialogue", "HideDialogue")] + (components or []), [body, show],
               rect(stretch=True), active=False)


def close_button(path, caption="OK", pos=(0, -130), color=ACTION):
    return button("Close", caption, rect(pos=pos, size=(220, 70)), [call("@" + path + "#Dialogue", "HideDialogue")],
                  color=color)
