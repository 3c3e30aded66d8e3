"""The pets: their grades, sets, merges and collection rewards."""

from catalogue import ITEM_TYPES
from content import Effect, row, write
from names import RARITY_WORDS
from options import option_slots, reroll
from payouts import PET_BLOCK, Payouts, shares
from scale import PETS, significant

FIRST_PET = 2001
FIRST_PIECE = 651
PETS_A_RARITY = 6
DECK_SIZE = 5
TOP_GRADE = 6
FIRST_SET_GRADE = 3
SET_SIZE = 3
RARITY_FACTOR = 1.8
# A pet's third effect by its place within its rarity, with the value of the best pet at the top grade.
TALENTS = [("ET_GoldDropIncrease", 1), ("ET_ExpDropIncrease", 1), ("ET_CriticalDamageIncrease", 2), (PETS.defence, 1),
           ("ET_SkillAttackPowerIncrease", 1.5), ("ET_CompanionAttackPowerIncrease", 1.5)]
payouts = Payouts(PET_BLOCK, "Pet")


def strength(rarity, grade):
    """As a share of the rarest pet at the top grade."""
    return RARITY_FACTOR ** (rarity - len(RARITY_WORDS) + 1) * (1 + grade / 3) / (1 + TOP_GRADE / 3)


def add_pet(rarity, place):
    step = rarity * PETS_A_RARITY + place
    pet = ITEM_TYPES[FIRST_PET + step]
    talent, best = TALENTS[place]
    for grade in range(TOP_GRADE + 1):
        share = strength(rarity, grade)
        main = PETS.bonus(share / DECK_SIZE)
        row("PetBase", ItemType=pet, ItemGroupType="IGT_Pet", EquipmentRarity=f"ER_{RARITY_WORDS[rarity]}",
            PetGradeLevel=grade, ConsumItemType=ITEM_TYPES[FIRST_PIECE + step], OptionSlotCount=option_slots(grade),
            GradeUpPetPieceCost=10 * (grade + 1) if grade < TOP_GRADE else 0,
            MT_GradeAbility=[Effect(PETS.attack, main), Effect(PETS.hit_points, main),
                             Effect(talent, significant(best * share))])
    row("PetOptionConversion", ItemType=pet, Owned_OptionAbility=PETS.attack,
        Owned_OptionAbilityValue=PETS.bonus(strength(rarity, 0) / 50), **reroll("Pet"))
    row("PetSetGroup", SetItemGroup=1 + step // SET_SIZE, ItemType=pet)
    # A collection set is the same three pets in its rewards as in its effects, so that it fits in a deck.
    row("PetSetRewardGroup", PetISetRewardGroupIDX=1 + step // SET_SIZE, ItemType=pet)
    # The pet dungeon has a chapter for each rarity and hands its pets out in order.
    row("PetAcquisitionInfor", ItemType=pet, Chapter=rarity + 1, ChapterStage=place + 1)


def add_sets(rarity):
    sets = PETS_A_RARITY // SET_SIZE
    for group in range(rarity * sets + 1, (rarity + 1) * sets + 1):
        for grade in range(FIRST_SET_GRADE, TOP_GRADE + 1):
            for count in range(2, SET_SIZE + 1):
                value = PETS.bonus(strength(rarity, grade) * count / 40)
                row("PetSetAbility", SetItemGroup=group, MountingCount=count, PetGrade=grade,
                    MT_SetAbility=[Effect(PETS.attack, value), Effect(PETS.hit_points, value)])
        for step, grade in enumerate(range(0, TOP_GRADE + 1, 2), 1):
            row("PetSetReward", PetRewardIDX=10 * group + step, PetISetRewardGroupIDX=group,
                PetISetItemGroupStep=step, PurposePetGradeLevel=grade,
                RewardIDX=payouts.fixed(IT_Dia=250 * step * (rarity + 1)))


def add_merges(rarity):
    word = RARITY_WORDS[rarity]
    for piece, chance in enumerate(shares([1] * PETS_A_RARITY), FIRST_PIECE + rarity * PETS_A_RARITY):
        row("PetMergeGetRate", ItemMergeGroupType=f"IMGT_{word}", ItemType=ITEM_TYPES[piece], GetProb=chance)
    if word != RARITY_WORDS[-1]:
        for result, chance in zip(RARITY_WORDS[rarity:], shares([3, 1])):
            row("PetMergeGroupRate", PetRarity=f"ER_{word}", ItemMergeGroupType=f"IMGT_{result}", MergeGroupRate=chance)


for pet_rarity in range(len(RARITY_WORDS)):
    for position in range(PETS_A_RARITY):
        add_pet(pet_rarity, position)
    add_sets(pet_rarity)
    add_merges(pet_rarity)
write()
