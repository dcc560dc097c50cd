"""The grass of a level: the 400 m square of lawn round the course, less what lies under the
level's own ground cover (roads, lots, streets, pavements, kerbs), which the
rasterizer would shade only to throw it away under them.

Grass is left out only where no camera can see it: under a single object that is opaque
and stands still for the whole level, so that any line of sight to that grass meets the
object's top or sides first. Such an object is a plain box or block of the level itself
(no behaviour, no tag, no trigger, named by no reference, turned only about the vertical
and square to the axes) that reaches down through the grass's top, or stands a hair above
it, lower than the weather's ground covers. Under the latter a line of sight can pass
below the block and meet the grass under it: where the lawn runs up to such a block, a
skirt of grass stands from just under the lawn up to the block, and the same line of sight
meets that. Anything see-through, moving or switched, and anything higher up (a building
standing on the lawn shows the grass, or the snow, under its foot), keeps the grass under
it.

The rest is the grid the footprints' edges make, its open cells merged into rectangles
whose outlines pass through every neighbour's corner on them, so neighbours share whole
edges and the rasterizer leaves no crack where three of them meet. Texture coordinates
follow the world as the single box's top face laid them, so the grass pattern stays where
it was.
"""
import math

GRASS_TOP = -0.02      # the lawn's surface, a little under the roads' tops
HALF = 200.0           # the lawn is 400 m square, centred on the origin
WEATHER_GROUND = -0.008   # rain's wet ground and snow's cover lie over the lawn here: a skirt
                          # standing higher would show green through them
SKIRT_FOOT = 0.005     # how far a skirt reaches under the grass, so no crack shows at its foot
SNAP = 1e-4            # holes' edges lie on this grid
MIN_HOLE = 0.25        # narrower holes would cost more triangles than they save fragments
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
    """The rectangle the object certainly hides the grass in, with the object's bottom and
    top, as (x0, x1, z0, z1, bottom, top); or None."""
    t = o.get("transform", {})
    x, y, z = t.get("position", [0, 0, 0])
    sx, sy, sz = t.get("scale", [1, 1, 1])
    rotation = t.get("rotation", [0, 0, 0])
    if not isinstance(rotation, list) or rotation[0] or rotation[2] or rotation[1] % 90:
        return None
    bottom, top = y - sy / 2, y + sy / 2
    if bottom >= WEATHER_GROUND or top < GRASS_TOP:
        return None
    if rotation[1] % 180:
        sx, sz = sz, sx
    return inward(x - sx / 2, 1), inward(x + sx / 2, -1), inward(z - sz / 2, 1), inward(z + sz / 2, -1), bottom, top


def inward(v, direction):
    """v on the SNAP grid, rounded toward the inside of its footprint, so a hole never
    reaches past its object."""
    steps = round(v / SNAP, 6)
    return (math.ceil(steps) if direction > 0 else math.floor(steps)) * SNAP


def covers(level_doc, more_refs=()):
    """The footprints of a level document's children that hide the grass."""
    root = level_doc["objects"][0]
    referenced = referenced_children(root["name"], references(level_doc) + list(more_refs))
    rects = [footprint(o) for o in root.get("children", []) if still_and_opaque(o, referenced)]
    return [f for f in rects if f and f[1] - f[0] >= MIN_HOLE and f[3] - f[2] >= MIN_HOLE]


def grid(holes):
    """The x and z lines of the lawn's edges and of every hole's."""
    xs = sorted({-HALF, HALF} | {min(HALF, max(-HALF, v)) for h in holes for v in h[0:2]})
    zs = sorted({-HALF, HALF} | {min(HALF, max(-HALF, v)) for h in holes for v in h[2:4]})
    return xs, zs


def inside(h, p):
    return h[0] < p[0] < h[1] and h[2] < p[1] < h[3]


def open_rectangles(holes):
    """The lawn less the holes, as rectangles (x0, x1, z0, z1): the grid of every hole's
    edges, its cells under no hole merged greedily, along x first, then along z."""
    xs, zs = grid(holes)
    open_cell = [[not any(inside(h, ((xs[i] + xs[i + 1]) / 2, (zs[j] + zs[j + 1]) / 2)) for h in holes)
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


def sides(h):
    """A hole's sides in the order its outline runs (see outline), each as its ends and the
    way out of the hole."""
    x0, x1, z0, z1 = h[:4]
    return (((x0, z0), (x1, z0), (0, -1)), ((x1, z0), (x1, z1), (1, 0)),
            ((x1, z1), (x0, z1), (0, 1)), ((x0, z1), (x0, z0), (-1, 0)))


def closed_beside(h, p, holes):
    """Whether the point just outside hole h needs no skirt: beyond the lawn, or under
    another block that stands skirted itself or reaches up to h's block."""
    return max(abs(p[0]), abs(p[1])) >= HALF or any(
        g is not h and inside(g, p) and (g[4] > GRASS_TOP or g[5] >= h[4]) for g in holes)


def skirts(holes):
    """The stretches (a, b, height) of the holes' sides where grass must stand up to the
    block: under blocks that stand above the lawn, wherever the lawn runs up to them."""
    xs, zs = grid(holes)
    out = []
    for h in holes:
        if h[4] <= GRASS_TOP:
            continue
        for a, b, way in sides(h):
            axis = 0 if way[0] == 0 else 1
            cuts = sorted({a[axis], b[axis]} | {v for v in (xs, zs)[axis] if min(a[axis], b[axis]) < v < max(a[axis], b[axis])},
                          reverse=b[axis] < a[axis])
            run = None   # the stretch being walked, open beside it; extended while it stays so
            for s0, s1 in zip(cuts, cuts[1:]):
                mid = on_side(a, axis, (s0 + s1) / 2)
                if closed_beside(h, (mid[0] + way[0] * 1e-5, mid[1] + way[1] * 1e-5), holes):
                    run = None
                elif run:
                    run[1] = on_side(a, axis, s1)
                else:
                    run = [on_side(a, axis, s0), on_side(a, axis, s1), h[4]]
                    out.append(run)
    return [tuple(run) for run in out]


def on_side(a, axis, v):
    """The point at v along a side that runs through a along the axis."""
    return (v, a[1]) if axis == 0 else (a[0], v)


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


def lawn_faces(rects):
    """The lawn's triangles, as (x, y, z) corners."""
    corners = sorted({(x, z) for x0, x1, z0, z1 in rects for x in (x0, x1) for z in (z0, z1)})
    return [tuple((x, GRASS_TOP, z) for x, z in t) for rect in rects for t in triangles(rect, outline(rect, corners))]


def skirt_faces(walls):
    """Each skirt as two triangles, facing out of its hole (its side runs the way the
    hole's outline does)."""
    faces = []
    for a, b, height in walls:
        foot = GRASS_TOP - SKIRT_FOOT
        p, q, r, s = (a[0], foot, a[1]), (b[0], foot, b[1]), (b[0], height, b[1]), (a[0], height, a[1])
        faces += [(p, q, r), (p, r, s)]
    return faces


def obj_text(faces):
    """Triangles as one OBJ mesh, every corner shaded as the lawn's top. OBJ's X is the
    engine's mirrored, so X is written negated; u runs with the world's Z and v with its
    X, as the box's top face laid them."""
    index, lines, out = {}, ["# the level's grass, written by tools/make_levels.py", "vn 0 1 0"], []
    for face in faces:
        for x, y, z in face:
            if (x, y, z) not in index:
                index[(x, y, z)] = len(index) + 1
                lines.append("v %.4f %.4f %.4f" % (-x + 0.0, y, z + 0.0))
                lines.append("vt %.7f %.7f" % (z / (2 * HALF) + 0.5, x / (2 * HALF) + 0.5))
        out.append("f " + " ".join("%d/%d/1" % (index[p], index[p]) for p in face))
    return "\n".join(lines + out) + "\n"


def level_grass(level_doc, more_refs=()):
    """The OBJ text of a level document's grass."""
    holes = covers(level_doc, more_refs)
    return obj_text(lawn_faces(open_rectangles(holes)) + skirt_faces(skirts(holes)))

