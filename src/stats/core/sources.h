#pragma once

#include <array>

#include "stats/core/baseline.h"

namespace stats {

// The sources of the hero's power. Each has a stat block of its own, so one can be rebuilt without the others.
enum class Source {
  GoldGrowth,
  StatPoints,
  // The mounted items, in the order of their slot types.
  Weapon,
  Vest,
  Glove,
  Helmet,
  Redring,
  Greenring,
  Bluering,
  Purplering,
  Brownring,
  EquipmentPossession,
  RingSets,
  RingPossession,
  CostumePossession,
  UpgradeItem,
  // In the order of their crystal types.
  PristineCrystal,
  BlueCrystal1,
  BlueCrystal2,
  GreenCrystal1,
  GreenCrystal2,
  PurpleCrystal1,
  PurpleCrystal2,
  Relics,
  AntiquityRelics,
  Buffs,
  HotTime,
  CompanionLevels,
  CompanionPossession,
  CompanionPromotions,
  CompanionOptions,
  ItemOptions,
  OptionBonuses,
  Passives,
  SkillPossession,
  Pets,
  PetOptions,
  PetSets,
  GuildResearch,
  GuildResearchOptions,
  GuildLevel,
  ArenaTiers,
  TechResearch,
};
inline constexpr int kSourceCount = ToInt(Source::TechResearch) + 1;

constexpr Source SourceOf(eEquipmentSlotType slot) { return EnumOffset(Source::Weapon, ToInt(slot) - 1); }
constexpr Source SourceOf(eCrystalType crystal) { return EnumOffset(Source::PristineCrystal, ToInt(crystal) - 1); }

class SourceBlocks {
 public:
  StatusData_Class& operator[](Source source) { return blocks_.at(ToInt(source)); }
  const StatusData_Class& operator[](Source source) const { return blocks_.at(ToInt(source)); }

 private:
  std::array<StatusData_Class, kSourceCount> blocks_;
};

// The base values plus, for each stat, the sources that count for it. The companions' own stats are those of the
// base values and their levels.
StatusData_Class SumSources(const Baseline& baseline, const SourceBlocks& blocks);

}  // namespace stats
