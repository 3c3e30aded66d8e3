"""The main stages: their chapters, maps, waves, monsters' strength and rewards."""

import scale
from bestiary import MARCHING_VIEW, add_increases, add_pattern, monster_id
from catalogue import ITEM_TYPES
from content import row, text, write
from names import entries
from payouts import STAGE_BLOCK, Payouts
from scale import CERTAIN, CHAPTER_LENGTH, LAST_STAGE, whole

# name / map / colour of the monsters / three small families / boss
CHAPTERS = entries("""
    Oasis Woods/오아시스 숲/Desert_Forest/Green/Slime Mushroom Wolf/KingSlime
    Sunbaked Canyon/메마른 협곡/Desert_A_Rock/Sand/Cactus Scorpion Goblin/Golem
    Forgotten Ruins/잊힌 유적/HistoricSite/Gold/Skeleton Bat Ghost/Ogre
    Vov River/보브 강/VovRiver/Red/Crab Slime Bat/KingSlime
    Desert Garden/사막 정원/Desert_Garden/Violet/Mushroom Cactus Wolf/Treant
    Ruined Village/폐허 마을/RuinedVillage/Green/Goblin Wolf Skeleton/Ogre
    Crimson Caverns/진홍 동굴/Crystal_Vov/Red/Scorpion Bat Goblin/Dragon
    Driftwood Coast/유목 해안/Beach/Ice/Crab Slime Scorpion/KingSlime
    Frostbitten Woods/서리 숲/Desert_Forest_Snow/Ice/Wolf Mushroom Ghost/Treant
    Sealed Laboratory/봉인된 실험실/Laboratory/Violet/Android Slime Drone/Mech
    Mirage City/신기루 도시/DesertCity/Gold/Goblin Scorpion Turret/Golem
    Iron Works/강철 공장/HeavyIndustry/Red/Android Drone Turret/Mech
    Moonlit Canyon/달빛 협곡/Desert_A_Rock_N/Violet/Wolf Bat Cactus/Ogre
    Glass Garden/유리 정원/ArtificialGarden/Green/Mushroom Drone Android/Treant
    Azure Caverns/푸른 동굴/Crystal_Blue/Ice/Slime Bat Crab/Golem
    Haunted Village/유령 마을/RuinedVillage_N/Violet/Ghost Skeleton Bat/Dragon
    Buried Temple/눈 덮인 신전/HistoricSite_Snow/Ice/Skeleton Goblin Wolf/Dragon
    Midnight Shore/한밤의 해변/Beach_N/Sand/Crab Ghost Scorpion/KingSlime
    Golden Depths/황금 심연/Crystal_Yellow/Gold/Slime Scorpion Drone/Dragon
    Unju Citadel/운주 요새/UnjuHeavyIndustry/Gold/Android Drone Turret/Mech""")
CHAPTER_NAME_KEYS = 30000

# a, b and c are the chapter's families; A, B and C their unique kin; X is its boss.
PLAIN_WAVES = [["a.a", "aaa b.b", "bbb a.a", ".A."], ["bbb", "c.c a.a", "aca b.b", ".B."],
               ["c.c a.a", "bab", "ccc a.a", ".C."]]
BOSS_WAVES = ["aaa", "bcb a.a", "cbc b.b", ".X."]
TIME_LIMIT = 60
REPEAT_INTERVAL = 5
BONUS_STAGES = {12: "MST_GoldBouns", 27: "MST_DiaBouns", 42: "MST_GrowthStone"}
BONUS_FACTOR = 4

EQUIPMENT_FIRST_VALUES = (1001, 1101, 1201, 1301)
payouts = Payouts(STAGE_BLOCK, "MainStage")


def add_chapter(chapter, english, korean, scene, colour, families, boss):
    text("NAME", CHAPTER_NAME_KEYS + chapter, english, korean)
    row("MainStageMap", MainChapterIDX=chapter, DungeonScene=f"Story_{scene}", MonsterRadiusIncrease=1, View=MARCHING_VIEW)
    cast = {"X": monster_id(boss, colour, "Boss")}
    for letter, family in zip("abc", families.split()):
        cast[letter] = monster_id(family, colour)
        cast[letter.upper()] = monster_id(family, colour, "Unique")
    for number, waves in enumerate([BOSS_WAVES] + PLAIN_WAVES):
        add_pattern(10 * chapter + number, waves, **cast)


def fail_back(stage):
    """The last repeat stage before this one. The stages before the first of those lead on by themselves."""
    return (stage - 1) // REPEAT_INTERVAL * REPEAT_INTERVAL or min(stage, REPEAT_INTERVAL - 1)


def drops(stage, chapter):
    """What a clear may drop, as {kind: (reward, percent)}."""
    grade = min(1 + chapter // 4, 6)
    found = {}
    if stage >= scale.WORN_EQUIPMENT.opens:
        prizes = [(ITEM_TYPES[first + chapter - 1 + better], 1, 1 if better else 4)
                  for better in (0, 1) for first in EQUIPMENT_FIRST_VALUES]
        found["Item"] = (payouts.draw(prizes, "RandomReward"), 10)
    if stage >= scale.PASSIVES.opens:
        found["Skillbook"] = (payouts.draw([(f"IT_SkillCard_{grade}GradeBox", 1, 1)]), 3)
    if stage >= scale.TECH.opens:
        found["ResearchFlask"] = (payouts.draw([("IT_ResearchMaterial", chapter, 1)]), 25)
    if stage >= scale.RINGS.opens:
        found["Acc"] = (payouts.draw([(f"IT_Ring_{grade - 3}GradeBox", 1, 1)]), 2)
    return found


def reward_columns(stage, kind):
    chapter, step = scale.chapter_and_step(stage)
    columns = {"FirstClearFixDiaReward": (20 + 5 * chapter) * (BONUS_FACTOR if kind == "MST_DiaBouns" else 1)}
    incomes = [("Gold", scale.stage_gold(stage), "MST_GoldBouns"), ("Exp", scale.stage_experience(stage), None),
               ("Growthstone", scale.stage_growth_stones(stage), "MST_GrowthStone")]
    for name, amount, bonus_kind in incomes:
        first_factor = scale.FIRST_CLEAR_FACTOR * (BONUS_FACTOR if kind == bonus_kind else 1)
        columns[f"FirstClearFix{name}Reward"] = whole(amount * first_factor)
        columns[f"RepeatFix{name}Reward"] = amount
        columns[f"OffLineFix{name}Reward"] = whole(amount * scale.OFFLINE_FACTOR)
    if step == CHAPTER_LENGTH:
        columns["FirstClearRewardItemIDX"] = payouts.draw([(f"IT_{chapter}ChapterBreakthroughBox", 1, 1)],
                                                          "RandomReward")
        columns["FirstClearRewardItemChance"] = CERTAIN
    for name, (reward, percent) in drops(stage, chapter).items():
        id_column = {"Acc": "IAccDX", "Skillbook": "SkillbookDX"}.get(name, f"{name}IDX")
        for prefix, factor in (("Repeat", 1), ("OffLine", scale.OFFLINE_FACTOR)):
            columns[f"{prefix}Reward{id_column}"] = reward
            columns[f"{prefix}Reward{name}Chance"] = round(CERTAIN * percent / 100 * factor)
    return columns


def add_stage(stage):
    chapter, step = scale.chapter_and_step(stage)
    repeats = stage % REPEAT_INTERVAL == 0
    kind = "MST_NomalRepeatStage" if repeats else BONUS_STAGES.get(step, "MST_NomalStage")
    row("MainStage", StageNumber=stage, MainStageType=kind, ChapterIDX=chapter, ChapterStageIDX=step,
        ChapterName=CHAPTER_NAME_KEYS + chapter, ChapterImage=f"chapters/Story_{CHAPTERS[chapter - 1][2]}",
        FailBackStage=fail_back(stage), ClearTimelimit=TIME_LIMIT, ImpossibleClearTime=3,
        MonsterPatternGroup=10 * chapter + (0 if repeats else 1 + (step - 1) % len(PLAIN_WAVES)),
        **reward_columns(stage, kind))
    row("MainStageRecommendedPower", StageNumber=stage, **scale.recommended(stage))
    ease = scale.FIRST_STAGE_EASE + (1 - scale.FIRST_STAGE_EASE) * min((stage - 1) / scale.EASED_STAGES, 1)
    add_increases(stage, stage, ease, scale.GATE_BOSS_FACTOR if stage % scale.GATE_INTERVAL == 0 else 1)


for chapter_number, description in enumerate(CHAPTERS, 1):
    add_chapter(chapter_number, *description)
    last = chapter_number * CHAPTER_LENGTH
    row("StageReward", STAGE_Number_Min=last - CHAPTER_LENGTH + 1, STAGE_Number_Max=last,
        RewardIDX=payouts.fixed(IT_Dia=100 + 50 * chapter_number))
for stage_number in range(1, LAST_STAGE + 1):
    add_stage(stage_number)
write()
