"""Weapons, drawn pointing up with the grip at the origin."""

from shapes import *


def grip(colour="5a3a3a"):
    return limb("M0 12 L0 -10", colour, 6)


def shaft(length, colour=WOOD):
    return limb(f"M0 24 L0 {-length}", colour, 5)


def sword(blade=STEEL, hilt=GOLD, length=88, width=9, grade=0):
    """Higher grades gain a gem, then wings, then a glowing barbed blade."""
    tip, shoulder = -length - 14, -length + 6
    art = glow(0, 0, length * 0.75, blade, 0.7).at(0, -length * 0.65, stretch=0.5) if grade >= 3 else Art()
    if grade >= 3:
        art += group(shape(f"M0 {y} L{width + 11} {y - 20} L0 {y - 22}", blade, 3).mirrored() for y in (-26, -50))
    art += shape(f"M{-width + 1} -12 L{-width} {shoulder} L0 {tip} L{width} {shoulder} L{width - 1} -12", blade)
    art += flat(f"M{-width + 3} -14 L{-width + 2} {shoulder} L0 {tip + 5} L0 -14", WHITE, 0.55) + grip() + ball(0, 16, 5, hilt, 3)
    if grade >= 2:
        art += shape("M-28 -32 Q-16 -18 0 -24 Q16 -18 28 -32 Q26 -6 0 -7 Q-26 -6 -28 -32", hilt, 3)
    else:
        art += box(-width - 9, -18, 2 * width + 18, 9, hilt, 4, 3)
    return art + ball(0, -15, 5.5, "ff4a6a", 2.5) if grade else art


def sabre(blade=STEEL, hilt=GOLD, width=10):
    edge = shape(f"M-4 -12 Q0 -70 -18 -112 Q{width + 6} -84 {width - 4} -12", blade)
    return edge + line(f"M{width - 7} -20 Q{width - 2} -74 -10 -100", WHITE, 2.5, 0.8) + grip("3a2a4a") + oval(1, -12, 13, 5, hilt, 3)


def spear(head, pole=WOOD):
    return shaft(84, pole) + shape("M0 -124 Q16 -92 0 -78 Q-16 -92 0 -124", head) + oval(0, -77, 9, 5, GOLD, 3)


def staff(gem, pole=WOOD):
    claw = limb("M-14 -104 Q-20 -78 0 -76 Q20 -78 14 -104", GOLD, 3)
    return glow(0, -97, 34, gem) + shaft(76, pole) + claw + ball(0, -97, 12, gem, 3) + spot(-4, -101, 4, 4, WHITE)


def hammer(head, band=GOLD):
    return shaft(66) + box(-32, -100, 64, 40, head, 9) + box(-25, -103, 9, 46, band, 3, 3).mirrored()


def axe(head=STEEL):
    blade = shape("M3 -86 Q18 -88 26 -104 Q52 -76 26 -46 Q18 -64 3 -66", head) + line("M30 -92 Q41 -76 30 -58", WHITE, 3, 0.8)
    return blade.mirrored() + shaft(94, "6a3a3a") + ball(0, -76, 7, "ff4a4a", 3)


def club(colour=WOOD):
    studs = group(star(x, y, 8, 4, 4, STEEL, 2) for x, y in ((-13, -70), (12, -56), (8, -82)))
    return shape("M-4 16 L-16 -72 Q-16 -94 0 -94 Q16 -94 16 -72 L4 16", colour) + studs


def scythe(blade):
    return shape("M-4 -106 Q52 -116 68 -58 Q42 -90 0 -86", blade) + shaft(106, "3a2a4a") + ball(0, -97, 7, "d03050", 3)


def fan(colour):
    card = box(-11, -58, 22, 36, WHITE, 4, 3) + flat("M0 -50 L6 -40 L0 -30 L-6 -40", colour)
    return group(card.at(0, 16, 0.95, turn) for turn in (-8, 18, 44))


def dynamite():
    sticks = group(box(x, -48, 12, 52, "e8443a", 4, 3) for x in (-16, 4, -6)) + box(-17, -28, 34, 8, "3a2a3a", 2, 2)
    return line("M0 -48 Q0 -62 10 -64") + sticks + star(12, -66, 12, 5, 6, GOLD, 0)


def gauntlet(colour):
    return glow(0, -10, 40, colour, 0.8) + box(-18, -30, 36, 36, colour, 12) + line("M-7 -28 L-7 -17 M6 -28 L6 -17")


def flask(colour):
    return box(-6, -52, 12, 22, "d8f4ff", 3, 3) + ball(0, -18, 19, colour) + spot(-7, -24, 4, 6, WHITE, 0.8) + box(-8, -58, 16, 8, WOOD, 3, 3)


def cane(colour, bands, width=7):
    return limb("M0 18 L0 -96", colour, width) + group(line(f"M{-width / 2} {y} L{width / 2} {y}", bands, 4) for y in (-20, -48, -76))


def leaf(colour="58c048"):
    return shape("M0 0 Q10 -20 32 -18 Q22 4 0 0", colour, 3)


COSTUME_WEAPONS = {
    "HoneyDipper": shaft(60, "d8a060") + group(oval(0, y, r, 7, "ffb62e", 3) for y, r in ((-58, 14), (-68, 20), (-78, 20), (-88, 14))),
    "BambooSword": cane("e8cf8a", WHITE, 8) + oval(0, -12, 13, 5, "7a4a2a", 3),
    "ElectricGuitar": shape("M0 -52 L-20 -46 L-16 -72 L-28 -108 L0 -94 L28 -108 L16 -72 L20 -46", "ff3a5a") + limb("M0 14 L0 -78", "4a3030", 5) + box(-9, -86, 18, 8, WHITE, 2, 2),
    "Umbrella": limb("M-12 12 Q-6 24 0 12 L0 -108", WOOD, 3) + shape("M0 -104 L19 -34 Q10 -40 0 -30 Q-10 -40 -19 -34", "3a4a8a") + line("M0 -98 L0 -34", "8aa0e0", 2),
    "Tube": limb("M0 -6 Q30 -6 30 -36 Q30 -66 0 -66 Q-30 -66 -30 -36 Q-30 -6 0 -6", "ff6a8a", 16) + around(box(-5, -38, 10, 16, WHITE, 2, 0), 4).at(0, -36),
    "SkiPole": shaft(104, "5ad0ff") + oval(0, -86, 15, 4, "ff5a4a", 3) + grip("30304a"),
    "StickSword": sword("f4f0ff", "3a3050", 96, 5, 1),
    "Sunflower": shaft(70, "58b048") + leaf().at(0, -34) + around(oval(0, -21, 7, 11, "ffd52e", 2.5), 10).at(0, -82) + ball(0, -82, 14, "8a5028"),
    "Police": grip("30304a") + glow(0, -56, 36, "ff4040") + box(-8, -96, 16, 82, "ff5040", 8) + line("M-2 -86 L-2 -24", WHITE, 3, 0.7),
    "GuanYu": shaft(66, "2a8a5a") + shape("M-5 -62 L-8 -84 L-17 -92 L-8 -98 L-14 -134 Q30 -104 10 -62", STEEL) + ball(1, -60, 8, GOLD, 3),
    "DragonHuntAx": axe("e86a4a"),
    "ArmingSword": sword("e8f0ff", "8a9ab8", 98, 11, 1),
    "Astronaut": glow(0, 0, 70, "40ffd0").at(0, -60, stretch=0.4) + line("M0 -14 L0 -108", "40ffd0", 13) + line("M0 -14 L0 -106", WHITE, 6) + box(-7, -18, 14, 34, STEEL),
    "Dinosaur": limb("M0 10 L0 -96", "fff4e0", 8) + ball(7, -100, 8, "fff4e0").mirrored() + oval(0, -58, 24, 30, "c8603a") + line("M-10 -70 L6 -64 M-10 -56 L6 -50", "8a3a28"),
    "Chef": shaft(44, "4a3030") + ball(0, -70, 30, "4a4a60") + spot(0, -70, 19, 17, WHITE) + spot(2, -70, 8, 8, GOLD),
    "Samurai": sabre(),
    "Wizard": staff("a070ff"),
    "Bamboo": leaf().at(2, -76) + leaf().at(-2, -50, stretch=-1) + cane("70c850", "3a8038", 10),
    "Scythe": scythe("d8c8f0"),
    "Shark": shape("M0 -6 L-16 10 L-8 -20 L-16 -50 L-32 -54 L-17 -72 Q-14 -98 2 -112 Q26 -80 8 -20 L16 10", "6a9ad0") + spot(4, -88, 3, 3, INK),
    "Jiangshi": sword("c8784a", "d03a3a", 84, 8) + box(-6, -74, 12, 38, "ffe060", 1, 2) + line("M0 -68 L0 -42", "d03030", 3),
    "PrinceFrog": shaft(76, "58b048") + shape("M0 -82 L-10 -106 Q-44 -100 -38 -80 Q0 -58 38 -80 Q44 -104 8 -106", "60cc60"),
    "Pirate": sabre(width=22) + limb("M12 -12 Q22 6 2 16", GOLD, 2),
}

# Blade colour, hilt colour, grade of ornament and number of models for each rarity of equipment.
EQUIPMENT_STYLES = (
    ("b8bcc4", WOOD, 0, 2), ("9ae8b0", "6a8a7a", 0, 2), ("7ac4ff", STEEL, 1, 2), ("c890ff", GOLD, 2, 4),
    ("ffd060", "e87830", 2, 4), ("ff6058", "40304a", 3, 4), ("70fff0", GOLD, 3, 4),
)
EQUIPMENT_WEAPONS = [
    sword(blend(blade, WHITE, 0.3 - 0.1 * step), hilt, 82 + 3 * grade + 5 * step, 8 + grade + 1.5 * step, grade)
    for blade, hilt, grade, models in EQUIPMENT_STYLES
    for step in range(models)
]
PLAIN_WEAPON = sword(grade=1, width=10)
DEVIL_WEAPON = sword("ff2a48", "30203a", 112, 14, 3)
