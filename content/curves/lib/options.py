"""The ids of the random-option pools, and what a re-roll costs."""

POOLS = {name: number for number, name in enumerate(
    ["Equipment", "Ring", "Costume", "Companion", "Pet", "UpgradeDungeonItem", "GuildResearch"], 1)}


def reroll(pool, cost=10):
    """An option owner's columns. Each locked option adds the price once more."""
    return dict(RandomOption_ID=POOLS[pool], ChangeCost=cost, IncreaseCost=cost)
