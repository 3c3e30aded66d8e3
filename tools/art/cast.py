"""The hero's costumes and the companions."""

import weapons
from people import *

HERO_HAIR = "f06a3a"


def hero(coat, trousers, trim=GOLD, **details):
    return Person(coat, trousers, trim, **{"hair": HERO_HAIR, **details})


def covered(coat, trousers, trim, hat, **details):
    """The hero with his hair flattened under a hat."""
    return hero(coat, trousers, trim, fringe="swept", hat=hat, **details)


def pyjamas(colour, hat, **details):
    return covered(colour, colour, light(colour), hat, chest=belly("fff4e0"), **details)


BACK_PLATES = group(shape("M-11 4 L0 -20 L11 4", "ffd040", 3).at(x, y, turn=turn) for x, y, turn in ((-52, -150, -62), (-30, -172, -30), (0, -179, 0)))
TEETH = group(shape("M-6 0 L0 11 L6 0", WHITE, 2).at(x, y) for x, y in ((-20, -143), (-6, -148), (8, -149), (22, -147), (35, -142)))
PLUME = shape("M0 -176 Q-8 -222 -62 -200 Q-34 -196 -22 -172", "e8404a")
CHEF_HAT = cloud(((-28, -188, 22), (32, -188, 22), (2, -200, 26)), WHITE) + box(-38, -176, 80, 28, WHITE)
STRAW_HAT = shape("M-82 -136 L2 -194 L86 -136 Q2 -122 -82 -136", "e0b868") + line("M2 -190 L-36 -134 M2 -190 L4 -132 M2 -190 L44 -134", "a87838", 2)
WIZARD_TOP = "M-40 -148 Q-24 -190 -20 -208 L-46 -214 Q-4 -246 16 -210 L44 -148"
TRICORN = shape("M-72 -140 Q-54 -158 -40 -184 Q2 -208 44 -184 Q58 -158 76 -140 Q2 -160 -72 -140", "3a3048") + line("M-62 -146 Q2 -164 66 -146", GOLD, 3)
SKULL_BADGE = spot(4, -178, 9, 8, WHITE) + box(-1, -173, 10, 7, WHITE, 1, 0) + spot(0, -178, 2, 2.5, INK).mirrored(4)
TALISMAN = box(0, -160, 19, 46, "ffe060", 1, 2) + line("M9 -153 L9 -122 M5 -146 L14 -143 M5 -134 L14 -131", "d03030", 2)
FROG_EYES = (ball(-28, -178, 16, "68c850") + ball(-27, -179, 9, WHITE, 0) + ball(-25, -179, 5, INK, 0)).mirrored(2)

COSTUMES = {
    "IT_CostumeBase": hero("3a6ad8", "3a3458", back=scarf("e8384a"), chest=breastplate(STEEL, "ff4a5a"), hat=goggles("7ae8ff")),
    "IT_Costume_BearPajamas": pyjamas("b07848", animal_hood("b07848", ball(-38, -174, 16, "b07848") + spot(-38, -175, 8, 8, "f0c8a0"))),
    "IT_Costume_SportsWear": hero("2aa878", "2aa878", WHITE, hat=headband(WHITE)),
    "IT_Costume_SchoolLook": hero("34407a", "8a8a9a", WHITE, fringe="swept", chest=necktie("e8404a"), back=box(-46, -80, 32, 42, WOOD, 9)),
    "IT_Costume_Suit": hero("34303f", "34303f", "60586f", fringe="swept", chest=necktie("34303f"), hat=SUNGLASSES),
    "IT_Costume_SwimSuit": hero(FAIR, "30b8f0", FAIR, hat=goggles("40e0d0"), chest=box(-32, -50, 64, 18, "ffd84a", 9)),
    "IT_Costume_SkiSuit": covered("ff7a3a", "3a4a7a", WHITE, ball(2, -187, 11, WHITE) + cap("40b0f0", "40b0f0") + goggles("ffb040"), back=scarf(WHITE)),
    "IT_Costume_ImperialUniform": covered("f4f0f8", "30305a", GOLD, officer_cap("f4f0f8"), back=cape("b82848"), chest=limb("M-16 -78 L20 -46", "b82848", 4)),
    "IT_Costume_KindergartenUniform": covered("8ad0ff", "4a5a9a", WHITE, brimmed("ffd83a", "ff9a3a"), back=box(-44, -76, 30, 34, "ffd83a", 9)),
    "IT_Costume_PoliceOutfit": covered("5a8ae0", "28305a", GOLD, officer_cap("28386a"), chest=necktie("28305a")),
    "IT_Costume_GuanYu": covered("2a9a5a", "7a3a2a", GOLD, hood("2a9a5a") + ball(8, -160, 8, GOLD) + beard("30283a", 46), hair="30283a", robe=True, stern=True),
    "IT_Costume_DragonHunter": covered("8a3030", "40303a", GOLD, horns("fff0d0") + hood("b83a34"), chest=breastplate("d85a3a", GOLD), back=cape("40303a")),
    "IT_Costume_SheetMetalKnight": covered("a8b4c8", "8a94a8", STEEL, PLUME + hood("b8c4d8") + box(-38, -158, 90, 18, STEEL, 7), chest=breastplate(STEEL, "4a8aff"), back=cape("3a5ac0")),
    "IT_Costume_Astronaut": covered("f0f4fa", "e0e4f0", "ff7a3a", hood("f0f4fa") + oval(6, -118, 47, 40, "8ae0ff", 3, 0.3) + ball(-52, -120, 12, "ff7a3a"), back=box(-50, -86, 36, 50, STEEL, 9)),
    "IT_Costume_DinosaurPajamas": pyjamas("58c060", BACK_PLATES + animal_hood("58c060", Art()) + TEETH, back=tail("58c060")),
    "IT_Costume_Chef": covered(WHITE, "40384a", "e8404a", CHEF_HAT, back=scarf("e8404a")),
    "IT_Costume_Wandering": covered("5a6a8a", "3a3448", WHITE, STRAW_HAT, robe=True, stern=True, back=scarf("c8b898")),
    "IT_Costume_Wizard": covered("6a48c8", "3a2a6a", GOLD, brimmed("6a48c8", GOLD, WIZARD_TOP) + star(4, -180, 10, 4, 5, GOLD, 0), robe=True, back=cape("40308a")),
    "IT_Costume_Panda": covered("f8f8f8", "38323f", "f8f8f8", animal_hood("f8f8f8", ball(-38, -174, 16, "38323f")), sleeves="38323f"),
    "IT_Costume_Vampire": hero("38283f", "28202f", "d82848", hair="e8e4f4", fringe="swept", eyes="ff3040", stern=True, chest=necktie("d82848"), back=wings("8a2040").at(0, -16, 0.72) + cape("b82040")),
    "IT_Costume_Shark": pyjamas("5a90d0", shape("M-22 -172 Q-18 -200 -30 -214 Q10 -208 20 -174", "5a90d0") + animal_hood("5a90d0", Art()) + TEETH, back=tail("5a90d0")),
    "IT_Costume_Jiangshi": covered("38407a", "28284a", "40d0b0", ball(2, -190, 8, "e8404a") + shape("M-44 -144 L-56 -176 Q2 -196 60 -176 L48 -144", "30284a") + TALISMAN, skin="cfe4f0", robe=True),
    "IT_Costume_PrinceFrog": pyjamas("68c850", FROG_EYES + hood("68c850") + crown().at(2, -176, 0.7), back=cape("d83a4a")),
    "IT_Costume_Pirate": covered("c03040", "40303a", GOLD, EYE_PATCH + TRICORN + SKULL_BADGE, robe=True, chest=necktie(WHITE)),
}
DEVIL = Person(
    "34203f", "281a30", "ff3048", hair="f8f0ff", tresses="long", eyes="ff2030", stern=True, hat=horns("e82844"),
    chest=breastplate("8a1a38", "ffd040"), back=wings("c01c3c"),
)

NINJA_MASK = shape("M-42 -102 Q6 -96 50 -104 Q46 -76 6 -76 Q-36 -76 -42 -102", "38305a")
GHOST_MASK = (
    oval(7, -114, 41, 36, "f8f8ff") + flat("M-22 -124 Q-4 -124 2 -108 Q-18 -104 -22 -124", INK).mirrored(9)
    + spot(-8, -113, 3, 3, "80ff50").mirrored(9) + line("M-8 -92 L-1 -87 L5 -92 L11 -87 L17 -92 L24 -88", "c02848")
)
BOLT_CIRCLET = limb("M-49 -138 Q2 -158 51 -142", STEEL, 4) + shape("M-44 -128 L-66 -158 L-54 -160 L-72 -198 L-34 -160 L-46 -156", "ffe040", 3)
HAIR_BUNS = ball(-42, -168, 18, "e8485a").mirrored(2)
FLOWER = (around(oval(0, -10, 6, 9, "ff9ad8", 2), 5) + ball(0, 0, 4, GOLD, 2)).at(-34, -154, 1.3)
HALO = glow(0, 0, 50, "fff0a0").at(2, -188, 0.5, stretch=2.2) + line("M-26 -188 Q2 -202 30 -188 Q2 -176 -26 -188", GOLD, 5)
TOP_HAT = brimmed("40304f", "e83a5a", "M-40 -148 L-36 -208 Q2 -218 40 -208 L44 -148")

COMPANIONS = {
    "Andy": (Person("2a78c8", "2a3458", "ffe040", "3aa0e8", "swept", eyes="ffc030", hat=BOLT_CIRCLET, back=scarf("ffe040")), weapons.spear("ffec60", "3a5a9a")),
    "Maria": (Person("c83058", "40304f", WHITE, "ff8ab0", "bangs", "twins", "c84ad0", robe=True, hat=TOP_HAT, chest=necktie(GOLD)), weapons.fan("e83048")),
    "Mina": (Person("ffb030", "7a4a3a", "e8485a", "e8485a", "bangs", eyes="ffa030", hat=HAIR_BUNS), weapons.hammer("ff7a9a")),
    "Neo": (Person("6a7a48", "40403a", "ff8a30", "38343f", eyes="ff9a30", skin=TAN, hat=goggles("ff8a30"), back=box(-48, -84, 34, 48, "8a6040", 8)), weapons.dynamite()),
    "Jason": (Person("3a3a50", "2a2a38", "e04040", "c8d0e0", eyes="e04040", stern=True, chest=breastplate("70788f", "e04040"), back=cape("a02838")), weapons.sword("a8b4c8", "50485a", 100, 17)),
    "Gronk": (Person("7a5a48", "4a3a38", "e8f4ff", "70d0f8", "mohawk", skin=BROWN, stern=True, sleeves=BROWN, hat=beard("e8f4ff", 24), chest=breastplate("8ac8e8", WHITE)), weapons.gauntlet("7ad8ff")),
    "Eri": (Person("48386f", "2a2440", "c070ff", "6a48b8", "parted", "tail", "e060ff", stern=True, hat=NINJA_MASK, back=scarf("c070ff")), weapons.sabre("c8a0ff", "40305a").at(scale=0.8)),
    "Sam": (Person("ff8a30", "38385a", WHITE, "7a4428", eyes="50b050", skin=TAN, stern=True, sleeves=TAN, hat=headband("40c8a0")), weapons.gauntlet("ff6a30").at(scale=0.8)),
    "Edward": (Person("f4f4ff", "4a5a9a", GOLD, "f8d888", "swept", hat=crown().at(2, -168, 0.8), chest=breastplate(GOLD, "40a0ff"), back=cape("3a68d8")), weapons.sword("fff4b8", GOLD, 90, 8, 2)),
    "Wade": (Person("388a88", "30404a", WHITE, "b8b8c0", "crop", "tail", "607080", robe=True, stern=True, hat=beard("d8d8e0") + STRAW_HAT), weapons.sabre()),
    "Jin": (Person("d8a020", "6a2a2a", "c02838", "30283a", "crop", robe=True, hat=SUNGLASSES + ball(2, -186, 7, GOLD) + cap("c02838", "30283a")), weapons.gauntlet(GOLD)),
    "GhostMask": (Person("2f4a3a", "242a2f", "80ff50", fringe="", robe=True, features=GHOST_MASK, hat=hood("2f4a3a"), back=cape("243830")), weapons.flask("80f040")),
    "Mystic": (Person("7a3aa8", "3a2458", "ff9ad8", "30305a", "bangs", "long", "b060ff", robe=True, hat=FLOWER), weapons.scythe("c890ff").at(scale=0.85)),
    "Aurora": (Person(WHITE, "d8e8ff", GOLD, "8af0e0", "parted", "long", "30b8c8", robe=True, hat=HALO, back=wings("f4f8ff").at(0, -10, 0.85)), weapons.staff("8affe8", STEEL)),
}
