/*
 * Reads and edits the deck presets that an account keeps for skills, companions and pets. Readers
 * pick the selected preset of a mode and can resolve its slots into the records owned. Requests
 * that set decks go through EditPresets, which finds the presets of the mode, or for pets straight
 * to the player's, then through ReplaceDecks to the shared Replace, and an accepted one is counted
 * for quests. Switch requests only move the selected index.
 */
#include "rules/decks.h"

#include <algorithm>
#include <set>

#include "foundation/tables/data_tables.h"
#include "protocol/messages/companions.h"
#include "rules/quest_counting.h"
#include "rules/request.h"

namespace rules {
namespace {

// Gives a copy, so changing the result leaves the preset alone. The index comes from stored data
// and is tested first: an index outside the list yields an empty deck.
template <typename Deck>
Deck Preset(const std::vector<Deck>& presets, int index) {
  return index >= 0 && index < std::ssize(presets) ? presets[static_cast<size_t>(index)] : Deck{};
}

// The result runs parallel to `slots`: entry 2 belongs to slot 2 even when slot 1 is empty. Blank
// records are new objects that are not added to the account.
template <typename Record, typename Key>
Records<Record> Resolve(const Records<Record>& owned, Key Record::*field, const std::vector<Key>& slots) {
  Records<Record> resolved;
  for (const Key slot : slots) {
    const auto record = slot == Key{} ? nullptr : FindBy(owned, field, slot);
    resolved.push_back(record ? record : std::make_shared<Record>());
  }
  return resolved;
}

// The key is not tested for being empty, so the empty key counts as held by a deck with a free
// slot.
template <typename Deck, typename Key>
bool Holds(const Deck& deck, Key key) {
  return std::ranges::count(deck.Slot, key) > 0;
}

}  // namespace

Records<SkillData> SkillsOf(const Account& account, const SkillDeck& deck) {
  return Resolve(account.sSkillData, &SkillData::SkillIdx, deck.Slot);
}

Records<CompanionData> CompanionsOf(const Account& account, const CompanionDeck& deck) {
  return Resolve(account.sCompanionData, &CompanionData::Type, deck.Slot);
}

// The main mode keeps its presets with the stage data, every other mode in its dungeon record; a
// mode without such a record gives an empty deck.
SkillDeck SelectedSkillDeck(const Account& account, eKlvModeType mode) {
  if (mode == eKlvModeType::KMT_MainMode) {
    return Preset(account.MainStageData->SkillDeck, account.MainStageData->SkillDeckIdx);
  }
  const auto dungeon = account.FindDungeon(mode);
  return dungeon ? Preset(dungeon->SkillDeck, dungeon->SkillDeckIdx) : SkillDeck{};
}

CompanionDeck SelectedCompanionDeck(const Account& account, eKlvModeType mode) {
  if (mode == eKlvModeType::KMT_MainMode) {
    return Preset(account.MainStageData->CompanionDeck, account.MainStageData->CompanionDeckIdx);
  }
  const auto dungeon = account.FindDungeon(mode);
  return dungeon ? Preset(dungeon->CompanionDeck, dungeon->CompanionDeckIdx) : CompanionDeck{};
}

// Pet presets hang on the player and not on a mode, so one selection serves everywhere.
PetDeck SelectedPetDeck(const Account& account) {
  return Preset(account.sPlayerData->PetDeck, account.sPlayerData->PetDeckIdx);
}

// Looks at the selected preset only; a skill that stands in another preset of the main mode gives
// false.
bool InMainDeck(const Account& account, eSkillNumberIDX skill) {
  return Holds(SelectedSkillDeck(account, eKlvModeType::KMT_MainMode), skill);
}

bool InMainDeck(const Account& account, eCompanionType companion) {
  return Holds(SelectedCompanionDeck(account, eKlvModeType::KMT_MainMode), companion);
}

int FilledPetDeckCount(const Account& account) {
  const auto filled = [](const PetDeck& deck) {
    // One pet is enough: with one pet and two empty slots, 2 is less than 3 and the deck counts. A
    // deck without any slots does not, as 0 is not less than 0.
    return std::ranges::count(deck.Slot, eItemType::IT_None) < std::ssize(deck.Slot);
  };
  return static_cast<int>(std::ranges::count_if(account.sPlayerData->PetDeck, filled));
}

eEquipmentSlotType SlotOfGroup(eItemGroupType group) {
  using enum eEquipmentSlotType;
  using enum eItemGroupType;
  switch (group) {
    case IGT_Weapon:
      return EST_Weapon;
    case IGT_Vest:
      return EST_Vest;
    case IGT_Glove:
      return EST_Glove;
    case IGT_Goggles:
      return EST_Goggles;
    case IGT_VovRing:
      return EST_VovRing;
    case IGT_GreenRing:
      return EST_GreenRing;
    case IGT_BlueRing:
      return EST_BlueRing;
    case IGT_PurpleRing:
      return EST_PurpleRing;
    case IGT_BrownRing:
      return EST_BrownRing;
    default:
      return EST_None;
  }
}

namespace {

// Every deck is checked before the first is written, so a bad last deck leaves all presets
// unchanged. Fewer decks than presets are allowed: sending 2 where 5 are held replaces the first 2
// and keeps the other 3.
template <class Deck, class Owns>
ErrorCode Replace(std::vector<Deck>& presets, const std::vector<Deck>& sent, Owns owns) {
  using Key = typename decltype(Deck::Slot)::value_type;
  if (sent.empty() || sent.size() > presets.size()) return ErrorCode::InvalidRequest;
  for (const Deck& deck : sent) {
    if (deck.Slot.size() != kDeckSlotCount) return ErrorCode::InvalidRequest;
    // Starts afresh for each deck: a key may stand in several presets but only once in each.
    std::set<Key> seen;
    for (const Key key : deck.Slot) {
      // Empty slots skip both tests, so a deck may have several. For a filled one, the insertion
      // reports false when the key was already seen in this deck.
      if (key != Key{} && !(owns(key) && seen.insert(key).second)) return ErrorCode::InvalidRequest;
    }
  }
  // Stays within `presets` because the size was compared at the top; the number of presets never
  // changes here.
  std::ranges::copy(sent, presets.begin());
  return ErrorCode::Success;
}

// `edit` is called with either the main stage data or a dungeon record, so it must accept both
// types; the callers pass lambdas taking `auto&` and use only the deck members that the two share.
template <class Edit>
ErrorCode EditPresets(Account& account, eKlvModeType mode, Edit edit) {
  if (mode == eKlvModeType::KMT_MainMode) return edit(*account.MainStageData);
  if (mode == eKlvModeType::KMT_Arena) return ErrorCode::InvalidRequest;
  const auto dungeon = account.FindDungeon(mode);
  return dungeon ? edit(*dungeon) : ErrorCode::InvalidRequest;
}

// `selected` is a reference to the stored index and is written only after the range test, so a
// refused switch keeps the old selection.
template <class Deck>
ErrorCode Switch(const std::vector<Deck>& presets, int& selected, int index) {
  if (index < 0 || index >= std::ssize(presets)) return ErrorCode::InvalidRequest;
  selected = index;
  return ErrorCode::Success;
}

// Every accepted deck counts once for the quests of equipping its kind.
ErrorCode CountAccepted(const Asking& asking, Account& account, ErrorCode verdict, Action equipping) {
  if (verdict == ErrorCode::Success) CountAction(asking.tables, account, equipping);
  return verdict;
}

}  // namespace

// `presets` may be part of `account` itself, as it is in Apply. That works because the test reads
// the owned skills and not the decks, and copying begins only after the last test.
ErrorCode ReplaceDecks(const DataTables& tables, const Account& account, std::vector<SkillDeck>& presets,
                       const std::vector<SkillDeck>& sent) {
  return Replace(presets, sent, [&](eSkillNumberIDX skill) {
    const auto& row = tables.SkillLevelUp_DataTable.AcquireSkills.FindOrDefault(&cAcquireSkills::SkillNumberIDX, skill);
    return account.FindSkill(skill) && row.SkillType != eSkillType::ST_Passive;
  });
}

ErrorCode ReplaceDecks(const DataTables&, const Account& account, std::vector<CompanionDeck>& presets,
                       const std::vector<CompanionDeck>& sent) {
  return Replace(presets, sent, [&](eCompanionType companion) { return account.FindCompanion(companion) != nullptr; });
}

ErrorCode ReplaceDecks(const DataTables&, const Account& account, std::vector<PetDeck>& presets,
                       const std::vector<PetDeck>& sent) {
  return Replace(presets, sent, [&](eItemType pet) { return account.FindPet(pet) != nullptr; });
}

// The verdict passes through CountAccepted unchanged, so a refused request reaches the caller with
// its own code and counts for no quest.
ErrorCode Apply(const Asking& asking, Account& account, const ReqSetSkillDeck& request) {
  const ErrorCode verdict = EditPresets(account, request.ModeType, [&](auto& held) {
    return ReplaceDecks(asking.tables, account, held.SkillDeck, request.Deck);
  });
  return CountAccepted(asking, account, verdict, Action::SkillEquip);
}

ErrorCode Apply(const Asking& asking, Account& account, const ReqSetCompanionDeck& request) {
  const ErrorCode verdict = EditPresets(account, request.ModeType, [&](auto& held) {
    return ReplaceDecks(asking.tables, account, held.CompanionDeck, request.Deck);
  });
  return CountAccepted(asking, account, verdict, Action::CompanionEquip);
}

ErrorCode Apply(const Asking& asking, Account& account, const ReqSetPetDeck& request) {
  const ErrorCode verdict = ReplaceDecks(asking.tables, account, account.sPlayerData->PetDeck, request.Deck);
  return CountAccepted(asking, account, verdict, Action::PetEquip);
}

// Moves the selection of the main mode only, and unlike setting a deck it counts for no quest.
ErrorCode Apply(const Asking&, Account& account, const ReqSwitchSkillDeck& request) {
  ServerCore::MainStageData& main = *account.MainStageData;
  return Switch(main.SkillDeck, main.SkillDeckIdx, request.DeckIdx);
}

ErrorCode Apply(const Asking&, Account& account, const ReqSwitchCompanionDeck& request) {
  ServerCore::MainStageData& main = *account.MainStageData;
  return Switch(main.CompanionDeck, main.CompanionDeckIdx, request.DeckIdx);
}

ErrorCode Apply(const Asking&, Account& account, const ReqSwitchPetDeck& request) {
  PlayerData& player = *account.sPlayerData;
  return Switch(player.PetDeck, player.PetDeckIdx, request.DeckIdx);
}

}  // namespace rules
