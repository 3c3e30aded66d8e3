"""Attendance boards, mail, the monthly event and the roulette."""

from catalogue import ITEM_TYPES
from content import row, sprite, text, write
from names import entries
from payouts import CALENDAR_BLOCK, Payouts

DAY = 86400
# The server posts the first two by number.
MAILS = entries("""
    1/Welcome to Kalvoran!/칼보란에 오신 것을 환영합니다!/A gift to start you on your way./모험의 시작을 돕는 선물입니다.
    2/Coupon reward/쿠폰 보상/Here is what your coupon holds./쿠폰 보상이 도착했습니다.
    3/Lunchtime gift/점심 선물/Take a break, and take this too./잠시 쉬어 가며 선물을 받으세요.
    4/Evening gift/저녁 선물/Thank you for playing today./오늘도 함께해 주셔서 감사합니다.
    5/Monthly package/월간 패키지/Today's share of your package./오늘의 패키지 보상입니다.
    6/A gift for your progress/모험 응원 선물/A gift for each chapter you clear./챕터를 클리어할 때마다 드리는 선물입니다.""")
BOARDS = [
    ("NewUserAttendance", 7, False, "🎉", ("Welcome Week", "신규 출석부")),
    ("14Attendance", 14, True, "📅", ("Daily Check-in", "14일 출석부")),
    ("28Attendance", 28, True, "🗓", ("Monthly Check-in", "28일 출석부")),
]
WEEK = [("IT_Dia", 300), ("IT_EnchantStone", 500), ("IT_GoldBox_30m_50", 1), ("IT_Growthstone", 300),
        ("IT_SweepTicket_1GradeBox", 1), ("IT_FreeCoin", 20), ("IT_Dia", 1500)]
WHEEL = [("IT_Dia", 100, 25), ("IT_EnchantStone", 300, 20), ("IT_Dia", 500, 5), ("IT_Growthstone", 200, 20),
         ("IT_FreeCoin", 5, 10), ("IT_GoldBox_30m_50", 1, 10), ("IT_Conversionstone", 30, 9), ("IT_Dia", 3000, 1)]
DRAWS = [("Free", 0), ("Ads", 0), ("Ads", 0), ("Item", 100), ("Item", 200)]

payouts = Payouts(CALENDAR_BLOCK, "Calendar")


def add_attendance():
    explanation = text("EXPLAIN", 40100, "Come back every day for a reward.", "매일 접속하고 보상을 받으세요.")
    for number, (kind, days, repeats, picture, name) in enumerate(BOARDS, 1):
        row("AttendanceData", AttendanceType=f"ADT_{kind}", AttendanceRepetition=repeats, AttendanceActivation=True,
            MaxAttendanceDay=days, NameString=text("NAME", 40100 + number, *name), ExplainString=explanation,
            ImgString=sprite(f"attendance/{kind}", f"emoji:{picture}"))
        for day in range(days):
            item, amount = WEEK[day % len(WEEK)]
            reward = {item: amount * (1 + day // len(WEEK) if repeats else 3)}
            if not repeats and day == days - 1:
                reward["IT_Costume_BearPajamas"] = 1
            row("AttendanceReward", AttendanceType=f"ADT_{kind}", AttendanceDay=day + 1,
                RewardIDX=payouts.fixed(**reward))


def add_mail():
    for key, *words in MAILS:
        row("MailDisplay", MailStringIDX=int(key), Title=text("MAIL", int(key), *words[:2]),
            Content=text("MAILEXPLAIN", int(key), *words[2:]))
    for number, (hour, mail) in enumerate([(12, 3), (19, 4)], 1):
        row("TimeEvent", TimeEventIDX=number, ReceiveAvailableTime=f"2020-01-01 {hour}:00",
            ReceiveEndTime=f"2020-01-01 {hour + 3}:00", ExpiryTimeSec=DAY, RewardIDX=payouts.fixed(IT_Dia=200),
            MailStringIDX=mail,
            PushNameStringKey=text("ETC", 40100, "A gift has arrived", "선물이 도착했습니다"),
            PushExplanStringKey=text("ETC", 40101, "Come and take it from your mailbox.", "우편함에서 선물을 받아 가세요."))
    for goods, diamonds in [("Diamond_Package", 300), ("Diamonds_Acquired_Package", 1000),
                            ("Gold_Exp_Buff_Package", 100),
                            ("DunGeon_SweepBuff_Package", 100)]:
        row("DailyRewardMail", GoodsType=f"GT_Monthly_{goods}", GiveTime=30, RewardIDX=payouts.fixed(IT_Dia=diamonds),
            ExpiryTimeSec=7 * DAY, MailStringIDX=5)
    for number, goods in enumerate(["New_User"] + [f"{chapter}Chapter_Clear" for chapter in range(1, 8)], 1):
        row("MailShop", MailShopIDX=number, GoodsType=f"GT_Mail_AdGoods_{goods}", MailStringIDX=6)


def add_event():
    token = ITEM_TYPES[5501]
    row("EventScheduleData", KlvEventType="KET_BladeEvent", EventSystemType="EST_ShopEvent", ShopType="ST_EventShop",
        EventItemType=token, EventStartRewardIDX=payouts.fixed(**{token: 100}), EventItemCount=2,
        EventName=text("NAME", 40110, "Blade Festival", "블레이드 축제"),
        EventExplan=text("EXPLAIN", 40110, "Clear stages to collect tokens, and trade them for rewards.",
                         "스테이지를 클리어해 이벤트 재화를 모으고 보상으로 교환하세요."))


def add_roulette():
    row("RoulettePublicData", RouletteIDX=1, MaxDrawTime=len(DRAWS), RewardIDX=payouts.draw(WHEEL), OpenStageIDX=25,
        RouletteName=text("NAME", 40120, "Lucky Wheel", "행운의 룰렛"), RouletteImg=sprite("roulette/wheel", "emoji:🎡"),
        RouletteText=text("EXPLAIN", 40120, "Spin up to {0} times a day.", "하루에 {0}번까지 돌릴 수 있습니다."))
    for number, (sale, price) in enumerate(DRAWS, 1):
        row("RouletteDrawData", RouletteIDX=1, DrawTime=number, GoodsSaleType=f"GST_{sale}",
            ItemType="IT_Dia" if price else "IT_None", Price=price, CoolTime=60)


add_attendance()
add_mail()
add_event()
add_roulette()
write()
