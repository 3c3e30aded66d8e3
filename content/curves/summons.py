"""What each kind of summon costs and gives at each summon level."""

from collections import namedtuple

from catalogue import ITEM_TYPES, rarity_of
from content import members, row, text, write
from names import RARITY_WORDS
from payouts import SUMMON_BLOCK, Payouts, shares

# `items` are runs of item values; within a rarity, each later item of a run is `falloff` times as likely.
Kind = namedtuple("Kind", "price levels items falloff")
KINDS = {
    "SST_Weapon": Kind(30, 15, [range(1001, 1041)], 0.7),
    "SST_Armor": Kind(30, 15, [range(first, first + 40) for first in (1101, 1201, 1301)], 0.7),
    "SST_Relic": Kind(300, 1, [range(551, 567)], 1),
    "SST_Ring": Kind(100, 10, [range(first, first + 32) for first in range(1501, 2000, 100)], 0.8),
    "SST_Stone": Kind(30, 15, [range(6, 12), range(12, 18)], 1),
    "SST_AntiquityRelic": Kind(500, 1, [range(601, 617)], 1),
}
BUTTON_COUNTS = [1, 10, 30, 100, 300]
RELIC_WEIGHTS = [30, 30, 20, 12, 6, 2]
# Each rarity is this much less likely than the one below it, at the first and at the last level.
FIRST_RARITY_FALLOFF = 0.12
LAST_RARITY_FALLOFF = 0.4
BONUS_TEXT = text("EXPLAIN", 30030, "Every 10 summons give {0} more", "10회 소환마다 {0}개 추가 획득")
payouts = Payouts(SUMMON_BLOCK, "Summon")


def rarity_in(kind, run, value):
    return value - run.start if kind == "SST_Stone" else rarity_of(value)


def add_groups(name, kind):
    """Adds an item group for each rarity and returns their ids, lowest first."""
    weights = {}
    for run in kind.items:
        for value in run:
            rarity = rarity_in(name, run, value)
            better_than = sum(rarity_in(name, run, other) == rarity for other in range(run.start, value))
            weights.setdefault(rarity, {})[value] = kind.falloff**better_than
    groups = [10 * members("eSummonSystemType")[name] + rarity for rarity in weights]
    for group, (rarity, items) in zip(groups, weights.items()):
        for value, chance in zip(items, shares(list(items.values()))):
            row("SummonItemGet", SummonGroupIDX=group, ItemType=ITEM_TYPES[value], GetRatio=chance,
                SummonSystemType=name,
                SummonEffectDisplayType=f"SEDT_{RARITY_WORDS[rarity]}")
    return groups


def rarity_weights(kind, level, rarities):
    if kind.levels == 1:
        return RELIC_WEIGHTS
    progress = (level - 1) / (kind.levels - 1)
    falloff = FIRST_RARITY_FALLOFF + (LAST_RARITY_FALLOFF - FIRST_RARITY_FALLOFF) * progress
    return [falloff**rarity for rarity in range(min(3 + level // 3, rarities))]


def label(count, has_bonus):
    """The key of a button's label. Its argument is the number of extra items."""
    extra = " +{0}" if has_bonus else ""
    return text("UI", 30100 + 2 * BUTTON_COUNTS.index(count) + has_bonus, f"×{count}{extra}", f"{count}회{extra}")


def add_level(name, kind, level, groups):
    key = dict(SummonSystemType=name, SummonLevel=level)
    row("SummonLevel", **key, NeedExp=100 * level**2 if level < kind.levels else 0, AddonDescription=BONUS_TEXT,
        FixRewardIDX=payouts.fixed(IT_Dia=200 * level))
    # Relics have no hundredfold or threehundredfold summons.
    for count in BUTTON_COUNTS[:3] if kind.levels == 1 else BUTTON_COUNTS:
        bonus = count // 10 * (level // 2)
        row("SummonBase", **key, ConsumItemType="IT_Dia", ItemAmount=count * kind.price, SummonAmount=count + bonus,
            SummonCountDisplay=LABELS[count, bonus > 0])
    for word, group, chance in zip(RARITY_WORDS, groups, shares(rarity_weights(kind, level, len(groups)))):
        rate = dict(SummonRarityType=f"SRT_{word}", SummonRarityRate=chance)
        row("SummonRarityRate", **key, **rate, SummonGroupIDX=group)
        if kind.levels == 1:
            row("RelicSummonDisplay", **key, **rate)


LABELS = {(count, has_bonus): label(count, has_bonus) for count in BUTTON_COUNTS for has_bonus in (False, True)}
for kind_name, description in KINDS.items():
    item_groups = add_groups(kind_name, description)
    for summon_level in range(1, description.levels + 1):
        add_level(kind_name, description, summon_level, item_groups)
write()
