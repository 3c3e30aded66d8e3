"""The ids of the random-option pools, and what a re-roll costs."""

POOLS = {name: number for number, name in enumerate(
    ["Equipment", "Ring", "Costume", "Companion", "Pet", "UpgradeDungeonItem", "GuildResearch"], 1)}


def reroll(pool, cost=10):
    """An option owner's columns. Each locked option adds the price once more."""
    return dict(RandomOption_ID=POOLS[pool], ChangeCost=cost, IncreaseCost=cost)


# The grades at which a pet's or a ring's option slots open, one a slot; the detail panels name them.
SLOT_GRADES = (1, 3, 6)


def option_slots(grade):
    """The option slots open at a grade of a pet or a ring."""
    return sum(grade >= opening for opening in SLOT_GRADES)
