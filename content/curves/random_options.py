"""The pools from which random options are rolled."""

from content import Effect, row, write
from options import POOLS
from payouts import shares
from scale import PASSIVES, significant

# By option rarity: how often it is rolled, and its value as a share of the best.
WEIGHTS = [40, 30, 17, 9, 3.2, 0.8]
STRENGTHS = [0.1, 0.2, 0.35, 0.5, 0.75, 1]

COMBAT = {PASSIVES.attack: 0.1, PASSIVES.hit_points: 0.1, PASSIVES.defence: 0.05, "ET_CriticalDamageIncrease": 0.1,
          "ET_Accuracy": 40, "ET_ArmorPiercing": 40}
INCOME = {"ET_GoldDropIncrease": 0.05, "ET_ExpDropIncrease": 0.05}
BEST_VALUES = {
    "Equipment": COMBAT | {"ET_SkillAttackPowerIncrease": 0.1, "ET_SuperCriticalDamageIncrease": 0.1},
    "Ring": COMBAT | {"ET_FinalSkillDamageIncrease": 0.05, "ET_AllStatesResistance": 0.02},
    "Costume": {effect: value / 5 for effect, value in (COMBAT | INCOME).items() if value < 1},
    "Companion": COMBAT | {"ET_CompanionAttackPowerIncrease": 0.2, "ET_CompanionSkillAttackPowerIncrease": 0.2},
    "Pet": COMBAT | INCOME,
    "UpgradeDungeonItem": COMBAT | {"ET_AttackSpeedIncrease": 0.06, "ET_VurAvuriAttackPowerIncrease": 0.1},
    "GuildResearch": COMBAT | INCOME | {"ET_RaidBossDamageIncrease": 0.1},
}

for pool, best in BEST_VALUES.items():
    for rarity, (chance, strength) in enumerate(zip(shares(WEIGHTS), STRENGTHS), 1):
        row("RandomOptionData", IDX=10 * POOLS[pool] + rarity, UsedContentType=pool, RandomOption_ID=POOLS[pool],
            RandomAbilityUseNum=len(best), RandomOptionRarity=rarity, ConversionProb=chance,
            RandomAbility=[Effect(effect, significant(value * strength)) for effect, value in best.items()])
write()
