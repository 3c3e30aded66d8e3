"""The game's balance: how strong and how rich a hero is expected to be at each main stage.

That expected hero is called par. Monsters, prices, rewards and recommended stats all derive from it, so the constants
here are the place to tune the game.
"""

import functools
from collections import namedtuple

CHAPTER_LENGTH = 50
LAST_STAGE = 1000
CERTAIN = 10_000_000

# Difficulty. A monster's hit points are counted in hits of the par hero, its attack as a share of that hero's life.
HITS_TO_KILL = {"Normal": 3.5, "Unique": 14, "Boss": 18}
LIFE_TAKEN_A_HIT = {"Normal": 0.011, "Unique": 0.035, "Boss": 0.04}
FIRST_STAGE_EASE = 0.6
EASED_STAGES = 10
GATE_INTERVAL = 10
GATE_BOSS_FACTOR = 1.75

# Income. One stage's worth of upgrades takes this many clears to earn, and one more every STAGES_PER_EXTRA_CLEAR.
CLEARS_PER_STAGE = 2.0
STAGES_PER_EXTRA_CLEAR = 25
FIRST_CLEAR_FACTOR = 1.25
OFFLINE_FACTOR = 0.6
PRICE_EXPONENT = 2.6
CHARACTER_LEVELS_PER_STAGE = 2

# Collections. Par has none of them before the first stage named here, and their peak to this power at the last stage.
COLLECTIONS_COUNT_FROM = 100
COLLECTION_PACE = 0.8
# How far skills, companions and speed multiply the hero's own damage at the last stage.
SUPPORT_PEAK = 6

BASE_STATS = {"ET_AttackPower": 30, "ET_HitPoint": 900, "ET_Defense": 10, "ET_Accuracy": 50, "ET_ArmorPiercing": 50,
              "ET_CriticalChance": 0.05, "ET_CriticalDamageIncrease": 1.5, "ET_SuperCriticalChance": 0,
              "ET_SuperCriticalDamageIncrease": 1.5, "ET_AttackPowerAmplifyx13": 1, "ET_HitPointAmplifyx13": 1,
              "ET_DefenseAmplifyx13": 1}
HITS_PER_SECOND = 1.8
STAT_POINT_BOOST = 0.005


class Upgrade(namedtuple("Upgrade", "sheet first_stage levels_per_stage max_level gain gain_growth")):
    """A gold upgrade. Par buys `levels_per_stage` of it at every stage from `first_stage` on."""

    def value(self, level):
        return self.gain * level + self.gain_growth * level**2

    def par_level(self, stage):
        return min(max(stage - self.first_stage, 0) * self.levels_per_stage, self.max_level)

    def price(self, level):
        return round(upgrade_price(self.first_stage + level / self.levels_per_stage))


UPGRADES = {
    "ET_AttackPower": Upgrade("AttackLv", 1, 3, 3200, 1.5, 0.015),
    "ET_HitPoint": Upgrade("HpLv", 1, 3, 3200, 45, 0.45),
    "ET_Defense": Upgrade("DefLv", 1, 1, 1100, 2, 0),
    "ET_Accuracy": Upgrade("AccLv", 1, 1, 1100, 5, 0),
    "ET_ArmorPiercing": Upgrade("ApLv", 1, 1, 1100, 5, 0),
    "ET_CriticalChance": Upgrade("CriRateLv", 5, 1, 500, 0.001, 0),
    "ET_CriticalDamageIncrease": Upgrade("CriLv", 5, 1, 1000, 0.005, 0),
    "ET_AttackPowerAmplifyx13": Upgrade("SuperAttackLv", 100, 1, 1000, 0.01, 0),
    "ET_HitPointAmplifyx13": Upgrade("SuperHpLv", 100, 1, 1000, 0.01, 0),
    "ET_DefenseAmplifyx13": Upgrade("SuperDefLv", 100, 1, 1000, 0.002, 0),
    "ET_SuperCriticalChance": Upgrade("SuperCriRateLv", 300, 1, 500, 0.001, 0),
    "ET_SuperCriticalDamageIncrease": Upgrade("SuperCriLv", 300, 1, 800, 0.005, 0),
}


class Collection(namedtuple("Collection", "tier opens peak raises_hit_points", defaults=[True])):
    """A system that fills one amplifier tier, so that systems multiply each other. `peak` is its factor when full."""

    @property
    def attack(self):
        return f"ET_AttackPowerAmplifyx{self.tier}"

    @property
    def hit_points(self):
        return f"ET_HitPointAmplifyx{self.tier}"

    @property
    def defence(self):
        return f"ET_DefenseAmplifyx{self.tier}"

    def bonus(self, share):
        """The effect value that is `share` of the whole collection."""
        return significant((self.peak - 1) * share)

    def par_factor(self, stage):
        first = max(self.opens, COLLECTIONS_COUNT_FROM)
        return self.peak ** (COLLECTION_PACE * max(stage - first, 0) / (LAST_STAGE - first))


RELICS = Collection(1, 120, 6)
WORN_EQUIPMENT = Collection(2, 13, 400)
OWNED_EQUIPMENT = Collection(3, 13, 60)
CRYSTALS = Collection(4, 80, 11)
PETS = Collection(5, 145, 21)
RANKS = Collection(6, 35, 19)
ARENA_TIERS = Collection(7, 295, 2.8)
COSTUMES = Collection(8, 100, 3.3)
GREAT_RELICS = Collection(9, 300, 7, raises_hit_points=False)
RINGS = Collection(10, 745, 30)
COMPANIONS = Collection(11, 8, 8)
GUILD = Collection(12, 140, 3)
TECH = Collection(14, 445, 5)
PASSIVES = Collection(15, 20, 3)
ANTIQUITIES = Collection(16, 545, 5, raises_hit_points=False)
COLLECTIONS = [RELICS, WORN_EQUIPMENT, OWNED_EQUIPMENT, CRYSTALS, PETS, RANKS, ARENA_TIERS, COSTUMES, GREAT_RELICS,
               RINGS, COMPANIONS, GUILD, TECH, PASSIVES, ANTIQUITIES]

# `hit` is the average damage of one swing with criticals and support; `life` is the attack that it takes to kill.
Par = namedtuple("Par", "damage hit_points defence accuracy piercing hit life power")


def significant(value, digits=3):
    return float(f"{value:.{digits}g}")


def whole(value):
    """A positive whole number without false precision."""
    return max(round(significant(value, 4)), 1)


def big(value):
    """The text of a big-number column: four leading digits, then zeros."""
    digits = str(round(value))
    return digits[:4] + "0" * (len(digits) - 4)


def chapter_and_step(stage):
    chapter, step = divmod(stage - 1, CHAPTER_LENGTH)
    return chapter + 1, step + 1


def spread(first_stage, count):
    """`count` main stages at even distances from `first_stage` to the last one."""
    return [round(first_stage + (LAST_STAGE - first_stage) * step / (count - 1)) for step in range(count)]


def par_stat(effect, stage):
    upgrade = UPGRADES[effect]
    return BASE_STATS[effect] + upgrade.value(upgrade.par_level(stage))


def character_level(stage):
    return 1 + CHARACTER_LEVELS_PER_STAGE * (stage - 1)


@functools.cache
def par(stage):
    def stat(name):
        return par_stat(f"ET_{name}", stage)

    points = 1 + STAT_POINT_BOOST * character_level(stage) / 4
    damage = stat("AttackPower") * stat("AttackPowerAmplifyx13") * points
    hit_points = stat("HitPoint") * stat("HitPointAmplifyx13") * points
    for collection in COLLECTIONS:
        damage *= collection.par_factor(stage)
        hit_points *= collection.par_factor(stage) if collection.raises_hit_points else 1
    defence = stat("Defense") * stat("DefenseAmplifyx13")
    accuracy, piercing = stat("Accuracy"), stat("ArmorPiercing")

    super_critical = 1 + stat("SuperCriticalChance") * (stat("SuperCriticalDamageIncrease") - 1)
    critical = 1 + stat("CriticalChance") * (stat("CriticalDamageIncrease") * super_critical - 1)
    hit = damage * critical * Collection(0, 0, SUPPORT_PEAK).par_factor(stage)
    power = hit_points / 2 + defence / 4 + 10 * (accuracy + piercing) + hit
    return Par(damage, hit_points, defence, accuracy, piercing, hit, hit_points * (1 + defence / 100), power)


def recommended(stage):
    """A recommended-power row. The screens call twice these values a fair fight, so they are below par."""
    hero = par(stage)
    return dict(RecommendedPower=big(0.6 * hero.power), RecommendedFinalDamage=big(0.5 * hero.damage),
                RecommendedFinalHitPoint=big(0.5 * hero.hit_points), RecommendedFinalDefense=big(0.5 * hero.defence),
                RecommendedAccuracy=big(0.7 * hero.accuracy), RecommendedArmorPiercing=big(0.7 * hero.piercing))


def upgrade_price(stage):
    """The price of one level of any gold upgrade that par buys at this stage."""
    return 10 * (0.75 + stage / 4) ** PRICE_EXPONENT


def level_experience(level):
    return whole(10 * (0.8 + level / 5) ** 2)


def clears_needed(stage):
    return CLEARS_PER_STAGE + stage / STAGES_PER_EXTRA_CLEAR


def stage_gold(stage):
    """The gold of one repeated clear."""
    levels = sum(upgrade.levels_per_stage for upgrade in UPGRADES.values() if stage >= upgrade.first_stage)
    return whole(levels * upgrade_price(stage) / clears_needed(stage))


def stage_experience(stage):
    return whole(CHARACTER_LEVELS_PER_STAGE * level_experience(character_level(stage) + 1) / clears_needed(stage))


def stage_growth_stones(stage):
    return 2 + stage // 10
