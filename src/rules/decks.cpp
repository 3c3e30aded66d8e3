#include "rules/decks.h"

#include <algorithm>

namespace rules {
namespace {

template <typename Deck>
Deck Preset(const std::vector<Deck>& presets, int index) {
  return index >= 0 && index < std::ssize(presets) ? presets[static_cast<size_t>(index)] : Deck{};
}

template <typename Record, typename Key>
Records<Record> Resolve(const Records<Record>& owned, Key Record::*field, const std::vector<Key>& slots) {
  Records<Record> resolved;
  for (const Key slot : slots) {
    const auto record = slot == Key{} ? nullptr : FindBy(owned, field, slot);
    resolved.push_back(record ? record : std::make_shared<Record>());
  }
  return resolved;
}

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

PetDeck SelectedPetDeck(const Account& account) {
  return Preset(account.sPlayerData->PetDeck, account.sPlayerData->PetDeckIdx);
}

bool InMainDeck(const Account& account, eSkillNumberIDX skill) {
  return Holds(SelectedSkillDeck(account, eKlvModeType::KMT_MainMode), skill);
}

bool InMainDeck(const Account& account, eCompanionType companion) {
  return Holds(SelectedCompanionDeck(account, eKlvModeType::KMT_MainMode), companion);
}

int FilledPetDeckCount(const Account& account) {
  const auto filled = [](const PetDeck& deck) {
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

}  // namespace rules
