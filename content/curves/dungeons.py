"""The dungeons and the guild boss. Each step is as hard as a main stage, from the opening one to the last."""

from collections import namedtuple

import scale
from bestiary import (MAP_VIEW, MARCHING_VIEW, VARIANTS, add_increases, add_pattern, increase_columns, increases,
                      monster_id)
from catalogue import ITEM_TYPES, name_key
from content import Effect, row, sprite, text, write
from names import RARITY_WORDS
from opponents import OPPONENT_SUPPORT, add_opponent
from options import reroll
from payouts import DUNGEON_BLOCK, Payouts
from scale import HITS_PER_SECOND, RANKS, big, significant

Mode = namedtuple("Mode", "name_key opens scene picture rewards ticket", defaults=["IT_None"])
MODES = {
    "AndroidDungeon": Mode(50, 30, "Android", "🤖", ("Daily gold, EXP and Growth Stones", "매일 골드, 경험치, 성장석 획득")),
    "UpgradeDungeon": Mode(55, RANKS.opens, "Upgrade", "🏅", ("A new rank", "새로운 계급 획득")),
    "VovMineDungeon": Mode(51, 40, "VovMine", "⛏", ("Enchant and Conversion Stones", "강화석, 변환석 획득"),
                           "IT_VovMineSweepTicket"),
    "MachineDungeon": Mode(52, 60, "Machine", "⚙", ("Diamonds and skill cards", "다이아, 스킬 카드 획득")),
    "ResearchCenterDungeon": Mode(54, scale.CRYSTALS.opens, "ResearchCenter", "🔬", ("Crystal shards", "크리스탈 파편 획득"),
                                  "IT_ResearchCenterSweepTicket"),
    "UnjuHeavyIndustryDungeon": Mode(56, 105, "UnjuHeavyIndustry", "🏭", ("Stones for companions", "동료 성장 재료 획득"),
                                     "IT_UnjuHeavyIndustrySweepTicket"),
    "PetDungeon": Mode(53, scale.PETS.opens, None, "🐾", ("Pets and pet pieces", "펫, 펫 조각 획득"), "IT_PetSweepTicket"),
    "GuildBossDungeon": Mode(57, scale.GUILD.opens, "GuildBoss", "🐲",
                             ("Guild Coins and Research Books", "길드 코인, 연구서 획득"), "IT_GuildBossSweepTicket"),
    "Arena": Mode(58, scale.ARENA_TIERS.opens, "PVP", "🏟", ("Tier rewards", "티어 보상 획득")),
}
SCORED_MODES = {"AndroidDungeon", "GuildBossDungeon"}
MARCHING_MODES = {"AndroidDungeon", "MachineDungeon", "ResearchCenterDungeon", "UnjuHeavyIndustryDungeon"}
STANDING_MODES = {"VovMineDungeon", "GuildBossDungeon"}
STEPS = 50
TIME_LIMIT = 60

# The increases of these dungeons share a table with those of the main stages.
PET_KEYS, RESEARCH_KEYS, UNJU_KEYS = 20000, 24000, 26000
MACHINE_PATTERNS, PET_PATTERNS, RESEARCH_PATTERNS, UNJU_PATTERNS = 2000, 3000, 4000, 5000
WAVES = ["aaa b.b", "bab aaa", "a.a .A.", ".X."]

ANDROID_GROUPS_A_STEP = 3
ANDROID_GROUP = dict(MosterCount=5, MosterColumnCount=2)
ANDROID_KILLS_A_STEP = ANDROID_GROUPS_A_STEP * ANDROID_GROUP["MosterCount"] * ANDROID_GROUP["MosterColumnCount"]
GOLEMS = ["Sand", "Green", "Ice", "Violet", "Red"]
PET_CHAPTER_LENGTH = 10
PETS_A_CHAPTER = 6
# By chapter: the map and the two small families.
PET_CHAPTERS = [("Desert_Garden", "Slime", "Mushroom"), ("Desert_A_Rock_Trail", "Cactus", "Scorpion"),
                ("VovRiver_N", "Crab", "Bat"),
                ("Desert_Garden_Snow", "Wolf", "Slime"), ("HistoricSite_N", "Ghost", "Skeleton"),
                ("Desert_Garden_N", "Goblin", "Wolf"), ("Desert_A_Rock_Snow", "Bat", "Ghost")]
RANK_COUNT = 18
DUEL_SECONDS = 25
EXAMINER = text("NAME", 30400, "Examiner", "심사관")
payouts = Payouts(DUNGEON_BLOCK, "Dungeon")


def add_mode(order, name, mode):
    scene = f"Dungeon_{mode.scene}" if mode.scene else f"Story_{PET_CHAPTERS[0][0]}"
    row("Dungeon", KlvModeType=f"KMT_{name}", OderId=order, DungeonName=mode.name_key,
        DungeonRewardExplain=text("EXPLAIN", 30200 + order, *mode.rewards), StageOpenNumber=mode.opens,
        DungeonStageClearType="DSCT_GameRecord" if name in SCORED_MODES else "DSCT_GameClear",
        EntryTicket="IT_ArenaEntryTicket" if name == "Arena" else "IT_None", SweepUse=mode.ticket != "IT_None",
        SweepTicket=mode.ticket, DungeonIcon=sprite(f"dungeons/{name}", f"emoji:{mode.picture}"),
        DungeonOpenImage=f"chapters/{scene}", DungeonMoveStop=name in STANDING_MODES,
        View=MARCHING_VIEW if name in MARCHING_MODES else MAP_VIEW)


def steps(name, count=STEPS):
    """Each step's number with the main stage that it matches."""
    return enumerate(scale.spread(MODES[name].opens, count), 1)


def add_step(name, step, stage, **columns):
    key = dict(KlvModeType=f"KMT_{name}", StageNumber=step)
    row(name, **key, ClearTimelimit=TIME_LIMIT, RecommendedStageNumber=stage, **columns)
    row("DungeonRecommendedPower", **key, **scale.recommended(stage))


def diamonds(step):
    return 100 + 20 * step


def colour_at(step):
    return (step - 1) % len(VARIANTS)


def add_waves(group, colour, first, second, boss):
    return add_pattern(group, WAVES, a=monster_id(first, colour), b=monster_id(second, colour),
                       A=monster_id(first, colour, "Unique"), X=monster_id(boss, colour, "Boss"))


def add_android_factory():
    for step, stage in steps("AndroidDungeon"):
        first_group = (step - 1) * ANDROID_GROUPS_A_STEP + 1
        multiple = 50 + 5 * step
        add_step("AndroidDungeon", step, stage, MonsterStartKill=(step - 1) * ANDROID_KILLS_A_STEP,
                 ClearConditionKill=step * ANDROID_KILLS_A_STEP, MonsterStartGroupIDX=first_group,
                 KillMaxCountCheck=10 * ANDROID_KILLS_A_STEP, DailyGoldMultiple=multiple, DailyExpMultiple=multiple,
                 DailyGrowthStoneMultiple=multiple, DailyRewardIDX=payouts.fixed(IT_Dia=diamonds(step)))
        # Ten androids attack at once, so each is weaker than a monster of the main stage.
        columns = increase_columns(stage, Normal=1)
        columns["NomalMonsterATK"] = increases(stage, "Normal", 0.5)["ATK"]
        for group in range(first_group, first_group + ANDROID_GROUPS_A_STEP):
            row("AndroidDungeonPattern", MonsterGroup=group, MosterIDX=monster_id("Android", VARIANTS[colour_at(step)]),
                **ANDROID_GROUP, **columns)


def add_mine():
    for order, colour in enumerate(GOLEMS, 1):
        row("VovMineDungeonPattern", MonsterPatternGroupIDX=1, MonsterIDX=monster_id("Golem", colour, "Boss"),
            MonsterOrder=order)
    for step, stage in steps("VovMineDungeon"):
        stones, conversion = 200 + 60 * step + 4 * step**2, 10 + 4 * step
        add_step("VovMineDungeon", step, stage, MonsterPatternGroupIDX=1, EnchantStoneSweepReward=stones,
                 OptionEnchantStoneSweepReward=conversion,
                 FirstClearReward=payouts.fixed(IT_Dia=diamonds(step), IT_EnchantStone=2 * stones,
                                                IT_Conversionstone=2 * conversion))
        row("VovMineMonsterStatAd", StageNumber=step, **increase_columns(stage, Boss=0.55))


def add_machine_dungeon():
    # This dungeon has no increases for normal monsters, so it holds none.
    for number, colour in enumerate(VARIANTS):
        add_pattern(MACHINE_PATTERNS + number, ["A.A", "B.B", ".X."], A=monster_id("Drone", colour, "Unique"),
                    B=monster_id("Turret", colour, "Unique"), X=monster_id("Mech", colour, "Boss"))
    for step, stage in steps("MachineDungeon"):
        cards = {f"IT_SkillCard_{1 + (step - 1) * 6 // STEPS}GradeBox": 5}
        add_step("MachineDungeon", step, stage, MonsterPatternGroupIDX=MACHINE_PATTERNS + colour_at(step),
                 FirstClearReward=payouts.fixed(IT_Dia=3 * diamonds(step), **cards))
        row("MachineDungeonStatAd", StageNumber=step, **increase_columns(stage, Unique=0.65, Boss=1.1))


def add_research_center():
    for number, colour in enumerate(VARIANTS):
        add_waves(RESEARCH_PATTERNS + number, colour, "Slime", "Android", "KingSlime")
    for step, stage in steps("ResearchCenterDungeon"):
        shards, vov = 30 + 20 * step, 5 + 2 * step
        first_clear = {f"IT_{colour}Material": 2 * shards for colour in ("Green", "Blue", "Purple")}
        add_step("ResearchCenterDungeon", step, stage, MonsterPatternGroupIDX=RESEARCH_PATTERNS + colour_at(step),
                 GreenMaterialSweepReward=shards, BlueMaterialSweepReward=shards, PurpleMaterialSweepReward=shards,
                 VovCrystalMaterialSweepReward=vov,
                 FirstClearReward=payouts.fixed(IT_Dia=diamonds(step), **first_clear, IT_VovCrystalMaterial=2 * vov))
        add_increases(RESEARCH_KEYS + step, stage, 0.8)


def add_unju_industries():
    for number, colour in enumerate(VARIANTS):
        add_waves(UNJU_PATTERNS + number, colour, "Android", "Turret", "Mech")
    for step, stage in steps("UnjuHeavyIndustryDungeon"):
        best = 1 + (step - 1) * 6 // STEPS
        stones = [(f"IT_{kind}0{grade}", 1, 1) for kind in ("TierGrowthStone", "SkillGrowthstone")
                  for grade in range(1, best + 1)]
        growth = 40 * scale.stage_growth_stones(stage)
        add_step("UnjuHeavyIndustryDungeon", step, stage, MonsterPatternGroupIDX=UNJU_PATTERNS + colour_at(step),
                 UnjuDungeonSweepRewardIDX=payouts.draw(stones), UnjuDungeonSweepGrowthStone=growth,
                 SweepRewardCount=5 + step // 2,
                 FirstClearReward=payouts.fixed(IT_Dia=diamonds(step), IT_Growthstone=2 * growth,
                                                **{f"IT_TierGrowthStone0{best}": 10}))
        add_increases(UNJU_KEYS + step, stage, 0.8)


def add_pet_dungeon():
    for chapter, (scene, *families) in enumerate(PET_CHAPTERS, 1):
        row("PetStageMap", PetChapterIDX=chapter, DungeonScene1=f"Story_{scene}", MonsterRadiusIncrease=1,
            View=MARCHING_VIEW)
        add_waves(PET_PATTERNS + chapter, VARIANTS[colour_at(chapter)], *families, "Treant")
    for step, stage in steps("PetDungeon", len(PET_CHAPTERS) * PET_CHAPTER_LENGTH):
        rarity, place = divmod(step - 1, PET_CHAPTER_LENGTH)
        first = rarity * PETS_A_CHAPTER
        pieces = [(ITEM_TYPES[651 + first + offset], 1, 1) for offset in range(min(place + 1, PETS_A_CHAPTER))]
        pet = {ITEM_TYPES[2001 + first + place]: 1} if place < PETS_A_CHAPTER else {}
        add_step("PetDungeon", step, stage, ChapterIDX=rarity + 1, ChapterStageIDX=place + 1,
                 ChapterImage=f"chapters/Story_{PET_CHAPTERS[rarity][0]}",
                 MonsterPatternGroupIDX=PET_PATTERNS + rarity + 1,
                 PetSweepRewardIDX=payouts.draw(pieces), SweepRewardCount=5 + place,
                 FirstClearReward=payouts.fixed(**pet, IT_Dia=diamonds(step)))
        add_increases(PET_KEYS + step, stage, 0.8)


def add_promotions():
    for step, stage in steps("UpgradeDungeon", RANK_COUNT):
        item, hero = ITEM_TYPES[3000 + step], scale.par(stage)
        add_step("UpgradeDungeon", step, stage, AiPlayerIDX=step, StageEntryConditions=stage,
                 FirstClearReward=payouts.fixed(**{item: 1}))
        # Here both sides pierce all defence. Par wins with half its hit points left.
        add_opponent(step, EXAMINER, stage, hero.hit_points / (2 * OPPONENT_SUPPORT * HITS_PER_SECOND * DUEL_SECONDS),
                     DUEL_SECONDS * HITS_PER_SECOND * hero.hit)
        boost = significant(RANKS.peak ** (step / RANK_COUNT) - 1)
        row("UpgradeDungeonItem", UpgradeDungeonItemType=item, OrderNumber=step, ItemName=name_key(item),
            MT_BasicAbility=[Effect(RANKS.attack, boost), Effect(RANKS.hit_points, boost),
                             Effect(RANKS.defence, significant(0.03 * step)),
                             Effect("ET_GoldDropIncrease", significant(0.05 * step))],
            Owned_OptionAbility=RANKS.attack, Owned_OptionAbilityValue=0.05, OptionSlotCount=min(1 + step // 4, 4),
            RarityImage=f"item_back_{RARITY_WORDS[(step - 1) // 3]}", **reroll("UpgradeDungeonItem"))


def add_guild_boss():
    for step, stage in steps("GuildBossDungeon"):
        key = dict(StepNumber=step, KlvModeType="KMT_GuildBossDungeon")
        hero = scale.par(stage)
        row("GuildBossRecommendedPower", **key, StepDamage=big(hero.hit * HITS_PER_SECOND * TIME_LIMIT),
            RecommendedPower=scale.recommended(stage)["RecommendedPower"])
        row("GuildBossDungeon", **key, GuildExpReward=10 + 2 * step, GuildMedalPointReward=10 + 2 * step,
            GuildMedalSweepPointReward=5 + step,
            StepReward=payouts.fixed(IT_Dia=diamonds(step), IT_GuildCoin=100 + 20 * step),
            StepSweepReward=payouts.fixed(IT_GuildCoin=50 + 10 * step, IT_ResearchBook=5 + step))


for position, (mode_name, description) in enumerate(MODES.items(), 1):
    add_mode(position, mode_name, description)
add_android_factory()
add_mine()
add_machine_dungeon()
add_research_center()
add_unju_industries()
add_pet_dungeon()
add_promotions()
add_guild_boss()
write()
