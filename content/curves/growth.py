"""The hero's base stats, gold upgrades, levels, stat points and timed buffs."""

import scale
from content import members, row, sprite, text, write
from scale import BASE_STATS, UPGRADES

MAX_CHARACTER_LEVEL = 2500
COMPANION_COUNT = 14
AMPLIFIER_TIERS = 17
# An arena opponent's speed curve drops below its base speed when the increase is under 0.6.
MOVE_SPEED_INCREASE = 0.6
# Factors, for which 1 changes nothing.
NEUTRAL_FACTORS = """NormalAttackDamage SkillAttackPowerIncrease FinalSkillDamageIncrease RaidBossDamageIncrease
    CompanionAttackPowerIncrease CompanionSkillAttackPowerIncrease CompanionFinalSkillDamageIncrease
    LeaderCompanionAttackPowerIncrease AdATKIncrease PetDungeonSweepRewardIncrease VovMineSweepRewardIncrease
    ResearchCenterDungeonSweepRewardIncrease UnjuHeavyIndustryDungeonSweepRewardIncrease
    DungeonAllSweepRewardIncrease""".split()

ICONS = {
    "ET_AttackPower": "⚔", "ET_HitPoint": "❤", "ET_Defense": "🛡", "ET_Accuracy": "🎯", "ET_ArmorPiercing": "🗡",
    "ET_CriticalChance": "🍀", "ET_CriticalDamageIncrease": "💥", "ET_SuperCriticalChance": "🌠",
    "ET_SuperCriticalDamageIncrease": "☄", "ET_AttackPowerAmplifyx13": "🔥", "ET_HitPointAmplifyx13": "💖",
    "ET_DefenseAmplifyx13": "🏰", "ET_AttackPowerAmplifyx17": "💪", "ET_HitPointAmplifyx17": "💗",
    "ET_GoldDropIncrease": "💰", "ET_ExpDropIncrease": "📚", "ET_SkillAttackPowerIncrease": "✨",
    "ET_AttackSpeedIncrease": "⚡",
}
# A gold upgrade opens when par has brought this other one to the stage at which it starts.
OPENED_BY = {
    "ET_CriticalChance": "ET_AttackPower", "ET_CriticalDamageIncrease": "ET_AttackPower",
    "ET_AttackPowerAmplifyx13": "ET_AttackPower", "ET_HitPointAmplifyx13": "ET_HitPoint",
    "ET_DefenseAmplifyx13": "ET_Defense", "ET_SuperCriticalChance": "ET_CriticalChance",
    "ET_SuperCriticalDamageIncrease": "ET_CriticalDamageIncrease",
}
# effect, gain a point, most points, character level and main stage that open it
STAT_POINTS = [
    ("ET_AttackPower", 1, 500, 0, 0), ("ET_HitPoint", 30, 500, 0, 0),
    ("ET_AttackPowerAmplifyx17", scale.STAT_POINT_BOOST, 1000, 10, 0),
    ("ET_HitPointAmplifyx17", scale.STAT_POINT_BOOST, 1000, 10, 0),
    ("ET_GoldDropIncrease", 0.005, 300, 0, 15), ("ET_ExpDropIncrease", 0.005, 300, 0, 15),
    ("ET_CriticalDamageIncrease", 0.005, 400, 60, 0), ("ET_SkillAttackPowerIncrease", 0.005, 400, 100, 0),
    ("ET_AttackSpeedIncrease", 0.002, 250, 200, 0),
]
# item: effect, value at level 1, gain a level
ADVERT_BUFFS = {
    "IT_AdBuff01_EXP": ("ET_AdExpDropIncrease", 0.5, 0.05), "IT_AdBuff02_Gold": ("ET_AdGoldDropIncrease", 0.5, 0.05),
    "IT_AdBuff03_ATKSpeed": ("ET_AttackSpeedIncrease", 0.2, 0.03),
    "IT_AdBuff04_ATKPower": ("ET_AdATKIncrease", 0.5, 0.05),
}
ADVERT_BUFF_LEVELS = 10
BOUGHT_BUFFS = {
    "Gold": "ET_GoldDropIncrease", "EXP": "ET_ExpDropIncrease", "GrowthStone": "ET_GrowthStoneDropIncrease",
    "PetSweep": "ET_PetDungeonSweepRewardIncrease", "VovMineSweep": "ET_VovMineSweepRewardIncrease",
    "ResearchSweep": "ET_ResearchCenterDungeonSweepRewardIncrease",
    "UnjuSweep": "ET_UnjuHeavyIndustryDungeonSweepRewardIncrease",
    "AllDeongeonSweep": "ET_DungeonAllSweepRewardIncrease",
}
DAY = 86400

NEEDS_UPGRADE = text("EXPLAIN", 30001, "Needs {0} Lv.{1}", "{0} Lv.{1} 달성 시 개방")
NEEDS_LEVEL = text("EXPLAIN", 30002, "Opens at Lv.{0}", "Lv.{0} 달성 시 개방")
NEEDS_STAGE = text("EXPLAIN", 30003, "Clear stage {0}-{1}", "{0}-{1} 클리어 시 개방")


def shown_as(effect):
    return dict(EffectType=effect, EffectIcon=sprite(f"stats/{effect}", f"emoji:{ICONS[effect]}"))


def add_base_state():
    companion = dict(AttackPower=10, AttackSpeed=0.8, CriticalChance=0.05, CriticalDamageIncrease=1.5,
                     SuperCriticalDamageIncrease=1.5)
    row("BaseStateType",
        **{effect.replace("ET_", "BST_"): value for effect, value in BASE_STATS.items() if "Amplify" not in effect},
        **{f"BST_{name}": 1 for name in NEUTRAL_FACTORS},
        BST_AssaultDamage=1.5, BST_AttackSpeed=1, BST_MoveSpeed=6.5, BST_MoveSpeedIncrease=MOVE_SPEED_INCREASE,
        BST_Dodge=0, BST_VurAvuriDuration=5, BST_VurAvuriAttackPowerIncrease=1.5, BST_VurAvuriHpRecovery=0.1,
        BST_Amplify=[dict(AttackPower=1, HitPoint=1, Defense=1)] * AMPLIFIER_TIERS,
        BST_Companion=[companion] * COMPANION_COUNT)


def add_upgrade(order, effect, upgrade):
    row("GrowthLv", **shown_as(effect), MaxLv=upgrade.max_level, order=order)
    opener = OPENED_BY.get(effect)
    row("GrowthLvOpen", EffectType=effect, OpenEffectType=opener or "ET_None", OpenExplain=NEEDS_UPGRADE,
        OpenLv=UPGRADES[opener].par_level(upgrade.first_stage + 1) if opener else 0,
        EffectStringKey=members("eEffectType")[effect])
    digits = 4 if upgrade.gain < 1 else None
    for level in range(upgrade.max_level + 1):
        value, following = (round(upgrade.value(at), digits) for at in (level, level + 1))
        row(upgrade.sheet, Level=level, EffectType=effect, Value=value, Increase=round(following - value, digits),
            NeedGold=upgrade.price(level))


def add_levels():
    total = 0
    for level in range(1, MAX_CHARACTER_LEVEL + 1):
        total += scale.level_experience(level)
        row("CharacterLevel", PlayerLv=level, NeedExp=scale.level_experience(level), CumulativeExp=total)
    for order, (effect, gain, most, level, stage) in enumerate(STAT_POINTS, 1):
        row("CharacterStatsEffect", **shown_as(effect), MaxLevel=most, IncreaseValue=gain, Order=order, OpenLv=level,
            StageOpenNumber=stage, OpenExplain=NEEDS_STAGE if stage else NEEDS_LEVEL,
            EffectStringKey=members("eEffectType")[effect])


def add_buffs():
    for item, (effect, first, gain) in ADVERT_BUFFS.items():
        row("Buff", ItemType=item, EffectType=effect, DurationTime=1800, Sortation=True)
        # A buff's uses are never reset, so Exp is the running total that ends the level.
        for level in range(1, ADVERT_BUFF_LEVELS + 1):
            row("BuffInfo", EffectType=effect, Level=level, Exp=level * (level + 2),
                Incress=round(first + gain * (level - 1), 2), BuffDurationTimeType=True)
    lasting = [(f"IT_GoodsBuff_{name}", effect, 30 * DAY, 0.5) for name, effect in BOUGHT_BUFFS.items()]
    for item, effect, seconds, value in lasting + [("IT_ADRemovalBuff", "ET_ADRemovalBuff", DAY, 0)]:
        row("Buff", ItemType=item, EffectType=effect, DurationTime=seconds)
        row("BuffInfo", EffectType=effect, Level=1, Incress=value, BuffDurationTimeType=True)


add_base_state()
for position, (stat, curve) in enumerate(UPGRADES.items(), 1):
    add_upgrade(position, stat, curve)
add_levels()
add_buffs()
write()
