"""The VurAvuri form: what fills its gauge, and the crystals that strengthen it."""

from content import members, row, write
from scale import CERTAIN, CRYSTALS

TOP_LEVEL = 100
# The levels at which a crystal's four effects begin to grow.
EFFECT_STARTS = [0, 10, 30, 60]
HALF = CRYSTALS.bonus(0.5)
# Each effect with its value at the top level.
CRYSTAL_EFFECTS = {
    "BlueCrystal_1": {CRYSTALS.attack: HALF, "ET_Accuracy": 300, "ET_CriticalDamageIncrease": 1,
                      "ET_StunResistance": 0.2},
    "BlueCrystal_2": {CRYSTALS.attack: HALF, "ET_ArmorPiercing": 300, "ET_AssaultDamage": 1,
                      "ET_FreezingResistance": 0.2},
    "GreenCrystal_1": {CRYSTALS.hit_points: HALF, CRYSTALS.defence: 0.5, "ET_GoldDropIncrease": 0.5,
                       "ET_PoisonResistance": 0.2},
    "GreenCrystal_2": {CRYSTALS.hit_points: HALF, CRYSTALS.defence: 0.5, "ET_ExpDropIncrease": 0.5,
                       "ET_BleedResistance": 0.2},
    "PurpleCrystal_1": {"ET_SkillAttackPowerIncrease": 1, "ET_AttackSpeedIncrease": 0.5,
                        "ET_SkillCooltimeDecrease": 0.1,
                        "ET_SilenceResistance": 0.2},
    "PurpleCrystal_2": {"ET_CompanionAttackPowerIncrease": 1, "ET_CompanionAttackSppedIncrease": 0.5,
                        "ET_CompanionSkillCooltimeDecrease": 0.1, "ET_BurnResistance": 0.2},
}
VOV_GAINS_A_LEVEL = {"VurAvuriAttackPowerIncrease": 0.02, "VurAvuriDuration": 0.05, "VurAvuriHpRecovery": 0.003}
VOV_LOOKS = 10

GAUGE_SIZE = 100
SKILL_USED = 3
SKILL_SUPPLY = 3
HERO_SKILLS = list(members("eSkillNumberIDX"))[1:18]
# By event: a hit dealt, a hit survived, a kill. A main stage fills the gauge part of the way into its boss.
SUPPLIES = {1: 1.5, 2: 1, 4: 2}
SUPPLIES_BY_MODE = {"KMT_AndroidDungeon": SUPPLIES | {2: 0.5, 4: 0.5}, "KMT_Arena": SUPPLIES | {2: 0.3},
                    "KMT_UpgradeDungeon": SUPPLIES | {2: 0.3}}


def value_at(level, start, best):
    return round(best * max(level - start, 0) / (TOP_LEVEL - start), 4)


def add_crystal(crystal, effects, level):
    abilities = []
    for (effect, best), start in zip(effects.items(), EFFECT_STARTS):
        value = value_at(level, start, best)
        following = value_at(min(level + 1, TOP_LEVEL), start, best)
        abilities.append(dict(Type=effect, Value=value, Increase=round(following - value, 4)))
    row("CrystalData", CrystalType=f"PCT_{crystal}", Level=level,
        Material_Type=f"IT_{crystal.split('Crystal')[0]}Material",
        Enchant_Cost=10 + 5 * level + level**2 // 5, CrystalAbility=abilities)


def add_vov_crystal(level):
    columns = {}
    for stat, gain in VOV_GAINS_A_LEVEL.items():
        columns |= {stat: f"ET_{stat}", f"{stat}Value": round(gain * level, 4),
                    f"{stat}ValueIncrease": gain if level < TOP_LEVEL else 0}
    row("VovCrystalData", Level=level, Enchant_Cost=5 + 2 * level,
        EnhanceProbability=CERTAIN * (100 - level * 4 // 5) // 100,
        VurAvuriEffectType=f"VAET_{min(1 + level * VOV_LOOKS // TOP_LEVEL, VOV_LOOKS):02}", **columns)


def add_gauge(mode):
    row("MaxVovGaugeData", KlvModeType=mode, VovGaugeMax=GAUGE_SIZE)
    for event, supply in SUPPLIES_BY_MODE.get(mode, SUPPLIES).items():
        row("VovGaugeData", KlvModeType=mode, VovGaugeIDX=event, GaugeSupply=supply)
    for skill in HERO_SKILLS:
        row("VovGaugeData", KlvModeType=mode, VovGaugeIDX=SKILL_USED, SkillNumberIDX=skill, GaugeSupply=SKILL_SUPPLY)


for name, crystal_effects in CRYSTAL_EFFECTS.items():
    for crystal_level in range(TOP_LEVEL + 1):
        add_crystal(name, crystal_effects, crystal_level)
for crystal_level in range(TOP_LEVEL + 1):
    add_vov_crystal(crystal_level)
for game_mode in list(members("eKlvModeType"))[1:]:
    add_gauge(game_mode)
write()
