"""The grass of a level: the 400 m square of lawn round the course, less what lies under the
level's own ground cover (roads, lots, streets), which the rasterizer would shade only to
throw it away under them.

Grass is left out only where no camera can see it: under a single object that is opaque,
stands still for the whole level and spans the grass's top from below to above, so any
line of sight to that grass meets the object's top or sides first. Such an object is a
plain box or building block of the level itself (no behaviour, no tag, no trigger, named
by no reference, turned only about the vertical and square to the axes). Anything
see-through, moving, switched or floating even a centimetre above the grass keeps the grass
under it.

The rest is the grid the footprints' edges make, its open cells merged into rectangles
whose outlines pass through every neighbour's corner on them, so neighbours share whole
edges and the rasterizer leaves no crack where three of them meet. Texture coordinates
follow the world as the single box's top face laid them, so the grass pattern stays where
it was.
"""
import math

GRASS_TOP = -0.02      # the lawn's surface, a little under the roads' tops
HALF = 200.0           # the lawn is 400 m square, centred on the origin
COVER_MESHES = ("box", "models/props/building_body.obj")   # unit blocks, centred
COVER_PARTS = ("MeshRenderer", "BoxCollider")


def references(doc):
    """Every "@path" string in a JSON document."""
    if isinstance(doc, dict):
        return [ref for value in doc.values() for ref in references(value)]
    if isinstance(doc, list):
        return [ref for value in doc for ref in references(value)]
    return [doc] if isinstance(doc, str) and doc.startswith("@") else []


def referenced_children(level_name, refs):
    """The names of the level's direct children that a reference reaches (or reaches into)."""
    names = set()
    for ref in refs:
        parts = ref[1:].split("#")[0].split("/")
        if len(parts) > 1 and parts[0] == level_name:
            names.add(parts[1])
    return names


def still_and_opaque(o, referenced):
    """Whether nothing moves, switches or shows through this object all level long."""
    parts = o.get("components", [])
    renderers = [c for c in parts if c.get("type") == "MeshRenderer"]
    if "prefab" in o or o.get("children") or o.get("active", True) is not True or o.get("tag", "Untagged") != "Untagged":
        return False
    if o.get("name") in referenced or len(renderers) != 1 or any(c.get("type") not in COVER_PARTS for c in parts):
        return False
    if any(c.get("isTrigger") for c in parts if c.get("type") == "BoxCollider"):
        return False
    material = renderers[0].get("material", {})
    return (renderers[0].get("mesh", "box") in COVER_MESHES and isinstance(material, dict)
            and material.get("color", [1, 1, 1, 1])[3] >= 0.999)


def footprint(o):
    """The rectangle (x0, x1, z0, z1) the object certainly hides the grass in, or None."""
    t = o.get("transform", {})
    x, y, z = t.get("position", [0, 0, 0])
    sx, sy, sz = t.get("scale", [1, 1, 1])
    rotation = t.get("rotation", [0, 0, 0])
    if not isinstance(rotation, list) or rotation[0] or rotation[2] or rotation[1] % 90:
        return None
    if not y - sy / 2 <= GRASS_TOP <= y + sy / 2:
        return None
    if rotation[1] % 180:
        sx, sz = sz, sx
    return inward(x - sx / 2, 1), inward(x + sx / 2, -1), inward(z - sz / 2, 1), inward(z + sz / 2, -1)


def inward(v, direction):
    """v on a 0.1 mm grid, rounded toward the inside of its footprint, so a hole never
    reaches past its object."""
    steps = round(v * 1e4, 6)
    return (math.ceil(steps) if direction > 0 else math.floor(steps)) / 1e4


def covers(level_doc, more_refs=()):
    """The footprints of a level document's children that hide the grass."""
    root = level_doc["objects"][0]
    referenced = referenced_children(root["name"], references(level_doc) + list(more_refs))
    rects = [footprint(o) for o in root.get("children", []) if still_and_opaque(o, referenced)]
    return [f for f in rects if f and f[0] < f[1] and f[2] < f[3]]


def open_rectangles(holes):
    """The lawn less the holes, as rectangles (x0, x1, z0, z1): the grid of every hole's
    edges, its cells under no hole merged greedily, along x first, then along z."""
    xs = sorted({-HALF, HALF} | {min(HALF, max(-HALF, v)) for h in holes for v in h[:2]})
    zs = sorted({-HALF, HALF} | {min(HALF, max(-HALF, v)) for h in holes for v in h[2:]})
    open_cell = [[not any(h[0] < (xs[i] + xs[i + 1]) / 2 < h[1] and h[2] < (zs[j] + zs[j + 1]) / 2 < h[3] for h in holes)
                  for i in range(len(xs) - 1)] for j in range(len(zs) - 1)]
    rects = []
    for j, row in enumerate(open_cell):
        for i in range(len(row)):
            if not row[i]:
                continue
            i1 = i
            while i1 + 1 < len(row) and row[i1 + 1]:
                i1 += 1
            j1 = j
            while j1 + 1 < len(open_cell) and all(open_cell[j1 + 1][i:i1 + 1]):
                j1 += 1
            for jj in range(j, j1 + 1):
                open_cell[jj][i:i1 + 1] = [False] * (i1 + 1 - i)
            rects.append((xs[i], xs[i1 + 1], zs[j], zs[j1 + 1]))
    return rects


def outline(rect, corners):
    """A rectangle's boundary, counter-clockwise from (x0, z0) as the engine sees it from
    above, through every other rectangle's corner that lies on it: neighbours then share
    whole edges, which the rasterizer fills without a crack."""
    x0, x1, z0, z1 = rect
    edges = (((x0, z0), (x1, z0)), ((x1, z0), (x1, z1)), ((x1, z1), (x0, z1)), ((x0, z1), (x0, z0)))
    points = []
    for a, b in edges:
        axis = 0 if a[1] == b[1] else 1
        inner = [c for c in corners if c[1 - axis] == a[1 - axis] and min(a[axis], b[axis]) < c[axis] < max(a[axis], b[axis])]
        points += [a] + sorted(inner, key=lambda c: abs(c[axis] - a[axis]))
    return points


def triangles(rect, points):
    """A fan over a rectangle's outline: from a corner whose two edges carry no other point
    (the first such, so a plain rectangle splits as the box's top face did), else from its
    middle."""
    x0, x1, z0, z1 = rect
    n = len(points)
    corners = [i for i, p in enumerate(points) if p[0] in (x0, x1) and p[1] in (z0, z1)]
    for k in corners:
        if (k - 1) % n in corners and (k + 1) % n in corners:
            return [(points[k], points[(k + i) % n], points[(k + i + 1) % n]) for i in range(1, n - 1)]
    middle = ((x0 + x1) / 2, (z0 + z1) / 2)
    return [(middle, points[i], points[(i + 1) % n]) for i in range(n)]


def obj_text(rects):
    """The rectangles as one OBJ mesh facing up at the grass's top. OBJ's X is the engine's
    mirrored, so X is written negated; u runs with the world's Z and v with its X, as the
    box's top face laid them."""
    corners = sorted({(x, z) for x0, x1, z0, z1 in rects for x in (x0, x1) for z in (z0, z1)})
    index, lines, faces = {}, ["# the level's grass, written by tools/make_levels.py", "vn 0 1 0"], []
    for rect in rects:
        for triangle in triangles(rect, outline(rect, corners)):
            for x, z in triangle:
                if (x, z) not in index:
                    index[(x, z)] = len(index) + 1
                    lines.append("v %.4f %.4f %.4f" % (-x + 0.0, GRASS_TOP, z + 0.0))
                    lines.append("vt %.7f %.7f" % (z / (2 * HALF) + 0.5, x / (2 * HALF) + 0.5))
            faces.append("f " + " ".join("%d/%d/1" % (index[p], index[p]) for p in triangle))
    return "\n".join(lines + faces) + "\n"


def level_grass(level_doc, more_refs=()):
    """The OBJ text of a level document's grass."""
    return obj_text(open_rectangles(covers(level_doc, more_refs)))

