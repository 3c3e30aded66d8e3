"""The fourteen companions: who they are, when they join, their levels, grades and skills."""

import scale
from content import Effect, members, row, sprite, text, write
from names import COMPANIONS, RARITY_WORDS, entries
from options import reroll
from payouts import COMPANION_BLOCK, Payouts
from scale import CERTAIN, significant, whole
from skill_book import SKILLS, add_display, levelled

TOP_GRADE = 15
# The grade that opens the first of the four option slots; each later grade opens one more.
FIRST_OPTION_GRADE = 8
LEVELS_A_GRADE = 20
TOP_LEVEL = TOP_GRADE * LEVELS_A_GRADE
TOP_SKILL_LEVEL = 10
# A Normal companion at the level of its stage has this share of the hero's attack.
ATTACK_SHARE = 0.12
GAIN_A_RARITY = 0.15
SKILL_DAMAGE_A_SECOND = 0.6
FIRST_SKILL = 25
ERI_HITS = 5
# The hero's level at which the tutorial's companion joins, when the HUD opens the allies.
TUTORIAL_LEVEL = 7

# rarity / main stage that brings it / age / affiliation / story
PROFILES = entries("""
    0/8/19/Oasis Watch/오아시스 경비대/A lookout who was struck by lightning twice and kept it./벼락을 두 번 맞고 그 힘을 손에 넣은 파수꾼.
    0/25/23/Wandering Troupe/유랑 극단/A card sharp whose every hand ends in flames./어떤 패를 쥐어도 불꽃으로 끝내는 도박사.
    1/45/17/Miners' Union/광부 조합/She came up from the mine with a hammer twice her size./제 몸의 두 배만 한 망치를 들고 광산에서 올라왔다.
    1/75/28/Miners' Union/광부 조합/A blaster who believes that every problem has a fuse./모든 문제에는 도화선이 있다고 믿는 발파공.
    1/110/34/Free Blades/자유 용병단/A mercenary who has never needed a second swing./두 번 휘두를 필요가 없었던 용병.
    2/150/41/Northern Clans/북방 부족/He left the glaciers to find out what warm soup is like./따뜻한 수프가 궁금해 빙하를 떠나온 거한.
    2/200/22/Night Guild/밤의 길드/An assassin who now picks her own targets./이제는 표적을 스스로 고르는 암살자.
    2/260/26/Mirage City Ring/신기루 투기장/An unbeaten kickboxer in search of a real fight./진짜 승부를 찾아 나선 무패의 격투가.
    3/330/31/Royal Guard/왕실 근위대/The last knight of a kingdom under the sand./모래 아래 잠든 왕국의 마지막 기사.
    3/400/58/Free Blades/자유 용병단/An old master who carries a sword for every pupil./제자의 수만큼 검을 지니고 다니는 노사부.
    3/480/27/Wandering Troupe/유랑 극단/A rich heir who bought every trick and mastered them all./세상의 모든 마술을 사들여 통달한 상속자.
    4/560/0/Night Guild/밤의 길드/Nobody has seen the face behind the mask and stayed well./가면 뒤의 얼굴을 보고 무사했던 이는 없다.
    4/650/24/Sealed Laboratory/봉인된 실험실/A researcher who walked out of the mist that she made./자신이 만든 안개 속에서 걸어 나온 연구원.
    5/740/0/The First Light/태초의 빛/She remembers the world before the vov fell./보브가 떨어지기 전의 세상을 기억하는 존재.""")
# icon / name / cooldown
COMPANION_SKILLS = entries("""
    ⚡/Electric Burst/일렉트릭 버스트/10; 🃏/Card Blitz/카드 블리츠/10; 🔨/Hammer Strike/해머 스트라이크/12
    🧨/Vov Dynamite/보브 다이너마이트/12; 🗡/Buster Blade/버스터 블레이드/13; 🧊/Ice Crash/아이스 크래시/14
    🌑/Shadow Blade/섀도 블레이드/13; 🦵/Kick Fury/킥 퓨리/12; 🌟/Shining Slash/샤이닝 슬래시/16; ⚔/Sword Rain/소드 레인/16
    🖐/Illusion Hand/일루전 핸드/16; 🧪/Poison Zone/포이즌 존/14; 🌫/Mist of Death/죽음의 안개/15; 🌈/Shining Ray/샤이닝 레이/16""")
ONE_BLOW = ("Deals {0:0}% damage to the foes ahead. Cooldown {2:0} s.", "전방의 적에게 {0:0}% 피해를 줍니다. 쿨타임 {2:0}초.")
FLURRY = ("Cuts five times for {0:0}% damage, then once for {1:0}%. Cooldown {2:0} s.",
          "{0:0}% 피해로 5회 벤 뒤 {1:0}% 피해로 마무리합니다. 쿨타임 {2:0}초.")

OWN_STATS = ["AttackPower", "AttackSpeedIncrease", "CriticalChance", "CriticalDamageIncrease", "SuperCriticalChance",
             "SuperCriticalDamageIncrease"]
THIRD_OWNED_EFFECTS = ["ET_GoldDropIncrease", "ET_ExpDropIncrease", "ET_GrowthStoneDropIncrease",
                       scale.COMPANIONS.defence]
# The levels from which the second and the third owned effect count.
SECOND_OWNED_LEVEL = 10
THIRD_OWNED_LEVEL = 50

# What a profile pays, from one to four of these by the companion.
PROFILE_REWARD = [("IT_Dia", 300), ("IT_Growthstone", 500), ("IT_TierGrowthStone01", 10), ("IT_SkillGrowthstone01", 10)]
CONDITION_TEXTS = dict(ConditionExplain=text("UI", 30001, "Clear stage {0}-{1}", "{0}-{1} 스테이지 클리어"),
                       ConditionExplainString=text("UI", 30002, "Unlocks this ally", "동료 합류 조건"),
                       ConditionExplainShort=text("EXPLAIN", 30020, "Clear {0}-{1}", "{0}-{1} 클리어"))
LEVEL_CONDITION_TEXTS = dict(CONDITION_TEXTS, ConditionExplain=text("UI", 30003, "Reach level {0}", "레벨 {0} 달성"),
                             ConditionExplainShort=text("EXPLAIN", 30022, "Level {0}", "레벨 {0}"))
GRADE_LINE = text("EXPLAIN", 30021, "{0} +{1:0.00}%", "{0} +{1:0.00}%")
payouts = Payouts(COMPANION_BLOCK, "Companion")


def stone(kind, step, steps):
    """Steps use ever rarer stones, of which there are six."""
    return f"IT_{kind}0{1 + step * 6 // steps}"


def add_prices():
    for level in range(TOP_LEVEL + 1):
        row("CompanionLvUp", Level=level, Cost=whole(5 + 2 * level + level**2 / 20))
    for grade in range(1, TOP_GRADE + 1):
        row("CompanionPromotion", CompanionGrade=grade, MaxLv=grade * LEVELS_A_GRADE, Cost=5 + 5 * grade,
            PromotionStone=stone("TierGrowthStone", grade - 1, TOP_GRADE), OptionSlotCount=min(max(grade - FIRST_OPTION_GRADE + 1, 0), 4),
            PromotionProbability=CERTAIN * max(96 - 6 * grade, 10) // 100)
    for level in range(TOP_SKILL_LEVEL + 1):
        row("CompanionSkillLvUp", SkillLevel=level,
            SkillGradeStone=stone("SkillGrowthstone", level, TOP_SKILL_LEVEL + 1),
            Cost=5 + 3 * level, UpgradeProbability=CERTAIN * (90 - 7 * level) // 100)


def add_levels(name, rarity, owned):
    for level in range(TOP_LEVEL + 1):
        hero_attack = scale.UPGRADES["ET_AttackPower"].value(3 * level * scale.LAST_STAGE / TOP_LEVEL)
        progress = level / TOP_LEVEL
        stats = [round(ATTACK_SHARE * hero_attack * (1 + GAIN_A_RARITY * rarity)),
                 progress, 0.5 * progress, 4 * progress, 0.4 * progress, 3 * progress]
        share = scale.COMPANIONS.bonus(progress / len(COMPANIONS))
        gifts = [share, share * (level >= SECOND_OWNED_LEVEL), 0.15 * progress * (level >= THIRD_OWNED_LEVEL)]
        row(name, Lv=level,
            Stat=[Effect(f"ET_{name}_{stat}", round(value, 4)) for stat, value in zip(OWN_STATS, stats)],
            OwnedEffect=[Effect(effect, round(value, 4)) for effect, value in zip(owned, gifts)])


def add_skill(number, rarity, picture, english, korean, cooldown):
    skill = FIRST_SKILL + number - 1
    is_flurry = SKILLS[skill] == "SN_Shadow_Blade"
    add_display("ActiveSkillDisplay", skill, "None", picture, (english, korean), FLURRY if is_flurry else ONE_BLOW)
    total = SKILL_DAMAGE_A_SECOND * int(cooldown) * (1 + GAIN_A_RARITY * rarity)
    first, last = (total / (2 * ERI_HITS), total / 2) if is_flurry else (total, 0)
    for level in range(TOP_SKILL_LEVEL + 1):
        key = dict(SkillNumberIDX=SKILLS[skill], SkillLevel=level)
        row("CompanionSkill", **key, SkillType="ST_Active", HitCheckType="HCT_Area", HitArea=6, CoolTime=cooldown,
            Dmg1=levelled(first, level), Dmg2=levelled(last, level), DebuffIDX=1000 + number)
        row("SkillBasePower", **key, SkillLvDmg=levelled(total, level))


def add_display_row(key, name, rarity, name_key, owned):
    back = f"item_back_{RARITY_WORDS[rarity]}"
    whole_figure = f"standing/{name}"
    # The banner that announces a companion adds these endings to the name of its picture: standing, then with its
    # weapon raised.
    sprite(f"portraits/{name}_01", whole_figure)
    sprite(f"portraits/{name}_02", f"poses/{name}")
    texts = LEVEL_CONDITION_TEXTS if key["CompanionIDX"] == 1 else CONDITION_TEXTS
    row("CompanionDisplay", **key, **texts, CompanionRarity=f"CR_{RARITY_WORDS[rarity]}",
        EffectType=[f"ET_{name}_{stat}" for stat in OWN_STATS], PossessionEffectType=owned, CompanionName=name_key,
        OderId=key["CompanionIDX"], CompanionImage=f"portraits/{name}", CompanionImageDeck=whole_figure,
        CompanionFullImage_Select=whole_figure, CompanionFullImage_Large=whole_figure,
        CompanionIconBackGroundColor=back,
        CompanionBackGroundColor=back, CompanionFrontColor=back, CompanionDeckColor=back)


def add_profile(key, name_key, age, *words):
    number = key["CompanionIDX"]
    ages = (f"Age {age}", f"{age}세") if int(age) else ("Age unknown", "나이 불명")
    row("CompanionProfile", **key, CompanionName=name_key, CompanionAge=text("NAME", 30220 + number, *ages),
        CompanionBelong=text("NAME", 30240 + number, *words[:2]),
        CompanionStory=text("EXPLAIN", 30100 + number, *words[2:]),
        RewardIDX=payouts.fixed(**dict(PROFILE_REWARD[:1 + number % len(PROFILE_REWARD)])))


def add_companion(number, companion, rarity, stage, *profile):
    name, rarity = companion.removeprefix("CT_"), int(rarity)
    key = dict(CompanionIDX=number, CompanionType=companion)
    owned = [scale.COMPANIONS.attack, scale.COMPANIONS.hit_points,
             THIRD_OWNED_EFFECTS[number % len(THIRD_OWNED_EFFECTS)]]
    row("CompanionBaseStat", **key, CompanionRarity=f"CR_{RARITY_WORDS[rarity]}", AttackRange=11,
        PossessionEffect=[Effect(effect, value) for effect,
                          value in zip(owned, (significant(0.02 * (rarity + 1)), 0, 0))],
        OptionEffectType="ET_CompanionAttackPowerIncrease", OptionEffectTypeValue=0.05,
        SkillNumberIDX=SKILLS[FIRST_SKILL + number - 1],
        BulletsSpeed=0.3)  # Despite its name, the seconds that a shot flies.
    # The first companion joins at a level of the hero, while the tutorial shows the allies; the others by stage.
    joins = dict(CharacterLv=TUTORIAL_LEVEL, StageNumber=0) if number == 1 else dict(CharacterLv=1, StageNumber=stage)
    row("CompanionAcquisitionConditions", CompanionType=companion, **joins)
    row("CompanionRandomOptionData", **key, **reroll("Companion"))
    for grade in range(1, TOP_GRADE + 1):
        row("PromotionEffect", **key, CompanionGrade=grade, CompanionGradeExplain1=GRADE_LINE,
            CompanionGradeExplain2=GRADE_LINE,
            Effect=[Effect("ET_CompanionAttackPowerIncrease", significant(0.01 * grade)),
                    Effect("ET_LeaderCompanionAttackPowerIncrease", significant(0.005 * grade))])
    name_key = text("NAME", 30200 + number, *COMPANIONS[number - 1])
    add_display_row(key, name, rarity, name_key, owned)
    add_profile(key, name_key, *profile)
    add_levels(name, rarity, owned)
    add_skill(number, rarity, *COMPANION_SKILLS[number - 1])


add_prices()
for (companion_type, value), description in zip(list(members("eCompanionType").items())[1:], PROFILES):
    add_companion(value, companion_type, *description)
write()
