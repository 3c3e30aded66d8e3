// The skill, companion and pet presets.

#include <set>

#include "protocol/messages/companions.h"
#include "server/accounts/new_player.h"
#include "server/handlers/handlers.h"

namespace server {
namespace {

// Replaces the presets sent, which may hold only what is owned, and nothing twice.
template <class Deck, class Owns>
void Replace(std::vector<Deck>& presets, const std::vector<Deck>& sent, Owns owns) {
  using Key = typename decltype(Deck::Slot)::value_type;
  Require(!sent.empty() && sent.size() <= presets.size());
  for (const Deck& deck : sent) {
    Require(deck.Slot.size() == kDeckSlotCount);
    std::set<Key> seen;
    for (const Key key : deck.Slot) Require(key == Key{} || (owns(key) && seen.insert(key).second));
  }
  std::ranges::copy(sent, presets.begin());
}

// Hands `edit` the record that holds a mode's `SkillDeck` and `CompanionDeck`.
template <class Edit>
void EditPresets(Context& context, eKlvModeType mode, Edit edit) {
  if (mode == eKlvModeType::KMT_MainMode) return edit(*context.player().MainStageData);
  if (mode == eKlvModeType::KMT_Arena) return edit(context.account().arena);
  const auto dungeon = context.player().FindDungeon(mode);
  Require(dungeon != nullptr);
  edit(*dungeon);
}

int Preset(int index) {
  Require(index >= 0 && index < static_cast<int>(kPresetCount));
  return index;
}

RspSetSkillDeck Handle(Context& context, const ReqSetSkillDeck& request) {
  const auto owns_active = [&](eSkillNumberIDX skill) {
    const auto& row =
        context.tables.SkillLevelUp_DataTable.AcquireSkills.FindOrDefault(&cAcquireSkills::SkillNumberIDX, skill);
    return context.player().FindSkill(skill) && row.SkillType != eSkillType::ST_Passive;
  };
  EditPresets(context, request.ModeType, [&](auto& held) { Replace(held.SkillDeck, request.Deck, owns_active); });
  return {};
}

RspSetCompanionDeck Handle(Context& context, const ReqSetCompanionDeck& request) {
  const auto owns = [&](eCompanionType companion) { return context.player().FindCompanion(companion) != nullptr; };
  EditPresets(context, request.ModeType, [&](auto& held) { Replace(held.CompanionDeck, request.Deck, owns); });
  return {};
}

RspSetPetDeck Handle(Context& context, const ReqSetPetDeck& request) {
  const auto owns = [&](eItemType pet) { return context.player().FindPet(pet) != nullptr; };
  Replace(context.player().sPlayerData->PetDeck, request.Deck, owns);
  return {};
}

RspSwitchSkillDeck Handle(Context& context, const ReqSwitchSkillDeck& request) {
  context.player().MainStageData->SkillDeckIdx = Preset(request.DeckIdx);
  return {};
}

RspSwitchCompanionDeck Handle(Context& context, const ReqSwitchCompanionDeck& request) {
  context.player().MainStageData->CompanionDeckIdx = Preset(request.DeckIdx);
  return {};
}

RspSwitchPetDeck Handle(Context& context, const ReqSwitchPetDeck& request) {
  context.player().sPlayerData->PetDeckIdx = Preset(request.DeckIdx);
  return {};
}

}  // namespace

void AddDeckHandlers(Router& router) {
  router.Add<ReqSetSkillDeck>(Handle);
  router.Add<ReqSetCompanionDeck>(Handle);
  router.Add<ReqSetPetDeck>(Handle);
  router.Add<ReqSwitchSkillDeck>(Handle);
  router.Add<ReqSwitchCompanionDeck>(Handle);
  router.Add<ReqSwitchPetDeck>(Handle);
}

}  // namespace server
