"""Computer opponents that fight like a hero, for the arena and the promotion battles."""

import scale
from catalogue import ITEM_TYPES
from content import members, row
from scale import LAST_STAGE, big
from skill_book import SKILLS

COMPANION_TYPES = list(members("eCompanionType"))
FIRST_COMPANION_SKILL = 25
INT32_MAX = 2**31 - 1
# With criticals, skills and companions, an opponent deals about this many times its plain hits.
OPPONENT_SUPPORT = 2.5


def add_opponent(key, name_key, stage, damage, hit_points, difficulty="ADLT_None", points=0):
    """An opponent with the looks, skills and lesser stats of a par hero at `stage`. The key varies its loadout."""
    hero = scale.par(stage)
    progress = stage / LAST_STAGE
    party = min(1 + stage // 120, 5)
    companion = dict(AttackPower=min(round(damage / 8), INT32_MAX), AttackSpeed=0.8, CriticalChance=0.1,
                     CriticalDamageIncrease=1.5, SuperCriticalDamageIncrease=1.5)
    row("AIPlayer", AIPlayerIDX=key, ArenaDifficultyLevelType=difficulty, BettlePoint=points, NickName=name_key,
        PlayerLv=scale.character_level(stage), BST_Power=big(hero.power), BST_FinalDamage=big(damage),
        BST_FinalHitPoint=big(hit_points), BST_FinalDefense=big(hero.defence), BST_Accuracy=hero.accuracy,
        BST_ArmorPiercing=hero.piercing, BST_CriticalChance=0.2, BST_FinalCriticalDamage=1.5,
        BST_FinalSuperCriticalDamage=1.5, BST_AssaultDamage=1.5, BST_AttackSpeed=progress, BST_MoveSpeed=7.5,
        BST_SkillAttackPowerIncrease=1, BST_Companion=[companion] * party, BST_CompanionAttackPowerIncrease=1,
        BST_CompanionSkillAttackPowerIncrease=1, BST_VurAvuriDuration=5, BST_VurAvuriAttackPowerIncrease=1.5,
        BST_VurAvuriHpRecovery=0.1)

    def picks(choices):
        known = max(round(choices * progress), party)
        return [1 + (key + slot) % known for slot in range(party)]

    row("Equipment", AIPlayerIDX=key, VurAvuriEffectType=f"VAET_{1 + round(9 * progress):02}",
        CostumeItemType=ITEM_TYPES[2502 + key % 23], WeaponCostumeItemType=ITEM_TYPES[2602 + key % 23],
        WeaponItemType=ITEM_TYPES[1001 + round(39 * progress)],
        SkillSlot=[dict(Skill=SKILLS[number], Level=0) for number in picks(17)],
        CompanionSlot=[dict(Type=COMPANION_TYPES[number], Level=1 + stage // 4,
                            Skill=SKILLS[FIRST_COMPANION_SKILL + number - 1], SkillLevel=0) for number in picks(14)],
        PetSlot=[dict(Pet=ITEM_TYPES[2000 + number], GradeLevel=0)
                 for number in picks(42) if stage >= scale.PETS.opens])
