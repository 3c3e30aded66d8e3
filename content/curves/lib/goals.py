"""What quests ask for. Each function gives the columns of a QuestBase row that state one goal."""

import functools
import itertools

import scale
from content import text

STAT_NAMES = {
    "ET_AttackPower": ("Attack", "공격력"), "ET_HitPoint": ("HP", "체력"), "ET_Defense": ("Defense", "방어력"),
    "ET_Accuracy": ("Accuracy", "명중"), "ET_ArmorPiercing": ("Armor Piercing", "방어 관통"),
    "ET_CriticalChance": ("Critical Chance", "치명타 확률"), "ET_CriticalDamageIncrease": ("Critical Damage", "치명타 피해"),
}
SUMMON_NAMES = {"Weapon": ("weapons", "무기", "SummonsMenu"), "Armor": ("armor", "방어구", "ArmorSummonsMenu")}

_keys = itertools.count(1)


@functools.cache
def wording(english, korean):
    """The key of a quest text. One script words them all, so the keys are simply counted."""
    return text("QUEST", next(_keys), english, korean)


# The English wordings of a count of one, for the goals whose count is written into their text.
_ONE = {"{0} times": "{0} time", "{0} minutes": "{0} minute", "{0} ads": "{0} ad", "{0} daily quests": "{0} daily quest",
        "{0} guide quests": "{0} guide quest", "{0} stages": "{0} stage", "{0} androids": "{0} android"}


def _for_count(english, target):
    if target != 1:
        return english
    for many, one in _ONE.items():
        english = english.replace(many, one)
    return english


def _goal(action, target, repeat, screen, english, korean, **columns):
    return dict(UserActionType=f"UAT_{action}", PurposeCount=target, RepeatCount=repeat,
                NaviPositionType=f"QGT_{screen}", QuestExplain=wording(_for_count(english, target), korean), **columns)


def _state(action, target, *rest, **columns):
    """A goal that is tested against the account again and again, and so counts only to one."""
    return _goal(action, target, 1, *rest, **columns)


def _count(action, times, *rest, **columns):
    return _goal(action, times, times, *rest, **columns)


def _named(name, english, korean):
    """The two wordings of a goal about something named in both languages, which stands where `{}` does."""
    return english.replace("{}", name[0]), korean.replace("{}", name[1])


def stage(number):
    chapter, step = scale.chapter_and_step(number)
    return _state("StageClear", number, "StageMenu", f"Clear stage {chapter}-{step}", f"{chapter}-{step} 스테이지 클리어",
                  KlvModeType="KMT_MainMode")


def level(number):
    return _state("CharacterLevelAchieve", number, "LvUpgradeMenu", "Reach Lv.{0}", "레벨 {0} 달성")


def upgrade(effect, number):
    return _state("GoldGrowth", number, "GoldUpgradeMenu",
                  *_named(STAT_NAMES[effect], "Upgrade {} to Lv.{0}", "{} Lv.{0} 강화"), EffectType=effect)


def stat_points(effect, number):
    return _state("CharacterGrowth", number, "LvUpgradeMenu",
                  *_named(STAT_NAMES[effect], "Raise {} to Lv.{0} with points", "스탯 포인트로 {} Lv.{0} 달성"),
                  EffectType=effect)


def vov_crystal(number):
    return _state("VovCrystalLevelAchieve", number, "VurAvuriMenu", "Raise the vov crystal to Lv.{0}",
                  "보브 크리스탈 Lv.{0} 달성")


def armor_worn():
    return _state("ArmorEquip", 1, "ArmorMenu", "Equip a piece of armor", "방어구 장착")


def weapon_worn():
    return _state("WeaponEquip", 1, "WeaponMenu", "Equip a weapon", "무기 장착")


def companion_joined(companion, name):
    return _state("CompanionAchieve", 1, "CompanionMenu", *_named(name, "Recruit {}", "{} 영입"),
                  CompanionType=companion)


def companion_level(companion, name, number):
    return _state("CompanionLevelAchieve", number, "CompanionMenu", *_named(name, "Raise {} to Lv.{0}", "{} Lv.{0} 달성"),
                  CompanionType=companion)


def skill_learnt(skill, name):
    return _state("SkillAchieve", 1, "ActiveSkillMenu", *_named(name, "Learn {}", "{} 습득"), SkillNumberIDX=skill)


def skill_equipped(skill, name):
    return _count("SkillEquip", 1, "ActiveSkillMenu", *_named(name, "Put {} in your deck", "{} 장착"),
                  SkillNumberIDX=skill)


def skill_grade(skill, name, number):
    return _state("SkillGradeLevelAchieve", number, "ActiveSkillMenu",
                  *_named(name, "Raise {} to grade {0}", "{} {0}등급 달성"), SkillNumberIDX=skill)


def upgrade_dungeon_cleared():
    return _state("StageClear", 1, "UpgradeMenu", "Clear Upgrade Dungeon step 1", "승급 던전 1단계 클리어",
                  KlvModeType="KMT_UpgradeDungeon")


def option_reroll():
    return _count("RandomOptionConversion", 1, "UpgradeMenu", "Re-roll an item's random options",
                  "아이템의 랜덤 옵션 변경")


def relic_upgrade():
    return _count("RelicLevelCount", 1, "RelicMenu", "Upgrade a relic", "유물 1회 강화")


def pet_worn():
    return _count("PetEquip", 1, "PetMenu", "Put a pet in your deck", "펫 장착")


def android_kills(number):
    return _state("AndroidDungeonKillCount", number, "AndroidDungeon", "Defeat {0} androids in one run",
                  "한 번에 안드로이드 {0}기 처치", KlvModeType="KMT_AndroidDungeon")


def clears(times):
    return _count("MainStage_RepeatClearStage", times, "StageMenu", "Clear stages {0} times", "스테이지 {0}회 클리어")


def first_summon(kind):
    english, korean, screen = SUMMON_NAMES[kind]
    return _count("SummonCount", 1, screen, f"Summon {english} once", f"{korean} 1회 소환", SummonSystemType=f"SST_{kind}")


def summons(kind, times):
    english, korean, screen = SUMMON_NAMES[kind]
    return _count("SummonCount", times, screen, f"Summon {english} {{0}} times", f"{korean} {{0}}회 소환",
                  SummonSystemType=f"SST_{kind}")


def weapon_levels(times):
    return _count("WeaponLevelCount", times, "WeaponMenu", "Enchant weapons {0} times", "무기 {0}회 강화")


def weapon_merges(times):
    return _count("WeaponMergeCount", times, "WeaponMenu", "Merge weapons {0} times", "무기 {0}회 합성")


def armor_merges(times):
    return _count("ArmorMergeCount", times, "ArmorMenu", "Merge armor {0} times", "방어구 {0}회 합성")


def minutes_played(minutes):
    return _count("PlayTime", minutes, "None", "Play for {0} minutes", "{0}분 플레이")


def research_levels(times):
    return _count("ResearchLvUp", times, "None", "Raise research {0} times", "연구 {0}회 레벨 업")


def adverts(times):
    return _count("ViewAdsCount", times, "ADMenu", "Watch {0} ads", "광고 {0}회 시청")


def login():
    return _count("DailyLoginCount", 1, "None", "Log in", "접속하기")


def daily_quests(times):
    return _count("DailyQuestCompleteCount", times, "QuestMenu", "Finish {0} daily quests", "일일 퀘스트 {0}개 완료")


def guide_quests(times):
    return _count("GuideQuestCompleteCount", times, "None", "Finish {0} guide quests", "가이드 퀘스트 {0}개 완료")


def arena_points(points):
    return _count("ArenaPointAchieve", points, "Arena", "Win {0} battle points", "배틀 포인트 {0} 획득")
