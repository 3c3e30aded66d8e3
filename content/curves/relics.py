"""The relics and the antiquity relics at each level."""

from catalogue import ITEM_TYPES, rarity_of, relic_price
from content import row, write
from names import RARITY_WORDS
from scale import ANTIQUITIES, CERTAIN, GREAT_RELICS, RELICS

TOP_LEVEL = 100
# In item order: the stat under which the account keeps the relic, and its value at the top level.
RELIC_STATS = {
    RELICS.attack: RELICS.bonus(1), RELICS.hit_points: RELICS.bonus(1), "ET_GoldDropIncrease": 2,
    "ET_ExpDropIncrease": 2,
    "ET_GrowthStoneDropIncrease": 1, "ET_ItemDropIncrease": 0.5, "ET_AttackSpeedIncrease": 1, "ET_MoveSpeedIncrease": 1,
    "ET_SkillBookDropIncrease": 1, "ET_CriticalChance": 0.2, "ET_ArmorPiercing": 500, "ET_CriticalDamageIncrease": 2,
    GREAT_RELICS.attack: GREAT_RELICS.bonus(0.5), "ET_Accuracy": 500, "ET_SkillAttackPowerIncrease": 1.5,
    "ET_CompanionSkillAttackPowerIncrease": 1.5,
}
ANTIQUITY_STATS = {
    GREAT_RELICS.attack: GREAT_RELICS.bonus(0.5), "ET_GoldDropIncrease": 3, "ET_ExpDropIncrease": 3,
    "ET_GrowthStoneDropIncrease": 1.5, "ET_AccessoryDropIncrease": 1, "ET_VovMineSweepRewardIncrease": 1,
    "ET_PetDungeonSweepRewardIncrease": 1, "ET_ResearchCenterDungeonSweepRewardIncrease": 1,
    "ET_UnjuHeavyIndustryDungeonSweepRewardIncrease": 1, "ET_CriticalDamageIncrease": 3, "ET_ArmorPiercing": 1000,
    "ET_SuperCriticalDamageIncrease": 2, ANTIQUITIES.attack: ANTIQUITIES.bonus(1), "ET_Accuracy": 1000,
    "ET_FinalSkillDamageIncrease": 1, "ET_CompanionFinalSkillDamageIncrease": 1,
}


def add_relics(kind, first_item, stats):
    for order, (effect, best) in enumerate(stats.items()):
        item, rarity = ITEM_TYPES[first_item + order], rarity_of(first_item + order)
        row(f"{kind}Display", ItemType=item, EffectType=effect, RelicRarity=f"ER_{RARITY_WORDS[rarity]}",
            MaxLv=TOP_LEVEL,
            RelicExchangeDiaAmount=relic_price(first_item + order), OderID=order + 1)
        for level in range(TOP_LEVEL + 1):
            row(f"{kind}Levelup", EffectType=effect, RelicLv=level, AbilityValue=round(best * level / TOP_LEVEL, 4),
                ConsumableItem=item, ConsumableItemCount=1, LevelUpProb=CERTAIN * (100 - level * 4 // 5) // 100)


add_relics("Relic", 551, RELIC_STATS)
add_relics("AntiquityRelic", 601, ANTIQUITY_STATS)
write()
