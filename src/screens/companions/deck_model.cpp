#include "screens/companions/deck_model.h"

#include <algorithm>
#include <map>

#include "account/arena_info.h"
#include "account/ask.h"
#include "account/battle_events.h"
#include "account/data_model_manager.h"
#include "account/dungeon_model.h"
#include "account/shorthand.h"
#include "account/store.h"
#include "base/run_local.h"
#include "foundation/debug.h"
#include "foundation/localize.h"
#include "foundation/tables/data_tables.h"
#include "foundation/tables/game_const.h"
#include "foundation/text_keys/ui.h"
#include "protocol/messages/companions.h"
#include "rules/decks.h"
#include "rules/lookup.h"
#include "screens/hooks.h"
#include "stats/hero.h"
#include "stats/rebuilds.h"

namespace decks {
namespace {

// The arena's presets are kept beside the account, as its reply had them, and the editor makes them up in place.
template <class Deck>
std::vector<Deck>& Grown(std::vector<Deck>& presets, int count) {
  if (std::ssize(presets) < count) presets.resize(static_cast<size_t>(count));
  return presets;
}

template <class Deck>
struct Padded {
  std::vector<Deck> presets;
};

// The presets made up to `count`: the list itself when it holds that many, else a longer copy that the account
// does not keep, so that reading them adds nothing.
template <class Deck>
std::vector<Deck>& AtLeast(std::vector<Deck>& presets, int count) {
  if (std::ssize(presets) >= count) return presets;
  std::vector<Deck>& padded = RunLocal<Padded<Deck>>().presets;
  padded = presets;
  padded.resize(static_cast<size_t>(count));
  return padded;
}

// What the server last accepted of one kind's presets in one mode, while requests of them are on their way.
template <class Deck>
struct Entry {
  int pending = 0;
  std::vector<Deck> accepted;
};

struct Ledger {
  const void* account = nullptr;  // the snapshot that the requests were made on
  std::map<eKlvModeType, Entry<SkillDeck>> skills;
  std::map<eKlvModeType, Entry<CompanionDeck>> companions;
  std::map<eKlvModeType, Entry<PetDeck>> pets;

  auto& Of(const SkillDeck*) { return skills; }
  auto& Of(const CompanionDeck*) { return companions; }
  auto& Of(const PetDeck*) { return pets; }
};

// Entering the game replaces the account and ends every wait for a reply, so the ledger starts again with it.
Ledger& Current() {
  Ledger& ledger = RunLocal<Ledger>();
  if (ledger.account != Store().MainStageData.get()) {
    ledger = {};
    ledger.account = Store().MainStageData.get();
  }
  return ledger;
}

template <class Deck>
Entry<Deck>* Find(eKlvModeType mode) {
  auto& entries = Current().Of(static_cast<const Deck*>(nullptr));
  const auto found = entries.find(mode);
  return found == entries.end() ? nullptr : &found->second;
}

template <class Deck>
std::vector<Deck>& Presets(eKlvModeType mode);
template <>
std::vector<SkillDeck>& Presets<SkillDeck>(eKlvModeType mode) {
  return SkillPresets(mode);
}
template <>
std::vector<CompanionDeck>& Presets<CompanionDeck>(eKlvModeType mode) {
  return CompanionPresets(mode);
}
template <>
std::vector<PetDeck>& Presets<PetDeck>(eKlvModeType) {
  return PetPresets();
}

// The store's presets become `presets` by the request's own rule; the arena's are kept beside the account.
template <class Deck, class Request>
ErrorCode Replace(eKlvModeType mode, const Request& request, const std::vector<Deck>& presets) {
  if (mode != eKlvModeType::KMT_Arena) return account::ApplyOnly(request);
  auto& arena = Server_Data_Info_Script::instance().arenaInfo;
  if (!arena) return ErrorCode::InvalidRequest;
  auto& held = [&]() -> std::vector<Deck>& {
    if constexpr (std::is_same_v<Deck, SkillDeck>) {
      return arena->SkillDeck;
    } else {
      return arena->CompanionDeck;
    }
  }();
  return rules::ReplaceDecks(DataTables::instance(), Store(), held, presets);
}

ReqSetSkillDeck RequestFor(eKlvModeType mode, std::vector<SkillDeck> presets) { return {mode, std::move(presets)}; }
ReqSetCompanionDeck RequestFor(eKlvModeType mode, std::vector<CompanionDeck> presets) {
  return {mode, std::move(presets)};
}
ReqSetPetDeck RequestFor(eKlvModeType, std::vector<PetDeck> presets) { return {std::move(presets)}; }

template <class Deck>
ErrorCode ReplaceInStore(eKlvModeType mode, const std::vector<Deck>& presets) {
  if constexpr (std::is_same_v<Deck, PetDeck>) {
    return account::ApplyOnly(RequestFor(mode, presets));
  } else {
    return Replace<Deck>(mode, RequestFor(mode, presets), presets);
  }
}

void Confirmed(const DeckChange& change) {
  DelegateManager_Script& events = DelegateManager_Script::instance();
  switch (change.type) {
    case DeckType::Skill:
      return events.OnChange_SkillDeck();
    case DeckType::Companion:
      return events.OnChange_CompanionDeck(change.mode);
    case DeckType::Pet:
      events.OnChange_PetDeck();
      return stats::AfterPetDeck(New_Attribute_Script::instance());
    default:
      return;
  }
}

template <class Deck>
void Settle(const DeckChange& change, const std::vector<Deck>& sent, const RspError& reply, const Redraw& redraw) {
  Debug::Log("deck " + std::to_string(static_cast<int>(change.type)) + " mode " +
             std::to_string(static_cast<int>(change.mode)) + " error " + std::to_string(static_cast<int>(reply.Error)));
  Entry<Deck>* entry = Find<Deck>(change.mode);
  if (!entry) return;  // sent before the game was entered again
  --entry->pending;
  if (reply.Error == ErrorCode::Success) {
    entry->accepted = sent;
    Confirmed(change);
    screens::hooks::tutorial::End_Tutorial_Check();
    return;
  }
  // Putting the preset back is all the player sees of a refused change; its code goes to the log above. An
  // accepted one was drawn, with its sound, when it was made.
  if (entry->pending == 0) ReplaceInStore(change.mode, entry->accepted);
  if (redraw) redraw(change);
}

// The store's presets are asked through the account layer, which applies the request's own rule at once. The
// arena's are kept beside the account, by the server as here, and both replace them by the same rule: it is applied
// to them here at once, and the request goes out by the account layer's one request path all the same.
template <class Deck, class Request, class Handler>
ErrorCode AskPresets(eKlvModeType mode, const Request& request, const std::vector<Deck>& presets, Handler settle) {
  if (mode != eKlvModeType::KMT_Arena || std::is_same_v<Deck, PetDeck>) {
    return account::Ask(request, {Lifetime::Forever(), std::move(settle)});
  }
  return account::AskAppliedBeside(request, ReplaceInStore(mode, presets), {Lifetime::Forever(), std::move(settle)});
}

template <class Deck>
void SendPresets(const DeckChange& change, std::vector<Deck> presets, Redraw redraw) {
  Entry<Deck>& entry = Current().Of(static_cast<const Deck*>(nullptr))[change.mode];
  std::vector<Deck> before = Presets<Deck>(change.mode);
  const auto request = RequestFor(change.mode, presets);
  using Reply = typename std::remove_const_t<decltype(request)>::Reply;
  const auto settle = [change, sent = presets, redraw](const Reply& reply) { Settle(change, sent, reply, redraw); };
  if (AskPresets(change.mode, request, presets, settle) != ErrorCode::Success) return;
  if (entry.pending++ == 0) entry.accepted = std::move(before);
  if (redraw) redraw(change);
}

}  // namespace

std::string StageLockText(int stage) {
  const DataTables& tables = DataTables::instance();
  if (const cMainStage* row = rules::MainStageRow(tables, stage)) {
    return Localize::Format("UI", ui_text::kStageLockText, row->ChapterIDX, row->ChapterStageIDX);
  }
  const cMainStage* last = tables.MainStage_DataTable.MainStage.Last();
  return last ? Localize::Format("UI", ui_text::kStageLockText, last->ChapterIDX + 1, last->ChapterStageIDX) : "";
}

bool SkillSlotOpen(int slot, int level) {
  if (slot == 3) return level >= GameConst::SKILL_SLOT_FOURTH_OPEN_LV;
  if (slot == 4) return level >= GameConst::SKILL_SLOT_FIFTH_OPEN_LV;
  return true;
}

bool SkillSlotOpen(int slot) { return SkillSlotOpen(slot, Store().sCharacterData->Level); }

template <class Key>
bool EditSlots(std::vector<Key>& slots, Key item, int target, bool equip, const std::function<bool(int)>& open) {
  if (item == Key{} || slots.size() != static_cast<size_t>(DECK_LENGTH)) return false;
  const auto at = [&](int i) -> Key& { return slots[static_cast<size_t>(i)]; };
  int last = -1;
  if (equip) {
    if (target >= DECK_LENGTH) return false;
    if (target >= 0 && at(target) == item) return false;
    for (int i = 0; i < DECK_LENGTH; ++i) {
      if (at(i) == item) last = i;
      if (target < 0 && at(i) == Key{} && (!open || open(i))) target = i;
    }
    if (target < 0) return false;
  }
  const bool held = std::ranges::count(slots, item) > 0;
  std::ranges::replace(slots, item, Key{});
  if (!equip) return held;
  if (last >= 0) at(last) = at(target);
  at(target) = item;
  return true;
}

template bool EditSlots(std::vector<eSkillNumberIDX>&, eSkillNumberIDX, int, bool, const std::function<bool(int)>&);
template bool EditSlots(std::vector<eCompanionType>&, eCompanionType, int, bool, const std::function<bool(int)>&);
template bool EditSlots(std::vector<eItemType>&, eItemType, int, bool, const std::function<bool(int)>&);

namespace {

// Where the account has no record of the dungeon, blank presets that it does not keep, which the editor shows and
// whose requests the rule refuses.
struct BlankDungeons {
  std::map<eKlvModeType, DungeonData> modes;
};

DungeonData& DungeonPresets(eKlvModeType mode) {
  const auto kept = Store().FindDungeon(mode);
  return kept ? *kept : (RunLocal<BlankDungeons>().modes[mode] = DungeonData{.ModeType = mode});
}

constexpr int kDungeonPresets = static_cast<int>(DungeonDataModel::kPresetCount);

}  // namespace

std::vector<SkillDeck>& SkillPresets(eKlvModeType mode) {
  if (mode == eKlvModeType::KMT_MainMode) return AtLeast(Store().MainStageData->SkillDeck, DECK_MAX);
  if (mode != eKlvModeType::KMT_Arena) return AtLeast(DungeonPresets(mode).SkillDeck, kDungeonPresets);
  auto& arena = Server_Data_Info_Script::instance().arenaInfo;
  if (!arena) arena = std::make_shared<MVCData::ArenaInfo>();
  return Grown(arena->SkillDeck, 1);
}

std::vector<CompanionDeck>& CompanionPresets(eKlvModeType mode) {
  if (mode == eKlvModeType::KMT_MainMode) return AtLeast(Store().MainStageData->CompanionDeck, DECK_MAX);
  if (mode != eKlvModeType::KMT_Arena) return AtLeast(DungeonPresets(mode).CompanionDeck, kDungeonPresets);
  auto& arena = Server_Data_Info_Script::instance().arenaInfo;
  if (!arena) arena = std::make_shared<MVCData::ArenaInfo>();
  return Grown(arena->CompanionDeck, 1);
}

std::vector<PetDeck>& PetPresets() { return AtLeast(Store().sPlayerData->PetDeck, DECK_MAX); }

void SendSkillPresets(eKlvModeType mode, int idx, std::vector<SkillDeck> presets, Redraw redraw) {
  SendPresets(DeckChange{DeckType::Skill, mode, idx}, std::move(presets), std::move(redraw));
}

void SendCompanionPresets(eKlvModeType mode, int idx, std::vector<CompanionDeck> presets, Redraw redraw) {
  SendPresets(DeckChange{DeckType::Companion, mode, idx}, std::move(presets), std::move(redraw));
}

void SendPetPresets(int idx, std::vector<PetDeck> presets, Redraw redraw) {
  SendPresets(DeckChange{DeckType::Pet, eKlvModeType::KMT_None, idx}, std::move(presets), std::move(redraw));
}

ErrorCode SwitchCompanionPreset(int idx, eKlvModeType mode) {
  const ErrorCode verdict = account::Ask(ReqSwitchCompanionDeck{idx});
  if (verdict == ErrorCode::Success) DelegateManager_Script::instance().OnChange_CompanionDeck(mode);
  return verdict;
}

int PendingDeckRequests(DeckType type, eKlvModeType mode) {
  switch (type) {
    case DeckType::Skill:
      if (const auto* entry = Find<SkillDeck>(mode)) return entry->pending;
      return 0;
    case DeckType::Companion:
      if (const auto* entry = Find<CompanionDeck>(mode)) return entry->pending;
      return 0;
    case DeckType::Pet:
      if (const auto* entry = Find<PetDeck>(eKlvModeType::KMT_None)) return entry->pending;
      return 0;
    default:
      return 0;
  }
}

}  // namespace decks
