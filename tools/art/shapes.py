"""Outlined, softly shaded SVG shapes that know their own bounds. Colours are "rrggbb"; y points down."""

import math
import re

INK = "2a1c33"
WHITE = "ffffff"
GOLD = "ffc93c"
STEEL = "cfdbe8"
WOOD = "9a6238"

# The radius, and the opacity along it, both in per cent of the shape.
RADIAL_FADES = {
    "glow": (50, ((0, 1), (35, 0.6), (70, 0.16), (100, 0))),
    "rim": (70, ((0, 0), (42, 0), (60, 0.16), (80, 0.55), (100, 1))),
}


def blend(colour, other, share):
    pairs = zip(bytes.fromhex(colour), bytes.fromhex(other))
    return bytes(round(a + (b - a) * share) for a, b in pairs).hex()


def light(colour, share=0.35):
    return blend(colour, "fffbe8", share)


def dark(colour, share=0.3):
    return blend(colour, "251a45", share)


class Art:
    """A piece of a drawing. a + b draws b over a."""

    def __init__(self, markup="", points=()):
        self.markup = markup
        self.points = list(points)

    def __add__(self, other):
        return Art(self.markup + other.markup, self.points + other.points)

    def __bool__(self):
        return bool(self.markup)

    def at(self, x=0, y=0, scale=1, turn=0, stretch=1):
        """Stretched sideways, scaled, turned clockwise by degrees, then moved."""
        cos, sin = math.cos(math.radians(turn)) * scale, math.sin(math.radians(turn)) * scale
        a, b, c, d = cos * stretch, sin * stretch, -sin, cos
        markup = f'<g transform="matrix({a:.4f} {b:.4f} {c:.4f} {d:.4f} {x:.1f} {y:.1f})">{self.markup}</g>'
        return Art(markup, [(a * px + c * py + x, b * px + d * py + y) for px, py in self.points])

    def mirrored(self, axis=0):
        """The piece together with its mirror image."""
        return self + self.at(2 * axis, stretch=-1)

    def bounds(self, margin=6):
        xs, ys = zip(*self.points)
        left, top = math.floor(min(xs)) - margin, math.floor(min(ys)) - margin
        return left, top, math.ceil(max(xs)) + margin - left, math.ceil(max(ys)) + margin - top

    def square(self):
        left, top, width, height = self.bounds()
        side = max(width, height)
        return left - (side - width) // 2, top - (side - height) // 2, side, side

    def document(self, box, largest=None):
        """`largest` bounds the size it is rasterised at, for soft drawings that look the same scaled up."""
        gradients = "".join(gradient(name) for name in sorted(set(re.findall(r"url\(#(\w+)\)", self.markup))))
        limit = f' data-largest="{largest}"' if largest else ""
        return (
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{box[2]}" height="{box[3]}"{limit} '
            f'viewBox="0 0 {box[2]} {box[3]}"><defs>{gradients}</defs>'
            f'<g transform="translate({-box[0]} {-box[1]})" stroke-linejoin="round" stroke-linecap="round">'
            f"{self.markup}</g></svg>\n"
        )


def gradient(name):
    kind, colour = name.split("_")
    if kind in RADIAL_FADES:
        radius, fades = RADIAL_FADES[kind]
        stops = "".join(f'<stop offset="{at}%" stop-color="#{colour}" stop-opacity="{alpha}"/>' for at, alpha in fades)
        return f'<radialGradient id="{name}" cx="50%" cy="50%" r="{radius}%">{stops}</radialGradient>'
    shades = ((0, light(colour, 0.25)), (40, colour), (68, colour), (100, dark(colour, 0.24)))
    stops = "".join(f'<stop offset="{at}%" stop-color="#{shade}"/>' for at, shade in shades)
    return f'<linearGradient id="{name}" x1="0%" y1="0%" x2="0%" y2="100%">{stops}</linearGradient>'


def group(pieces):
    return sum(pieces, Art())


def paint(colour, edge, alpha):
    """Outlined shapes are shaded; those without an edge are flat."""
    if not edge:
        return f'fill="#{colour}" opacity="{alpha}"'
    return f'fill="url(#shade_{colour})" stroke="#{blend(colour, INK, 0.85)}" stroke-width="{edge}" opacity="{alpha}"'


def path_points(path):
    """Points that bound a path of absolute M, L and Q commands."""
    points = []
    for command, arguments in re.findall(r"([MLQ])([^MLQ]*)", path):
        numbers = [float(number) for number in re.findall(r"-?[\d.]+", arguments)]
        pairs = list(zip(numbers[::2], numbers[1::2]))
        if command != "Q":
            points += pairs
            continue
        for control, end in zip(pairs[::2], pairs[1::2]):
            start = points[-1]
            for t in (0.2, 0.4, 0.6, 0.8, 1):
                points.append(tuple((1 - t) ** 2 * s + 2 * t * (1 - t) * c + t * t * e for s, c, e in zip(start, control, end)))
    return points


def shape(path, colour, edge=3.5, alpha=1):
    return Art(f'<path d="{path}Z" {paint(colour, edge, alpha)}/>', path_points(path))


def flat(path, colour, alpha=1):
    return shape(path, colour, 0, alpha)


def line(path, colour=INK, width=3, alpha=1):
    reach = width / 2
    points = [(x + side, y + side) for x, y in path_points(path) for side in (-reach, reach)]
    return Art(f'<path d="{path}" fill="none" stroke="#{colour}" stroke-width="{width}" opacity="{alpha}"/>', points)


def limb(path, colour, width):
    """A thick outlined stroke."""
    return line(path, blend(colour, INK, 0.85), width + 7) + line(path, colour, width)


def oval(x, y, rx, ry, colour, edge=3.5, alpha=1):
    corners = [(x + dx * rx, y + dy * ry) for dx in (-1, 1) for dy in (-1, 1)]
    return Art(f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{rx:.1f}" ry="{ry:.1f}" {paint(colour, edge, alpha)}/>', corners)


def ball(x, y, radius, colour, edge=3.5):
    return oval(x, y, radius, radius, colour, edge)


def spot(x, y, rx, ry, colour, alpha=1):
    return oval(x, y, rx, ry, colour, 0, alpha)


def glow(x, y, radius, colour, alpha=1):
    markup = f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{radius:.1f}" fill="url(#glow_{colour})" opacity="{alpha}"/>'
    rim = [math.tau * step / 12 for step in range(12)]
    return Art(markup, [(x + 0.9 * radius * math.cos(angle), y + 0.9 * radius * math.sin(angle)) for angle in rim])


def box(x, y, width, height, colour, corner=4, edge=3.5, alpha=1):
    markup = f'<rect x="{x:.1f}" y="{y:.1f}" width="{width:.1f}" height="{height:.1f}" rx="{corner}" {paint(colour, edge, alpha)}/>'
    return Art(markup, [(x + dx, y + dy) for dx in (0, width) for dy in (0, height)])


def star(x, y, outer, inner, points, colour, edge=3):
    corners = []
    for index in range(points * 2):
        radius, angle = (inner if index % 2 else outer), math.pi * index / points
        corners.append(f"{x + radius * math.sin(angle):.1f} {y - radius * math.cos(angle):.1f}")
    return shape("M" + " L".join(corners), colour, edge)


def around(piece, count, start=0):
    """Copies of a piece turned evenly about the origin."""
    return group(piece.at(turn=start + 360 * index / count) for index in range(count))


def cloud(balls, colour, edge=3.5):
    """Overlapping (x, y, radius) balls with one outline."""
    outline = group(ball(x, y, radius + edge, blend(colour, INK, 0.8), 0) for x, y, radius in balls)
    shade = group(ball(x, y, radius, dark(colour, 0.2), 0) for x, y, radius in balls)
    return outline + shade + group(ball(x - radius * 0.06, y - radius * 0.14, radius * 0.84, colour, 0) for x, y, radius in balls)


def crystal(colour, edge=3.5):
    """A shard a hundred units tall that stands on the origin."""
    return (
        shape("M-11 0 L-19 -68 L0 -100 L19 -68 L11 0", colour, edge)
        + flat("M-8 -3 L-16 -67 L0 -95 L-2 -64 L-1 -3", WHITE, 0.45)
        + flat("M9 -3 L17 -66 L7 -62 L5 -3", dark(colour), 0.6)
    )


def crown(colour=GOLD):
    points = group(ball(x, y, 4, colour, 2.5) for x, y in ((-27, -29), (0, -36), (27, -29)))
    return shape("M-21 0 L-27 -27 L-12 -15 L0 -34 L12 -15 L27 -27 L21 0 Q0 5 -21 0", colour) + points + ball(0, -9, 4.5, "ff4060", 2)
