// The skill, companion and pet decks as the deck editors change them: where each kind's presets live, the edit of
// one preset, and the requests that carry a whole preset list to the server, with what a refusal takes back.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/tables/enums.h"
#include "protocol/messages/ids.h"
#include "protocol/messages/records/items.h"

namespace decks {

inline constexpr int DECK_LENGTH = 5;  // slots of a deck
inline constexpr int DECK_MAX = 3;     // presets of the main stage and of the pets

enum class DeckType { None = 0, Skill = 1, Pet = 2, Companion = 3, DungeonCompanion = 4, DungeonSkill = 5 };

// What a slot of the editor shows; only the member of its kind is set.
struct DeckSlotType {
  DeckType type = DeckType::None;
  eItemType item = eItemType::IT_None;
  eSkillNumberIDX skill = eSkillNumberIDX::SN_None;
  eCompanionType companion = eCompanionType::CT_None;
};

// "Unlocks after clearing stage {chapter}-{stage}" for a main stage; past the table, the chapter after its last.
std::string StageLockText(int stage);

// The skill slots 3 and 4 wait for the character level; every other slot is open.
bool SkillSlotOpen(int slot);
bool SkillSlotOpen(int slot, int level);

// Puts `item` into slot `target` (-1: the first empty slot that `open` allows) or, with `equip` false, takes it out.
// An item that stood elsewhere swaps with the target's occupant; one that was not in the deck replaces it. False,
// with the slots as they were, when nothing changes.
template <class Key>
bool EditSlots(std::vector<Key>& slots, Key item, int target, bool equip, const std::function<bool(int)>& open);

// A change of one kind's presets in one mode (pets: any), told to the editor that asked and to everyone on success.
struct DeckChange {
  DeckType type = DeckType::None;
  eKlvModeType mode = eKlvModeType::KMT_None;
  int idx = 0;  // the preset changed
};
using Redraw = std::function<void(const DeckChange&)>;

// The presets of a kind in a mode, as the editor shows them: the main stage's are made up to `DECK_MAX`, the arena's
// and every other mode's to one. Used at once, never kept.
std::vector<SkillDeck>& SkillPresets(eKlvModeType mode);
std::vector<CompanionDeck>& CompanionPresets(eKlvModeType mode);
std::vector<PetDeck>& PetPresets();

// Replaces the presets of the kind in the store and sends them. When the server refuses, the presets go back to what
// it last accepted, without a notice, unless a later request of the same presets is still on its way (it carries them
// all); `redraw` hears of both outcomes, the hub's deck events only of a success.
void SendSkillPresets(eKlvModeType mode, int idx, std::vector<SkillDeck> presets, Redraw redraw);
void SendCompanionPresets(eKlvModeType mode, int idx, std::vector<CompanionDeck> presets, Redraw redraw);
void SendPetPresets(int idx, std::vector<PetDeck> presets, Redraw redraw);

// Makes preset `idx` of the main stage's companion presets the active one, at once, and sends it; the hub's deck
// event names `mode`, the mode whose editor asked.
ErrorCode SwitchCompanionPreset(int idx, eKlvModeType mode);

// How many requests of the kind's presets in `mode` wait for their reply.
int PendingDeckRequests(DeckType type, eKlvModeType mode);

}  // namespace decks
