"""What each box holds."""

from catalogue import ITEM_TYPES, name_key, rarity_of
from content import row, write
from payouts import BOX_BLOCK, Payouts

RARITY_COUNT = 6
TICKETS = [ITEM_TYPES[value] for value in range(501, 505)]
SKILL_CARDS = [*range(510, 527), *range(530, 537)]
RINGS_BY_COLOUR = [range(first, first + 32) for first in range(1501, 2001, 100)]
# The clears that the gold, experience and growth-stone boxes of each span stand for.
TIME_BOX_CLEARS = [50, 100, 200, 400, 600, 800, 1200, 3000, 6000]

payouts = Payouts(BOX_BLOCK, "Box")


def box_row(sheet, value, **columns):
    row(sheet, ItemType=ITEM_TYPES[value], ItemName=name_key(ITEM_TYPES[value]), **columns)


def fixed(value, **amounts):
    box_row("Item_FixedRewardBox", value, FixRewardIDX=payouts.fixed(**amounts))


def one_of(value, prizes):
    box_row("Item_RandomFixRewardBox", value, RandomFixRewardIDX=payouts.draw(prizes))


def supplies(value, size):
    prizes = [("IT_EnchantStone", 20 * size, 40), ("IT_Growthstone", 10 * size, 30),
              ("IT_Conversionstone", 2 * size, 15),
              ("IT_Dia", 5 * size, 14), ("IT_VovCrystalMaterial", size, 1)]
    box_row("Item_RandomRewardBox", value, RandomRewardIDX=payouts.draw(prizes, "RandomReward"))


def add_rarity_boxes(first, items):
    """Six boxes of one rarity each, then six graded boxes that reach one rarity further each."""
    for rarity in range(RARITY_COUNT):
        one_of(first + rarity, [(ITEM_TYPES[item], 1, 1) for item in items if rarity_of(item) == rarity])
        one_of(first + RARITY_COUNT + rarity, graded(items, rarity))


def graded(items, best):
    """Up to rarity `best`, each rarity a third as likely as the one below."""
    rarities = [rarity_of(item) for item in items]
    return [(ITEM_TYPES[item], 1, 3.0**-rarity / rarities.count(rarity))
            for item, rarity in zip(items, rarities) if rarity <= best]


def add_ring_boxes():
    for colour, rings in enumerate(RINGS_BY_COLOUR):
        add_rarity_boxes(340 + 12 * colour, rings)
        one_of(400 + colour, graded(rings, RARITY_COUNT - 1))
    # A bundle has room for fifty prizes, so the graded boxes of mixed colour hold the boxes of one colour.
    for rarity in range(RARITY_COUNT):
        one_of(314 + rarity,
               [(ITEM_TYPES[ring], 1, 1) for rings in RINGS_BY_COLOUR for ring in rings if rarity_of(ring) == rarity])
        one_of(320 + rarity, [(ITEM_TYPES[346 + 12 * colour + rarity], 1, 1) for colour in range(len(RINGS_BY_COLOUR))])


def add_progress_boxes():
    for step in range(60):
        supplies(101 + step, 1 + step // 4)
        fixed(250 + step if step < 30 else 433 + step, IT_Dia=1000 + 200 * step, IT_EnchantStone=500 * (step + 1),
              IT_FreeCoin=20)
    for grade in range(6):
        supplies(243 + grade, 2 + 2 * grade)
    supplies(249, 20)
    for grade in range(10):
        fixed(330 + grade, IT_Dia=300 * (grade + 1), IT_EnchantStone=200 * (grade + 1),
              IT_Growthstone=100 * (grade + 1))


def add_other_boxes():
    fixed(300, IT_Dia=100, IT_EnchantStone=100)
    supplies(301, 5)
    add_rarity_boxes(302, SKILL_CARDS)
    for grade in range(3):
        fixed(326 + grade, **{ticket: grade + 1 for ticket in TICKETS})
    one_of(329, [(ticket, 1, 1) for ticket in TICKETS])
    for kind, column in enumerate(["GoldMultiple", "ExpMultiple", "GrowthstoneMultiple"]):
        for step, clears in enumerate(TIME_BOX_CLEARS):
            row("Item_BigRewardBox", ItemType=ITEM_TYPES[405 + 9 * kind + step], **{column: clears})


add_progress_boxes()
add_ring_boxes()
add_other_boxes()
write()
