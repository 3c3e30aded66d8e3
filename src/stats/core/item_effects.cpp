/*
 * Translates what an account owns or wears into effect values and passes them to a Sink. The
 * adders look up the table rows of an item, skill, companion, crystal or buff, work out the values
 * for its level or grade, and add them one effect at a time. Where a row is missing, some log it
 * and add nothing, while those built on FindOrDefault go on quietly with the default row. Ring and
 * pet sets first need the whole group of items, since their bonus depends on the number of members
 * and the lowest grade.
 */
#include "stats/core/item_effects.h"

#include <algorithm>

#include "base/ordered_map.h"
#include "foundation/debug.h"
#include "rules/lookup.h"

namespace stats {
namespace {

using enum eEffectType;

// A lower bound and not an exact match: rarities above it count as well.
constexpr int kTopOptionRarity = 5;
constexpr std::string_view kItemError = "GetItemData Error : no row for {0}";
constexpr std::string_view kCompanionError = "GetCompanion Error :no row for {0}";

// Gives the row, and logs its absence.
template <class Row>
const Row* Expected(const Row* row, std::string_view error, const FormatArg& key) {
  if (!row) Debug::LogErrorFormat(error, key);
  return row;
}

template <class Row>
const Row* RowOfItem(const Table<Row>& table, eItemType item) {
  return Expected(table.Find(&Row::ItemType, item), kItemError, item);
}

// The base and enchant rows of an item, both or neither; a missing one is reported once.
template <class Base, class Enchant>
std::optional<std::pair<const Base&, const Enchant&>> RowsOfItem(const Table<Base>& bases,
                                                                 const Table<Enchant>& enchants, eItemType item) {
  const Base* base = bases.Find(&Base::ItemType, item);
  const Enchant* enchant = enchants.Find(&Enchant::ItemType, item);
  if (!base || !enchant) {
    Debug::LogErrorFormat(kItemError, item);
    return std::nullopt;
  }
  // The reference types are spelled out because a deduced pair would hold copies of the rows
  // instead of referring to the table.
  return std::pair<const Base&, const Enchant&>(*base, *enchant);
}

const cUpgradeDungeonItem* UpgradeItemRow(const DataTables& tables, eItemType item) {
  const auto& table = tables.UpgradeDungeonItem_DataTable.UpgradeDungeonItem;
  return Expected(table.Find(&cUpgradeDungeonItem::UpgradeDungeonItemType, item), kItemError, item);
}

const cCompanionBaseStat* CompanionRow(const DataTables& tables, eCompanionType type) {
  const auto& table = tables.Companion_DataTable.CompanionBaseStat;
  return Expected(table.Find(&cCompanionBaseStat::CompanionType, type), kCompanionError, type);
}

// Guesses the row's position from the first row's level: in a table that starts at level 1, level
// 5 is expected at index 4. The guess counts only if the row really bears that level; otherwise
// the table is searched. Nothing is logged here, so a caller can look a second time without a
// second report.
const CompanionLevelRow* FindLevelRow(const DataTables& tables, const CompanionData& companion) {
  const Table<CompanionLevelRow>& table = tables.CompanionStatus_DataTable.Of(companion.Type);
  const auto is_level = [&](const CompanionLevelRow& row) { return row.Lv == static_cast<float>(companion.Level); };
  // The levels run without gaps, so the search is only a fallback.
  const CompanionLevelRow* row =
      table.empty() ? nullptr : table.At(companion.Level - SaturateCast<int64_t>(table[0].Lv));
  return row && is_level(*row) ? row : table.FindIf(is_level);
}

const CompanionLevelRow* LevelRow(const DataTables& tables, const CompanionData& companion) {
  return Expected(FindLevelRow(tables, companion), kCompanionError, companion.Type);
}

template <class Row>
std::optional<float> ValueAt(const Table<Row>& table, int level) {
  // The level itself is the row's index, so the first row stands for level 0.
  const Row* row = Expected(table.At(level), "A gold upgrade has no level {0}", level);
  return row ? std::optional(static_cast<float>(row->Value)) : std::nullopt;
}

// The members of one ring or pet set.
struct SetData {
  int count = 0;
  int lowest_grade = 0;

  // The first member sets the grade, and later ones can only lower it: grades 7, 5 and 6 give a
  // count of 3 and a lowest grade of 5.
  void Join(int grade) { lowest_grade = count++ == 0 ? grade : std::min(lowest_grade, grade); }
};

template <class GroupRow>
OrderedMap<int, SetData> GatherSets(const Table<GroupRow>& groups, std::span<const EquipItemData* const> items,
                                    size_t sets_per_item) {
  OrderedMap<int, SetData> sets;
  for (const EquipItemData* item : items) {
    // An item under the least grade is left out altogether. It neither adds to the count nor pulls
    // down the lowest grade of the others.
    if (item->Grade < kLeastSetGrade) continue;
    const std::vector<const GroupRow*> rows = groups.FindAll(&GroupRow::ItemType, item->ItemType);
    // An item can belong to several sets; only the first `sets_per_item` of the rows found for it
    // count.
    for (size_t i = 0; i < std::min(rows.size(), sets_per_item); ++i) sets[rows[i]->SetItemGroup].Join(item->Grade);
  }
  return sets;
}

}  // namespace

void Sink::Add(std::span<const EffectValue> effects) const {
  for (const EffectValue& effect : effects) Add(effect.Type, effect.Value);
}

void Sink::Add(std::span<const OptionEffect> options) const {
  for (const OptionEffect& option : options) Add(option.EffectType, option.Value);
}

// An empty result has two causes: a stat that gold cannot raise, which is not logged, and a level
// without a row, which is.
std::optional<float> GoldGrowthValue(const DataTables& tables, eEffectType stat, int level) {
  const cGrowthStatus_DataTable& growth = tables.GrowthStatus_DataTable;
  switch (stat) {
    case ET_AttackPower:
      return ValueAt(growth.AttackLv, level);
    case ET_HitPoint:
      return ValueAt(growth.HpLv, level);
    case ET_Defense:
      return ValueAt(growth.DefLv, level);
    case ET_Accuracy:
      return ValueAt(growth.AccLv, level);
    case ET_ArmorPiercing:
      return ValueAt(growth.ApLv, level);
    case ET_CriticalDamageIncrease:
      return ValueAt(growth.CriLv, level);
    case ET_CriticalChance:
      return ValueAt(growth.CriRateLv, level);
    case ET_SuperCriticalDamageIncrease:
      return ValueAt(growth.SuperCriLv, level);
    case ET_SuperCriticalChance:
      return ValueAt(growth.SuperCriRateLv, level);
    case ET_AttackPowerAmplifyx13:
      return ValueAt(growth.SuperAttackLv, level);
    case ET_HitPointAmplifyx13:
      return ValueAt(growth.SuperHpLv, level);
    case ET_DefenseAmplifyx13:
      return ValueAt(growth.SuperDefLv, level);
    default:
      return std::nullopt;
  }
}

float StatPointValue(const DataTables& tables, eEffectType stat, int points) {
  const auto& table = tables.CharacterEffect_DataTable.CharacterStatsEffect;
  // Grows in a straight line, so 10 points at 0.5 each give 5.
  return table.FindOrDefault(&cCharacterStatsEffect::EffectType, stat).IncreaseValue * static_cast<float>(points);
}

float TechResearchValue(const cTechResearchAbilityData& row, int level) {
  // Level 1 is the base value and each further level adds one step: a base of 10 with steps of 2
  // gives 16 at level 4. The formula is meant for levels from 1 on, as level 0 would fall a step
  // below the base.
  return row.BaseAbilityValue + row.IncreaseAbilityValue * static_cast<float>(level - 1);
}

void AddMountedEquipment(const Sink& sink, const EquipItemData& item, size_t ability_count) {
  const auto& tables = sink.tables.Equipment_DataTable;
  const auto rows = RowsOfItem(tables.EquipmentBaseData, tables.EquipmentEnchantData, item.ItemType);
  if (!rows) return;
  const auto& [base, enchant] = *rows;
  // The base row and the enchant row are matched by index, so ability `i` of one must belong to
  // ability `i` of the other, and `ability_count` must not exceed either array.
  for (size_t i = 0; i < ability_count; ++i) {
    const EffectValue& ability = base.BasicMountingAbility[i];
    sink.Add(ability.Type, LevelledValue(ability.Value, enchant.BasicMountingAbilityIncrease[i].Value, item.Level));
  }
}

void AddOwnedEquipment(const Sink& sink, const EquipItemData& item) {
  const auto& tables = sink.tables.Equipment_DataTable;
  const auto rows = RowsOfItem(tables.EquipmentBaseData, tables.EquipmentEnchantData, item.ItemType);
  if (!rows) return;
  const auto& [base, enchant] = *rows;
  sink.Add(base.BasicPossessionAbility,
           LevelledValue(base.BasicPossessionAbilityValue, enchant.BasicPossessionAbilityIncreaseValue, item.Level));
}

void AddMountedRing(const Sink& sink, const EquipItemData& ring) {
  const auto rows =
      RowsOfItem(sink.tables.Ring_DataTable.RingBase, sink.tables.Ring_DataTable.RingEnchant, ring.ItemType);
  if (!rows) return;
  const auto& [base, enchant] = *rows;
  // The grade's share is added on top of the levelled value and does not depend on the level. A
  // base of 10 with an increase of 0.5 gives 10 more at grade 2 and nothing at grade 0.
  const float from_grade = base.MT_GradeAbilityValue1 * enchant.MT_GradeIncreaseValue1 * static_cast<float>(ring.Grade);
  sink.Add(base.MT_BasicAbility1,
           LevelledValue(base.MT_BasicAbilityValue1, enchant.MT_BasicIncreaseValue1, ring.Level) + from_grade);
}

void AddOwnedRing(const Sink& sink, const EquipItemData& ring) {
  const auto rows =
      RowsOfItem(sink.tables.Ring_DataTable.RingBase, sink.tables.Ring_DataTable.RingEnchant, ring.ItemType);
  if (!rows) return;
  const auto& [base, enchant] = *rows;
  // Possession counts the ring's level only; the grade has no share here as it has when mounted.
  sink.Add(base.Owned_BasicAbility1,
           LevelledValue(base.Owned_BasicAbilityValue1, enchant.Owned_IncreaseValue1, ring.Level));
}

void AddOwnedCostume(const Sink& sink, const EquipItemData& costume) {
  // Neither level nor grade matters for a costume.
  sink.Add(
      sink.tables.Costume_DataTable.CostumeData.FindOrDefault(&cCostumeData::ItemType, costume.ItemType).OwnedEffect);
}

void AddMountedUpgradeItem(const Sink& sink, const EquipItemData& item, size_t ability_count) {
  // `ability_count` must not be larger than the array, since `first` requires that many elements.
  if (const auto* row = UpgradeItemRow(sink.tables, item.ItemType))
    sink.Add(std::span(row->MT_BasicAbility).first(ability_count));
}

const cPetBase* PetGradeRow(const DataTables& tables, const EquipItemData& pet) {
  // Each grade has a row of its own with finished values, so nothing is computed from a pet's
  // grade. The lookup logs nothing and leaves that to the caller.
  return tables.Pet_DataTable.PetBase.Find(&cPetBase::ItemType, pet.ItemType, &cPetBase::PetGradeLevel, pet.Grade);
}

bool AddDeckPet(const Sink& sink, const EquipItemData& pet) {
  const cPetBase* row = PetGradeRow(sink.tables, pet);
  if (Expected(row, "GetPetDeckData Error :no row for {0}", pet.ItemType)) sink.Add(row->MT_GradeAbility);
  // Tells the caller whether the pet had a row; its absence is already logged by then.
  return row != nullptr;
}

void AddRingSets(const Sink& sink, std::span<const EquipItemData* const> rings, bool fall_back) {
  using Row = cRingSetAbility;
  const cRing_DataTable& tables = sink.tables.Ring_DataTable;
  // The 1 lets a ring count towards a single set, the first one found for it.
  for (const auto& [group, set] : GatherSets(tables.RingSetGroup, rings, 1)) {
    const Row* chosen = nullptr;
    for (const Row* row : tables.RingSetAbility.FindAll(&Row::SetItemGroup, group, &Row::RingGrade, set.lowest_grade)) {
      // An exact count wins and ends the search. With `fall_back`, three rings and rows for two
      // and four take the row for two; without it they get nothing. Among several smaller counts
      // the last row found is kept, so the rows should rise by count for the largest to win. The
      // grade has no such fallback and must equal the lowest one in the set.
      if (row->MountingCount == set.count || (fall_back && row->MountingCount < set.count)) chosen = row;
      if (row->MountingCount == set.count) break;
    }
    if (chosen) sink.Add(chosen->MT_SetAbility);
  }
}

void AddPetSets(const Sink& sink, std::span<const EquipItemData* const> pets, size_t sets_per_pet,
                size_t ability_count) {
  using Row = cPetSetAbility;
  const cPet_DataTable& tables = sink.tables.Pet_DataTable;
  for (const auto& [group, set] : GatherSets(tables.PetSetGroup, pets, sets_per_pet)) {
    // Count and lowest grade must both match exactly; there is no step down to a smaller set as
    // there can be for rings.
    const Row& row = tables.PetSetAbility.FindOrDefault(&Row::SetItemGroup, group, &Row::MountingCount, set.count,
                                                        &Row::PetGrade, set.lowest_grade);
    sink.Add(std::span(row.MT_SetAbility).first(ability_count));
  }
}

void AddOwnedActiveSkill(const Sink& sink, const SkillData& skill) {
  using Row = cRozuVuvSkill_Active;
  // The skill's Grade is what the table calls SkillLevel; the passive lookup and the combat power
  // pair them in the same way.
  const Row& row = sink.tables.Skill_DataTable.RozuVuvSkill_Active.FindOrDefault(&Row::SkillNumberIDX, skill.SkillIdx,
                                                                                 &Row::SkillLevel, skill.Grade);
  sink.Add(row.OwnedEffect, row.OwnedEffectValue);
}

const cRozuVuvSkill_Passive* PassiveRow(const DataTables& tables, const SkillData& skill) {
  using Row = cRozuVuvSkill_Passive;
  return tables.PassiveSkill_DataTable.RozuVuvSkill_Passive.Find(&Row::SkillNumberIDX, skill.SkillIdx, &Row::SkillLevel,
                                                                 skill.Grade);
}

void AddPassiveEffects(const Sink& sink, const cRozuVuvSkill_Passive& row) {
  // Passives that wait for some other condition are left out, so they do not enter the sums as if
  // they were permanent.
  if (row.PassiveInvocationCondition == ePassiveInvocationCondition::PIC_Always) sink.Add(row.Effect);
}

// Gives the first effect of the companion passive, whatever its invocation condition. HeroFinals
// feeds it into the separate damage figures instead of the summed stats. A matching skill without
// a row is passed over, and the result is 0 if none is left.
float CompanionAttackBonus(const DataTables& tables, const Records<SkillData>& skills) {
  for (const auto& skill : skills) {
    if (skill->SkillIdx != eSkillNumberIDX::SN_Compain_AC_PE_Up) continue;
    if (const auto* row = PassiveRow(tables, *skill)) return row->Effect[0].Value;
  }
  return 0;
}

bool AddCompanionLevel(const Sink& sink, const CompanionData& companion) {
  // Uses the lookup that logs, so a missing level is reported here once and AddOwnedCompanion can
  // stay silent about it.
  const CompanionLevelRow* row = LevelRow(sink.tables, companion);
  if (row) sink.Add(row->Stat);
  return row != nullptr;
}

bool AddCompanionPromotion(const Sink& sink, const CompanionData& companion) {
  using Row = cPromotionEffect;
  const Row* row = sink.tables.Companion_DataTable.PromotionEffect.Find(&Row::CompanionType, companion.Type,
                                                                        &Row::CompanionGrade, companion.Grade);
  // A grade without a promotion row is logged as well, so callers should ask only for grades that
  // have one.
  if (Expected(row, kCompanionError, companion.Type)) sink.Add(row->Effect);
  return row != nullptr;
}

// From level 1 on, the level's row names the effects and the base row only adds its values.
void AddOwnedCompanion(const Sink& sink, const CompanionData& companion) {
  const cCompanionBaseStat* base = CompanionRow(sink.tables, companion.Type);
  if (!base) return;
  // Below level 1 there is no level row to name the effects, so the base row's own types and
  // values are used as they are.
  if (companion.Level < 1) return sink.Add(base->PossessionEffect);
  // The level stats have already reported a missing level row.
  const CompanionLevelRow* row = FindLevelRow(sink.tables, companion);
  // Without a level row the loop does not start, and nothing is added. The two lists are matched
  // by index: a base value of 5 and a level value of 3 add 8 under the level row's type. The base
  // list must be at least as long as the level row's.
  for (size_t i = 0; row && i < row->OwnedEffect.size(); ++i) {
    sink.Add(row->OwnedEffect[i].Type, base->PossessionEffect[i].Value + row->OwnedEffect[i].Value);
  }
}

void AddCrystal(const Sink& sink, eCrystalType crystal, int level) {
  // This one crystal has its own table with three named effects, while the others keep theirs in a
  // list.
  if (crystal != eCrystalType::PCT_VovCrystal) {
    const cCrystalData* row = Expected(rules::CrystalRow(sink.tables, crystal, level), kItemError, crystal);
    if (!row) return;
    for (const CrystalEffect& ability : row->CrystalAbility) sink.Add(ability.Type, ability.Value);
  } else if (const cVovCrystalData* row = Expected(rules::VovCrystalRow(sink.tables, level), kItemError, crystal)) {
    sink.Add(row->VurAvuriDuration, row->VurAvuriDurationValue);
    sink.Add(row->VurAvuriAttackPowerIncrease, row->VurAvuriAttackPowerIncreaseValue);
    sink.Add(row->VurAvuriHpRecovery, row->VurAvuriHpRecoveryValue);
  }
}

void AddBuff(const Sink& sink, eItemType buff, int level) {
  // Takes two steps: the item leads to an effect type, and that type with the level leads to the
  // value. An item that is no buff is passed over quietly, but a known buff without a row for its
  // level is logged.
  const cBuff* row = rules::BuffRow(sink.tables, buff);
  if (!row) return;
  const cBuffInfo* info = Expected(rules::BuffLevelRow(sink.tables, row->EffectType, level), kItemError, buff);
  if (info) sink.Add(info->EffectType, info->Incress);
}

bool HasTopOptions(std::span<const OptionEffect> options, size_t required_count) {
  // The check for an empty list is needed because `all_of` is true for no options at all. With
  // three required, rarities 5, 5 and 6 pass, while 5 and 5, or 5, 5 and 4, do not.
  const bool enough = required_count == kAnyOptionCount ? !options.empty() : options.size() == required_count;
  return enough &&
         std::ranges::all_of(options, [](const OptionEffect& option) { return option.Rarity >= kTopOptionRarity; });
}

// Adds the bonus without looking at the options themselves, so the caller has to decide beforehand
// whether it is earned, as HasTopOptions can tell.
void AddOptionBonus(const Sink& sink, OptionOwner kind, eItemType item) {
  const DataTables& tables = sink.tables;
  // Generic, because the rows of rings, upgrade items and pets are different types that share
  // these two field names. Equipment and costumes name theirs differently and are handled on their
  // own.
  const auto add_ability = [&](const auto* row) {
    if (row) sink.Add(row->Owned_OptionAbility, row->Owned_OptionAbilityValue);
  };
  switch (kind) {
    case OptionOwner::Ring:
      return add_ability(RowOfItem(tables.Ring_DataTable.RingBase, item));
    case OptionOwner::UpgradeItem:
      return add_ability(UpgradeItemRow(tables, item));
    case OptionOwner::Pet:
      return add_ability(RowOfItem(tables.Pet_DataTable.PetOptionConversion, item));
    case OptionOwner::Equipment:
      if (const auto* row = RowOfItem(tables.Equipment_DataTable.EquipmentBaseData, item))
        sink.Add(row->OptionEffectType, row->OptionEffectTypeValue);
      return;
    case OptionOwner::Costume:
      if (const auto* row = RowOfItem(tables.Costume_DataTable.CostumeData, item))
        sink.Add(row->OptionOwnedEffectType, row->OptionOwnedEffectValue);
      return;
  }
}

void AddOptionBonus(const Sink& sink, eCompanionType companion) {
  // Companions are found by their type and not by an item, hence the separate overload; an unknown
  // type is logged and adds nothing.
  if (const auto* row = CompanionRow(sink.tables, companion))
    sink.Add(row->OptionEffectType, row->OptionEffectTypeValue);
}

}  // namespace stats
