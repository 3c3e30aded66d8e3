#pragma once

#include <optional>

#include "rules/account.h"
#include "stats/core/item_effects.h"
#include "stats/core/sources.h"

namespace stats {

// An account at one moment: everything that its stats depend on.
struct Situation {
  const DataTables& tables;
  const rules::Account& account;
  DateTime now{};
  eKlvModeType mode = eKlvModeType::KMT_MainMode;
  std::optional<int> guild_level{};  // Nothing outside a guild.
  SkillDeck arena_skills{};
  CompanionDeck arena_companions{};

  // The decks of the mode, one record a slot; an empty slot gives a blank one.
  Records<SkillData> Skills() const;
  Records<CompanionData> Companions() const;
};

// Where the comparison counts an account differently from the hero. The defaults are the hero's.
struct SourceRules {
  Dispatch dispatch = Dispatch::Hero;
  // In the arena only what fights counts, and tech research and tier items do not.
  bool arena_limits = true;
  // A dungeon counts the companions of its first preset, whichever is selected.
  bool first_dungeon_preset = true;
  // Otherwise options go into their item's own block, and count for the stats that it counts for.
  bool options_apart = true;
  bool amplifier_growth = true;
  bool advert_removal = true;
  bool every_pet_preset = false;
  size_t equipment_abilities = 3;
  size_t upgrade_item_abilities = 4;
  size_t sets_per_pet = SIZE_MAX;
  size_t pet_set_abilities = 2;
  size_t ring_bonus_options = 3;
  size_t companion_bonus_options = 4;
  std::vector<Source> left_out{};
};

// The owners whose options were judged for the option bonus, and whether they earned it.
struct OptionBonusFlags {
  OrderedMap<eItemType, bool> items;
  OrderedMap<eCompanionType, bool> companions;
};

// Builds the stat block of any one source.
class SourceBuilder {
 public:
  SourceBuilder(Situation situation, const SourceRules& rules) : situation_(std::move(situation)), rules_(rules) {}

  StatusData_Class Build(Source source) const;
  SourceBlocks BuildAll() const;

  // The block of an equipment or ring slot with that item in it.
  StatusData_Class BuildSlot(eEquipmentSlotType slot, eItemType item) const;
  StatusData_Class BuildOptionBonuses(OptionBonusFlags& flags) const;

 private:
  using Items = std::vector<const EquipItemData*>;
  using Companions = std::vector<const CompanionData*>;

  Sink Into(StatusData_Class& block) const { return {situation_.tables, block, rules_.dispatch}; }
  bool InArena() const { return rules_.arena_limits && situation_.mode == eKlvModeType::KMT_Arena; }

  Items Mounted(std::span<const eEquipmentSlotType> slots) const;
  // All of `owned`, or in the arena those mounted in `slots`.
  Items Possessed(const Records<EquipItemData>& owned, std::span<const eEquipmentSlotType> slots) const;
  Items DeckPets() const;
  Companions DeckCompanions() const;
  Companions PossessedCompanions() const;
  const ResearchData* GuildResearch() const;

  void Fill(Source source, const Sink& sink) const;
  void FillItemOptions(const Sink& sink) const;
  void FillGear(Source source, const Sink& sink) const;
  void FillCompanions(Source source, const Sink& sink) const;
  void FillPets(Source source, const Sink& sink) const;
  void FillSkills(Source source, const Sink& sink) const;
  void FillGrowth(Source source, const Sink& sink) const;
  void FillGuild(Source source, const Sink& sink) const;
  void FillRelics(bool antiquity, const Sink& sink) const;
  void FillBuffs(const Sink& sink) const;
  void FillTechResearch(const Sink& sink) const;

  Situation situation_;
  const SourceRules& rules_;
};

// The owned record of an item for a slot, or null. Only the first 40 items of an equipment group and the first 32
// rings of a colour can be worn.
const EquipItemData* WearableItem(const rules::Account& account, eEquipmentSlotType slot, eItemType item);
// Whether an item type lies in the number range of an equipment or ring slot.
bool IsItemOfSlot(eEquipmentSlotType slot, eItemType item);
constexpr bool IsRingSlot(eEquipmentSlotType slot) {
  return slot >= eEquipmentSlotType::EST_VovRing && slot <= eEquipmentSlotType::EST_BrownRing;
}

bool CoversDate(const HotTimeScheduleData& schedule, DateTime now);
bool CoversTimeOfDay(const HotTimeScheduleData& schedule, DateTime now);
bool IsHotTime(const HotTimeScheduleData& schedule, DateTime now);

}  // namespace stats
