"""Every stat's name and whom it applies to. A stat's key in the ET table is its eEffectType value."""

from content import members, row, text, write
from names import COMPANIONS, bilingual

HERO = bilingual("""
    Dash Damage/돌진 피해; Normal Attack Damage/일반 공격 피해; Attack/공격력; HP/체력; Defense/방어력; Accuracy/명중
    Armor Piercing/방어 관통; Critical Damage/치명타 피해; Critical Chance/치명타 확률
    Super Critical Damage/슈퍼 치명타 피해; Super Critical Chance/슈퍼 치명타 확률; Skill Attack/스킬 공격력
    Final Skill Damage/최종 스킬 피해; Skill Cooldown Cut/스킬 쿨타임 감소; Base Attack Speed/기본 공격 속도
    Attack Speed/공격 속도; Base Move Speed/기본 이동 속도; Move Speed/이동 속도; Dodge/회피; Boss Damage/보스 피해""")
AMPLIFIED = bilingual("Attack Boost/공격력 증폭; HP Boost/체력 증폭; Defense Boost/방어력 증폭")
ONE_COMPANION = bilingual("""
    Attack/공격력; Base Attack Speed/기본 공격 속도; Attack Speed/공격 속도; Critical Chance/치명타 확률
    Critical Damage/치명타 피해; Super Critical Chance/슈퍼 치명타 확률; Super Critical Damage/슈퍼 치명타 피해""")
ALL_COMPANIONS = bilingual("""
    Attack/공격력; Attack Speed/공격 속도; Critical Chance/치명타 확률; Critical Damage/치명타 피해
    Super Critical Chance/슈퍼 치명타 확률; Super Critical Damage/슈퍼 치명타 피해; Skill Attack/스킬 공격력
    Final Skill Damage/최종 스킬 피해; Skill Cooldown Cut/스킬 쿨타임 감소""")
PARTY = bilingual("Party Attack/파티 공격력; Party Attack Speed/파티 공격 속도")
REWARDS = bilingual("""
    Pet Dungeon Sweep/펫 던전 소탕 보상; Vov Mine Sweep/보브 광산 소탕 보상; Research Center Sweep/연구소 소탕 보상
    Unju Industries Sweep/운주 중공업 소탕 보상; Gold Gain/골드 획득량; EXP Gain/경험치 획득량
    Growth Stone Gain/성장석 획득량; Equipment Drop Rate/장비 획득 확률; Ring Drop Rate/반지 획득 확률
    Skill Card Drop Rate/스킬 카드 획득 확률; All Dungeon Sweeps/모든 던전 소탕 보상""")
RESISTED = bilingual("""
    Status/모든 상태 이상; Stun/기절; Silence/침묵; Critical/치명타; Burn/화상; Bleed/출혈; Poison/중독; Venom/맹독
    Petrify/석화; Freeze/빙결; Shock/감전; Explosion/폭발; Fragility/취약; Valor/용맹; Swift/신속""")
ADVERT_BUFFS = bilingual("Ad Gold Bonus/광고 골드 보너스; Ad EXP Bonus/광고 경험치 보너스; Ad Attack Bonus/광고 공격력 보너스")
TRANSFORMED = bilingual("""
    VurAvuri Duration/부르아부리 지속 시간; VurAvuri Attack/부르아부리 공격력; VurAvuri HP Recovery/부르아부리 체력 회복""")
TIMED = bilingual("""
    Hot Time Gold/핫타임 골드; Hot Time EXP/핫타임 경험치; Hot Time Growth Stones/핫타임 성장석; Ad Removal/광고 제거""")

EFFECTS = {value: name for name, value in members("eEffectType").items()}
COMPANION_TARGETS = list(members("eEffectApplyTarget"))[5:]
UNLISTED = {"ET_AttackSpeed", "ET_MoveSpeed", "ET_Dodge"}


def roman(number):
    """Tiers read as a game names them: Attack Boost XIII."""
    numerals = [(10, "X"), (9, "IX"), (5, "V"), (4, "IV"), (1, "I")]
    result = ""
    for value, numeral in numerals:
        count, number = divmod(number, value)
        result += numeral * count
    return result


def add(first, names, target, listed=True):
    for value, (english, korean) in enumerate(names, first):
        effect = EFFECTS[value]
        row("BaseStateDisplay", IDX=text("ET", value, english, korean), EffectType=effect, StateName=english)
        row("EffectType", EffectType=effect, EffectApplyTarget=target, DisplayStatus=listed and effect not in UNLISTED)


# The amplifier tiers in the order in which a player comes upon them (scale.COLLECTIONS and the growth panel), which
# is how they are numbered: the first boosts that a newcomer sees are I and II.
TIERS_MET = [13, 17, 11, 2, 3, 15, 6, 4, 8, 1, 12, 5, 7, 9, 14, 16, 10]

text("ET", 0, "None", "없음")
add(1, HERO, "EAT_Leader")
for tier in range(1, 18):
    shown = roman(TIERS_MET.index(tier) + 1)
    attack, *others = [(f"{english} {shown}", f"{korean} {shown}") for english, korean in AMPLIFIED]
    # Companions share the hero's attack amplifiers, or they would fall hopelessly behind.
    add(18 + 3 * tier, [attack], "EAT_LeaderCompanion")
    add(19 + 3 * tier, others, "EAT_Leader")
for number, (name, target) in enumerate(zip(COMPANIONS, COMPANION_TARGETS), 1):
    stats = [(f"{name.english} {english}", f"{name.korean} {korean}") for english, korean in ONE_COMPANION]
    add(100 * number, stats, target, listed=False)
add(2000, [(f"Companion {english}", f"동료 {korean}") for english, korean in ALL_COMPANIONS], "EAT_Companion")
add(2009, PARTY, "EAT_LeaderCompanion")
add(3000, REWARDS, "EAT_Player")
add(3011, [(f"{english} Resistance", f"{korean} 저항") for english, korean in RESISTED], "EAT_Leader")
add(3026, ADVERT_BUFFS, "EAT_Player", listed=False)
add(3029, TRANSFORMED, "EAT_Leader")
add(3032, TIMED, "EAT_Player", listed=False)
write()
