/*
 * Checks, prices and applies each kind of hero growth against the data tables and the account. A
 * gold, character level or stat point request passes through `Reserve`, which validates it and
 * takes any price, then through a helper that adds the levels or points, and last through the
 * quest count. Those helpers neither check nor charge, so they must run after a successful
 * `Reserve`. Prices are worked out from the level the account holds at that moment, so payment has
 * to come before the level changes. Tech research follows the same order with its own check and
 * purchase, while a crystal is settled from the server's reply.
 */
#include "rules/growth.h"

#include <algorithm>
#include <span>

#include "base/numbers.h"
#include "rules/amounts.h"
#include "rules/collection.h"
#include "rules/lookup.h"
#include "rules/quest_counting.h"

namespace rules {
namespace {

using enum eEffectType;
using enum eRecordDataType;
using GrowthTables = cGrowthStatus_DataTable;

// Each gold table has its own row type, so one instantiation per table gives them all the same
// signature and lets `kGoldStats` hold them as plain function pointers. Whether the value is a
// ratio is read from the column's C++ type: a floating-point `Value` is one, an integer is not.
template <auto kTable>
std::optional<GoldLevel> LevelIn(const GrowthTables& growth, int level) {
  const auto* row = (growth.*kTable).At(level);
  if (!row) return std::nullopt;
  return GoldLevel{static_cast<double>(row->Value), std::is_floating_point_v<decltype(row->Value)>, row->NeedGold};
}

struct GoldStat {
  eEffectType stat;
  std::optional<GoldLevel> (*level)(const GrowthTables&, int);
  eRecordDataType record;
};

// A stat missing here has no `GoldLevel`, so `GoldPrice` refuses it. The last three rows pair the
// `Amplifyx13` effects with the `Super` tables and records; the names do not match, so take care
// when editing them.
constexpr GoldStat kGoldStats[] = {
    {ET_AttackPower, LevelIn<&GrowthTables::AttackLv>, RDT_GoldGrowth_AttackPower},
    {ET_HitPoint, LevelIn<&GrowthTables::HpLv>, RDT_GoldGrowth_HitPoint},
    {ET_Defense, LevelIn<&GrowthTables::DefLv>, RDT_GoldGrowth_Defense},
    {ET_Accuracy, LevelIn<&GrowthTables::AccLv>, RDT_GoldGrowth_Accuracy},
    {ET_ArmorPiercing, LevelIn<&GrowthTables::ApLv>, RDT_GoldGrowth_ArmorPiercing},
    {ET_CriticalDamageIncrease, LevelIn<&GrowthTables::CriLv>, RDT_GoldGrowth_CriticalDamageIncrease},
    {ET_CriticalChance, LevelIn<&GrowthTables::CriRateLv>, RDT_GoldGrowth_CriticalChance},
    {ET_SuperCriticalDamageIncrease, LevelIn<&GrowthTables::SuperCriLv>, RDT_GoldGrowth_SuperCriticalDamageIncrease},
    {ET_SuperCriticalChance, LevelIn<&GrowthTables::SuperCriRateLv>, RDT_GoldGrowth_SuperCriticalChance},
    {ET_AttackPowerAmplifyx13, LevelIn<&GrowthTables::SuperAttackLv>, RDT_GoldGrowth_SuperAttackPower},
    {ET_HitPointAmplifyx13, LevelIn<&GrowthTables::SuperHpLv>, RDT_GoldGrowth_SuperHitPoint},
    {ET_DefenseAmplifyx13, LevelIn<&GrowthTables::SuperDefLv>, RDT_GoldGrowth_SuperDefense},
};

struct PointStat {
  eEffectType stat;
  eRecordDataType record;
};

// Used only to find the record to update. Whether points may go into a stat is decided by its
// `CharacterStatsEffect` row, so a stat missing here can still be raised but leaves no record.
constexpr PointStat kPointStats[] = {
    {ET_AttackPower, RDT_CharacterGrowth_AttackPower},
    {ET_HitPoint, RDT_CharacterGrowth_HitPoint},
    {ET_Defense, RDT_CharacterGrowth_Defense},
    {ET_Accuracy, RDT_CharacterGrowth_Accuracy},
    {ET_ArmorPiercing, RDT_CharacterGrowth_ArmorPiercing},
    {ET_CriticalDamageIncrease, RDT_CharacterGrowth_CriticalDamageIncrease},
    {ET_SuperCriticalDamageIncrease, RDT_CharacterGrowth_SuperCriticalDamageIncrease},
    {ET_SkillAttackPowerIncrease, RDT_CharacterGrowth_SkillAttackPowerIncrease},
    {ET_AttackSpeed, RDT_CharacterGrowth_AttackSpeedIncrease},
    {ET_MoveSpeed, RDT_CharacterGrowth_MoveSpeedIncrease},
    {ET_GoldDropIncrease, RDT_CharacterGrowth_GoldDropIncrease},
    {ET_ExpDropIncrease, RDT_CharacterGrowth_ExpDropIncrease},
    {ET_GrowthStoneDropIncrease, RDT_CharacterGrowth_GrowthStoneDropIncrease},
    {ET_ItemDropIncrease, RDT_CharacterGrowth_ItemDropIncrease},
    {ET_AccessoryDropIncrease, RDT_CharacterGrowth_AccessoryDropIncrease},
    {ET_SkillBookDropIncrease, RDT_CharacterGrowth_SkillBookDropIncrease},
};

// Taking the array by reference lets its size be deduced, and the pointer returned points into
// that array. Null when the stat has no entry.
template <class Entry, size_t kCount>
const Entry* EntryOf(const Entry (&entries)[kCount], eEffectType stat) {
  const Entry* found = std::ranges::find(entries, stat, &Entry::stat);
  return found == std::end(entries) ? nullptr : found;
}

// Null for the highest level, from which there is no way on.
const cCharacterLevel* StepFrom(const DataTables& tables, int level) {
  const auto& levels = tables.CharacterLevel_DataTable.CharacterLevel;
  const cCharacterLevel* row = levels.Find(&cCharacterLevel::PlayerLv, level);
  // Compares row addresses, not levels. A level without a row gives null as well, so callers need
  // only one test.
  return row == levels.Last() ? nullptr : row;
}

}  // namespace

std::optional<GoldLevel> GoldLevelOf(const DataTables& tables, eEffectType stat, int level) {
  const GoldStat* entry = EntryOf(kGoldStats, stat);
  return entry ? entry->level(tables.GrowthStatus_DataTable, level) : std::nullopt;
}

const cGrowthLvOpen* GoldLock(const DataTables& tables, const Account& account, eEffectType stat) {
  const cGrowthLvOpen* row = tables.GrowthStatus_DataTable.GrowthLvOpen.Find(&cGrowthLvOpen::EffectType, stat);
  // A stat with no row, or whose row names `ET_None`, is open from the start. Otherwise the level
  // of another gold stat decides: with an `OpenLv` of 100, that stat at 99 keeps this one shut and
  // at 100 opens it.
  const bool locked =
      row && row->OpenEffectType != ET_None && account.sStatGrowthData.ValueOr(row->OpenEffectType) < row->OpenLv;
  return locked ? row : nullptr;
}

std::optional<BigInteger> GoldPrice(const DataTables& tables, eEffectType stat, int level, int count) {
  const cGrowthLv* row = tables.GrowthStatus_DataTable.GrowthLv.Find(&cGrowthLv::EffectType, stat);
  // The room left is found by subtraction, so a huge `count` cannot overflow a sum. With `MaxLv`
  // 10 and level 8, a count of 2 passes and 3 is refused.
  if (!row || level < 0 || count < 1 || count > row->MaxLv - level) return std::nullopt;
  // The level reached must exist in the stat's own table too, whatever `MaxLv` allows.
  if (!GoldLevelOf(tables, stat, level + count)) return std::nullopt;
  BigInteger price;
  // A row holds the price of the step out of its level: 3 levels from level 5 add up rows 5, 6 and
  // 7, and row 8 only has to exist. The sum is a `BigInteger` because it may outgrow int64.
  for (int step = 0; step < count; ++step) price += GoldLevelOf(tables, stat, level + step)->next_price;
  return price;
}

void AddGoldLevels(Account& account, eEffectType stat, int count) {
  account.sStatGrowthData[stat] += count;
  // The record is given the number of levels added, unlike in `AddLevels`, which passes the level
  // reached.
  if (const GoldStat* entry = EntryOf(kGoldStats, stat)) UpdateRecord(account, entry->record, count);
}

std::optional<int64_t> LevelPrice(const DataTables& tables, int level, int count) {
  if (count < 1) return std::nullopt;
  int64_t price = 0;
  for (int step = 0; step < count; ++step) {
    const cCharacterLevel* row = StepFrom(tables, level + step);
    // The loop ends at the first level without a step on, so an oversized `count` stops at the
    // table's end. If 100 is the highest level, 2 levels from 98 use rows 98 and 99, while a third
    // would need row 100 and gives nothing. A sum past int64 is refused in the same way.
    if (!row || __builtin_add_overflow(price, row->NeedExp, &price)) return std::nullopt;
  }
  return price;
}

// Say levels 1 to 3 need 10, 20 and 30, so their cumulative experience is 10, 30 and 60. Holding
// 25 at level 2 makes a total of 35; level 3 is the first to cover it, so the result is 1 whole
// level plus 5/30, about 1.17. Holding exactly 20 totals 30, which level 2 itself covers, giving 0
// + 20/20 = 1.
float LevelsStored(const DataTables& tables, int stored_level, int level, int64_t experience, bool pressing) {
  const auto& levels = tables.CharacterLevel_DataTable.CharacterLevel;
  if (levels.empty()) return 0;
  // What the levels before `at` took, from level 1.
  const auto before = [&levels](int at) {
    // Level 1 looks for level 0, finds no row and so starts from 0.
    const cCharacterLevel* row = levels.Find(&cCharacterLevel::PlayerLv, at - 1);
    return row ? row->CumulativeExp : 0;
  };
  // Saturating keeps a very large sum from wrapping to a negative total, which the first row would
  // seem to cover.
  const int64_t total = SaturateAdd(experience, before(level));
  const auto share = [total](int64_t gathered, int64_t need) {
    return total > 0 && need > 0 ? static_cast<float>(gathered) / static_cast<float>(need) : 0.0f;
  };
  float result = 0;
  if (const cCharacterLevel* reached =
          levels.FindIf([total](const cCharacterLevel& row) { return row.CumulativeExp >= total; })) {
    const int whole = reached->PlayerLv - level;
    // With no experience in hand the total equals what the previous level ended on, so the search
    // stops one level below and `whole` is -1. The result then stays 0.
    if (whole >= 0) {
      result = static_cast<float>(whole) + share(total - before(reached->PlayerLv), reached->NeedExp);
    }
  } else if (levels.size() >= 2 && levels[levels.size() - 2].CumulativeExp <= total) {
    // No row covers the total here. The second last row describes the step into the highest level,
    // so its need is the measure for what is left over. If that row has 30 cumulative and a need
    // of 20, a total of 35 from two levels below the highest gives 2 + 5/20 = 2.25 during a press
    // and 2 otherwise.
    const cCharacterLevel& second_last = levels[levels.size() - 2];
    const int whole = levels.Last()->PlayerLv - level;
    if (pressing && whole >= 0) {
      result = static_cast<float>(whole) + share(total - second_last.CumulativeExp, second_last.NeedExp);
    } else if (!pressing && whole >= 1) {
      result = static_cast<float>(whole);
    }
  }
  // `stored_level` is tested apart from `level`, which only sets where the count starts. The table
  // is known not to be empty here, so `Last()` can be read.
  return result >= 1 && stored_level >= levels.Last()->PlayerLv ? 0 : result;
}

float LevelFilled(const DataTables& tables, int stored_level, int level, int64_t experience) {
  const auto& levels = tables.CharacterLevel_DataTable.CharacterLevel;
  const cCharacterLevel* row = levels.Find(&cCharacterLevel::PlayerLv, level);
  // A level without a row or without a need counts as full, which avoids a division by zero and
  // leaves the answer to the highest-level test below.
  const float filled = row && row->NeedExp > 0 ? static_cast<float>(experience) / static_cast<float>(row->NeedExp) : 1;
  if (filled < 1) return filled;
  return levels.Last() && stored_level < levels.Last()->PlayerLv ? 1 : 0;
}

void AddLevels(Account& account, int count) {
  CharacterData& character = *account.sCharacterData;
  character.Level += count;
  character.StatusPoint += count;
  // The record receives the level reached, not the number of levels added.
  UpdateRecord(account, RDT_Character_MaxLevel, character.Level);
}

StatLock StatPointLock(const Account& account, const cCharacterStatsEffect& row) {
  // A level condition takes precedence, and the stage is then not looked at: with `OpenLv` 30 and
  // `StageOpenNumber` 50, a level 30 hero is let in whatever stage is cleared. Values below 2 in
  // either column mean no condition.
  if (row.OpenLv >= 2) return account.sCharacterData->Level < row.OpenLv ? StatLock::Level : StatLock::None;
  const bool locked = row.StageOpenNumber >= 2 && account.MainStageData->MaxClearId < row.StageOpenNumber;
  return locked ? StatLock::Stage : StatLock::None;
}

bool CanSpendStatPoints(const DataTables& tables, const Account& account, eEffectType stat, int points) {
  const auto* row =
      tables.CharacterEffect_DataTable.CharacterStatsEffect.Find(&cCharacterStatsEffect::EffectType, stat);
  const CharacterData& character = *account.sCharacterData;
  // The lock is read only once the row is known to exist. Points must fit both what is unspent and
  // what the stat has left: with `MaxLevel` 50 and 48 already in, 2 points pass and 3 do not.
  return row && StatPointLock(account, *row) == StatLock::None && points >= 1 && points <= character.StatusPoint &&
         points <= row->MaxLevel - character.Status.ValueOr(stat);
}

// Moves points without checking, so `CanSpendStatPoints` must have passed. The sum of spent and
// unspent points stays the same, which is what lets a reset return exactly what was put in.
void SpendStatPoints(Account& account, eEffectType stat, int points) {
  account.sCharacterData->Status[stat] += points;
  account.sCharacterData->StatusPoint -= points;
  if (const PointStat* entry = EntryOf(kPointStats, stat)) UpdateRecord(account, entry->record, points);
}

bool ResetStatPoints(Account& account, eEffectType stat) {
  CharacterData& character = *account.sCharacterData;
  if (character.Status.ValueOr(stat) <= 0) return false;
  // Payment is the last step that can fail, so a refusal leaves the points as they were, and a
  // stat without points is turned away before any diamonds are taken. The growth records are not
  // lowered by a reset.
  if (!Spend(account, eItemType::IT_Dia, GameConst::CHARACTER_STATS_EFFECT_RESET)) return false;
  character.StatusPoint += std::exchange(character.Status[stat], 0);
  return true;
}

int CrystalOpenStage(const DataTables& tables) {
  const cDungeon* row =
      tables.Dungeon_DataTable.Dungeon.Find(&cDungeon::KlvModeType, eKlvModeType::KMT_ResearchCenterDungeon);
  // Without a dungeon row the stage is 0, so a `MaxClearId` of 0 already meets the stage test in
  // `Check`.
  return row ? row->StageOpenNumber : 0;
}

void SettleCrystalUpgrade(const DataTables& tables, Account& account, eCrystalType crystal, bool promoted) {
  VurAvuriData& crystals = *account.sVurAvuriData;
  // A reference into the account's map, so the increment at the end changes the account. It must
  // stay last, because both costs are read from the row of the level before the upgrade.
  int& level = crystals.Crystal[crystal];
  if (crystal == eCrystalType::PCT_VovCrystal) {
    Consume(account, CrystalMaterial(crystal), VovCrystalRow(tables, level)->Enchant_Cost);
    // Each failure adds the same constant, so three in a row from 0 leave three times that
    // constant, and a success starts again from 0.
    crystals.VovCorrection = promoted ? 0 : crystals.VovCorrection + GameConst::VOVCRYSTAL_UPGRADE_ADD_PROBABILITY;
  } else if (promoted) {
    Consume(account, CrystalMaterial(crystal), CrystalRow(tables, crystal, level)->Enchant_Cost);
  }
  if (promoted) ++level;
}

const cTechResearchAbilityData* TechRow(const DataTables& tables, int node) {
  return tables.TechResearch_DataTable.TechResearchAbilityData.Find(&cTechResearchAbilityData::ResearchIDX, node);
}

bool IsTechOpen(const Account& account) { return account.MainStageData->MaxClearId >= GameConst::RESEARCH_OPEN_STAGE; }

int TechLevel(const Account& account, int node) {
  const auto record = FindBy(account.sTechResearchData, &TechResearchData::Idx, node);
  // A node never researched has no record and counts as level 0; `BuyTechLevel` creates the record
  // with the first level.
  return record ? record->Level : 0;
}

bool IsTechLocked(const DataTables& tables, const Account& account, int node) {
  const auto* links = tables.TechResearch_DataTable.TechResearchTierConnectionData.Find(
      &cTechResearchTierConnectionData::ResearchIDX, node);
  // A node without a connection row is locked. A prerequisite of 0 is an empty place in the list
  // and is passed over, while one that names an unknown node keeps this node locked.
  return !links || std::ranges::any_of(links->ConditionResearchIDX, [&](int prerequisite) {
    if (prerequisite == 0) return false;
    const cTechResearchAbilityData* row = TechRow(tables, prerequisite);
    return !row || TechLevel(account, prerequisite) < row->MaxLv;
  });
}

int64_t TechPrice(const cTechResearchAbilityData& row, int level) {
  // `level` is the level held, so the first purchase costs the base alone. With a base of 100 and
  // an increase of 20, going from level 3 to 4 costs 160. Widening before the multiplication keeps
  // the product from overflowing int.
  return row.ResearchCost + int64_t{row.IncreaseCost} * level;
}

bool CanResearchTech(const DataTables& tables, const Account& account, int node) {
  const cTechResearchAbilityData* row = TechRow(tables, node);
  return row && IsTechOpen(account) && TechLevel(account, node) < row->MaxLv && !IsTechLocked(tables, account, node);
}

bool BuyTechLevel(const DataTables& tables, Account& account, int node) {
  // The row is read without a null test, so `CanResearchTech` must have passed for this node. The
  // price is taken before the record is touched, so a failed payment does not leave an empty
  // record behind.
  const int64_t price = TechPrice(*TechRow(tables, node), TechLevel(account, node));
  if (!Spend(account, eItemType::IT_ResearchMaterial, price)) return false;
  ++FindOrAdd(account.sTechResearchData, &TechResearchData::Idx, node)->Level;
  return true;
}

ErrorCode Reserve(const Asking& asking, Account& account, const ReqGrowthStatusUp& press) {
  const eEffectType stat = press.EffectType;
  const auto price = GoldPrice(asking.tables, stat, account.sStatGrowthData.ValueOr(stat), press.Count);
  if (!price || GoldLock(asking.tables, account, stat)) return ErrorCode::InvalidRequest;
  // The balance is compared before the price is narrowed, so `ToInt64` only sees a price that the
  // account can pay.
  if (*price > Currency(account, eItemType::IT_Gold)) return ErrorCode::NotEnoughResource;
  Consume(account, eItemType::IT_Gold, price->ToInt64());
  return ErrorCode::Success;
}

// The price is not remembered but worked out again from the stat's present level. This must
// therefore run before the levels are added and with the same `Count`; afterwards it would return
// the price of the levels that follow.
void GiveBack(const Asking& asking, Account& account, const ReqGrowthStatusUp& press) {
  const eEffectType stat = press.EffectType;
  const auto price = GoldPrice(asking.tables, stat, account.sStatGrowthData.ValueOr(stat), press.Count);
  if (price) AddCurrency(account, eItemType::IT_Gold, price->ToInt64());
}

// Takes the price itself through `Reserve`. A press already reserved on the same account has to be
// given back first, or it would be paid for twice.
ErrorCode Apply(const Asking& asking, Account& account, const ReqGrowthStatusUp& request) {
  const ErrorCode verdict = Reserve(asking, account, request);
  if (verdict != ErrorCode::Success) return verdict;
  AddGoldLevels(account, request.EffectType, request.Count);
  CountAction(asking.tables, account, Action::GoldGrowth);
  return ErrorCode::Success;
}

bool Merge(ReqGrowthStatusUp& into, const ReqGrowthStatusUp& step) {
  // `Count` belongs to a single stat, so a step of another stat is refused and `into` is left
  // untouched.
  if (into.EffectType != step.EffectType) return false;
  into.Count += step.Count;
  return true;
}

bool Merge(ReqCharLvUp& into, const ReqCharLvUp& step) {
  into.Count += step.Count;
  return true;
}

bool Merge(ReqCharStatusUp& into, const ReqCharStatusUp& step) {
  if (into.EffectType != step.EffectType) return false;
  into.UsePoint += step.UsePoint;
  return true;
}

// Takes only the experience. The level stays as it is until `Apply`, which lets `GiveBack` arrive
// at the same price.
ErrorCode Reserve(const Asking& asking, Account& account, const ReqCharLvUp& press) {
  CharacterData& character = *account.sCharacterData;
  const auto price = LevelPrice(asking.tables, character.Level, press.Count);
  if (!price) return ErrorCode::InvalidRequest;
  if (*price > character.Exp) return ErrorCode::NotEnoughResource;
  character.Exp -= *price;
  return ErrorCode::Success;
}

void GiveBack(const Asking& asking, Account& account, const ReqCharLvUp& press) {
  CharacterData& character = *account.sCharacterData;
  if (const auto price = LevelPrice(asking.tables, character.Level, press.Count)) character.Exp += *price;
}

ErrorCode Apply(const Asking& asking, Account& account, const ReqCharLvUp& request) {
  const ErrorCode verdict = Reserve(asking, account, request);
  if (verdict != ErrorCode::Success) return verdict;
  AddLevels(account, request.Count);
  CountAction(asking.tables, account, Action::CharacterLevel);
  return ErrorCode::Success;
}

// Points are shown as spent during a press and leave the account only at its end.
ErrorCode Reserve(const Asking& asking, Account& account, const ReqCharStatusUp& press) {
  return CanSpendStatPoints(asking.tables, account, press.EffectType, press.UsePoint) ? ErrorCode::Success
                                                                                      : ErrorCode::InvalidRequest;
}

// Empty because `Reserve` for stat points only checks; returning anything here would create
// points.
void GiveBack(const Asking&, Account&, const ReqCharStatusUp&) {}

ErrorCode Apply(const Asking& asking, Account& account, const ReqCharStatusUp& request) {
  const ErrorCode verdict = Reserve(asking, account, request);
  if (verdict != ErrorCode::Success) return verdict;
  SpendStatPoints(account, request.EffectType, request.UsePoint);
  CountAction(asking.tables, account, Action::CharacterGrowth);
  return ErrorCode::Success;
}

ErrorCode Apply(const Asking&, Account& account, const ReqCharStatusReset& request) {
  // Having no points in the stat and having too few diamonds give the same code.
  return ResetStatPoints(account, request.EffectType) ? ErrorCode::Success : ErrorCode::InvalidRequest;
}

ErrorCode Apply(const Asking& asking, Account& account, const ReqTechResearchLvUp& request) {
  // The check has to come first, since the purchase relies on the node's row. It also separates
  // the codes: a closed or complete node is an invalid request, a lack of material is not.
  if (!CanResearchTech(asking.tables, account, request.Idx)) return ErrorCode::InvalidRequest;
  if (!BuyTechLevel(asking.tables, account, request.Idx)) return ErrorCode::NotEnoughResource;
  CountAction(asking.tables, account, Action::ResearchLevelUp);
  return ErrorCode::Success;
}

ErrorCode Check(const Asking& asking, const Account& account, const ReqVurAvuriCrystalLvUp& request) {
  const bool open = account.MainStageData->MaxClearId >= CrystalOpenStage(asking.tables);
  return open && CanUpgradeCrystal(asking.tables, account, request.CrystalType) ? ErrorCode::Success
                                                                                : ErrorCode::InvalidRequest;
}

ErrorCode Apply(const Asking& asking, Account& account, const ReqVurAvuriCrystalLvUp& request,
                const RspVurAvuriCrystalLvUp& outcome) {
  // The account is checked again when the reply is applied, and a refusal leaves it unchanged
  // whatever the outcome says.
  if (const ErrorCode refused = Check(asking, account, request); refused != ErrorCode::Success) return refused;
  const bool is_vov = request.CrystalType == eCrystalType::PCT_VovCrystal;
  const bool promoted = outcome.IsPromoted;
  SettleCrystalUpgrade(asking.tables, account, request.CrystalType, promoted);
  // Only a successful vov upgrade counts for quests; a failed one still pays and raises its
  // correction, and other crystals are not counted here.
  if (is_vov && promoted) CountAction(asking.tables, account, Action::VovCrystalLevel);
  return ErrorCode::Success;
}

}  // namespace rules
