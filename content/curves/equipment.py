"""What weapons, armour, rings and costumes give, and what raising them costs."""

from catalogue import ITEM_TYPES, grade_of, name_key, rarity_of
from content import Effect, ItemCount, row, text, write
from names import RARITY_WORDS, RING_COLOURS, bilingual
from options import option_slots, reroll
from payouts import shares
from scale import COSTUMES, OWNED_EQUIPMENT, RINGS, WORN_EQUIPMENT, significant

ANCIENT = RARITY_WORDS.index("Ancient")
GAIN_A_LEVEL = 0.02

EQUIPMENT_STEPS = 40
TOP_LEVEL = 200
TOP_LEVEL_FACTOR = 1 + GAIN_A_LEVEL * TOP_LEVEL
MERGE_COUNT = 5
OPTION_SLOTS = 4
BEST_WORN = WORN_EQUIPMENT.bonus(1 / TOP_LEVEL_FACTOR)
# Two slots feed each owned effect, and a slot's lesser pieces together add about four times its best one.
BEST_OWNED = OWNED_EQUIPMENT.bonus(1 / (2 * 5 * TOP_LEVEL_FACTOR))
# group: first item, effect while owned, and each effect while worn with its value on the worst and the best piece
SLOTS = {
    "Weapon": (1001, OWNED_EQUIPMENT.attack,
               [(WORN_EQUIPMENT.attack, 0.1, BEST_WORN), ("ET_AssaultDamage", 0.02, 0.4)]),
    "Glove": (1101, OWNED_EQUIPMENT.attack, [("ET_CriticalDamageIncrease", 0.03, 0.6), ("ET_ArmorPiercing", 5, 200)]),
    "Goggles": (1201, OWNED_EQUIPMENT.hit_points,
                [("ET_SkillAttackPowerIncrease", 0.03, 0.4), ("ET_Accuracy", 5, 200)]),
    "Vest": (1301, OWNED_EQUIPMENT.hit_points,
             [(WORN_EQUIPMENT.hit_points, 0.1, BEST_WORN), (WORN_EQUIPMENT.defence, 0.02, 0.3)]),
}

RING_STEPS = 32
RING_TOP_GRADE = 6
RING_LEVELS_A_GRADE = 20
RING_TOP_FACTOR = 1 + GAIN_A_LEVEL * RING_LEVELS_A_GRADE * (RING_TOP_GRADE + 1) + 0.2 * RING_TOP_GRADE
BEST_RING = RINGS.bonus(0.7 / RING_TOP_FACTOR)
# By colour: the effect while worn, its value on the best ring, and the effect while owned.
RING_EFFECTS = [(RINGS.attack, BEST_RING, RINGS.attack), (RINGS.hit_points, BEST_RING, RINGS.hit_points),
                (RINGS.defence, 0.3, RINGS.hit_points), ("ET_FinalSkillDamageIncrease", 0.2, RINGS.attack),
                ("ET_CompanionAttackPowerIncrease", 0.3, RINGS.attack)]
# The five colours of one step make a set; its name and third effect go by the step's place among four.
RING_SET_NAMES = bilingual("Vanguard/선봉; Bulwark/보루; Tempest/폭풍; Fortune/행운")
RING_SET_EFFECTS = ["ET_CriticalDamageIncrease", RINGS.defence, "ET_SkillAttackPowerIncrease", "ET_GoldDropIncrease"]
FIRST_SET_GRADE = 3

COSTUME_COUNT = 24
SLOT_CONDITION = text("EXPLAIN", 30010, "Opens an option slot at Lv.{0}", "Lv.{0}에 옵션 슬롯 개방")


def between(worst, best, step, steps):
    """Each step is the same factor better than the one before."""
    value = worst * (best / worst) ** (step / (steps - 1))
    return significant(value) if worst < 1 else round(value)


def add_option_slots(value):
    item = ITEM_TYPES[value]
    row("AncientEquipmentRandomOptionDat", ItemType=item, **reroll("Equipment", 20))
    for slot in range(1, OPTION_SLOTS + 1):
        row("AncientEnchantConditionData", IDX=10 * value + slot, ItemType=item, SlotGetLv=40 * slot, SlotLv=slot,
            ConditionExplain=SLOT_CONDITION,
            Material=[ItemCount("IT_EnchantStone", 5000 * slot), ItemCount("IT_Conversionstone", 100 * slot)])


def add_equipment(group, value, step, owned, worn):
    item, rarity = ITEM_TYPES[value], rarity_of(value)
    max_level = TOP_LEVEL if rarity >= ANCIENT else TOP_LEVEL // 2
    row("EquipmentBaseData", ItemType=item, ItemGroupType=f"IGT_{group}", EquipmentRarity=f"ER_{RARITY_WORDS[rarity]}",
        EquipmentGrade=f"EG_{grade_of(value)}", MaxLevel=max_level, CostNum=MERGE_COUNT,
        BasicMountingAbility=[Effect(effect, between(*ends, step, EQUIPMENT_STEPS)) for effect, *ends in worn],
        BasicPossessionAbility=owned, BasicPossessionAbilityValue=between(0.005, BEST_OWNED, step, EQUIPMENT_STEPS),
        **(dict(OptionEffectType=owned, OptionEffectTypeValue=0.5) if rarity >= ANCIENT else {}))
    row("EquipmentEnchantData", ItemType=item, MaxLevel=max_level,
        Enchant_StartCost=between(2, 200, step, EQUIPMENT_STEPS),
        Enchant_BaseIncreaseCost=between(0.2, 20, step, EQUIPMENT_STEPS), Enchant_AddIncreaseCost=1.01,
        BasicMountingAbilityIncrease=[Effect(effect, GAIN_A_LEVEL) for effect, *_ in worn],
        BasicPossessionAbility=owned, BasicPossessionAbilityIncreaseValue=GAIN_A_LEVEL)
    if rarity >= ANCIENT:
        add_option_slots(value)


def add_ring(colour, value, step, worn, best, owned):
    item = ITEM_TYPES[value]
    strength = between(best / 30, best, step, RING_STEPS)
    effects = dict(ItemType=item, MT_BasicAbility1=worn, Owned_BasicAbility1=owned, MT_GradeAbility1=worn)
    row("RingBase", **effects, ItemGroupType=f"IGT_{colour}Ring",
        EquipmentRarity=f"ER_{RARITY_WORDS[rarity_of(value)]}",
        MT_BasicAbilityValue1=strength, MT_GradeAbilityValue1=strength,
        Owned_BasicAbilityValue1=between(0.003, RINGS.bonus(0.003), step, RING_STEPS),
        Owned_OptionAbility=owned, Owned_OptionAbilityValue=0.05, **reroll("Ring", 20))
    row("RingEnchant", **effects, StartCost=50 + 10 * step, LevelIncreaseCost=2 + step, LevelAddIncreaseCost=1.01,
        MT_BasicIncreaseValue1=GAIN_A_LEVEL, Owned_IncreaseValue1=GAIN_A_LEVEL, MT_GradeIncreaseValue1=0.2)
    row("RingSetGroup", SetItemGroup=step + 1, ItemType=item, SetName=30100 + step % len(RING_SET_NAMES))


def add_ring_set(step):
    third = RING_SET_EFFECTS[step % len(RING_SET_EFFECTS)]
    for grade in range(FIRST_SET_GRADE, RING_TOP_GRADE + 1):
        strength = significant(between(0.05, 1, step, RING_STEPS) * grade / RING_TOP_GRADE)
        effects = [Effect(RINGS.attack, strength), Effect(RINGS.hit_points, strength), Effect(third, strength / 2)]
        for count, worn in enumerate((2, 3, 5), 1):
            row("RingSetAbility", SetItemGroup=step + 1, MountingCount=worn, RingGrade=grade,
                MT_SetAbility=effects[:count])


def add_ring_rarity(rarity, rings):
    word = RARITY_WORDS[rarity]
    for grade in range(RING_TOP_GRADE + 1):
        row("RingGradeLevel", EquipmentRarity=f"ER_{word}", RingGrade=grade, MaxLevel=RING_LEVELS_A_GRADE * (grade + 1),
            GradeUpMaterialCost=grade + 1 if grade < RING_TOP_GRADE else 0, OptionSlotCount=option_slots(grade))
    for value, chance in zip(rings, shares([1] * len(rings))):
        row("RingMergeGetRate", ItemMergeGroupType=f"IMGT_{word}", ItemType=ITEM_TYPES[value], GetProb=chance)
    # A merge makes a ring of the next rarity; Ancient rings, the last, merge among themselves.
    result = RARITY_WORDS[min(rarity + 1, ANCIENT)]
    row("RingMergeGroupRate", RingRarity=f"ER_{word}", ItemMergeGroupType=f"IMGT_{result}",
        MergeGroupRate=shares([1])[0])


def add_rings():
    rings = []
    for number, ((colour, *_), effects) in enumerate(zip(RING_COLOURS, RING_EFFECTS)):
        for step in range(RING_STEPS):
            rings.append(1501 + 100 * number + step)
            add_ring(colour, rings[-1], step, *effects)
    for key, name in enumerate(RING_SET_NAMES, 30100):
        text("NAME", key, f"{name.english} Set", f"{name.korean} 세트")
    for step in range(RING_STEPS):
        add_ring_set(step)
    for rarity in range(ANCIENT + 1):
        add_ring_rarity(rarity, [value for value in rings if rarity_of(value) == rarity])


def add_costumes(group, first, folder, effect, extra):
    for step in range(COSTUME_COUNT):
        item = ITEM_TYPES[first + step]
        share = (1 + step // 8) / (2 * COSTUME_COUNT)
        gifts = dict(OwnedEffect=[Effect(effect, COSTUMES.bonus(share)), Effect(extra, 0.01 * (1 + step // 8))],
                     OptionOwnedEffectType=effect, OptionOwnedEffectValue=0.02, OptionSlotCount=2)
        row("CostumeData", ItemType=item, ItemGroupType=f"IGT_{group}", CostumeNameKey=name_key(item),
            CostumeIcon=f"{folder}/{item}", **reroll("Costume"), **(gifts if step else {}))


for slot_group, (first_value, owned_effect, worn_effects) in SLOTS.items():
    for position in range(EQUIPMENT_STEPS):
        add_equipment(slot_group, first_value + position, position, owned_effect, worn_effects)
add_rings()
add_costumes("Costume", 2501, "portraits", COSTUMES.hit_points, "ET_ExpDropIncrease")
add_costumes("WeaponCostume", 2601, "weapon_icons", COSTUMES.attack, "ET_GoldDropIncrease")
write()
