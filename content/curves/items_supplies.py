"""The catalogue's currencies, tickets, buffs, boxes and skill cards."""

from catalogue import RARITY_TINTS, icon, item, rarity_of
from content import sprite, write
from names import RARITIES, RARITY_WORDS, RING_COLOURS, bilingual, entries

# value / icon / tint / rarity / name / description
CURRENCIES = """
    1/💎//0/Diamond/다이아/Buys summons and shop goods./소환과 상점에서 사용합니다.
    2/🪙//0/Gold/골드/Buys stat upgrades./능력치 강화에 사용합니다.
    3/conversion_stone/#CF94FF/2/Conversion Stone/변환석/Re-rolls random options./랜덤 옵션 변경에 사용합니다.
    4/gem/#FFA94D/1/Enchant Stone/강화석/Raises the level of equipment and rings./장비와 반지 강화에 사용합니다.
    5/gem/#6FE39A/1/Growth Stone/성장석/Raises the level of companions./동료 레벨업에 사용합니다.
    18/🎖//4/Mileage/마일리지/Spent in the mileage shop./마일리지 상점에서 사용합니다.
    19/crystal/#FF5D5D/4/Vov Shard/보브 파편/Upgrades the vov crystal./보브 크리스탈 강화에 사용합니다.
    20/crystal/#5CB3FF/2/Blue Shard/푸른 파편/Upgrades the blue crystals./블루 크리스탈 강화에 사용합니다.
    21/crystal/#5FE08A/2/Green Shard/초록 파편/Upgrades the green crystals./그린 크리스탈 강화에 사용합니다.
    22/crystal/#C77DFF/2/Purple Shard/보라 파편/Upgrades the purple crystals./퍼플 크리스탈 강화에 사용합니다.
    23/🛡//3/Guild Coin/길드 코인/Spent in the guild shop./길드 상점에서 사용합니다.
    24/🍀//2/Free Coin/프리 코인/Buys special packages./특별 패키지 구매에 사용합니다.
    25/🧪//2/Research Flask/연구 플라스크/Pays for tech research./기술 연구에 사용합니다."""
EXPERIENCE = "100/⭐//0/EXP/경험치/Raises your hero's level./영웅의 레벨을 올립니다."
TICKETS = """
    501/ticket/#FF7B72/2/Vov Mine Ticket/보브 광산 소탕권/Sweeps the Vov Mine once./보브 광산을 1회 소탕합니다.
    502/ticket/#7BE495/2/Pet Dungeon Ticket/펫 던전 소탕권/Sweeps the Pet Dungeon once./펫 던전을 1회 소탕합니다.
    503/ticket/#6FB9FF/2/Research Center Ticket/연구소 소탕권/Sweeps the Research Center once./연구소를 1회 소탕합니다.
    504/ticket/#FFB05C/2/Unju Industries Ticket/운주 중공업 소탕권/Sweeps Unju Industries once./운주 중공업을 1회 소탕합니다.
    505/ticket/#FFD166/3/Arena Ticket/아레나 입장권/Admits you to one arena battle./아레나에 1회 입장합니다.
    506/ticket/#CF94FF/3/Guild Boss Ticket/길드 보스 소탕권/Sweeps the guild boss once./길드 보스를 1회 소탕합니다.
    507/research_book/#6FB9FF/3/Research Book/연구서/Re-rolls guild research options./길드 연구 옵션 변경에 사용합니다.
    5501/⚔//3/Blade Token/블레이드 토큰/Spent in the event shop./이벤트 상점에서 사용합니다.
    5502/🌸//3/Cherry Blossom/벚꽃/Spent in the spring event shop./봄 이벤트 상점에서 사용합니다.
    5503/🍉//3/Watermelon/수박/Spent in the summer event shop./여름 이벤트 상점에서 사용합니다."""
AUTOMATIC_BUFFS = """
    450/📗//2/EXP Buff/경험치 버프/Gives more EXP for a while./일정 시간 경험치 획득량이 증가합니다.
    451/💰//2/Gold Buff/골드 버프/Gives more gold for a while./일정 시간 골드 획득량이 증가합니다.
    452/⚡//2/Attack Speed Buff/공격 속도 버프/Quickens attacks for a while./일정 시간 공격 속도가 증가합니다.
    453/🔥//2/Attack Buff/공격력 버프/Strengthens attacks for a while./일정 시간 공격력이 증가합니다.
    454/💰//4/Gold Blessing/골드의 축복/Gives more gold while it lasts./기간 동안 골드 획득량이 증가합니다.
    455/📗//4/EXP Blessing/경험치의 축복/Gives more EXP while it lasts./기간 동안 경험치 획득량이 증가합니다.
    456/🌱//4/Growth Blessing/성장의 축복/Gives more Growth Stones while it lasts./기간 동안 성장석 획득량이 증가합니다.
    457/🐾//4/Tamer's Blessing/조련사의 축복/Pet Dungeon sweeps give more./펫 던전 소탕 보상이 증가합니다.
    458/⛏//4/Miner's Blessing/광부의 축복/Vov Mine sweeps give more./보브 광산 소탕 보상이 증가합니다.
    459/🔬//4/Scholar's Blessing/학자의 축복/Research Center sweeps give more./연구소 소탕 보상이 증가합니다.
    460/⚙//4/Engineer's Blessing/기술자의 축복/Unju Industries sweeps give more./운주 중공업 소탕 보상이 증가합니다.
    461/🗺//4/Explorer's Blessing/탐험가의 축복/Every dungeon sweep gives more./모든 던전 소탕 보상이 증가합니다.
    462/🚫//5/Ad Removal/광고 제거/Claims advert rewards without watching./광고를 보지 않고 보상을 받습니다."""

TIME_BOX_KINDS = entries("Gold/골드/💰; EXP/경험치/📚; Growth Stone/성장석/🌱")
TIME_BOX_SPANS = bilingual("""
    30 min/30분; 1 h/1시간; 2 h/2시간; 4 h/4시간; 6 h/6시간; 8 h/8시간; 12 h/12시간; 1 day/1일; 2 days/2일""")
BOX_KINDS = {
    "FixRewardBox": ("Open it in your bag for a fixed reward.", "가방에서 열면 정해진 보상을 받습니다."),
    "RandomFixRewardBox": ("Open it in your bag for one random item.", "가방에서 열면 무작위 아이템 하나를 받습니다."),
    "RandomRewardBox": ("Open it in your bag for random rewards.", "가방에서 열면 무작위 보상을 받습니다."),
    "BigRewardBox": ("Holds more the further you have come.", "스테이지 진행도가 높을수록 더 많이 들어 있습니다."),
}


def add_listed(listing, group, use="None"):
    for value, picture, tint, rarity, *words in entries(listing):
        source = f"item_shapes/{picture}" if picture.isascii() else picture
        item(int(value), group, words[:2], words[2:], icon(int(value), source, tint), int(rarity), use=use)


def add_stones():
    for rarity, (english, korean) in enumerate(RARITIES[:6]):
        tint = RARITY_TINTS[rarity]
        item(6 + rarity, "Finance", (f"{english} Promotion Stone", f"{korean} 승급석"),
             ("Raises a companion's grade.", "동료 승급에 사용합니다."), icon(6 + rarity, "item_shapes/star_stone", tint), rarity)
        item(12 + rarity, "Finance", (f"{english} Skill Stone", f"{korean} 스킬석"),
             ("Raises a companion's skill level.", "동료 스킬 강화에 사용합니다."),
             icon(12 + rarity, "item_shapes/rune_stone", tint), rarity)


def box(value, english, korean, rarity, use="RandomFixRewardBox", picture=None, tint=None):
    image = icon(value, picture) if picture else icon(value, "item_shapes/chest", tint or RARITY_TINTS[rarity])
    item(value, "Item", (english, korean), BOX_KINDS[use], image, rarity, use=use)


def add_stage_boxes():
    stages = [(1, 15), (1, 30), (2, 20), (2, 40)] + [(chapter, stage) for chapter in range(3, 31) for stage in (25, 50)]
    for value, (chapter, stage) in enumerate(stages, 101):
        box(value, f"Stage {chapter}-{stage} Box", f"{chapter}-{stage} 스테이지 상자", (chapter - 1) // 5, "RandomRewardBox")
    box(249, "Special Stage Box", "특별 스테이지 상자", 4, "RandomRewardBox")
    for chapter in range(1, 61):
        value = chapter + (249 if chapter <= 30 else 432)
        box(value, f"Chapter {chapter} Box", f"{chapter}챕터 돌파 상자", (chapter - 1) // 10, "FixRewardBox")


def add_graded_boxes(first, count, english, korean, use="RandomFixRewardBox", tint=None):
    for step in range(count):
        box(first + step, f"{english} Lv.{step + 1}", f"{korean} {step + 1}단계", step * 6 // count, use, tint=tint)


def add_rarity_boxes(first, english, korean, tint=None):
    """Six boxes of one rarity each, followed by six graded boxes of mixed rarity."""
    for rarity, name in enumerate(RARITIES[:6]):
        box(first + rarity, f"{name.english} {english}", f"{name.korean} {korean}", rarity, tint=tint)
    add_graded_boxes(first + 6, 6, english, korean, tint=tint)


def add_other_boxes():
    add_graded_boxes(243, 6, "Guild Box", "길드 상자", "RandomRewardBox")
    box(300, "Gift Box", "선물 상자", 1, "FixRewardBox", "🎁")
    box(301, "Mystery Box", "수수께끼 상자", 2, "RandomRewardBox", "🎲")
    add_rarity_boxes(302, "Skill Card Box", "스킬 카드 상자")
    add_rarity_boxes(314, "Ring Box", "반지 상자")
    add_graded_boxes(326, 3, "Ticket Box", "소탕권 상자", "FixRewardBox")
    box(329, "Random Ticket Box", "랜덤 소탕권 상자", 2)
    add_graded_boxes(330, 10, "Welcome Box", "환영 상자", "FixRewardBox")
    for number, (english, korean, tint) in enumerate(RING_COLOURS):
        add_rarity_boxes(340 + 12 * number, f"{english} Ring Box", f"{korean} 반지 상자", tint)
        box(400 + number, f"Grand {english} Ring Box", f"{korean} 반지 종합 상자", 4, tint=tint)
    for kind, (english, korean, picture) in enumerate(TIME_BOX_KINDS):
        for step, span in enumerate(TIME_BOX_SPANS):
            box(405 + 9 * kind + step, f"{english} Box ({span.english})", f"{korean} 상자 ({span.korean})",
                step * 6 // 9, "BigRewardBox", picture)


def add_skill_cards(values, english, korean, shape):
    rarities = [rarity_of(value) for value in values]
    for position, (value, rarity) in enumerate(zip(values, rarities)):
        numeral = "I" * rarities[:position + 1].count(rarity)
        name = (f"{RARITIES[rarity].english} {english} {numeral}", f"{RARITIES[rarity].korean} {korean} {numeral}")
        item(value, "Item", name, ("Raises the grade of its skill.", "해당 스킬의 등급을 올립니다."),
             icon(value, shape, RARITY_TINTS[rarity]), rarity)


for word, rarity_tint in zip(RARITY_WORDS, RARITY_TINTS):
    sprite(f"item_back_{word}", "item_shapes/item_back", rarity_tint)
add_listed(CURRENCIES, "Finance")
add_stones()
add_listed(EXPERIENCE, "Exp")
add_listed(TICKETS, "Item")
add_listed(AUTOMATIC_BUFFS, "Buff", "AutoUse")
add_stage_boxes()
add_other_boxes()
add_skill_cards(range(510, 527), "Skill Card", "스킬 카드", "item_shapes/active_card")
add_skill_cards(range(530, 537), "Passive Card", "패시브 카드", "item_shapes/passive_card")
write()
