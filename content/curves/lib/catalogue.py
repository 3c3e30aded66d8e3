"""Adds item types to the catalogue: the Item row, the name, the description and the icon."""

from content import members, row, sprite, text
from names import RARITY_WORDS

ITEM_TYPES = {value: name for name, value in members("eItemType").items()}
RARITY_TINTS = ["#D5D9E0", "#7BE495", "#6FB9FF", "#CF94FF", "#FFD166", "#FF7B72", "#6BF5E6"]

_RARITY_KEYS = [0, 1, 2, 3, 4, 5, 45]
_GRADE_KEYS = 100
_DESCRIPTION_KEYS = 10000


def name_key(item_type):
    """The ITEM key of an item type's name."""
    return members("eItemType")[item_type] + 1


def goods_index(goods):
    """The GoodsIDX of a goods type, named without its prefix. Lower numbers are for goods that the client knows."""
    return 1000 + members("eGoodsType")[f"GT_{goods}"]


def rarity_of(value):
    """The position in RARITY_WORDS of the rarity that an item type's member name holds."""
    words = ITEM_TYPES[value].rstrip("0123456789").split("_")
    return next(position for position, word in enumerate(RARITY_WORDS) if word in words)


def grade_of(value):
    return int(ITEM_TYPES[value].rsplit("_", 1)[1])


def icon(value, source, tint=""):
    """The sprite items/<item type>, drawn from a picture or a single emoji."""
    return sprite(f"items/{ITEM_TYPES[value]}", source if source.isascii() else f"emoji:{source}", tint)


def item(value, group, name, description, image, rarity=0, grade=0, use="None", large_image=None):
    row("Item",
        ItemType=ITEM_TYPES[value],
        ItemGroupType=f"IGT_{group}",
        ItemUseType=f"IUT_{use}",
        ItemSortingOrder=value,
        ItemName=text("ITEM", name_key(ITEM_TYPES[value]), *name),
        ItemExplain=text("EXPLAIN", _DESCRIPTION_KEYS + value, *description),
        ItemRarity=_RARITY_KEYS[rarity],
        ItemGrade=_GRADE_KEYS + grade if grade else 0,
        ItemImg=image,
        LargeItemImg=large_image or image,
        ItemBackGroundColorCode=f"item_back_{RARITY_WORDS[rarity]}",
        ItemDisplayType="IDT_Goods" if use == "None" else "IDT_ConsumableItems")


def relic_price(value):
    """The diamonds that selling one relic brings."""
    return 30 * (rarity_of(value) + 1)
