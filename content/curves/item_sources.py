"""The items of the resource popup, and the places where each is to be had."""

from content import members, row, text, write

CURRENCY, TICKET, MATERIAL, UNLISTED = 1, 2, 3, 4
FIRST_NAME_KEY = 9300

PLACES = {
    "StageMenu": ("Main stages", "메인 스테이지"),
    "QuestMenu": ("Quests", "퀘스트"),
    "Shop": ("Shop", "상점"),
    "StoneSummonsMenu": ("Stone summons", "승급석 소환"),
    "AndroidDungeon": ("Android Factory", "안드로이드 공장"),
    "VovMineDungeon": ("Vov Mine", "보브 광산"),
    "ResearchCenterDungeon": ("Research Center", "연구소"),
    "UnjuDungeon": ("Unju Industries", "운주 중공업"),
    "Arena": ("Arena", "아레나"),
    "GuildMenu": ("Guild", "길드"),
}

# category, item values, places
SOURCES = [
    (CURRENCY, [1], "StageMenu QuestMenu Arena Shop"),
    (CURRENCY, [2], "StageMenu AndroidDungeon QuestMenu"),
    (CURRENCY, [24], "QuestMenu"),
    (CURRENCY, [18], "Shop"),
    (CURRENCY, [23], "GuildMenu"),
    (TICKET, range(501, 506), "QuestMenu Shop"),
    (TICKET, [506, 507], "GuildMenu"),
    (MATERIAL, [4], "VovMineDungeon QuestMenu"),
    (MATERIAL, [5], "StageMenu AndroidDungeon UnjuDungeon"),
    (MATERIAL, [3], "VovMineDungeon Arena"),
    (MATERIAL, [25], "StageMenu"),
    (MATERIAL, range(19, 23), "ResearchCenterDungeon"),
    (MATERIAL, range(6, 12), "StoneSummonsMenu UnjuDungeon"),
    (MATERIAL, range(12, 18), "StoneSummonsMenu"),
    (UNLISTED, [100], "StageMenu AndroidDungeon"),
]

ITEM_NAMES = {value: name for name, value in members("eItemType").items()}
name_keys = {place: text("NAME", key, *words) for key, (place, words) in enumerate(PLACES.items(), FIRST_NAME_KEY)}
for category, values, places in SOURCES:
    for value in values:
        for place in places.split():
            row("Finance_Display", GoodsCategory=category, ItemType=ITEM_NAMES[value], NaviPositionType=f"QGT_{place}",
                SupplyContentName=name_keys[place], SupplyCategoryName=name_keys[place])
write()
