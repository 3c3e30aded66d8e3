#pragma once

#include <optional>
#include <span>

#include "foundation/tables/data_tables.h"
#include "protocol/messages/records/items.h"
#include "stats/core/stat_block.h"

// What one item, skill, companion or upgrade gives. A row that ought to be there and is not is logged, and that one
// thing then adds nothing.
namespace stats {

// Where a formula puts its effects.
struct Sink {
  const DataTables& tables;
  StatusData_Class& block;
  Dispatch dispatch;

  void Add(eEffectType effect, float value) const { block.GetEffectTypeValue(effect, value, dispatch); }
  void Add(std::span<const EffectValue> effects) const;
  void Add(std::span<const OptionEffect> options) const;
};

// A base value raised by a share of itself for each level.
inline float LevelledValue(float base, float increase, int level) {
  return base + base * increase * static_cast<float>(level);
}

// The whole value of a gold upgrade at a level; nothing for a stat that has none, or a level past its table.
std::optional<float> GoldGrowthValue(const DataTables& tables, eEffectType stat, int level);
float StatPointValue(const DataTables& tables, eEffectType stat, int points);
float TechResearchValue(const cTechResearchAbilityData& row, int level);

void AddMountedEquipment(const Sink& sink, const EquipItemData& item, size_t ability_count);
void AddOwnedEquipment(const Sink& sink, const EquipItemData& item);
void AddMountedRing(const Sink& sink, const EquipItemData& ring);
void AddOwnedRing(const Sink& sink, const EquipItemData& ring);
void AddOwnedCostume(const Sink& sink, const EquipItemData& costume);
void AddMountedUpgradeItem(const Sink& sink, const EquipItemData& item, size_t ability_count);
// The row of a pet's kind and grade, or null.
const cPetBase* PetGradeRow(const DataTables& tables, const EquipItemData& pet);
// False when the pet has no row for its grade.
bool AddDeckPet(const Sink& sink, const EquipItemData& pet);

// A ring or pet below this grade joins no set.
inline constexpr int kLeastSetGrade = 3;
// With `fall_back`, a set that has no row for its size takes the last row for fewer rings.
void AddRingSets(const Sink& sink, std::span<const EquipItemData* const> rings, bool fall_back);
void AddPetSets(const Sink& sink, std::span<const EquipItemData* const> pets, size_t sets_per_pet,
                size_t ability_count);

void AddOwnedActiveSkill(const Sink& sink, const SkillData& skill);
const cRozuVuvSkill_Passive* PassiveRow(const DataTables& tables, const SkillData& skill);
// Only a passive that always applies adds its effects; the battle applies the others.
void AddPassiveEffects(const Sink& sink, const cRozuVuvSkill_Passive& row);
// The extra companion attack factor that one of these skills may give.
float CompanionAttackBonus(const DataTables& tables, const Records<SkillData>& skills);

// These two give false when the row is missing.
bool AddCompanionLevel(const Sink& sink, const CompanionData& companion);
bool AddCompanionPromotion(const Sink& sink, const CompanionData& companion);
void AddOwnedCompanion(const Sink& sink, const CompanionData& companion);

void AddCrystal(const Sink& sink, eCrystalType crystal, int level);
void AddBuff(const Sink& sink, eItemType buff, int level);

// An owner whose random options are all of the top rarities gives one more effect.
enum class OptionOwner { Equipment, Ring, UpgradeItem, Pet, Costume };
inline constexpr size_t kAnyOptionCount = 0;
bool HasTopOptions(std::span<const OptionEffect> options, size_t required_count);
void AddOptionBonus(const Sink& sink, OptionOwner kind, eItemType item);
void AddOptionBonus(const Sink& sink, eCompanionType companion);

}  // namespace stats
