"""Icons of the popups' title bars and panels, drawn like the figures: shaded shapes with an ink outline."""

from shapes import *

PAPER = "f4e2b4"


def stage_map():
    """A folded map with a dotted road to a flag."""
    folds = shape("M-60 -40 L-22 -52 L22 -40 L60 -52 L60 44 L22 56 L-22 44 L-60 56", PAPER)
    shade = flat("M-22 -52 L22 -40 L22 56 L-22 44", dark(PAPER, 0.12))
    road = line("M-44 34 Q-30 0 -6 10 Q18 20 26 -14", "c0503a", 5)
    flag = line("M28 -14 L28 -40", INK, 4) + shape("M28 -40 L50 -33 L28 -25", "e8404a", 2.5)
    return folds + shade + road + flag + ball(-44, 34, 6, "e8404a", 2.5)


def chart():
    """A board of rising bars."""
    board = box(-60, -56, 120, 112, "3a4a7a", 14)
    bars = group(box(x, -h + 38, 20, h, colour, 4, 2.5) for x, h, colour in ((-40, 34, "62c84e"), (-10, 56, "ffc93c"), (20, 78, "ff7a5a")))
    return board + bars + line("M-44 40 L44 40", WHITE, 3, 0.8)


def money_bag():
    """A tied sack of gold with a coin beside it."""
    sack = shape("M-30 -34 Q-66 -4 -54 30 Q-44 56 0 56 Q44 56 54 30 Q66 -4 30 -34", "c8904a")
    neck = shape("M-22 -36 Q0 -46 22 -36 L30 -58 Q0 -48 -30 -58", "b07838") + limb("M-26 -36 Q0 -28 26 -36", "e8404a", 7)
    mark = ball(0, 14, 22, GOLD, 3) + line("M0 2 L0 26 M-7 8 Q0 2 7 8 Q-6 14 6 20 Q0 26 -7 20", "a86a18", 3)
    return sack + spot(-26, 4, 10, 18, WHITE, 0.35) + neck + mark + ball(50, 44, 14, GOLD, 3)


def television():
    """A screen on two feet, showing a play mark."""
    body = box(-62, -46, 124, 88, "4a4a64", 16) + box(-50, -36, 100, 68, "6ad0ff", 10, 3)
    play = shape("M-12 -18 L18 -2 L-12 14", WHITE, 2.5)
    feet = line("M-30 42 L-40 58 M30 42 L40 58", INK, 6)
    aerial = line("M-6 -46 L-26 -70 M6 -46 L26 -70", INK, 4) + ball(-26, -70, 5, "e8404a", 2) + ball(26, -70, 5, "e8404a", 2)
    return feet + aerial + body + spot(-30, -22, 14, 6, WHITE, 0.5) + play


ICONS = {"icon_map": stage_map, "icon_chart": chart, "icon_money_bag": money_bag, "icon_television": television}
