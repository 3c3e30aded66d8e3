// What the hero's stats must rebuild after each kind of change to the account, and then the finals. A screen that
// changes the account calls the one for its change; a full rebuild (`All_Status_Set`) gives the same stats.
#pragma once

#include <optional>

#include "foundation/tables/enums.h"
#include "rules/random_options.h"

class New_Attribute_Script;

namespace stats {

void AfterGoldGrowth(New_Attribute_Script& hero);
void AfterStatPoints(New_Attribute_Script& hero);
void AfterRelics(New_Attribute_Script& hero);
void AfterAntiquityRelics(New_Attribute_Script& hero);
void AfterCrystal(New_Attribute_Script& hero, eCrystalType crystal);
void AfterTechResearch(New_Attribute_Script& hero);
// A piece of equipment or a ring mounted in `slot`, or its level or options changed.
void AfterEquipment(New_Attribute_Script& hero, eEquipmentSlotType slot);
void AfterRing(New_Attribute_Script& hero, eEquipmentSlotType slot);
// The level or slot level of a piece of equipment rose; `worn` is its slot when it is mounted. The levels of a piece
// past legendary rarity reach beyond its own blocks, so the whole hero is built again for one.
void AfterEquipmentGrowth(New_Attribute_Script& hero, eItemType item, std::optional<eEquipmentSlotType> worn);
// The slot level of a piece of equipment rose, which opens an option slot that holds nothing until its first roll;
// `worn` is its slot when it is mounted. Whatever its rarity, only the piece's own blocks are built again.
void AfterEquipmentSlotLevel(New_Attribute_Script& hero, std::optional<eEquipmentSlotType> worn);
// The level or grade of a ring rose.
void AfterRingGrowth(New_Attribute_Script& hero);
// Pieces were merged into others, some of a kind not owned before, whose possession effect counts at once.
void AfterEquipmentMerge(New_Attribute_Script& hero);
void AfterRingMerge(New_Attribute_Script& hero);
// The rank item worn, or its options changed.
void AfterUpgradeItem(New_Attribute_Script& hero);
void AfterSkills(New_Attribute_Script& hero);
void AfterCompanions(New_Attribute_Script& hero);
void AfterPetDeck(New_Attribute_Script& hero);
// The guild research's level rose, or another of its option decks was chosen.
void AfterGuildResearch(New_Attribute_Script& hero);
void AfterGuildResearchDeck(New_Attribute_Script& hero);
void AfterCostumes(New_Attribute_Script& hero);
// The random options of an owner re-rolled, with the effect that they may earn it.
void AfterRandomOptions(New_Attribute_Script& hero, const rules::OptionOwner& owner);

}  // namespace stats
