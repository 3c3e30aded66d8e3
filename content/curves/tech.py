"""The tech research tree. A node's id is its tier times 100 plus its place from the left."""

from collections import namedtuple

from content import row, sprite, text, write
from scale import TECH

MAX_LEVEL = 10
ROUNDS = 4
NUMERALS = ["I", "II", "III", "IV"]

Node = namedtuple("Node", "picture english korean effect gain")
ATTACK = Node("⚔", "Weapon Alloys", "무기 합금", TECH.attack, TECH.bonus(1 / (ROUNDS * MAX_LEVEL)))
HIT_POINTS = Node("🧬", "Cell Repair", "세포 재생", TECH.hit_points, ATTACK.gain)
# The tree is these tiers, ROUNDS times over.
TIERS = [
    [ATTACK],
    [Node("🎯", "Targeting", "조준 보정", "ET_Accuracy", 10), HIT_POINTS,
     Node("🔩", "Drill Tips", "관통 촉", "ET_ArmorPiercing", 10)],
    [Node("💰", "Prospecting", "탐광", "ET_GoldDropIncrease", 0.02), Node("🛡", "Plating", "장갑판", TECH.defence, 0.02),
     Node("📚", "Field Notes", "현장 기록", "ET_ExpDropIncrease", 0.02)],
    [Node("✨", "Vov Focusing", "보브 집속", "ET_SkillAttackPowerIncrease", 0.02),
     Node("📡", "Squad Link", "분대 통신", "ET_CompanionAttackPowerIncrease", 0.02)],
]


def prerequisites(place, width, width_above):
    """The places in the tier above that lead to this node: the same place, or those on either side of it."""
    if width_above == width:
        return [place]
    if width == 1 or width_above == 1:
        return range(1, width_above + 1)
    return [place, place + 1]


tiers = TIERS * ROUNDS
for tier, nodes in enumerate(tiers, 1):
    numeral = NUMERALS[(tier - 1) // len(TIERS)]
    for position, node in enumerate(nodes, 1):
        key = 100 * tier + position
        above = prerequisites(position, len(nodes), len(tiers[tier - 2])) if tier > 1 else []
        row("TechResearchBaseData", ResearchTierIDX=tier, ResearchIDX=key,
            ResearchIcon=sprite(f"tech/{node.effect}", f"emoji:{node.picture}"),
            ResearchName=text("NAME", 31000 + key, f"{node.english} {numeral}", f"{node.korean} {numeral}"))
        row("TechResearchAbilityData", ResearchIDX=key, MaxLv=MAX_LEVEL, BaseResearchAbility=node.effect,
            BaseAbilityValue=node.gain, IncreaseAbilityValue=node.gain, ResearchCost=20 * tier, IncreaseCost=5 * tier)
        row("TechResearchTierConnectionData", ResearchIDX=key,
            ConditionResearchIDX=[100 * (tier - 1) + place for place in above])
write()
