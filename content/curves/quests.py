"""The main quest chain, the other quests, the passes and the achievements."""

import itertools

import goals
import scale
from catalogue import ITEM_TYPES, goods_index, rarity_of
from content import row, sprite, text, write
from names import COMPANIONS, LEAGUES, entries
from payouts import QUEST_BLOCK, Payouts

# Main quests are numbered 1, 10, 20 and so on. The client knows the crystal's tutorial and the last one by number.
CRYSTAL_QUEST, LAST_MAIN_QUEST = 2570, 22270
CRYSTAL_STAGE = 90
# Until this step the chain asks only for stages, upgrades, levels and stat points, and for the lessons below.
BASIC_STEPS = 100
QUEST_SCREEN_STAGE = 18
PASS_STEPS = 20
GUIDE_DAYS = 7

# record / screen / target of step 1 / target of the last step / text
ACHIEVEMENTS = entries("""
    MainStage_MaxClearStage/StageMenu/20/1000/Clear {0} stages/스테이지 {0}개 돌파
    Character_MaxLevel/LvUpgradeMenu/40/2000/Reach Lv.{0}/레벨 {0} 달성
    GoldGrowth_AttackPower/GoldUpgradeMenu/60/3000/Upgrade Attack to Lv.{0}/공격력 Lv.{0} 강화
    GoldGrowth_HitPoint/GoldUpgradeMenu/60/3000/Upgrade HP to Lv.{0}/체력 Lv.{0} 강화
    GoldGrowth_Defense/GoldUpgradeMenu/20/1000/Upgrade Defense to Lv.{0}/방어력 Lv.{0} 강화
    GoldGrowth_CriticalChance/GoldUpgradeMenu/10/500/Upgrade Critical Chance to Lv.{0}/치명타 확률 Lv.{0} 강화
    WeaponLevelCount_Total/WeaponMenu/20/2000/Enchant weapons {0} times/무기 {0}회 강화
    ArmorLevelCount_Total/ArmorMenu/40/4000/Enchant armor {0} times/방어구 {0}회 강화
    ActiveSkillGradeCount_Total/ActiveSkillMenu/2/60/Raise skill grades {0} times/스킬 {0}회 승급
    RelicLevelCount_Total/RelicMenu/10/1000/Upgrade relics {0} times/유물 {0}회 강화
    PetGradeUpCount_Total/PetMenu/3/150/Raise pet grades {0} times/펫 {0}회 승급
    Arena_MaxPlayCount/Arena/5/500/Fight {0} arena battles/아레나 {0}회 참여""")
TECH_ACHIEVEMENTS = entries("""
    MainStage_MaxClearStage/StageMenu/450/1000/Clear {0} stages/스테이지 {0}개 돌파
    Character_MaxLevel/LvUpgradeMenu/900/2000/Reach Lv.{0}/레벨 {0} 달성
    MVovMineDungeon_MaxClearStage/VovMineDungeon/10/50/Clear Vov Mine step {0}/보브 광산 {0}단계 클리어
    PetDungeon_MaxClearStage/PetDungeon/10/70/Clear Pet Dungeon step {0}/펫 던전 {0}단계 클리어
    ResearchCenterDungeon_MaxClearStage/ResearchCenterDungeon/10/50/Clear Research Center step {0}/연구소 {0}단계 클리어
    UnjuHeavyIndustryDungeon_MaxClearStage/UnjuDungeon/10/50/Clear Unju Industries step {0}/운주 중공업 {0}단계 클리어""")
ACHIEVEMENT_STEPS = 21

# The companion that the allies' tutorials bring, and the hero's level at which it joins.
TUTORIAL_COMPANION, TUTORIAL_COMPANION_LEVEL = "CT_Andy", 7
# The main quest that brings in the summons, the first side goal after their stage.
SUMMON_LESSON = 380
# The skill that the skills' tutorials teach: the first one, learnt at its level, put in the deck and raised.
TUTORIAL_SKILL, TUTORIAL_SKILL_NAME = "SN_Luna_Slash", ("Luna Slash", "루나 슬래시")
# What the first grade of that skill takes, as the skill sheets price it.
FIRST_SKILL_GRADE = {ITEM_TYPES[510]: 2, "IT_EnchantStone": 50 * (rarity_of(510) + 1),
                     "IT_Growthstone": 20 * (rarity_of(510) + 1)}
# The first relic and the first pet on their screens, which their tutorials bring.
TUTORIAL_RELIC, TUTORIAL_PET = ITEM_TYPES[551], ITEM_TYPES[2001]
# Copies of a weapon that one merge takes, as the equipment sheets have it.
MERGE_COUNT = 5


def lesson_steps():
    """The main quests that teach the gear and the allies, each in place of a side goal, so that the rest of the chain
    stays as it was. The reward of each is what the next one needs."""
    andy = COMPANIONS[0]
    return {
        60: (goals.weapon_worn(), dict(IT_EnchantStone=40)),
        70: (goals.weapon_levels(3), {"IT_Weapon_Normal_8": 2 * MERGE_COUNT - 1}),
        90: (goals.weapon_merges(1), dict(IT_Dia=50)),
        120: (goals.level(TUTORIAL_COMPANION_LEVEL), dict(IT_Growthstone=100)),
        130: (goals.companion_joined(TUTORIAL_COMPANION, andy), dict(IT_Dia=100)),
        150: (goals.companion_level(TUTORIAL_COMPANION, andy, 1), dict(IT_Growthstone=100)),
        180: (goals.companion_level(TUTORIAL_COMPANION, andy, 5), dict(IT_Dia=100)),
        # The first side goal once the summons open.
        SUMMON_LESSON: (goals.first_summon("Weapon"), dict(IT_Dia=100)),
        # The skills open at the hero level that the quest of 120 asks for.
        160: (goals.skill_learnt(TUTORIAL_SKILL, TUTORIAL_SKILL_NAME), dict(IT_Dia=100)),
        200: (goals.skill_equipped(TUTORIAL_SKILL, TUTORIAL_SKILL_NAME), FIRST_SKILL_GRADE),
        230: (goals.skill_grade(TUTORIAL_SKILL, TUTORIAL_SKILL_NAME, 1), dict(IT_Dia=100)),
        # The first side goals once the android dungeon and the upgrade dungeon open.
        860: (goals.android_kills(10), dict(IT_Dia=100)),
        1000: (goals.upgrade_dungeon_cleared(), dict(IT_Conversionstone=100)),
        1010: (goals.option_reroll(), dict(IT_Dia=100)),
        # Those once the relics and the pets open; the stage goal before each brings what they need.
        3220: (goals.relic_upgrade(), dict(IT_Dia=100)),
        3770: (goals.pet_worn(), dict(IT_Dia=100)),
    }


# Stage goals whose reward is what the lesson after them needs.
LESSON_SUPPLIES = {3210: {TUTORIAL_RELIC: 10}, 3760: {TUTORIAL_PET: 1}}

payouts = Payouts(QUEST_BLOCK, "Quest")
_quest_ids = itertools.count(100_001)


def quest(system, group, goal, reward, **columns):
    """Adds a quest outside the main chain and returns its id."""
    quest_id = next(_quest_ids)
    row("QuestBase", QuestIDX=quest_id, QuestSystemType=f"QST_{system}", QuestGroupType=f"QGT_{group}", **goal,
        RewardIDX=payouts.fixed(**reward), OrderID=quest_id, **columns)
    return quest_id


def upgrade_goal(effect, stage):
    """A little below par, so that the chain never holds a hero back."""
    return goals.upgrade(effect, max(scale.UPGRADES[effect].par_level(stage + 1) * 9 // 10, 1))


def side_goals(stage, basic):
    """The goals that may stand between two stage goals, each with the reward that helps towards the next."""
    gold = dict(IT_Gold=scale.stage_gold(stage))
    diamonds = dict(IT_Dia=30 + stage // 10 * 5)
    level = scale.character_level(stage)
    points = min(max(level // 5, 1), 100)
    critical = stage > scale.UPGRADES["ET_CriticalChance"].first_stage + 2
    rounds = [
        (upgrade_goal("ET_AttackPower", stage), gold),
        (upgrade_goal("ET_HitPoint", stage), gold),
        (goals.level(max(level * 9 // 10, 2)), diamonds),
        (goals.stat_points("ET_AttackPower", points), gold),
        (upgrade_goal("ET_Defense", stage), gold),
        (upgrade_goal("ET_AttackPower", stage), diamonds),
        (upgrade_goal("ET_Accuracy", stage), gold),
        (goals.stat_points("ET_HitPoint", points), diamonds),
        (upgrade_goal("ET_ArmorPiercing", stage), gold),
        (upgrade_goal("ET_CriticalChance" if critical else "ET_HitPoint", stage), gold),
        (upgrade_goal("ET_CriticalDamageIncrease" if critical else "ET_AttackPower", stage), diamonds),
        (goals.clears(3), gold),
    ]
    stones = dict(IT_EnchantStone=50 + stage)
    later = [(goals.summons("Weapon", 10), stones), (goals.summons("Armor", 10), stones)]
    return rounds if basic else rounds + later


def stage_of_step(step):
    """The stage that a hero is working on at a step of the main chain."""
    crystal_step, last_step = CRYSTAL_QUEST // 10, LAST_MAIN_QUEST // 10
    if step <= crystal_step:
        return 1 + step * CRYSTAL_STAGE // crystal_step
    return CRYSTAL_STAGE + 1 + (step - crystal_step) * (scale.LAST_STAGE - CRYSTAL_STAGE) // (last_step + 1 - crystal_step)


def add_main_quests():
    turns = itertools.count()
    ids = [1, *range(10, LAST_MAIN_QUEST + 1, 10)]
    lessons = lesson_steps()
    for step, quest_id in enumerate(ids):
        stage = stage_of_step(step)
        if quest_id == CRYSTAL_QUEST:
            goal, reward = goals.vov_crystal(1), dict(IT_Dia=500)
        elif stage_of_step(step + 1) > stage:
            goal, reward = goals.stage(stage), dict(IT_Dia=50 + stage // 10 * 5)
        else:
            choices = side_goals(stage, step < BASIC_STEPS)
            goal, reward = choices[next(turns) % len(choices)]
            goal, reward = lessons.get(quest_id, (goal, reward))
        reward = LESSON_SUPPLIES.get(quest_id, reward)
        if quest_id == CRYSTAL_QUEST - 10:
            reward = dict(IT_VovCrystalMaterial=100, IT_BlueMaterial=200, IT_GreenMaterial=200, IT_PurpleMaterial=200)
        row("QuestBase", QuestIDX=quest_id, NextIDX=ids[step + 1] if quest_id < LAST_MAIN_QUEST else 0,
            QuestSystemType="QST_MainQuest", QuestGroupType="QGT_MainQuest", **goal, RewardIDX=payouts.fixed(**reward),
            OrderID=step + 1)


def add_daily_and_repeat_quests():
    daily = [(goals.daily_quests(5), dict(IT_FreeCoin=10)), (goals.login(), dict(IT_Dia=100)),
             (goals.minutes_played(10), dict(IT_Dia=150)), (goals.minutes_played(30), dict(IT_SweepTicket_1GradeBox=1)),
             (goals.clears(20), dict(IT_Dia=200)), (goals.summons("Weapon", 10), dict(IT_EnchantStone=300)),
             (goals.adverts(2), dict(IT_ArenaEntryTicket=3))]
    for goal, reward in daily:
        quest("DailyQuest", "DailyQuest", goal, reward, AdsRewardIDX=payouts.fixed(**reward),
              OpenStageNumber=QUEST_SCREEN_STAGE)
    for goal in [goals.clears(25), goals.summons("Weapon", 50), goals.summons("Armor", 50), goals.weapon_levels(20),
                 goals.weapon_merges(10), goals.armor_merges(10)]:
        quest("RepeatQuest", "RepeatQuest", goal, dict(IT_Dia=50), OpenStageNumber=QUEST_SCREEN_STAGE)


def add_guild_quests():
    """The guild's missions: daily, each paying guild medals beside its items."""
    missions = [(goals.login(), 10, dict(IT_GuildCoin=50)), (goals.minutes_played(10), 20, dict(IT_GuildCoin=100)),
                (goals.clears(20), 20, dict(IT_GuildCoin=100)), (goals.research_levels(1), 30, dict(IT_ResearchBook=5)),
                (goals.minutes_played(30), 40, dict(IT_GuildCoin=200, IT_Dia=50))]
    for (goal, medals, reward), colour in zip(missions, ["#9bf07f", "#7fd0ff", "#7fd0ff", "#d7a0ff", "#ffe37d"]):
        mission = quest("DailyQuest", "GuildQuest", goal, reward, GuildMedalPointReward=medals,
                        OpenStageNumber=scale.GUILD.opens)
        row("GaugeColor", QuestIDX=mission, RarityColorCode=colour)


def add_guide():
    per_day = 5
    for day in range(1, GUIDE_DAYS + 1):
        stage = 20 * day
        day_goals = [goals.stage(stage), goals.level(scale.character_level(stage)),
                     upgrade_goal("ET_AttackPower", stage),
                     goals.clears(20 * day), goals.armor_worn() if day == 1 else goals.summons("Weapon", 10 * day)]
        rewards = [dict(IT_Dia=200 * day), dict(IT_Growthstone=200 * day), dict(IT_EnchantStone=300 * day),
                   dict(IT_GoldBox_30m_50=1), dict(IT_SkillCard_1GradeBox=day)]
        for goal, reward in zip(day_goals, rewards):
            row("GuideQuestBase", QuestIDX=quest("GuideQuest", "GuideQuest", goal, reward), GuideQuestDays=day)
    for step in range(1, GUIDE_DAYS + 1):
        reward = {ITEM_TYPES[330 + step]: 1}
        row("GuideQuestBase", QuestIDX=quest("GuideQuest", "GuideQuest", goals.guide_quests(per_day * step), reward),
            GuideQuestDays=1)


def add_passes():
    # pass, quest group, name, icon, goal, size of a step, item of the free track, item of the paid track
    kinds = [("Level", "LevelUp", ("Level Pass", "레벨 패스"), "⭐", goals.level, 25, "IT_EnchantStone", "IT_Dia"),
             ("Stage", "StageClear", ("Stage Pass", "스테이지 패스"), "🚩", goals.stage, 12, "IT_Growthstone", "IT_Dia"),
             ("Special", "Special", ("Special Pass", "스페셜 패스"), "🎖", goals.stage, 12, "IT_Conversionstone",
              "IT_EnchantStone")]
    for tab, (kind, group, name, picture, goal, stride, free_item, paid_item) in enumerate(kinds, 1):
        for season in range(1, 5):
            for track, item, amount in [("Free", free_item, 100 * season), ("Paid", paid_item, 500 * season)]:
                for step in range(1, PASS_STEPS + 1):
                    quest("PassQuest", f"{track}_{group}PassQuest{season}",
                          goal(((season - 1) * PASS_STEPS + step) * stride), {item: amount})
            row("PassSystemAttribute", PassSystemType=f"PST_{kind}Pass{season}", UISortation=tab,
                FreeQuestGroupType=f"QGT_Free_{group}PassQuest{season}",
                PaidQuestGroupType=f"QGT_Paid_{group}PassQuest{season}",
                GoodsIDX=goods_index(f"{kind}Pass{season}"), PassIcon=sprite(f"passes/{kind}", f"emoji:{picture}"),
                PassName=text("NAME", 40000 + 10 * tab + season, *(f"{words} {season}" for words in name)),
                PassTitle=0 if goal is goals.level else 1, DisplayItemType1=paid_item, DisplayItemType2=free_item)


def add_honours():
    """Titles, frames and pictures, and the rewards of the android dungeon and the arena."""
    for group, first_item, count, goal, stride in [("Title", 4002, 11, goals.stage, 75),
                                                   ("ProfileFrame", 4502, 12, goals.level, 150),
                                                   ("ProfileImage", 5002, 14, goals.stage, 50)]:
        for step in range(count):
            item = ITEM_TYPES[first_item + step]
            quest("Normal", f"{group}Quest", goal((step + 1) * stride), {item: 1}, ItemType=item)
    for step in range(1, 21):
        quest("Normal", "AndroidDungeonKillQuest", goals.android_kills(50 * step), dict(IT_Dia=200 + 50 * step))
    add_tier_item_quests(range(1, 11))


def add_tier_item_quests(steps):
    """The arena's points quests, which hand out its tier items in order, one for each tier."""
    for step in steps:
        tier_item = ITEM_TYPES[3500 + step]
        quest("Normal", "ArenaBattlePointQuest", goals.arena_points(100 * step * step),
              {tier_item: 1, "IT_Dia": 300 * step})


def add_achievements():
    groups = [(0, "IT_Dia", entry) for entry in ACHIEVEMENTS] + [(1, "IT_ResearchMaterial", entry)
                                                                 for entry in TECH_ACHIEVEMENTS]
    for group, (position, item, (record, screen, first, last, *words)) in enumerate(groups, 1):
        for step in range(ACHIEVEMENT_STEPS):
            target = int(first) + (int(last) - int(first)) * step // (ACHIEVEMENT_STEPS - 1)
            row("AchievementBase", AchievementIDX=100 * group + step + 1, AchievementGroupIDX=group,
                AchievementStep=step + 1,
                RecordDataUseType=f"RDT_{record}", PurposeCount=int(scale.significant(target, 2)),
                RewardIDX=payouts.fixed(**{item: 100 + 20 * step}), QuestExplain=goals.wording(*words),
                NaviPositionType=f"QGT_{screen}", DisplayPosition=position)


add_main_quests()
add_daily_and_repeat_quests()
add_guide()
add_passes()
add_honours()
add_achievements()
add_guild_quests()
# Added after the others, so that no quest that an account may hold changes its number.
add_tier_item_quests(range(11, 3 * len(LEAGUES) + 1))
write()
