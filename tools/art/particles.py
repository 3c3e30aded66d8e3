"""Sprites of effects and projectiles. Each is centred on the origin, points right, and is white unless it is an object."""

import weapons
from shapes import *


def ring(radius, width, alpha=1):
    markup = f'<circle r="{radius}" fill="none" stroke="#{WHITE}" stroke-width="{width}" opacity="{alpha}"/>'
    return Art(markup, [(-radius, -radius), (radius, radius)])


def crescent(depth, alpha):
    return flat(f"M-10 -60 Q60 -50 60 0 Q60 50 -10 60 Q{depth} 36 {depth} 0 Q{depth} -36 -10 -60", WHITE, alpha)


DRAGON_HEAD = (
    flat("M20 -20 Q-8 -30 -24 -54 Q-20 -34 -6 -22 Q-34 -24 -54 -42 Q-46 -20 -26 -10 Q-48 -2 -64 -12 Q-52 8 -30 8 Q-44 20 -60 22 Q-34 34 -8 20", WHITE, 0.6)
    + flat("M-18 -2 Q-12 -26 16 -24 Q28 -24 34 -15 L52 -17 Q64 -14 62 -2 L56 7 L51 -2 L45 6 L40 -1 L34 6 L29 1 Q16 2 14 9 "
           "L28 18 L33 12 L38 21 L46 15 L50 26 Q30 38 6 24 Q-16 20 -18 -2", WHITE)
    + flat("M12 -17 Q24 -17 29 -9 Q16 -6 12 -17", "801828")
    + line("M56 -14 Q50 -36 26 -38 M36 30 Q24 48 -2 42", WHITE, 2)
)

# Glows and haze look the same rasterised small and scaled up, which keeps big effects cheap to draw.
SOFT = {"glow", "dot", "smoke", "beam", "shadow", "vignette"}
SOFT_LARGEST = 256

SPRITES = {
    "glow": glow(0, 0, 64, WHITE),
    "dot": glow(0, 0, 64, WHITE, 0.7) + spot(0, 0, 28, 28, WHITE),
    "spark": glow(0, 0, 40, WHITE, 0.6) + flat("M0 -62 Q7 -7 62 0 Q7 7 0 62 Q-7 7 -62 0 Q-7 -7 0 -62", WHITE),
    "burst": star(0, 0, 62, 17, 7, WHITE, 0) + star(0, 0, 40, 17, 7, WHITE, 0).at(turn=26),
    "streak": flat("M-62 0 Q20 -13 62 0 Q20 13 -62 0", WHITE),
    "slash": crescent(20, 0.25) + crescent(36, 0.45) + crescent(49, 1),
    "swirl": around(flat("M-30 -52 Q36 -78 60 0 Q28 -58 -30 -52", WHITE) + flat("M-16 -30 Q24 -46 38 4 Q18 -34 -16 -30", WHITE, 0.6), 3),
    "ring": ring(50, 22, 0.18) + ring(55, 11, 0.35) + ring(59, 4),
    "rune": ring(60, 3) + ring(49, 1.5) + around(line("M0 -49 L49 0", WHITE, 2) + spot(21, -50, 3, 3, WHITE), 8) + ring(22, 2) + glow(0, 0, 62, WHITE, 0.4),
    "crack": around(flat("M0 -4 L22 -8 L34 2 L62 -4 L34 8 L20 0 L0 5", WHITE), 7) + glow(0, 0, 40, WHITE),
    "smoke": group(spot(x, y, r, r, shade) for shade, lift in (("d0d0d8", 0), (WHITE, 6)) for x, y, r in ((0, -16 - lift, 34), (-28, 10 - lift, 28), (28, 12 - lift, 28), (0, 22 - lift, 28))),
    "flame": flat("M4 -62 Q14 -30 32 -8 Q56 54 0 58 Q-52 54 -32 -2 L-20 10 Q-24 -34 4 -62", WHITE, 0.7) + flat("M2 -8 Q36 48 0 52 Q-34 48 2 -8", WHITE),
    "beam": glow(0, 0, 64, WHITE).at(stretch=0.4) + group(flat(f"M0 -64 Q{half} 50 0 50 Q{-half} 50 0 -64", WHITE, 0.35) for half in (7, 14, 24)),
    "bolt": group(line("M4 -60 L-12 -30 L10 -20 L-10 14 L10 20 L0 60", WHITE, width, alpha) for width, alpha in ((12, 0.25), (4, 1))),
    "shard": crystal("f4f4f4", 2.5).at(0, 56, 1.15),
    "rock": shape("M-44 -14 L-14 -46 L34 -34 L48 14 L10 44 L-34 32", "e8e8e8", 6),
    "star": star(0, 4, 56, 27, 5, WHITE, 6),
    "drop": flat("M0 -56 Q66 50 0 54 Q-66 50 0 -56", WHITE),
    "bubble": ring(48, 8) + spot(0, 0, 48, 48, WHITE, 0.35) + spot(-18, -18, 10, 10, WHITE),
    "arrow": flat("M0 -56 L46 0 L18 0 L18 54 L-18 54 L-18 0 L-46 0", WHITE),
    "skull": oval(0, -10, 46, 42, WHITE, 5) + box(-24, 18, 48, 32, WHITE, 8, 5) + spot(-19, -8, 13, 15, INK).mirrored() + line("M-8 32 L-8 48 M8 32 L8 48", INK, 4),
    "shield": shape("M0 -54 L46 -38 Q48 30 0 56 Q-48 30 -46 -38", WHITE, 6) + line("M4 -50 L-12 -14 L12 4 L-4 50", INK, 6),
    "mute": oval(0, 0, 54, 42, WHITE, 5) + line("M-20 -20 L20 20 M20 -20 L-20 20", "d83050", 12),
    "blade": glow(0, 0, 64, WHITE, 0.6).at(turn=90, stretch=0.4) + flat("M62 0 L40 -9 L-28 -7 L-32 -22 L-38 -4 L-60 -4 L-60 4 L-38 4 L-32 22 L-28 7 L40 9", WHITE),
    "shuriken": star(0, 0, 58, 18, 4, WHITE, 5) + spot(0, 0, 7, 7, INK),
    "palm": box(-34, -10, 62, 62, WHITE, 22, 0) + line("M-25 0 L-29 -40 M-9 0 L-10 -52 M6 0 L8 -54 M20 0 L25 -42 M20 34 L48 8", WHITE, 13),
    "dragon": DRAGON_HEAD,
    "card": box(-32, -48, 64, 96, WHITE, 9, 5) + flat("M0 -28 L20 0 L0 28 L-20 0", "e83048"),
    "coin": ball(0, 0, 48, GOLD, 6) + box(-13, -13, 26, 26, "a86818", 3, 3),
    "dynamite": weapons.dynamite().at(0, 32, 1.3),
    "hammer": weapons.hammer("ff7a9a").at(0, 34, 0.88),
    "bomb": ball(0, 8, 42, "484058", 5) + spot(-14, -8, 10, 8, WHITE, 0.6) + star(26, -38, 22, 9, 6, GOLD, 0),
    "spear": weapons.spear("ffec60", "3a5a9a").at(-38, 0, 0.78, 90),
    "vignette": Art(f'<rect x="-70" y="-70" width="140" height="140" fill="url(#rim_{WHITE})"/>'),
    "shadow": glow(0, 0, 64, WHITE) + spot(0, 0, 46, 46, WHITE, 0.55),
}
