"""Names that several scripts use, in English and Korean."""

import re
from collections import namedtuple

Name = namedtuple("Name", "english korean")


def entries(listing):
    """Splits "a/b; c/d" into [["a", "b"], ["c", "d"]]. A line break also ends an entry."""
    return [entry.strip().split("/") for entry in re.split(r"[;\n]", listing) if entry.strip()]


def bilingual(listing):
    return [Name(*entry) for entry in entries(listing)]


# Lowest first. RARITY_WORDS are the words inside enumeration members and sprite names.
RARITY_WORDS = ["Normal", "Magic", "Rare", "Hero", "Legend", "Ancient", "Antiquity"]
RARITIES = bilingual("Normal/일반; Magic/마법; Rare/희귀; Hero/영웅; Legend/전설; Ancient/고대; Antiquity/태고")

# In eCompanionType order.
COMPANIONS = bilingual("""
    Andy/앤디; Maria/마리아; Mina/미나; Neo/네오; Jason/제이슨; Gronk/그롱크; Eri/에리; Sam/샘; Edward/에드워드
    Wade/웨이드; Jin/진; Ghost Mask/고스트 마스크; Mystic/미스틱; Aurora/오로라""")

# Each league has three arena tiers, from III up to I.
LEAGUES = bilingual("""
    Iron/아이언; Bronze/브론즈; Silver/실버; Gold/골드; Platinum/플래티넘; Diamond/다이아몬드; Master/마스터
    Grandmaster/그랜드마스터; Challenger/챌린저; Legend/레전드; Hero/히어로; Champion/챔피언""")

# English, Korean and tint, in the order of the ring blocks.
RING_COLOURS = entries("""
    Vov/보브/#FF6B6B; Green/그린/#6FE39A; Blue/블루/#6FB9FF; Purple/퍼플/#CF94FF; Brown/브라운/#D9A066""")
