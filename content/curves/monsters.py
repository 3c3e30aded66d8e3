"""Every monster's base row and skills."""

from bestiary import BASE_ARMOUR, BASE_DODGE, BOSS_FAMILIES, FAMILIES, GUILD_BOSS, VARIANTS, monster_id
from content import row, write

DEFENCE = 100
# A unique monster leads the last wave of a stage, so it has a figure of its own (tools/art/creatures.py).
# rank: reach, seconds between attacks, radius, scale, resistance, size of the hit spark
BUILDS = {"Normal": (2.8, 1.4, 0.9, 1, 0, 1), "Unique": (3.2, 1.3, 1.2, 1.5, 0.2, 1.3),
          "Boss": (3.8, 1.4, 2, 1, 0.4, 1.8)}
RANGED_REACH = 6


def add_monster(key, name, variant, rank):
    family = FAMILIES[name]
    reach, delay, radius, size, resistance, spark = BUILDS[rank]
    row("MonsterStatBase", MonsterIDX=key,
        MonsterDefinitionsType=f"MDT_{rank}{'Ranged' if family.ranged else 'Melee'}",
        PrefabName=f"{name}_{variant}{'_Chief' if rank == 'Unique' else ''}", MonsterName=f"{variant} {name}",
        MonsterATK=family.attack, MonsterDef=DEFENCE, MonsterHP=family.hit_points, DodgeValue=BASE_DODGE,
        ArmorValue=BASE_ARMOUR, MoveSpped=family.speed, AttackDistance=RANGED_REACH if family.ranged else reach,
        AttackDelay=delay, MonsterRadius=radius, MonsterScale=size, AllStatesResistance=resistance,
        HitEffectScale=spark)
    if rank != "Normal":
        row("MonsterSkillType", MonsterIDX=key, FirstSkillType=f"SN_{rank}Monster_Skill_Single", FirstSkillCoolTime=4,
            SecondSkillType=f"SN_{rank}Monster_Skill_Area", SecondSkillCoolTime=8)


for family_name in FAMILIES:
    for colour in VARIANTS:
        for tier in ["Boss"] if family_name in BOSS_FAMILIES else ["Normal", "Unique"]:
            add_monster(monster_id(family_name, colour, tier), family_name, colour, tier)
add_monster(GUILD_BOSS, "Dragon", "Violet", "Boss")

for tier in ("Unique", "Boss"):
    for reach_kind, damage in (("Single", 2), ("Area", 1.6)):
        row("MonsterSkill", SkillNumberIDX=f"SN_{tier}Monster_Skill_{reach_kind}", SkillType="ST_Active",
            HitCheckType=f"HCT_{reach_kind}", HitArea=5, CoolTime=8, Dmg1=damage)
write()
