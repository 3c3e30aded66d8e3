// The deck presets of the modes, resolved into the account's own skills and companions.
#pragma once

#include "rules/account.h"

namespace rules {

// One entry for each slot of the deck. An empty slot gives a blank record (`SN_None`, `CT_None`),
// and so does a slot that names something the account does not own: no entry is null.
Records<SkillData> SkillsOf(const Account& account, const SkillDeck& deck);
Records<CompanionData> CompanionsOf(const Account& account, const CompanionDeck& deck);

// The selected preset of the main mode or a dungeon; an empty deck when there is none. The arena's
// decks are not part of the account.
SkillDeck SelectedSkillDeck(const Account& account, eKlvModeType mode);
CompanionDeck SelectedCompanionDeck(const Account& account, eKlvModeType mode);
PetDeck SelectedPetDeck(const Account& account);

bool InMainDeck(const Account& account, eSkillNumberIDX skill);
bool InMainDeck(const Account& account, eCompanionType companion);
int FilledPetDeckCount(const Account& account);

// The slot that takes items of an equipment or ring group; `EST_None` for other groups.
eEquipmentSlotType SlotOfGroup(eItemGroupType group);

}  // namespace rules
