"""The hero's active and passive skills: their numbers at each level, their prices and when they are learnt."""

from collections import namedtuple

from catalogue import ITEM_TYPES, rarity_of
from content import Effect, row, text, write
from names import RARITY_WORDS
from scale import PASSIVES, significant
from skill_book import GAIN_A_LEVEL, SKILLS, add_display, levelled

TOP_LEVEL = 14
# What one Normal skill at level 0 deals, in hero attacks a second of its cooldown, and what each rarity adds to that.
DAMAGE_A_SECOND = 0.45
GAIN_A_RARITY = 0.25
FIRST_ACTIVE_CARD = 510
FIRST_PASSIVE_CARD = 530

# `hits` is how often one target takes Dmg1; `finisher` is Dmg2 as a multiple of Dmg1.
# In a description {0} and {1} are the two damages, {3} the duration, {4} the time between hits and {5} the cooldown.
Active = namedtuple("Active", "picture name description learnt_at cooldown hits area columns finisher",
                    defaults=[{}, 0])
ACTIVES = [
    Active("🌙", ("Luna Slash", "루나 슬래시"), ("Rush ahead, slashing for {0}% damage a hit.", "돌진하며 타격마다 {0}% 피해를 줍니다."),
           5, 8, 3, 5, dict(MoveDistance=2)),
    Active("💨", ("Swift Slash", "스위프트 슬래시"),
           ("Dart in for {1}% damage, then cut for {0}% a hit.", "파고들어 {1}% 피해를 준 뒤 타격마다 {0}% 피해를 줍니다."),
           20, 9, 3, 4, dict(MoveDistance=6), 2),
    Active("🌊", ("Chain Blast", "체인 블래스트"),
           ("Send a wave through every foe ahead for {0}% damage.", "전방의 모든 적을 관통하는 검기로 {0}% 피해를 줍니다."), 40, 8, 1, 5),
    Active("🔨", ("Impact Smash", "임팩트 스매시"), ("Smash the ground for {0}% damage.", "지면을 내리쳐 {0}% 피해를 줍니다."), 70, 10, 1,
           9),
    Active("💥", ("Explosion Blast", "익스플로전 블래스트"),
           ("Send a wave for {0}% damage that bursts for {1}%.", "검기로 {0}% 피해를 주고 폭발하여 {1}% 피해를 줍니다."),
           110, 11, 1, 13, {}, 1),
    Active("🐉", ("Dragon Blast", "드래곤 블래스트"),
           ("Loose a dragon that tears through foes for {0}% damage.", "적을 꿰뚫는 용을 날려 {0}% 피해를 줍니다."), 160, 12, 1, 6),
    Active("⚔", ("Blade Rush", "블레이드 러시"), ("Unleash a flurry for {0}% damage a hit.", "연속 베기로 타격마다 {0}% 피해를 줍니다."),
           220, 11, 6, 7),
    Active("🗡", ("Blade Strike", "블레이드 스트라이크"),
           ("Rain blades around a foe for {0}% damage each.", "적 주변에 검을 떨어뜨려 각각 {0}% 피해를 줍니다."), 290, 12, 6, 4),
    Active("😡", ("Rage Rush", "레이지 러시"), ("Charge in a fury for {0}% damage a hit.", "맹렬히 전진하며 타격마다 {0}% 피해를 줍니다."),
           370, 12, 4, 6, dict(MoveDistance=7)),
    Active("🌀", ("Whirlwind Strike", "휠윈드 스트라이크"),
           ("Spin forward for {0}% damage every {4} s.", "회전하며 {4}초마다 {0}% 피해를 줍니다."),
           460, 14, 8, 6, dict(MoveDistance=7, DurationTime=2, HitCycle=0.25)),
    Active("☀", ("Aura Wheel", "오라 휠"),
           ("For {3} s, an aura deals {0}% damage every {4} s.", "{3}초 동안 오라가 {4}초마다 {0}% 피해를 줍니다."),
           560, 15, 10, 7, dict(DurationTime=5, HitCycle=0.5)),
    Active("🌸", ("Blade Dance", "블레이드 댄스"),
           ("Stop time and strike eight times for {0}% damage.", "시간을 멈추고 8회 베어 각각 {0}% 피해를 줍니다."), 670, 20, 8, 14),
    Active("🌋", ("Ground Crash", "그라운드 크래시"),
           ("Split the earth for {3} s, dealing {0}% damage every {4} s.", "{3}초 동안 대지를 갈라 {4}초마다 {0}% 피해를 줍니다."),
           790, 14, 6, 6, dict(MoveDistance=5, DurationTime=3, HitCycle=0.5)),
    Active("🔥", ("Vov Explosion", "보브 익스플로전"),
           ("Vov energy erupts for {3} s, dealing {0}% damage every {4} s.", "{3}초 동안 보브가 분출하여 {4}초마다 {0}% 피해를 줍니다."),
           920, 15, 6, 7, dict(MoveDistance=6, DurationTime=2.4, HitCycle=0.4)),
    Active("🌪", ("Blade Storm", "블레이드 스톰"),
           ("For {3} s, a storm hunts foes for {0}% damage every {4} s.", "{3}초 동안 폭풍이 적을 쫓아 {4}초마다 {0}% 피해를 줍니다."),
           1060, 16, 12, 4, dict(DurationTime=6, HitCycle=0.5, ObjectMoveSpeed=8, MoveWaitTime=1)),
    Active("🔱", ("Mirage Sword", "미라지 소드"),
           ("For {3} s, phantom swords seek foes for {0}% damage each.", "{3}초 동안 환영검이 적을 쫓아 각각 {0}% 피해를 줍니다."),
           1220, 16, 14, 3, dict(DurationTime=6)),
    Active("🎯", ("Focus Strike", "포커스 스트라이크"),
           ("Launch homing blades for {0}% damage each.", "유도 검을 발사하여 각각 {0}% 피해를 줍니다."), 1400, 15, 6, 3),
]
# Few stats count as the effect of owning a skill; these do.
OWNED_EFFECTS = ["ET_SkillAttackPowerIncrease", PASSIVES.hit_points, "ET_CompanionAttackPowerIncrease",
                 PASSIVES.defence]

# In a description {0} is the chance, {1} the duration and {2} the value.
Passive = namedtuple("Passive", "picture name description learnt_at effect value condition chance seconds",
                     defaults=["Always", 0, 0])
PASSIVE_START = PASSIVES.bonus(1 / (1 + GAIN_A_LEVEL * TOP_LEVEL) / 2)
PASSIVE_SKILLS = [
    Passive("💪", ("Might", "완력"), ("Raises attack by {2}%.", "공격력이 {2}% 증가합니다."), 20, PASSIVES.attack, PASSIVE_START),
    Passive("❤", ("Vitality", "활력"), ("Raises HP by {2}%.", "체력이 {2}% 증가합니다."), 40, PASSIVES.hit_points, PASSIVE_START),
    Passive("🛡", ("Iron Skin", "강철 피부"), ("Raises defense by {2}%.", "방어력이 {2}% 증가합니다."), 80, PASSIVES.defence, 0.2),
    Passive("✨", ("Insight", "통찰"), ("Raises skill attack by {2}%.", "스킬 공격력이 {2}% 증가합니다."), 160,
            "ET_SkillAttackPowerIncrease", 0.2),
    Passive("🥋", ("Swordsmanship", "검술"), ("Raises normal attack damage by {2}%.", "일반 공격 피해가 {2}% 증가합니다."), 280,
            "ET_NormalAttackDamage", 0.3),
    Passive("📣", ("Rallying Cry", "독려"),
            ("Hits have a {0}% chance to raise companions' attack and speed by {2}% for {1} s.",
             "공격 시 {0}% 확률로 {1}초 동안 동료의 공격력과 공격 속도가 {2}% 증가합니다."), 420,
            "ET_CompanionAttackPowerIncrease", 0.2, "NormalAttackProbability", 0.05, 4),
    Passive("⏱", ("Teamwork", "연계"),
            ("Skills have a {0}% chance to cut companions' cooldowns by {2}%.",
             "스킬 사용 시 {0}% 확률로 동료의 남은 쿨타임이 {2}% 감소합니다."), 600,
            "ET_CompanionSkillCooltimeDecrease", 0.15, "SkillAttackProbability", 0.2),
]

NEEDS_LEVEL = text("SKILL", 44, "Reach Lv.{0}", "Lv.{0} 달성")
NEEDS_STAGE = text("SKILL", 45, "Clear {0}-{1}", "{0}-{1} 클리어")


def add_prices(key, card):
    rarity = rarity_of(card)
    for level in range(TOP_LEVEL):
        row("SkillsLevelUp", **key, SkillLevel=level, SkillBooklItem=ITEM_TYPES[card], SkillBooklItemCost=2 + 2 * level,
            MaterialItem1="IT_EnchantStone", MaterialItem1Cost=50 * (rarity + 1) * (level + 1),
            MaterialItem2="IT_Growthstone", MaterialItem2Cost=20 * (rarity + 1) * (level + 1))


def owned_effect(number, level):
    return dict(OwnedEffect=OWNED_EFFECTS[number % len(OWNED_EFFECTS)],
                OwnedEffectValue=significant(0.01 * (level + 1)))


def add_active(number, card, skill):
    key = dict(SkillNumberIDX=SKILLS[number], SkillType="ST_Active")
    rarity = rarity_of(card)
    english, korean = skill.description
    add_display("ActiveSkillDisplay", number, RARITY_WORDS[rarity], skill.picture, skill.name,
                (english + " Cooldown {5} s.", korean + " 쿨타임 {5}초."))
    row("AcquireSkills", **key, SkillAcquisitionLevel=skill.learnt_at, ConditionExplain=NEEDS_LEVEL)
    add_prices(key, card)
    total = DAMAGE_A_SECOND * skill.cooldown * (1 + GAIN_A_RARITY * rarity)
    hit = total / (skill.hits + skill.finisher)
    for level in range(TOP_LEVEL + 1):
        row("RozuVuvSkill_Active", **key, SkillLevel=level, HitCheckType="HCT_Area", HitArea=skill.area,
            CoolTime=skill.cooldown, Dmg1=levelled(hit, level), Dmg2=levelled(hit * skill.finisher, level),
            **skill.columns, **owned_effect(number, level))
        row("SkillBasePower", SkillNumberIDX=SKILLS[number], SkillLevel=level, SkillLvDmg=levelled(total, level))


def add_passive(number, card, skill):
    key = dict(SkillNumberIDX=SKILLS[number], SkillType="ST_Passive")
    texts = add_display("PassiveSkillDisplay", number, RARITY_WORDS[rarity_of(card)], skill.picture, skill.name,
                        skill.description)
    row("AcquireSkills", **key, SkillAcquisitionStage=skill.learnt_at, ConditionExplain=NEEDS_STAGE)
    add_prices(key, card)
    for level in range(TOP_LEVEL + 1):
        row("RozuVuvSkill_Passive", **key, **texts, SkillLevel=level,
            PassiveInvocationCondition=f"PIC_{skill.condition}",
            InvocationProbability=skill.chance, DurationTime=skill.seconds,
            Effect=[Effect(skill.effect, levelled(skill.value, level))], **owned_effect(number, level))


for position, active in enumerate(ACTIVES):
    add_active(1 + position, FIRST_ACTIVE_CARD + position, active)
for position, passive in enumerate(PASSIVE_SKILLS):
    add_passive(1 + len(ACTIVES) + position, FIRST_PASSIVE_CARD + position, passive)
write()
