"""What the hero's and the companions' skills share."""

from content import members, row, sprite, text
from scale import significant

SKILLS = {value: name for name, value in members("eSkillNumberIDX").items()}
GAIN_A_LEVEL = 0.1


def levelled(value, level):
    return significant(value * (1 + GAIN_A_LEVEL * level))


def add_display(sheet, number, rarity, picture, name, description):
    """Adds a skill's display row and returns its text keys."""
    keys = dict(SkillNameKey=text("SKILL", 100 + number, *name), SkillExplain=text("SKILL", 200 + number, *description))
    row(sheet, SkillNumberIDX=SKILLS[number], OderId=number, SkillRarity=f"SR_{rarity}", **keys,
        SkillIcon=sprite(f"skills/{SKILLS[number]}", f"emoji:{picture}"))
    return keys
