"""The catalogue's promotion ranks, arena tiers, titles, profile frames and profile pictures."""

from catalogue import ITEM_TYPES, RARITY_TINTS, icon, item
from content import members, write
from names import COMPANIONS, LEAGUES, bilingual, entries

RANKS = entries("""
    Beginner/초보자/🌱; Adventurer/모험가/🎒; Explorer/탐험가/🧭; Conqueror/정복자/🚩; Hunter/사냥꾼/🏹; Slayer/학살자/🪓
    Executor/집행자/⚖; Destroyer/파괴자/💥; Combat Expert/전투 전문가/🥋; Berserker/광전사/👹; Warmonger/전쟁광/⚔
    God of War/전쟁의 신/🔱; Pioneer/개척자/🗺; Immortal/불멸자/🔥; Absolute/절대자/👑; Awakened/각성자/👁
    Transcendent/초월자/🌌; The Only One/유일자/🌟""")
LEAGUE_TINTS = ["#A7ADB8", "#D99A5B", "#E4E9F2", "#FFD166", "#8FE8D8", "#8FC7FF",
                "#CF94FF", "#FF8FC7", "#FF9F5A", "#FFF09E", "#FF6B6B", "#6BF5E6"]
LATER_TITLES = bilingual("""
    Bronze Fighter/브론즈 투사; Silver Fighter/실버 투사; Gold Fighter/골드 투사; Platinum Fighter/플래티넘 투사
    Diamond Fighter/다이아몬드 투사; Breaker/돌파자; Collector/수집가; Master/달인; Expert/전문가; Swordsman/검객
    Giant Killer/거인 사냥꾼; Fixer/해결사; Tycoon/부자; Raider/약탈자; Warrior/전사; Soldier/군인; Blacksmith/대장장이
    Summoner/소환사; Weapon Master/무기의 달인; Bounty Hunter/현상금 사냥꾼; Outlaw/무법자; Ruler/지배자; Intruder/침입자
    Chaser/추격자; Indomitable/불굴; Guardian/수호자; Archaeologist/고고학자; Chef/요리사; Wizard/마법사; Archmage/대마법사
    Artist/예술가; Chamberlain/시종장; Governor/총독; Devotee/열혈 팬; Hero/영웅; Idler/한량; Pioneer/개척자; Wanderer/방랑자
    Pacifist/평화주의자; Arena Master/아레나 마스터; Grandmaster/그랜드마스터; Challenger/챌린저; Legend/전설
    Arena Hero/아레나 영웅; Champion/챔피언; Luminary/선각자; Immortal/불멸자; Absolute/절대자; Awakened/각성자
    Transcendent/초월자; The Only One/유일자""")
# name / tint / shape
FRAMES = entries("""
    Bronze/브론즈/#D99A5B/frame; Silver/실버/#E4E9F2/frame; Gold/골드/#FFD166/frame
    Green Energy/초록 에너지/#6FE39A/frame; Blue Energy/푸른 에너지/#6FB9FF/frame; Purple Energy/보라 에너지/#CF94FF/frame
    Gold Energy/황금 에너지/#FFE98A/frame; Vov Energy/보브 에너지/#FF6B6B/frame
    Purple Circuit/보라 회로/#CF94FF/frame_circuit; Green Circuit/초록 회로/#6FE39A/frame_circuit
    Gold Circuit/황금 회로/#FFD166/frame_circuit; Blue Circuit/푸른 회로/#6FB9FF/frame_circuit
    Vov Circuit/보브 회로/#FF6B6B/frame_circuit; Water/물/#4DA8FF/frame_ornate; Tree/나무/#7BC96F/frame_ornate
    Fire/불/#FF7A45/frame_ornate; Ice/얼음/#BDEBFF/frame_ornate; Thunder/번개/#FFF06B/frame_ornate
    Eastern Kingdom/동방 왕국/#E0484F/frame_ornate; Platinum/플래티넘/#8FE8D8/frame
    Amber Kingdom/호박 왕국/#FFB347/frame_ornate; Emerald Kingdom/에메랄드 왕국/#3FD9A0/frame_ornate
    Diamond Kingdom/다이아 왕국/#D9F1FF/frame_ornate; Diamond/다이아몬드/#8FC7FF/frame; Master/마스터/#CF94FF/frame_ornate""")
COSTUME_PICTURES = entries("""
    Adventurer's Outfit/모험가 복장/IT_CostumeBase; Bear Pajamas/곰 잠옷/IT_Costume_BearPajamas
    School Uniform/교복/IT_Costume_SchoolLook; Kindergarten Uniform/유치원복/IT_Costume_KindergartenUniform
    Guan Yu/관우/IT_Costume_GuanYu; Dragon Hunter/용 사냥꾼/IT_Costume_DragonHunter
    Plate Knight/판금 기사/IT_Costume_SheetMetalKnight; Astronaut/우주 비행사/IT_Costume_Astronaut; Chef/요리사/IT_Costume_Chef
    Wanderer/방랑자/IT_Costume_Wandering; Vampire/뱀파이어/IT_Costume_Vampire; Shark/상어/IT_Costume_Shark""")
SMALL_PICTURES = entries("""
    Leo/레오/IT_CostumeBase; Andy/앤디/Andy; Maria/마리아/Maria; Jason/제이슨/Jason; Sam/샘/Sam; Aurora/오로라/Aurora""")

PICTURE = ("A picture for your profile.", "프로필에 사용할 수 있는 이미지입니다.")


def add_ranks():
    for step, (english, korean, picture) in enumerate(RANKS):
        item(3001 + step, "UpgradeDungeonItem", (english, korean),
             ("A rank earned in a promotion battle.", "승급전에서 얻는 계급입니다."), icon(3001 + step, picture), step // 3)


def add_tiers():
    for step in range(3 * len(LEAGUES)):
        league, marks = step // 3, 3 - step % 3
        name = [f"{word} {'I' * marks}" for word in LEAGUES[league]]
        badge = icon(3501 + step, f"item_shapes/badge_{marks}", LEAGUE_TINTS[league])
        item(3501 + step, "ArenaTier", name, ("The badge of an arena tier.", "아레나 티어의 휘장입니다."), badge, league // 2)
        item(5046 + step, "ProfileItem", name, PICTURE, badge, league // 2)


def add_titles():
    titles = [rank[:2] for rank in RANKS[:12]] + LATER_TITLES
    for step, name in enumerate(titles):
        rarity = step * 6 // len(titles)
        item(4001 + step, "TitleItem", name, ("A title shown beside your name.", "이름 옆에 표시되는 칭호입니다."),
             icon(4001 + step, "item_shapes/ribbon", RARITY_TINTS[rarity]), rarity)


def add_frames():
    for step, (english, korean, tint, shape) in enumerate(FRAMES):
        item(4501 + step, "ProfileFrameItem", (f"{english} Frame", f"{korean} 테두리"),
             ("A frame for your profile picture.", "프로필 이미지를 꾸미는 테두리입니다."),
             icon(4501 + step, f"item_shapes/{shape}", tint), step // 5)


def add_pictures():
    figures = [companion.removeprefix("CT_") for companion in members("eCompanionType")][1:]
    pictures = [(("Leo", "레오"), "portraits/IT_CostumeBase", 0)]
    pictures += [(name, f"portraits/{figure}", 2) for name, figure in zip(COMPANIONS, figures)]
    pictures += [(rank[:2], f"items/{ITEM_TYPES[3001 + step]}", step // 3) for step, rank in enumerate(RANKS[:12])]
    pictures += [((english, korean), f"portraits/{figure}", 3) for english, korean, figure in COSTUME_PICTURES]
    pictures += [((f"Little {english}", f"꼬마 {korean}"), f"standing/{figure}", 4)
                 for english, korean, figure in SMALL_PICTURES]
    for value, (name, image, rarity) in enumerate(pictures, 5001):
        item(value, "ProfileItem", name, PICTURE, image, rarity)


add_ranks()
add_tiers()
add_titles()
add_frames()
add_pictures()
write()
