// The deck presets of the modes, resolved into the account's own skills and companions.
#pragma once

#include "protocol/messages/ids.h"
#include "rules/account.h"

inline namespace ServerCore {
struct ReqSetSkillDeck;
struct ReqSetCompanionDeck;
struct ReqSetPetDeck;
struct ReqSwitchSkillDeck;
struct ReqSwitchCompanionDeck;
struct ReqSwitchPetDeck;
}  // namespace ServerCore

namespace rules {

struct Asking;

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

// Replaces the first presets with those sent, each of which may hold only what the account owns (of skills, the
// active ones), nothing twice, and as many slots as a deck has. InvalidRequest, and no change, otherwise.
ErrorCode ReplaceDecks(const DataTables& tables, const Account& account, std::vector<SkillDeck>& presets,
                       const std::vector<SkillDeck>& sent);
ErrorCode ReplaceDecks(const DataTables& tables, const Account& account, std::vector<CompanionDeck>& presets,
                       const std::vector<CompanionDeck>& sent);
ErrorCode ReplaceDecks(const DataTables& tables, const Account& account, std::vector<PetDeck>& presets,
                       const std::vector<PetDeck>& sent);

// The deck requests. The presets of the main mode and the dungeons are part of the account; the arena's are kept by
// the server, whose handler replaces them with ReplaceDecks. A switch takes a preset that the account holds.
ErrorCode Apply(const Asking& asking, Account& account, const ReqSetSkillDeck& request);
ErrorCode Apply(const Asking& asking, Account& account, const ReqSetCompanionDeck& request);
ErrorCode Apply(const Asking& asking, Account& account, const ReqSetPetDeck& request);
ErrorCode Apply(const Asking& asking, Account& account, const ReqSwitchSkillDeck& request);
ErrorCode Apply(const Asking& asking, Account& account, const ReqSwitchCompanionDeck& request);
ErrorCode Apply(const Asking& asking, Account& account, const ReqSwitchPetDeck& request);

}  // namespace rules
