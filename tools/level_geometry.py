"""Plan geometry the level tools share: headings, points in a heading's frame, rotated
rectangles on the ground and distances to a path. Headings are degrees about Y, 0 along
+Z and 90 along +X, as the engine turns objects."""
import math


def heading_vec(h):
    return (math.sin(math.radians(h)), math.cos(math.radians(h)))


def local(pos, h, dx, dz):
    """The point dx to the right and dz ahead of pos, facing heading h."""
    f = heading_vec(h)
    right = (f[1], -f[0])
    return (pos[0] + right[0] * dx + f[0] * dz, pos[1] + right[1] * dx + f[1] * dz)


class Rect:
    """A rectangle on the ground: its centre, the heading of its length, its width across
    and length along that heading, and the height of its top."""

    def __init__(self, center, heading, width, length, top=0.0, kind=""):
        self.center, self.heading, self.width, self.length, self.top = center, heading, width, length, top
        self.kind = kind

    def turned(self):
        """The same rectangle seen along its width: its other pair of sides."""
        return Rect(self.center, self.heading + 90, self.length, self.width, self.top, self.kind)

    def point(self, dx, dz):
        return local(self.center, self.heading, dx, dz)

    def contains(self, p, margin=0.0):
        f = heading_vec(self.heading)
        x, z = p[0] - self.center[0], p[1] - self.center[1]
        along, across = x * f[0] + z * f[1], x * f[1] - z * f[0]
        return abs(across) <= self.width / 2 + margin and abs(along) <= self.length / 2 + margin


def segment_distance(p, a, b):
    dx, dz = b[0] - a[0], b[1] - a[1]
    span = dx * dx + dz * dz
    t = 0.0 if span == 0 else max(0.0, min(1.0, ((p[0] - a[0]) * dx + (p[1] - a[1]) * dz) / span))
    return math.hypot(p[0] - a[0] - dx * t, p[1] - a[1] - dz * t)


def near_path(p, path, distance):
    """Whether p lies within distance of the polyline through path's points."""
    if len(path) == 1:
        return math.hypot(p[0] - path[0][0], p[1] - path[0][1]) < distance
    return any(segment_distance(p, a, b) < distance for a, b in zip(path, path[1:]))
