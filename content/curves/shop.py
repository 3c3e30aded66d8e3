"""The shops and their goods. Nothing is sold for money: packages cost Free Coins, which play earns."""

import itertools

import scale
from catalogue import ITEM_TYPES, goods_index, relic_price
from content import row, sprite, text, write
from names import RARITIES, entries

# The client knows these goods by number.
ADVERT_REMOVAL, ADVERT_DISCOUNT, ADVERT_TRIAL = 2, 27, 137

# type / icon / opening stage / has a tab / lists packages / name
SHOPS = entries("""
    PackageShop/🎁/1/1/1/Packages/패키지; GrowthPackageShop/📈/1/1/1/Growth/성장 패키지; MonthlyPackageShop/📅/1/1/1/Monthly/월간 패키지
    AdsShop/📺/1/1/0/Free/무료 상점; DiaShop/💎/1/1/0/Diamonds/다이아; SpecialShop/🧰/13/1/0/Supplies/재화 상점
    CostumeShop/👕/20/1/0/Costumes/코스튬; WeaponCostumeShop/🗡/20/1/0/Weapon Skins/무기 코스튬; MileageShop/🎖/20/1/0/Mileage/마일리지
    EventShop/🎪/1/0/0/Event Shop/이벤트 상점; EventPackageShop/🎊/1/0/0/Event Packages/이벤트 패키지; BuffShop/✨/1/0/0/Buffs/버프
    Treasuer/🏺/120/0/0/Relic Sale/유물 판매; Exchange/🔁/50/0/0/Exchange/교환소; GuildShop/🛡/140/0/0/Guild Shop/길드 상점
    PassShop/🎫/1/0/0/Passes/패스""")
# The supplies that several shops sell: item, amount in one lot, name.
LOTS = {key: (f"IT_{item}", int(amount), name) for key, item, amount, *name in entries("""
    Dia/Dia/500/Diamonds/다이아; FreeCoin/FreeCoin/10/Free Coins/프리 코인; EnchantStone/EnchantStone/1000/Enchant Stones/강화석
    Growthstone/Growthstone/600/Growth Stones/성장석; Conversionstone/Conversionstone/100/Conversion Stones/변환석
    VovCrystal/VovCrystalMaterial/20/Vov Shards/보브 파편; Gold/GoldBox_1hours_100/1/Gold Box/골드 상자
    Exp/ExpBox_1hours_100/1/EXP Box/경험치 상자; GrowthstoneBox/GrowthstoneBox_1hours_100/1/Growth Stone Box/성장석 상자
    VovMine/VovMineSweepTicket/2/Vov Mine Tickets/보브 광산 소탕권; Pet/PetSweepTicket/2/Pet Dungeon Tickets/펫 던전 소탕권
    ResearchCenter/ResearchCenterSweepTicket/2/Research Center Tickets/연구소 소탕권
    UnjuHeavyIndustry/UnjuHeavyIndustrySweepTicket/2/Unju Industries Tickets/운주 중공업 소탕권
    Arena/ArenaEntryTicket/3/Arena Tickets/아레나 입장권; Book/ResearchBook/5/Research Books/연구서
    Boss/GuildBossSweepTicket/1/Guild Boss Ticket/길드 보스 소탕권""")}
TICKETS = {f"{dungeon}SweepTicket": dungeon for dungeon in ["VovMine", "Pet", "ResearchCenter", "UnjuHeavyIndustry"]}
STONES = {name: name for name in ["EnchantStone", "Growthstone", "Conversionstone"]}
# goods / item / name
COSTUMES = entries("""
    SchoolLook/SchoolLook/School Uniform/교복; Chef/Chef/Chef/요리사; DinosaurPajamas/DinosaurPajamas/Dinosaur Pajamas/공룡 잠옷
    Wandering/Wandering/Wanderer/방랑자; Shark/Shark/Shark/상어; Jiangshi/Jiangshi/Jiangshi/강시; GuanYu/GuanYu/Guan Yu/관우
    PrinceFrog/PrinceFrog/Frog Prince/개구리 왕자; Pirate/Pirate/Pirate/해적""")
WEAPON_COSTUMES = entries("""
    PrinceFrog/PrinceFrog/Frog Prince's Weapon/개구리 왕자의 무기; Pirate/Pirate/Pirate's Weapon/해적의 무기""")
# goods / lots / name
PACKAGES = entries("""
    Start_Package/Dia EnchantStone Gold/Starter Package/스타터 패키지; Upgrade_Package/EnchantStone Conversionstone/Upgrade Package/강화 패키지
    Growth_Box_Package/Gold Exp GrowthstoneBox/Growth Boxes/성장 상자 패키지; Vov_Crystal_Package/VovCrystal Dia/Crystal Package/크리스탈 패키지
    Sweep_Ticket_Package_1/VovMine Pet ResearchCenter UnjuHeavyIndustry/Ticket Package/소탕권 패키지
    Arena_Entry_Ticket_Package/Arena Dia/Arena Package/아레나 패키지""")
EVENT_PACKAGES = entries("""
    New_Open_Event_Package_1/Dia EnchantStone/Festival Package/축제 패키지; New_Open_Gold_EXP_Box_Package/Gold Exp/Festival Boxes/축제 상자 패키지
    New_Open_GrowthStone_Package/Growthstone GrowthstoneBox/Festival Stones/축제 성장석 패키지""")
STAGE_PACKAGES = entries("""
    2_5_Diamond/Dia; 2_25_Vov_Mine_Ticket/VovMine Dia; 3_25_Gold_Exp_Box/Gold Exp; 3_50_GrowthStone/Growthstone Dia
    4_25_Pet_Ticket/Pet Dia; 5_50_Diamond/Dia; 6_25_ResearchCenter_Ticket/ResearchCenter Dia; 7_50_Box/Gold Exp GrowthstoneBox
    10_50_Special_Diamond/Dia; 11_50_Unju_industry_Ticket/UnjuHeavyIndustry Dia; 14_50_Box/Gold Exp GrowthstoneBox""")

ONCE = dict(BuyLimitCount=1, BuyOne=True)
FREE, ADVERT = dict(GoodsSaleType="GST_Free"), dict(GoodsSaleType="GST_Ads")
DESCRIPTION = text("GOODSEXPLAIN", 1, "The items arrive at once.", "구매 즉시 지급됩니다.")
MONTHLY_DESCRIPTION = text("GOODSEXPLAIN", 2, "Also sends diamonds by mail for 30 days.",
                           "30일 동안 매일 우편으로 다이아를 보내 드립니다.")
REMOVAL_DESCRIPTION = text("GOODSEXPLAIN", 3, "Claim ad rewards without watching, with every ad buff running.",
                           "광고 없이 보상을 받고 모든 광고 버프가 적용됩니다.")
PASS_DESCRIPTION = text("GOODSEXPLAIN", 4, "Opens the premium rewards of this pass.", "패스의 프리미엄 보상을 개방합니다.")

_order = itertools.count(1)


def costs(item, price):
    return dict(GoodsSaleType="GST_Item", ItemType=item, Price=price)


def coins(price):
    return costs("IT_FreeCoin", price)


def limit(count, period):
    return dict(BuyLimitCount=count, GoodsResetType=f"GRT_{period}")


def offer(kind, shop, name, picture, index=None, **columns):
    index = index or goods_index(kind)
    row("ShopGoods", GoodsIDX=index, GoodsType=f"GT_{kind}", ShopType=f"ST_{shop}",
        GoodsName=text("GOODS", index, *name),
        GoodsSortingOrder=next(_order), GoodsImg=picture, FinancePileImg=picture,
        # Level 1 is how a goods says it needs no level: a hidden package with any other level opens on reaching it,
        # and with 0 it would open at once, before the quest or stage it waits for.
        **{"Description": DESCRIPTION, "CharacterOpenLv": 1, **columns})


def goods(kind, shop, name, items, picture=None, **columns):
    offer(kind, shop, name, picture or f"items/{next(iter(items))}", **columns)
    for item, amount in items.items():
        row("GoodsItemMapping", GoodsType=f"GT_{kind}", ItemType=item, Amount=amount)


def lot(kind, shop, key, size=1, **columns):
    item, amount, name = LOTS[key]
    goods(kind, shop, name, {item: amount * size}, **columns)


def package(kind, shop, name, keys, size, **columns):
    items = {LOTS[key][0]: LOTS[key][1] * size for key in keys.split()}
    goods(kind, shop, name, {**items, "IT_Mileage": 5 * size}, **coins(10 * size), **columns)


def popup(index, kind, title, picture):
    row("GoodsPopupDisplay", GoodsIDX=index, GoodsType=f"GT_{kind}", PopupName=text("UI", 40200 + index % 1000, *title),
        PopupDescription=text("UI", 40200, "For a short time only!", "지금만 만날 수 있는 상품입니다!"), GoodsImg=picture)
    row("TimelimitGoods", GoodsIDX=index, RetentionTimeSec=86400)


def add_shops():
    for order, (kind, picture, stage, has_tab, lists_packages, *name) in enumerate(SHOPS, 1):
        row("ShopMapping", ShopType=f"ST_{kind}", ShopName=text("NAME", 40200 + order, *name), OderId=order,
            StageOpenNumber=int(stage), ShopUIUse=has_tab == "1", ShopUIType=lists_packages == "1",
            ShopImage=sprite(f"shops/{kind}", f"emoji:{picture}"))


def add_advert_goods():
    removal = dict(Description=REMOVAL_DESCRIPTION, **ONCE)
    picture, sale = "items/IT_ADRemovalBuff", ("Ad Removal Sale", "광고 제거 할인")
    goods("Ad_Removal_Package", "PackageShop", ("Ad Removal", "광고 제거"), {"IT_Dia": 3000}, picture, index=ADVERT_REMOVAL,
          **coins(300), **removal)
    offer("Ad_Removal_Package", "None", sale, picture, ADVERT_DISCOUNT, DiscountRate=30, **coins(210), **removal)
    popup(ADVERT_DISCOUNT, "Ad_Removal_Package", sale, picture)
    offer("FreeExperience", "None", ("Ad Removal Trial", "광고 제거 체험"), picture, ADVERT_TRIAL, StageOpenNumber=15, **FREE,
          **removal)
    for value, (kind, *name) in enumerate(entries("""
            Exp/EXP Buff/경험치 버프; Gold/Gold Buff/골드 버프; ATKSpeed/Attack Speed Buff/공격 속도 버프; ATK/Attack Buff/공격력 버프"""),
                                          450):
        # Sold through the advert buffs panel alone.
        goods(f"AdBuff_{kind}", "AdsShop", name, {ITEM_TYPES[value]: 1}, "none", **ADVERT, **limit(10, "Day"))
    lot("Special_Free_Diamond_Package", "AdsShop", "Dia", **FREE, **limit(1, "Day"))
    for kind, key in {"Dia": "Dia", "FreeCoin": "FreeCoin", "GoldBox100": "Gold", "ExpBox100": "Exp", **TICKETS,
                      "Arena_Ticket_Package": "Arena"}.items():
        lot(f"Ad_{kind}", "AdsShop", key, RepurchaseDelaySec=300, **ADVERT, **limit(3, "Day"))
    for chapter in range(8):
        kind = f"{chapter}Chapter_Clear" if chapter else "New_User"
        lot(f"Mail_AdGoods_{kind}", "None", "Dia", chapter + 1, StageOpenNumber=max(chapter * scale.CHAPTER_LENGTH, 5),
            **ADVERT, **ONCE)


def add_packages():
    for kind, keys, *name in PACKAGES:
        # The starter package is offered once the first steps of the main chain are behind the player.
        extra = {**ONCE, "QuestOpenNumber": 250, "ProductDisplayStatus": True} if kind == "Start_Package" else limit(2, "Weekly")
        package(kind, "PackageShop", name, keys, 5, **extra)
    for kind, keys, *name in EVENT_PACKAGES:
        package(kind, "EventPackageShop", name, keys, 8, **limit(1, "Monthly"))
    for kind, keys in STAGE_PACKAGES:
        chapter, step = (int(number) for number in kind.split("_")[:2])
        package(f"{kind}_Package", "GrowthPackageShop", (f"Stage {chapter}-{step} Package", f"{chapter}-{step} 돌파 패키지"),
                keys,
                4 + chapter, StageOpenNumber=(chapter - 1) * scale.CHAPTER_LENGTH + step, **ONCE)
    special = ("Special Offer", "한정 특가")
    package("TimeLimit_Packacge", "None", special, "Dia EnchantStone Growthstone", 6, StageOpenNumber=40,
            DiscountRate=50, **ONCE)
    popup(goods_index("TimeLimit_Packacge"), "TimeLimit_Packacge", special, "items/IT_FixedRewardBox")

    for kind, name, items, price in [
        ("Diamond", ("Monthly Diamonds", "월간 다이아"), {"IT_Dia": 1000}, 80),
        ("Diamonds_Acquired", ("Grand Monthly Diamonds", "월간 다이아 플러스"), {"IT_Dia": 3000}, 240),
        ("Gold_Exp_Buff", ("Monthly Blessings", "월간 축복"), {"IT_GoodsBuff_Gold": 1, "IT_GoodsBuff_EXP": 1}, 150),
        ("DunGeon_SweepBuff", ("Monthly Explorer", "월간 탐험가"), {"IT_GoodsBuff_AllDeongeonSweep": 1}, 150),
    ]:
        # The blessings are offered once the main chain is past the upgrade dungeon's first rank.
        offered = {"QuestOpenNumber": 1100, "ProductDisplayStatus": True} if kind == "Gold_Exp_Buff" else {}
        goods(f"Monthly_{kind}_Package", "MonthlyPackageShop", name, items, MonthlyAcquiredPackage=True,
              Description=MONTHLY_DESCRIPTION, **coins(price), **limit(1, "Monthly"), **offered)
        if offered:
            index = goods_index(f"Monthly_{kind}_Package")
            row("GoodsPopupDisplay", GoodsIDX=index, GoodsType=f"GT_Monthly_{kind}_Package",
                PopupName=text("UI", 40200 + index % 1000, *name),
                PopupDescription=text("UI", 40199, "A month of blessings, every day.", "한 달 내내 매일 축복을 받으세요."),
                GoodsImg=f"items/{next(iter(items))}")
    for (kind, korean), season in itertools.product([("Level", "레벨"), ("Stage", "스테이지"), ("Special", "스페셜")],
                                                    range(1, 5)):
        goods(f"{kind}Pass{season}", "PassShop", (f"{kind} Pass {season}", f"{korean} 패스 {season}"),
              {"IT_Mileage": 20 * season},
              Description=PASS_DESCRIPTION, **coins(60 * season), **ONCE)


def add_supplies():
    for number, size in enumerate([1, 3, 6, 13, 27, 56], 1):
        lot(f"Dia0{number}", "DiaShop", "Dia", size, **coins(10 * size - size // 3 * 2))
    for kind, key in {**STONES, **TICKETS, "ArenaTicket": "Arena"}.items():
        lot(f"Special_{kind}", "SpecialShop", key, **costs("IT_Dia", 500), **limit(5, "Day"))
    for kind, key in {"Dia": "Dia", **STONES, **TICKETS, "BigRewardGoldBox100": "Gold", "BigRewardExpBox100": "Exp",
                      "VovCrystal": "VovCrystal"}.items():
        lot(f"Mileage_{kind}", "MileageShop", key, 2, **costs("IT_Mileage", 20), **limit(5, "Weekly"))
    for kind, key in {"Dia": "Dia", "FreeCoin": "FreeCoin", "EnchantStone": "EnchantStone",
                      "Conversionstone": "Conversionstone",
                      **TICKETS, "Arena_Ticket_Package": "Arena", "ResearchBook": "Book",
                      "BossSweepTicket": "Boss"}.items():
        # The free coins are a member's gift of the day, which lights the shop's tab until it is taken.
        price = {**FREE, **limit(1, "Day")} if kind == "FreeCoin" else {**costs("IT_GuildCoin", 100), **limit(3, "Weekly")}
        lot(f"Guild_{kind}", "GuildShop", key, **price)
    for step, (kind, item, *name) in enumerate(COSTUMES):
        goods(f"{kind}_Costume", "CostumeShop", name, {f"IT_Costume_{item}": 1}, f"portraits/IT_Costume_{item}",
              **costs("IT_Dia", 5000 + 2500 * step), **ONCE)
    # The Dragon Hunter comes as a set of both costumes, among the packages.
    goods("DragonHunter_Costume", "PackageShop", ("Dragon Hunter Set", "용 사냥꾼 세트"),
          {"IT_Costume_DragonHunter": 1, "IT_WeaponCostume_DragonHuntAx": 1}, "portraits/IT_Costume_DragonHunter",
          **costs("IT_Dia", 25000), **ONCE)
    for kind, item, *name in WEAPON_COSTUMES:
        goods(f"{kind}_Weapon_Costume", "WeaponCostumeShop", name, {f"IT_WeaponCostume_{item}": 1},
              f"weapon_icons/IT_WeaponCostume_{item}", **costs("IT_Dia", 15000), **ONCE)


def add_event_goods():
    token = ITEM_TYPES[5501]
    for (grade, size), (kind, key) in itertools.product(
            [("Handful", 1), ("Big", 5)],
        {"Dia": "Dia", "FreeCoin": "FreeCoin", **STONES, "GoldBox": "Gold", "ExpBox": "Exp"}.items()):
        lot(f"Klv_Event_{grade}_{kind}", "EventShop", key, size, **costs(token, 100 * size), BuyLimitCount=10 // size)
    for kind, key in {**TICKETS, "ArenaEntryTicket": "Arena", "VovCrystalMaterial": "VovCrystal"}.items():
        lot(f"Klv_Event_{kind}", "EventShop", key, **costs(token, 150), BuyLimitCount=5)


def add_exchanges():
    for number, relic in enumerate([*range(551, 567), *range(601, 617)], 1):
        goods(f"RelicExchange_Dia_{number:02}", "Treasuer", ("Relic Sale", "유물 판매"), {"IT_Dia": relic_price(relic)},
              **costs(ITEM_TYPES[relic], 1))
    for kind, english, korean in [("TierGrowthStone", "Promotion Stone", "승급석"),
                                  ("SkillGrowthstone", "Skill Stone", "스킬석")]:
        for grade in range(2, 7):
            rarity = RARITIES[grade - 1]
            goods(f"{kind}0{grade}", "Exchange", (f"{rarity.english} {english}", f"{rarity.korean} {korean}"),
                  {f"IT_{kind}0{grade}": 1}, **costs(f"IT_{kind}0{grade - 1}", 5))


add_shops()
add_advert_goods()
add_packages()
add_supplies()
add_event_goods()
add_exchanges()
write()
