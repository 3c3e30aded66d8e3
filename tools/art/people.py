"""The chibi figure that heroes, companions and upright monsters share. It faces right and stands on the origin."""

from dataclasses import dataclass, field

from shapes import *

FAIR, TAN, BROWN = "ffdfc4", "f0b98c", "b87a52"
HAND = (35, -52)

FRINGES = {
    "spiky": "M-46 -104 L-62 -122 L-52 -130 L-68 -152 L-46 -154 L-48 -180 L-24 -170 L-8 -194 L6 -173 L34 -184 L34 -165 "
    "L60 -158 L51 -146 L60 -120 L42 -134 L34 -124 L22 -142 L8 -124 L-2 -142 L-20 -124 L-24 -136 L-36 -116",
    "swept": "M-46 -102 Q-66 -150 -30 -168 Q-22 -184 -4 -174 Q50 -180 56 -132 L52 -114 L44 -138 Q26 -136 16 -148 "
    "Q4 -126 -24 -126 L-20 -138 Q-34 -128 -36 -112",
    "bangs": "M-44 -88 Q-72 -170 0 -173 Q70 -170 50 -94 L44 -132 L30 -130 L25 -143 L18 -130 L-2 -130 L-8 -143 L-14 -130 L-30 -130 Q-30 -104 -44 -88",
    "parted": "M-42 -82 Q-74 -170 2 -173 Q72 -168 48 -88 Q48 -134 14 -152 Q0 -128 -30 -126 Q-28 -100 -42 -82",
    "crop": "M-46 -112 Q-58 -172 2 -171 Q50 -170 51 -130 Q20 -154 -28 -140 L-36 -114",
    "mohawk": "M-30 -156 L-40 -182 L-18 -176 L-14 -200 L4 -182 L20 -198 L24 -176 L40 -178 L26 -148 Q0 -164 -30 -156",
}
TRESSES = {
    "long": "M-46 -140 Q-72 -90 -60 -44 L-44 -54 L-30 -42 L34 -52 L50 -48 Q64 -100 46 -140",
    "bob": "M-48 -140 Q-70 -92 -46 -76 L44 -78 Q66 -96 48 -140",
    "tail": "M-34 -162 Q-70 -196 -86 -150 Q-92 -110 -78 -74 Q-50 -104 -52 -140",
    "twins": "M-40 -158 Q-84 -170 -82 -112 L-74 -76 Q-52 -104 -48 -130 L48 -130 Q54 -104 72 -80 L80 -112 Q82 -170 40 -158",
}


def face(eyes, stern):
    art = Art()
    for x, width in ((-9, 8.5), (29, 7.5)):
        art += spot(x, -111, width + 1.5, 12.5, INK) + spot(x, -108, width - 1, 8, eyes) + spot(x + 0.5, -111, 4, 6, INK)
        art += spot(x, -103.5, width - 3.5, 2.5, light(eyes, 0.6)) + spot(x - 3, -116, 3.4, 3.6, WHITE)
    lashes = "M-21 -125 L2 -119 M20 -119 L39 -125" if stern else "M-21 -117 Q-11 -127 0 -120 M21 -120 Q31 -127 40 -117"
    mouth = line("M7 -91 Q12 -93 17 -91", INK, 2.5) if stern else shape("M6 -94 L18 -94 Q12 -82 6 -94", "e8607a", 2)
    return art + line(lashes, INK, 4) + spot(-22, -96, 8, 4, "ff7a8a", 0.4) + spot(38, -96, 5, 4, "ff7a8a", 0.4) + mouth


def hood(colour):
    return shape(
        "M-40 -80 Q-66 -100 -58 -140 Q-46 -180 4 -179 Q56 -178 61 -132 Q62 -98 42 -82 Q56 -112 44 -138 Q8 -160 -30 -138 Q-44 -110 -26 -82",
        colour,
    )


def animal_hood(colour, ears):
    return ears.mirrored(2) + hood(colour) + spot(-12, -162, 4, 5, INK).mirrored(7) + spot(7, -156, 5, 3, INK)


def cap(colour, peak):
    return shape("M-50 -138 Q-48 -184 2 -182 Q50 -182 52 -140", colour) + shape("M-6 -144 Q44 -154 72 -136 Q30 -128 -6 -144", peak)


def officer_cap(colour):
    top = shape("M-44 -146 L-58 -170 Q6 -206 62 -172 L48 -146", colour) + box(-46, -156, 96, 13, GOLD, 4, 3)
    return top + shape("M-16 -143 L50 -143 L62 -132 Q20 -126 -16 -143", "30283a") + star(12, -173, 10, 5, 5, GOLD, 2)


def brimmed(colour, band, top="M-40 -148 Q-40 -192 2 -190 Q44 -192 44 -148"):
    return oval(2, -147, 70, 14, colour) + shape(top + " Q2 -138 -40 -148", colour) + line("M-36 -153 Q2 -144 40 -153", band, 7)


def headband(colour):
    return shape("M-50 -140 L-80 -150 L-72 -134 L-84 -120", colour, 3) + limb("M-49 -138 Q2 -156 51 -140", colour, 7)


def goggles(lens, y=-152):
    lenses = group(ball(x, y, 14, "6a5a58") + ball(x, y, 9, lens, 0) + spot(x - 3, y - 3, 3, 3, WHITE) for x in (-6, 27))
    return limb(f"M-49 {y + 8} Q0 {y - 6} 48 {y + 4}", "4a3a40", 5) + lenses


def horns(colour):
    return shape("M-40 -148 Q-74 -160 -60 -204 Q-50 -172 -22 -166", colour).mirrored(2)


def beard(colour, length=34):
    return shape(f"M-30 -98 Q-8 -88 12 -99 Q30 -90 44 -98 Q42 -72 12 {-86 + length} Q-22 -68 -30 -98", colour) + line("M6 -88 L18 -88")


def cape(colour):
    return shape("M-18 -82 Q-44 -60 -58 -16 L-38 -20 L-28 -8 L-8 -16 L22 -14 L18 -82", colour)


def scarf(colour):
    return shape("M-14 -82 Q-44 -88 -74 -66 L-58 -62 L-66 -46 Q-36 -52 -14 -70", colour)


def wings(colour):
    wing = shape("M-10 -66 Q-40 -130 -112 -134 Q-98 -112 -104 -88 Q-82 -92 -78 -62 Q-58 -72 -46 -44 Q-30 -60 -10 -50", colour)
    return (wing + line("M-30 -78 L-96 -94 M-30 -74 L-72 -68", dark(colour, 0.5), 2.5)).mirrored()


def tail(colour):
    return shape("M-16 -54 Q-44 -40 -66 -62 Q-60 -18 -14 -30", colour)


def belly(colour):
    return spot(5, -52, 14, 17, colour)


def necktie(colour):
    return flat("M-8 -80 L16 -80 L5 -52", WHITE) + shape("M5 -76 L10 -58 L5 -51 L0 -58", colour, 1.5)


def breastplate(colour, gem):
    return shape("M-20 -78 L22 -78 Q26 -54 4 -48 Q-22 -52 -20 -78", colour, 3) + ball(4, -64, 5, gem, 2) + oval(-24, -73, 13, 9, colour, 3)


SUNGLASSES = shape("M-26 -122 L44 -122 Q44 -98 22 -102 L12 -114 L4 -102 Q-24 -96 -26 -122", "30283a", 2) + line("M-14 -116 L-8 -110", WHITE, 2)
EYE_PATCH = line("M-42 -140 L48 -106", INK, 3) + spot(29, -111, 12, 13, INK)


@dataclass
class Person:
    coat: str
    trousers: str
    trim: str = GOLD
    hair: str = "4a3a58"
    fringe: str = "spiky"
    tresses: str = ""
    eyes: str = "3aa0ff"
    skin: str = FAIR
    stern: bool = False
    robe: bool = False
    sleeves: str = ""
    features: Art = None  # replaces the eyes and the mouth
    hat: Art = field(default_factory=Art)
    chest: Art = field(default_factory=Art)
    back: Art = field(default_factory=Art)

    def head(self):
        art = ball(-46, -110, 9, self.skin, 3)
        art += shape("M-47 -122 Q-47 -166 2 -166 Q51 -166 51 -120 Q53 -78 6 -78 Q-47 -78 -47 -122", self.skin)
        art += self.features or face(self.eyes, self.stern)
        if self.fringe:
            art += shape(FRINGES[self.fringe], self.hair) + line("M-28 -154 Q-14 -163 2 -161 M14 -161 L22 -159", light(self.hair, 0.55), 4, 0.8)
        return art + self.hat

    def torso(self):
        hem, flare = (-16, 32) if self.robe else (-30, 25)
        art = shape(f"M-18 -84 L19 -84 Q24 -60 {flare} {hem} Q0 {hem + 9} {-flare} {hem} Q-23 -60 -18 -84", self.coat)
        art += line(f"M{3 - flare} {hem - 3} Q0 {hem + 5} {flare - 3} {hem - 3}", self.trim, 3.5) + line("M5 -78 L6 -46", self.trim, 3)
        return art + line("M-21 -44 Q0 -39 22 -44", dark(self.trousers), 6) + box(1, -46, 10, 9, self.trim, 2, 1.5) + self.chest

    def leg(self, x):
        boot = shape("M-9 -15 L8 -15 Q18 -8 15 0 L-9 0", dark(self.trousers, 0.35), 3)
        return (limb("M0 -34 L0 -14", self.trousers, 12) + boot).at(x)

    def arm(self, path, hand):
        return limb(path, self.sleeves or self.coat, 11) + ball(*hand, 7.5, self.skin, 3)

    def parts(self, weapon=Art()):
        """(name, parent, pivot, art) from back to front."""
        tresses = shape(TRESSES[self.tresses], dark(self.hair, 0.12)) if self.tresses else Art()
        return [
            ("back", "body", (-6, -76), self.back),
            ("tresses", "head", (0, -150), tresses),
            ("leg_far", "root", (11, -34), self.leg(11)),
            ("leg_near", "root", (-10, -34), self.leg(-10)),
            ("body", "root", (0, -36), self.torso()),
            ("arm_free", "body", (-20, -70), self.arm("M-20 -70 L-29 -54", (-31, -48))),
            ("weapon", "arm", HAND, held(weapon)),
            ("head", "body", (0, -82), self.head()),
            ("arm", "body", (18, -70), self.arm("M19 -68 L30 -56", HAND)),
        ]


def held(weapon):
    return weapon.at(*HAND, turn=48) if weapon else weapon
