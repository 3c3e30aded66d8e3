"""Things that stand beside the road or lie on the ground. Each is a function of a Palette."""

from collections import namedtuple

from shapes import *

Palette = namedtuple("Palette", "ground road leaf stone accent")
METAL = "5a6280"


def shaded(art, width):
    return spot(6, 0, width, width * 0.3, "1a1030", 0.22) + art


def trunk(height, width):
    return shape(f"M{-width * 1.7} 0 Q{-width} -14 {-width} {-height} L{width} {-height} Q{width} -14 {width * 1.7} 0 Q0 10 {-width * 1.7} 0", "8a5c40")


def tree(p):
    leaves = cloud(((0, -232, 62), (-64, -186, 54), (66, -184, 54), (-30, -142, 48), (36, -140, 46), (0, -186, 56)), p.leaf)
    dapples = group(spot(x, y, 17, 9, light(p.leaf), 0.8) for x, y in ((-24, -256), (-78, -204), (12, -210), (58, -204), (-40, -160)))
    return shaded(trunk(120, 17) + leaves + dapples, 96)


def pine(p):
    tier = shape("M0 -110 Q30 -50 84 -6 L48 -8 L32 8 L0 -2 L-32 8 L-48 -8 L-84 -6 Q-30 -50 0 -110", p.leaf)
    tier += flat("M0 -105 Q18 -68 44 -44 L18 -50 L2 -34 L-16 -50 L-44 -44 Q-18 -68 0 -105", light(p.ground, 0.3), 0.85)
    return shaded(trunk(60, 12) + group(tier.at(0, y, size) for y, size in ((-46, 1.1), (-112, 0.9), (-176, 0.7))), 80)


def palm(p):
    frond = shape("M0 0 Q56 -56 122 8 L96 -2 L90 12 L68 -6 L58 8 L40 -8", p.leaf)
    fronds = group(frond.at(scale=size, turn=turn) for turn, size in ((-48, 0.8), (-14, 1), (24, 0.85))).mirrored()
    return shaded(limb("M0 -6 Q-4 -130 30 -220", "b88850", 20) + fronds.at(30, -226) + ball(20, -214, 10, "7a4c30").mirrored(30), 64)


def dead_tree(p):
    return shaded(limb("M0 -8 Q10 -90 -8 -190 M4 -80 Q54 -100 62 -160 M-2 -120 Q-50 -130 -60 -170 M46 -114 L86 -120", "6a5048", 13), 46)


def bush(p):
    berries = group(ball(x, y, 5, p.accent, 2) for x, y in ((-30, -30), (4, -50), (28, -26)))
    return shaded(cloud(((0, -40, 32), (-34, -22, 24), (34, -22, 24), (0, -18, 22)), p.leaf) + berries, 62)


def saguaro(p):
    arms = limb("M0 -70 Q-50 -66 -46 -124", p.leaf, 22) + limb("M0 -50 Q50 -46 46 -98", p.leaf, 22)
    return shaded(arms + box(-21, -170, 42, 172, p.leaf, 20) + line("M-7 -150 L-7 -14 M8 -150 L8 -14", dark(p.leaf), 2.5) + star(4, -172, 13, 7, 6, p.accent, 2), 46)


def rock(p):
    art = shape("M-52 0 L-44 -38 L-14 -62 L28 -54 L52 -20 L46 2 L0 9", p.stone) + flat("M-41 -37 L-13 -59 L26 -51 L6 -30", light(p.stone), 0.9)
    return shaded(art + flat("M28 -51 L49 -20 L44 0 L12 5 L7 -29", dark(p.stone), 0.55) + oval(54, 2, 15, 11, p.stone, 3), 66)


def mesa(p):
    art = shape("M-110 0 L-92 -90 L-78 -100 L-70 -196 L-10 -214 L62 -198 L74 -120 L94 -106 L112 0 Q0 30 -110 0", p.stone)
    art += flat("M-67 -195 L-10 -211 L59 -197 L4 -178", light(p.stone)) + flat("M60 -194 L71 -119 L91 -104 L108 -2 L30 12 L6 -176", dark(p.stone), 0.4)
    return shaded(art + line("M-72 -144 Q0 -122 68 -146 M-88 -84 Q0 -58 92 -86 M-98 -44 Q0 -18 100 -44", dark(p.stone), 4, 0.6), 130)


def pillar(p):
    column = box(-28, -200, 56, 184, p.stone) + line("M-14 -190 L-14 -32 M0 -190 L0 -32 M14 -190 L14 -32", dark(p.stone, 0.2), 3)
    ivy = cloud(((-24, -208, 14), (-30, -188, 10), (-6, -220, 11)), p.leaf, 2.5)
    return shaded(column + box(-42, -26, 84, 28, p.stone) + box(-40, -220, 80, 24, p.stone) + ivy, 62)


def wall(p):
    bricks = ((-80, 1), (-28, 1), (24, 1), (-56, 2), (-4, 2), (-72, 3))
    return shaded(group(box(x, -32 * row, 54, 32, blend(p.stone, p.road, row * 0.1), 5, 3) for x, row in bricks) + bush(p).at(62, 6, 0.5), 96)


def block(width, height, colour):
    """A box seen from a corner, its near edge on the origin."""
    rise = width * 0.42
    art = shape(f"M0 0 L{-width} {-rise} L{-width} {-rise - height} L0 {-height}", colour)
    art += shape(f"M0 0 L{width} {-rise} L{width} {-rise - height} L0 {-height}", dark(colour, 0.2))
    art += shape(f"M0 {-height} L{-width} {-rise - height} L0 {-2 * rise - height} L{width} {-rise - height}", light(colour, 0.2))
    return spot(6, -rise * 0.7, width * 1.25, rise * 1.15, "1a1030", 0.22) + art


def openings(accent):
    window = glow(56, -92, 44, accent, 0.6) + shape("M38 -62 L76 -78 L76 -118 L38 -102", light(accent), 3)
    return shape("M-30 -13 L-74 -31 L-74 -96 Q-52 -112 -30 -78", "5a3a34") + window


def cottage(p):
    roof = shape("M0 -116 L-128 -170 L0 -280", "c8584a") + shape("M0 -116 L128 -170 L0 -280", "9a4048")
    return block(108, 130, light(p.stone, 0.5)) + openings(GOLD) + roof + line("M-84 -206 L0 -170 L84 -206 M-44 -242 L0 -224 L44 -242", "7a3040", 3)


def domed_house(p):
    dome = shape("M-62 -194 Q-72 -262 0 -292 Q72 -262 62 -194 Q0 -164 -62 -194", p.accent) + ball(0, -298, 8, GOLD)
    return block(108, 146, light(p.stone, 0.3)) + openings(GOLD) + dome


def crate(p):
    return block(42, 52, "c08850") + line("M-38 -20 L-4 -50 M4 -50 L38 -20 M-38 -64 L-4 -8 M4 -8 L38 -64", "7a5030", 3)


def container(p):
    ribs = line("M-20 -20 L-20 -96 M-42 -29 L-42 -105 M-64 -38 L-64 -114", dark(p.leaf), 4)
    return block(84, 100, p.leaf) + ribs + line("M18 -58 L68 -79", p.accent, 9)


def barrel(p):
    art = box(-28, -72, 56, 76, p.leaf, 12) + oval(0, -68, 27, 10, light(p.leaf), 3)
    return shaded(art + line("M-27 -44 Q0 -32 27 -44 M-27 -20 Q0 -8 27 -20", p.accent, 5), 42)


def chimney(p):
    stack = shape("M-40 0 L-28 -240 L28 -240 L40 0 Q0 18 -40 0", p.stone) + line("M-27 -196 Q0 -186 27 -196 M-29 -156 Q0 -146 29 -156", p.accent, 13)
    return shaded(limb("M30 -70 L78 -70 L78 -4", METAL, 20) + stack + oval(0, -240, 33, 11, "30283a"), 76)


def tank(p):
    bubbles = group(spot(x, y, r, r, WHITE, 0.6) for x, y, r in ((10, -70, 7), (-8, -104, 5), (16, -128, 9)))
    glass = glow(0, -100, 110, p.accent, 0.6) + box(-40, -172, 80, 150, p.accent, 14) + line("M-26 -150 L-26 -56", WHITE, 6, 0.6) + bubbles
    return shaded(glass + box(-52, -36, 104, 40, p.stone, 12) + box(-48, -192, 96, 30, p.stone, 12), 70)


def console(p):
    return block(48, 84, p.stone) + glow(24, -68, 44, p.accent, 0.7) + shape("M9 -46 L40 -59 L40 -90 L9 -77", light(p.accent), 2.5) + line("M-38 -50 L-10 -38 M-38 -66 L-10 -54")


def crystals(p):
    shards = group(crystal(p.accent, 3 / size).at(x, 0, size, turn) for x, size, turn in ((-26, 1.1, -26), (28, 1.2, 22), (0, 1.8, -3), (14, 0.6, 40)))
    return glow(0, -60, 150, p.accent, 0.55) + shards + rock(p).at(-22, 10, 0.5)


def stalagmite(p):
    cone = shape("M-44 0 Q-22 -70 -6 -180 L8 -176 Q22 -70 46 0 Q0 16 -44 0", p.stone) + flat("M6 -170 Q20 -70 42 -2 L12 5", dark(p.stone), 0.5)
    return shaded(cone.at(42, -6, 0.6) + cone, 76)


def lantern(p):
    lamp = glow(0, -142, 84, GOLD, 0.65) + box(-14, -160, 28, 34, "fff0a0") + shape("M-22 -158 L0 -180 L22 -158", METAL)
    return shaded(limb("M0 -4 L0 -126", METAL, 6) + box(-13, -16, 26, 18, METAL) + lamp, 28)


def brazier(p):
    fire = glow(0, -116, 96, "ff9030", 0.7) + shape("M-22 -92 Q-30 -122 -8 -136 L-4 -122 Q-2 -150 12 -162 Q34 -116 22 -92", "ff8a2a", 2) + spot(0, -104, 10, 15, "ffe870")
    return shaded(block(26, 56, p.stone) + fire + shape("M-34 -96 L34 -96 Q26 -66 0 -66 Q-26 -66 -34 -96", GOLD), 38)


def banner(p):
    cloth = shape("M-36 -226 L36 -226 L36 -100 L0 -124 L-36 -100", p.accent) + line("M-27 -218 L-27 -116 M27 -218 L27 -116", GOLD, 3) + star(0, -176, 20, 9, 4, WHITE, 2.5)
    return shaded(limb("M0 -4 L0 -244 M-42 -228 L42 -228", WOOD, 6) + cloth + ball(0, -250, 8, GOLD), 32)


def stand(p):
    """One length of a grandstand, slanted as the lane runs across the screen."""
    shirts = ("e85858", "58a0e8", "f0c848", "68c878", "b078e0", "f8f0e0", "f09048")
    art = Art()
    for row in (2, 1, 0):
        x, y = -70 * row, -50 - 62 * row
        for seat in range(5):
            fan = oval(0, -10, 20, 22, shirts[(seat * 3 + row * 2) % len(shirts)], 3) + ball(0, -42, 19, "ffdfc4", 3)
            fan += shape("M-19 -44 Q-20 -66 0 -64 Q20 -66 19 -44 Q0 -58 -19 -44", ("6a4430", "38303f", "e8b858")[(seat + row) % 3], 2.5)
            art += (fan + spot(-4, -40, 2, 3, INK).mirrored(3)).at(x + 122 - seat * 61, y - 42 + seat * 19 + seat % 2 * 6)
        art += shape("M-156 47 L156 -47 L156 19 L-156 113", dark(p.stone, 0.08 * row)).at(x, y - 10)
    return art + shape("M-50 -40 L50 -75 L50 -36 L0 -4 L-50 -2", p.accent, 3)


def parasol(p):
    canopy = shape("M-92 -128 Q0 -226 92 -128 Q0 -108 -92 -128", p.accent) + flat("M0 -175 Q-34 -156 -36 -121 L36 -121 Q34 -156 0 -175", WHITE)
    return shaded((limb("M0 -2 L0 -140", WHITE, 4) + canopy).at(turn=-8), 84)


def grass(p):
    return flat("M-16 0 L-24 -24 L-8 -10 L-3 -34 L5 -10 L20 -26 L15 0", dark(blend(p.ground, p.leaf, 0.6), 0.12))


def flowers(p):
    bloom = line("M0 0 L0 -20", dark(p.leaf), 3) + around(spot(0, -6, 4.5, 5.5, light(p.accent, 0.2)), 5).at(0, -24) + spot(0, -24, 3.5, 3.5, "fff4b0")
    return bloom + bloom.at(22, 8, 0.75) + bloom.at(-18, 10, 0.65)


def pebbles(p):
    return oval(0, -5, 13, 8, p.stone, 2) + oval(20, 2, 8, 5, p.stone, 2)


def starfish(p):
    return star(0, 0, 18, 8, 5, p.accent, 2).at(scale=0.7, stretch=1.5)


# Flat pieces, drawn white and tinted by the map.
DECALS = {
    "patch": flat("M-150 0 Q-160 -80 -70 -84 Q-10 -130 60 -90 Q170 -90 150 0 Q170 84 60 84 Q0 126 -66 86 Q-150 84 -150 0", WHITE),
    "slab": box(-70, -70, 140, 140, "9a9aa8", 20, 0) + box(-66, -70, 136, 130, WHITE, 20, 0),
    "plate": box(-78, -78, 156, 156, WHITE, 8, 0) + line("M-62 -62 L62 -62 L62 62 L-62 62 L-62 -62", "dcdce4", 3) + around(spot(50, 50, 5, 5, "a0a0b0"), 4),
    "ripple": line("M-70 0 Q-35 -26 0 0 Q35 26 70 0", WHITE, 9),
    "chevron": flat("M-40 -26 L0 -26 L40 26 L0 26", WHITE),
    "emblem": around(line("M-150 -362 Q0 -424 150 -362", WHITE, 22) + flat("M0 -340 L44 -190 L0 -90 L-44 -190", WHITE), 8) + spot(0, 0, 56, 56, WHITE),
}
