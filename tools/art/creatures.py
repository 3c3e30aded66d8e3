"""Monsters and pets. Each is a function of a main and an accent colour that gives its parts from back to front."""

import weapons
from people import Person, breastplate, cape, horns
from shapes import *

BONE = "f4ecd8"
IRON = "68708a"


def eyes(x, y, gap=24, size=1, angry=True):
    eye = oval(0, 0, 8, 10, WHITE, 2.5) + spot(2, 1, 4.5, 6, INK) + spot(0.5, -2, 2, 2, WHITE)
    if not angry:
        eye = spot(0, 0, 6.5, 8.5, INK) + spot(-2, -3, 2.8, 2.8, WHITE)
    art = eye.at(-gap / 2) + eye.at(gap / 2)
    if angry:
        return (art + line(f"M{-gap / 2 - 9} -14 L{-gap / 2 + 7} -8", INK, 4.5).mirrored()).at(x, y, size)
    return (art + spot(-gap / 2 - 9, 10, 6, 3.5, "ff6a8a", 0.55).mirrored() + line("M-5 9 Q-2 13 0 9 Q2 13 5 9", INK, 2)).at(x, y, size)


def lamps(x, y, colour, gap=26):
    return (glow(-gap / 2, 0, 18, colour) + flat("M-8 -6 L8 -1 L6 5 L-6 4", light(colour, 0.7)).at(-gap / 2)).mirrored().at(x, y)


def fangs(x, y, size=1):
    return (shape("M-13 0 Q0 3 13 0 Q10 14 0 14 Q-10 14 -13 0", "7a1a38", 2.5) + flat("M-10 1 L-3 2 L-7 9", WHITE).mirrored()).at(x, y, size)


def shine(x, y, size=1):
    return spot(0, 0, 13, 6, WHITE, 0.6).at(x, y, size, -35)


def feet(colour, gap=18, height=22, width=14):
    foot = limb(f"M0 {-height} L0 -10", colour, width) + oval(3, -6, width * 0.9, width * 0.48, colour)
    return [("leg_far", "root", (gap, -height), foot.at(gap)), ("leg_near", "root", (-gap, -height), foot.at(-gap))]


def body(art, pivot=(0, 0)):
    return [("body", "root", pivot, art)]


def on_body(name, pivot, art):
    return [(name, "body", pivot, art)]


def slime(main, accent):
    drop = shape("M-52 -16 Q-54 -62 -14 -80 Q-4 -86 -6 -98 Q14 -90 20 -78 Q56 -58 54 -16 Q52 2 0 2 Q-50 2 -52 -16", main)
    return body(drop + spot(0, -10, 38, 7, accent, 0.45) + shine(-26, -56) + eyes(14, -44) + fangs(15, -27, 0.8))


def king_slime(main, accent):
    robe = shape("M-30 -66 Q-68 -50 -72 0 L0 -4", "c82848", 2.5)
    return on_body("back", (-20, -60), robe) + slime(main, accent) + on_body("head", (0, -78), crown().at(2, -76, 1.05, -6))


def mushroom(main, accent):
    top = shape("M-58 -66 Q-54 -126 0 -126 Q54 -126 58 -66 Q0 -52 -58 -66", main)
    spots = group(spot(x, y, r, r * 0.75, light(accent, 0.6)) for x, y, r in ((-32, -88, 12), (4, -106, 13), (34, -82, 10), (0, -75, 6)))
    stem = box(-30, -72, 60, 62, BONE, 22) + eyes(7, -42, 22, 0.9) + fangs(8, -28, 0.6)
    return feet("d8c0a0", 14, 18, 12) + body(stem) + on_body("head", (0, -64), top + spots)


def cactus(main, accent):
    trunk = box(-29, -124, 58, 114, main, 28) + line("M-16 -106 L-16 -28 M2 -50 L2 -22 M18 -50 L18 -30", dark(main), 2.5)
    thorns = line("M-29 -96 L-38 -101 M-29 -40 L-38 -42 M29 -102 L37 -108 M29 -36 L38 -38", BONE, 3)
    bloom = around(oval(0, -10, 6, 9, accent, 2.5), 6).at(-6, -126) + ball(-6, -126, 5, GOLD, 2)
    return (
        feet(dark(main), 13, 18, 12) + on_body("arm_free", (-26, -58), limb("M-26 -58 Q-52 -56 -50 -86", main, 15))
        + on_body("arm", (26, -56), limb("M26 -54 Q54 -50 52 -80", main, 15)) + body(trunk + thorns + bloom + eyes(5, -84, 22) + fangs(6, -68, 0.8))
    )


def wolf(main, accent):
    brush = shape("M-40 -54 Q-84 -52 -86 -104 Q-50 -94 -34 -68", accent)
    trunk = oval(-6, -48, 44, 27, main) + star(22, -56, 36, 26, 8, accent)
    ears = shape("M12 -98 L10 -134 L36 -110", dark(main, 0.15)) + shape("M42 -110 L60 -134 L66 -96", dark(main, 0.15))
    head = ears + oval(40, -84, 34, 29, main) + fangs(58, -66, 0.9) + oval(60, -73, 21, 10, light(main, 0.6), 3) + spot(76, -78, 6, 5, INK)
    return on_body("back", (-38, -58), brush) + feet(dark(main, 0.15), 27, 36, 13) + body(trunk) + on_body("head", (26, -64), head + eyes(44, -93, 24, 0.85))


def claw(colour):
    return shape("M0 14 Q-22 6 -16 -16 Q-10 -30 2 -34 L2 -10 L20 -26 Q30 6 0 14", colour)


def crawler_legs(colour):
    pair = limb("M-20 -24 L-44 -24 L-52 -4 M-10 -20 L-26 -16 L-30 -2", dark(colour, 0.2), 5)
    return [("leg_far", "root", (16, -22), pair.at(stretch=-1)), ("leg_near", "root", (-16, -22), pair)]


def pincers(colour):
    return on_body("arm_free", (-24, -34), claw(colour).at(-44, -50, 0.9, -30)) + on_body("arm", (30, -34), claw(colour).at(58, -48, 1.1, 40))


def scorpion(main, accent):
    sting = group(ball(x, y, r, main) for x, y, r in ((-44, -44, 15), (-57, -64, 14), (-57, -86, 13), (-44, -104, 12)))
    sting += shape("M-38 -118 Q-10 -128 2 -96 Q-14 -104 -34 -98", accent)
    shell = oval(0, -36, 44, 25, main) + line("M-24 -54 Q-32 -36 -24 -18 M-8 -58 Q-16 -36 -8 -14", dark(main), 3) + eyes(18, -40, 20, 0.85)
    return on_body("back", (-36, -38), sting) + crawler_legs(main) + body(shell) + pincers(accent)[1:]


def crab(main, accent):
    shell = star(0, -46, 40, 30, 9, accent).at(stretch=1.15) + oval(0, -38, 46, 28, main) + shine(-22, -52, 0.8)
    return crawler_legs(main) + body(shell + eyes(8, -46) + fangs(9, -29, 0.7)) + pincers(main)


def flapping(art, pivot):
    return on_body("wing_near", pivot, art) + on_body("wing_far", (-pivot[0], pivot[1]), art.at(stretch=-1))


def bat(main, accent):
    wing = shape("M-20 -104 Q-52 -146 -90 -122 Q-76 -110 -78 -92 Q-62 -100 -54 -80 Q-40 -92 -22 -82", dark(accent, 0.15))
    ears = shape("M-26 -110 L-28 -146 L-4 -122", main).mirrored()
    return flapping(wing, (-22, -96)) + body(ears + ball(0, -94, 32, main) + eyes(5, -98, 22, 0.9) + fangs(6, -83, 0.8), (0, -90))


def ghost(main, accent):
    sheet = shape("M-40 -100 Q-38 -146 4 -146 Q46 -146 44 -98 Q44 -62 30 -44 L16 -56 L0 -38 L-14 -54 Q-36 -34 -60 -42 Q-40 -62 -40 -100", light(main, 0.6))
    art = glow(0, -94, 70, accent, 0.5) + sheet + eyes(12, -108) + fangs(13, -90)
    return body(art, (0, -90)) + on_body("arm", (36, -82), oval(50, -80, 14, 8, light(main, 0.6)))


def drone(main, accent):
    rotor = limb("M-26 -104 L-52 -118", IRON, 5) + oval(-54, -126, 27, 5, STEEL, 2.5) + ball(-54, -120, 6, main, 3)
    hull = glow(0, -52, 24, accent) + box(-12, -68, 24, 14, IRON) + oval(0, -94, 38, 32, main) + shine(-18, -112, 0.8)
    lens = ball(12, -93, 18, "30304a") + glow(13, -93, 24, accent) + ball(13, -93, 7, light(accent, 0.7), 0)
    return flapping(rotor, (-26, -104)) + body(hull + lens, (0, -90))


def turret(main, accent):
    tracks = box(-48, -30, 96, 30, "48485f", 15) + group(ball(x, -15, 8, STEEL, 2.5) for x in (-31, -10, 10, 31))
    barrel = box(20, -76, 52, 20, IRON) + box(62, -80, 16, 28, accent)
    dome = shape("M-40 -32 Q-42 -98 0 -98 Q42 -98 40 -32", main) + box(-12, -74, 44, 20, "30304a", 9, 2) + lamps(10, -64, accent, 20) + shine(-20, -80, 0.8)
    return body(tracks) + on_body("cannon", (0, -64), barrel) + on_body("head", (0, -32), dome)


def goblin(main, accent):
    ears = shape("M-42 -128 L-86 -142 Q-72 -104 -42 -102", main) + shape("M49 -130 L80 -142 Q72 -110 50 -108", main)
    features = eyes(10, -116, 36, 1.2) + fangs(12, -97, 1.1)
    return Person("8a5a3a", "5a4038", accent, accent, "mohawk", skin=main, sleeves=main, features=features, hat=ears).parts(weapons.club().at(scale=0.8))


def skeleton(main, accent):
    sockets = spot(-9, -114, 13, 14, INK).mirrored(10) + lamps(10, -113, accent, 38) + line("M-8 -90 L30 -90 M0 -95 L0 -84 M11 -95 L11 -83 M22 -95 L22 -84")
    helmet = shape("M-52 -132 Q-48 -178 2 -178 Q52 -178 55 -132 Q2 -146 -52 -132", main)
    ribs = line("M-12 -70 L18 -70 M-12 -61 L18 -61 M-8 -52 L16 -52", BONE, 4)
    return Person("40384f", BONE, BONE, fringe="", skin=BONE, sleeves=BONE, features=sockets, hat=helmet, chest=ribs, back=cape(main)).parts(weapons.sabre("b0a8a0", IRON, 16).at(scale=0.8))


def android(main, accent):
    visor = box(-28, -132, 76, 34, "28283f", 15) + lamps(11, -115, accent, 34) + line("M0 -88 L22 -88", IRON, 4)
    aerial = limb("M-46 -124 L-54 -176", IRON, 2) + ball(-54, -178, 6, accent, 2.5) + ball(-46, -116, 15, main) + box(-14, -172, 36, 24, main, 7)
    return Person(IRON, IRON, accent, fringe="", skin=STEEL, features=visor, hat=aerial, chest=breastplate(main, accent)).parts(weapons.sword(accent, IRON, 66, 6))


def giant(legs, trunk, head, arm, held=Art()):
    """A heavy two-armed frame; the arm is drawn hanging from the origin."""
    return (
        on_body("arm", (52, -128), held + arm.at(52, -128, 0.95, -22, -1)) + feet(legs, 26, 50, 30) + body(trunk, (0, -40))
        + on_body("head", (10, -134), head) + on_body("arm_free", (-52, -128), arm.at(-52, -128, turn=10))
    )


def golem(main, accent):
    stone = blend(main, "8a8698", 0.6)
    shards = group(crystal(accent, 4).at(x, -136, size, turn) for x, size, turn in ((-40, 0.7, -30), (-16, 0.85, -12), (44, 0.6, 28)))
    trunk = shards + shape("M-58 -140 L-24 -158 L38 -156 L62 -132 L50 -78 L32 -42 L-32 -42 L-50 -80", stone)
    trunk += line("M-30 -120 L-14 -104 L-24 -78 M44 -112 L30 -92 L34 -70 M-20 -58 L16 -62", dark(stone, 0.45), 2.5) + glow(8, -98, 36, accent) + star(8, -98, 17, 11, 4, light(accent))
    head = shape("M-14 -168 L4 -182 L36 -178 L46 -158 L40 -128 L-8 -128", light(stone, 0.12)) + box(-4, -163, 46, 17, dark(stone, 0.7), 5, 0) + lamps(19, -154, accent, 22)
    arm = box(-17, 10, 32, 44, dark(stone, 0.15), 9) + shape("M-26 -12 L-6 -26 L20 -16 L22 14 L-22 20", stone)
    arm += shape("M-26 48 L20 44 L28 84 L10 100 L-24 94 L-32 72", stone) + line("M-20 60 L16 57", accent, 4)
    return giant(dark(stone, 0.15), trunk, head, arm)


def ogre(main, accent):
    trunk = oval(0, -96, 58, 56, main) + spot(10, -82, 34, 30, light(main, 0.4)) + line("M-40 -134 L46 -66", "6a4030", 9)
    trunk += shape("M-50 -62 Q0 -48 50 -62 L46 -30 L24 -38 L6 -24 L-16 -38 L-44 -28", "8a5a38") + ball(6, -54, 10, GOLD, 3)
    tusks = line("M0 -134 Q18 -140 38 -134", INK, 3) + shape("M0 -133 L0 -150 L9 -135", BONE, 2).mirrored(19)
    head = horns(BONE).at(14, -58, 0.68) + oval(16, -152, 36, 31, main) + eyes(20, -160, 26, 0.9) + tusks
    arm = limb("M0 0 Q-14 30 -4 60", main, 28) + ball(-2, 72, 20, main) + box(-22, 42, 36, 14, IRON) + star(0, -6, 30, 22, 8, accent)
    return giant(dark(main, 0.15), trunk, head, arm, weapons.club().at(80, -62, 1.25, 32))


def treant(main, accent):
    bark = "8a5c3c"
    trunk = shape("M-46 -160 L46 -160 Q36 -90 52 -38 Q0 -24 -52 -38 Q-36 -90 -46 -160", bark) + line("M-28 -130 Q-22 -90 -32 -50 M32 -70 L36 -46", dark(bark), 3)
    trunk += spot(-7, -116, 13, 10, INK).mirrored(9) + lamps(9, -116, accent, 32) + flat("M-14 -88 L-4 -94 L4 -86 L14 -94 L30 -88 L22 -66 L10 -73 L-4 -64", INK)
    leaves = cloud(((-52, -164, 30), (54, -164, 30), (-26, -194, 34), (26, -196, 34), (0, -168, 30)), main)
    fruit = group(ball(x, y, 6, accent, 2) for x, y in ((-46, -168), (-12, -200), (30, -184), (56, -160)))
    arm = limb("M8 6 Q-16 30 -10 62 M-10 62 L-24 84 M-10 62 L-8 90 M-10 62 L8 82", bark, 12) + weapons.leaf(main).at(-12, 34, stretch=-1)
    return giant(dark(bark, 0.15), trunk, leaves + fruit, arm)


def mech(main, accent):
    stacks = box(-46, -186, 17, 50, IRON) + box(-24, -176, 15, 40, IRON) + glow(-38, -190, 18, accent)
    trunk = stacks + box(-30, -70, 60, 30, IRON) + shape("M-54 -148 L56 -148 L60 -108 L36 -62 L-34 -62 L-56 -108", main)
    trunk += ball(8, -102, 21, "30304a") + glow(8, -102, 34, accent) + ball(8, -102, 10, light(accent, 0.7), 0) + line("M-38 -118 L-22 -118 M-36 -108 L-22 -108 M-32 -98 L-22 -98")
    head = shape("M16 -172 L-8 -204 L16 -186 L42 -204", GOLD, 3) + box(-12, -178, 56, 44, STEEL, 13) + box(-2, -164, 44, 17, "28283f", 7, 0) + lamps(20, -156, accent, 20)
    arm = limb("M0 0 L-4 50", IRON, 18) + box(-26, -24, 50, 40, main, 12) + box(-26, 40, 44, 44, main, 9) + box(-21, 80, 34, 16, IRON) + line("M-16 -4 L14 -4 M-16 54 L8 54", accent, 5)
    return giant(IRON, trunk, head, arm)


def dragon(main, accent):
    wing = shape("M-14 -104 Q-36 -190 -122 -196 Q-106 -170 -116 -140 Q-90 -146 -84 -112 Q-62 -124 -48 -92", dark(accent, 0.1))
    wing += line("M-22 -112 Q-44 -178 -116 -192 M-48 -160 L-110 -144 M-42 -150 L-82 -117", dark(main), 3.5)
    tail = shape("M-110 -76 L-128 -104 L-96 -94", accent) + shape("M-34 -76 Q-80 -44 -108 -90 Q-106 -16 -26 -28", main)
    trunk = oval(0, -74, 48, 54, main) + oval(14, -68, 28, 40, light(accent, 0.55), 2) + line("M-8 -86 L38 -86 M-12 -68 L40 -68 M-8 -50 L36 -50", dark(accent, 0.2), 2)
    head = shape("M4 -168 Q-22 -178 -28 -208 Q-2 -192 22 -182", BONE) + shape("M28 -182 Q22 -200 28 -216 Q40 -196 48 -178", BONE)
    head += shape("M20 -130 L82 -134 Q78 -108 30 -112", "8a2038") + group(flat("M-5 0 L0 11 L5 0", WHITE).at(x, -132) for x in (48, 61, 74))
    head += shape("M-10 -148 Q-8 -186 30 -184 Q56 -184 64 -162 Q94 -162 90 -134 Q60 -128 38 -132 Q32 -112 14 -116 Q-10 -122 -10 -148", main)
    arm = limb("M34 -96 L58 -84", main, 14) + line("M64 -90 L74 -88 M64 -80 L72 -74", BONE, 4)
    return (
        on_body("wing_far", (14, -108), wing.at(10, -14, 0.85, stretch=-1)) + on_body("wing_near", (-18, -104), wing) + on_body("back", (-30, -50), tail)
        + on_body("arm", (34, -96), arm) + feet(dark(main, 0.12), 24, 36, 26) + body(trunk, (0, -30))
        + on_body("head", (16, -120), head + eyes(35, -159, 26) + spot(80, -150, 2.5, 3, INK))
    )


VARIANTS = {
    "Green": ("62c84e", "ffd84a"), "Sand": ("e0a858", "ff7040"), "Red": ("e84a44", "ffb030"),
    "Ice": ("68c0f0", "b8f8ff"), "Violet": ("9460e0", "ff68c8"), "Gold": ("ffcc38", "50e8d0"),
}

# Family: how it is drawn, its size, and its set of clips.
MONSTERS = {
    "Slime": (slime, 1.1, "hopper"), "Mushroom": (mushroom, 1.05, "beast"), "Cactus": (cactus, 1.1, "beast"),
    "Wolf": (wolf, 1.1, "beast"), "Scorpion": (scorpion, 1.1, "beast"), "Crab": (crab, 1.15, "beast"),
    "Goblin": (goblin, 0.85, "person"), "Skeleton": (skeleton, 0.9, "person"), "Android": (android, 0.9, "person"),
    "Bat": (bat, 1, "flier"), "Ghost": (ghost, 1.05, "flier"), "Drone": (drone, 1.05, "flier"), "Turret": (turret, 1.2, "gunner"),
    "KingSlime": (king_slime, 2.8, "hopper"), "Golem": (golem, 1.95, "beast"), "Ogre": (ogre, 1.95, "beast"),
    "Treant": (treant, 1.85, "beast"), "Mech": (mech, 1.95, "beast"), "Dragon": (dragon, 2, "beast"),
}

def chief(parts, accent):
    """A family's unique kin, which leads the last wave of a stage: crowned, with a burst of its accent behind it."""
    left, top, width, height = group(art for *_, art in parts).bounds()
    centre, outer = (left + width / 2, top + height * 0.55), max(width, height) * 0.58
    corners = []
    for index in range(28):
        radius, angle = (outer if index % 2 == 0 else outer * 0.78), math.pi * index / 14
        corners.append(f"{centre[0] + radius * math.sin(angle):.1f} {centre[1] - radius * math.cos(angle):.1f}")
    burst = flat("M" + " L".join(corners), light(accent, 0.3), 0.55) + oval(*centre, outer * 0.74, outer * 0.74, accent, 0, 0.35)
    holder = next((part for part in parts if part[0] == "head"), next(part for part in parts if part[0] == "body"))
    head_left, head_top, head_width, _ = holder[3].bounds(0)
    crown_place = (head_left + head_width / 2, head_top + 12)
    return [("aura", "root", centre, burst)] + parts + [("crown", holder[0], crown_place, crown().at(*crown_place, 1.1))]


BOSS_FAMILIES = ("KingSlime", "Golem", "Ogre", "Treant", "Mech", "Dragon")

# Pets are one round body; a species is what sticks out behind it and what is drawn over its face.
PET_SPECIES = (
    lambda main, accent: (shape("M-30 -62 L-32 -98 L-6 -76", main).mirrored(), line("M-36 -42 L-22 -40 M34 -40 L46 -42", INK, 2)),
    lambda main, accent: ((oval(-15, -94, 10, 28, main) + spot(-15, -94, 4, 18, "ff9ab0")).mirrored(), Art()),
    lambda main, accent: (star(0, -78, 20, 8, 5, accent), shape("M0 -40 L16 -36 L0 -29", "ffa030", 2)),
    lambda main, accent: (ball(-27, -74, 13, accent).mirrored(), spot(6, -39, 4, 3, INK)),
    lambda main, accent: (shape("M-24 -22 Q-76 -16 -68 -76 Q-36 -64 -26 -44", accent) + shape("M-32 -58 L-40 -104 L-4 -76", accent).mirrored(), Art()),
    lambda main, accent: (limb("M-26 -24 Q-52 -16 -56 -38", main, 8) + horns(BONE).at(0, 12, 0.55), star(4, -66, 7, 4, 4, accent, 2)),
)
RARITIES = {
    "Normal": ("e8dcc8", "b89878"), "Magic": ("9ae088", "48a868"), "Rare": ("88c8ff", "4878e0"), "Hero": ("c8a0ff", "8850d8"),
    "Legend": ("ffd868", "ff8838"), "Ancient": ("ff8078", "b82848"), "Antiquity": ("f0ffff", "38e0d0"),
}


def pet(species, rank, main, accent):
    """Rarer pets gain wings, then a crown, then a glow."""
    behind, front = PET_SPECIES[species](main, accent)
    art = glow(0, -46, 66, accent, 0.7) if rank >= 5 else Art()
    art += behind + oval(-15, -10, 10, 7, accent, 3).mirrored() + oval(0, -45, 38, 35, main) + spot(4, -24, 19, 10, WHITE, 0.5)
    art += eyes(6, -47, 26, angry=False) + front + (crown().at(2, -77, 0.5) if rank >= 4 else Art())
    wing = shape("M-30 -48 Q-48 -80 -72 -72 Q-70 -56 -60 -52 Q-60 -36 -32 -34", light(accent, 0.7), 3)
    return (flapping(wing, (-32, -42)) if rank >= 2 else []) + body(art, (0, -30))
