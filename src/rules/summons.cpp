/*
 * Prices, draws and books summons, whose options and odds depend on the summon level that the
 * account holds for each type. DrawSummon rolls a reward without touching the account; applying a
 * request takes the reward from the reply instead, charges the cost and adds the experience that
 * raises the level. Item and relic requests share one path and differ in a flag. Level rewards are
 * claimed one at a time, with `LevelRewarded` as the marker that moves up after each claim.
 */
#include "rules/summons.h"

#include <algorithm>

#include "foundation/tables/data_tables.h"
#include "foundation/tables/game_const.h"
#include "rules/amounts.h"
#include "rules/collection.h"
#include "rules/lookup.h"
#include "rules/quest_counting.h"

namespace rules {
namespace {

using enum eSummonSystemType;

// Picks by weight; the last candidate when every weight is 0.
template <class Row>
const Row* PickWeighted(const std::vector<const Row*>& rows, int32_t Row::*weight, Random& random) {
  // Negative weights count as 0, here and in the loop below, so that both agree on the total. The
  // sum is 64 bits wide, as 32-bit weights could overflow together.
  int64_t total = 0;
  for (const Row* row : rows) total += std::max(0, row->*weight);
  if (rows.empty()) return nullptr;
  int64_t roll = random.Range(int64_t{0}, total);
  // Each weight takes its share off the roll, and the row that brings it below 0 wins. With
  // weights 10, 30 and 60, a roll of 35 becomes 25, then -5, and picks the second.
  for (const Row* row : rows) {
    roll -= std::max(0, row->*weight);
    if (roll < 0) return row;
  }
  return rows.back();
}

template <class Request>
ErrorCode CheckSummon(const Asking& asking, const Account& account, const Request& request, bool relic_request) {
  // Keeps each request to its own kinds: a relic type sent as an item summon is refused, and the
  // other way round.
  if (request.SummonType == SST_None || IsRelicSummon(request.SummonType) != relic_request) {
    return ErrorCode::InvalidRequest;
  }
  const cSummonBase* option = SummonOption(asking.tables, account, request.SummonType, request.Count);
  if (!option) return ErrorCode::InvalidRequest;
  return CanAfford(account, option->ConsumItemType, option->ItemAmount) ? ErrorCode::Success
                                                                        : ErrorCode::NotEnoughResource;
}

// Counts units, not entries: one entry of 3 and another of 8 make 11.
int64_t Total(const RewardData& reward) {
  int64_t total = 0;
  for (const FinanceData& entry : reward.FinanceRewards) total += entry.Amount;
  for (const CommonItemData& entry : reward.ItemRewards) total += entry.Amount;
  return total;
}

template <class Request, class Reply>
ErrorCode ApplySummon(const Asking& asking, Account& account, const Request& request, const Reply& reply, Paid& paid,
                      bool relic_request) {
  if (const ErrorCode verdict = CheckSummon(asking, account, request, relic_request); verdict != ErrorCode::Success) {
    return verdict;
  }
  // What the server drew must be the summon asked for.
  if (Total(reply.Rewards) != request.Count) return ErrorCode::InvalidRequest;
  // Looked up again for its price. CheckSummon has found the same option, so it is not null, and
  // this comes before AddSummonExp, which may raise the level that options depend on.
  const cSummonBase& option = *SummonOption(asking.tables, account, request.SummonType, request.Count);
  Consume(account, option.ConsumItemType, option.ItemAmount);
  paid.reward = reply.Rewards;
  paid.credited = CreditReward(asking.tables, account, reply.Rewards);
  // Relic summons bring the guild neither medals nor diamonds. Item summons bring medals whatever
  // they are paid with, but diamonds only when paid in IT_Dia.
  if (!relic_request) paid.guild_medals = option.ItemAmount / GameConst::DIA_MEDAL_POINT_CONVERSION_VALUE;
  if (!relic_request && option.ConsumItemType == eItemType::IT_Dia) paid.guild_diamonds = option.ItemAmount;
  AddSummonExp(asking.tables, *SummonRecord(account, request.SummonType), request.Count);
  CountAction(asking.tables, account, Action::Summon, {.amount = request.Count, .summon = request.SummonType});
  return ErrorCode::Success;
}

// The row of the level whose reward is claimed next, when one has been reached.
const cSummonLevel* NextSummonReward(const DataTables& tables, const Account& account, eSummonSystemType type) {
  const auto held = FindBy(account.sSummonData, &SummonSystemData::SummonType, type);
  if (type == SST_None || !held || held->LevelRewarded >= held->Level) return nullptr;
  const auto levels = tables.Summon_DataTable.SummonLevel.FindAll(&cSummonLevel::SummonSystemType, type);
  const int level = std::max(held->LevelRewarded, 1) + 1;
  // Rows are taken by position, so a type's levels must stand in the table in order from 1: level
  // 4 is at index 3. Past the last row there is nothing to claim.
  return level <= std::ssize(levels) ? levels[static_cast<size_t>(level - 1)] : nullptr;
}

}  // namespace

bool IsRelicSummon(eSummonSystemType type) { return type == SST_Relic || type == SST_AntiquityRelic; }

std::vector<const cSummonBase*> SummonOptions(const DataTables& tables, eSummonSystemType type, int level) {
  return tables.Summon_DataTable.SummonBase.FindAll(&cSummonBase::SummonSystemType, type, &cSummonBase::SummonLevel,
                                                    level);
}

// The experience that leads from `level` to the next. It is 0 for a level outside the table, which
// AddSummonExp takes to mean that the level cannot rise.
int SummonNeedExp(const DataTables& tables, eSummonSystemType type, int level) {
  const auto rows = tables.Summon_DataTable.SummonLevel.FindAll(&cSummonLevel::SummonSystemType, type);
  if (level < 1 || level > std::ssize(rows)) return 0;
  return std::max(0, rows[static_cast<size_t>(level - 1)]->NeedExp);
}

const cSummonBase* SummonOption(const DataTables& tables, const Account& account, eSummonSystemType type, int count) {
  const auto held = FindBy(account.sSummonData, &SummonSystemData::SummonType, type);
  // A type without a record yet is treated as level 1, here and in DrawSummon, so both read the
  // same level's rows.
  const int level = held ? held->Level : 1;
  for (const cSummonBase* option : SummonOptions(tables, type, level)) {
    if (option->SummonAmount == count && count > 0) return option;
  }
  return nullptr;
}

// Rises by at most one level a call and carries the surplus over: with 95 held, 100 needed and 11
// added, the level goes up and 6 remain.
void AddSummonExp(const DataTables& tables, SummonSystemData& record, int amount) {
  const int need = SummonNeedExp(tables, record.SummonType, record.Level);
  AddSaturating(record.Exp, amount);
  if (need > 0 && record.Exp >= need) {
    ++record.Level;
    record.Exp -= need;
  }
}

RewardData DrawSummon(const DataTables& tables, const Account& account, eSummonSystemType type, int count,
                      Random& random) {
  const auto held = FindBy(account.sSummonData, &SummonSystemData::SummonType, type);
  // Read once for the whole batch, so every unit is drawn at the odds of the level held before the
  // summon.
  const int level = held ? held->Level : 1;
  const auto rarities = tables.Summon_DataTable.SummonRarityRate.FindAll(&cSummonRarityRate::SummonSystemType, type,
                                                                         &cSummonRarityRate::SummonLevel, level);
  RewardData reward;
  for (int i = 0; i < count; ++i) {
    // Two rolls for each unit: first the rarity, then an item of the group that this rarity names.
    const cSummonRarityRate* rarity = PickWeighted(rarities, &cSummonRarityRate::SummonRarityRate, random);
    // Without odds for this type and level no unit can be drawn, so the reward stays empty.
    if (!rarity) break;
    const auto items =
        tables.Summon_DataTable.SummonItemGet.FindAll(&cSummonItemGet::SummonGroupIDX, rarity->SummonGroupIDX);
    // A group without items adds nothing for this unit, which leaves the reward with fewer than
    // `count`.
    if (const cSummonItemGet* item = PickWeighted(items, &cSummonItemGet::GetRatio, random)) {
      AppendItem(tables, reward, item->ItemType, 1);
    }
  }
  return reward;
}

ErrorCode Check(const Asking& asking, const Account& account, const ReqSummonItem& request) {
  return CheckSummon(asking, account, request, false);
}

ErrorCode Check(const Asking& asking, const Account& account, const ReqSummonRelic& request) {
  return CheckSummon(asking, account, request, true);
}

ErrorCode Apply(const Asking& asking, Account& account, const ReqSummonItem& request, const RspSummonItem& reply,
                Paid& paid) {
  return ApplySummon(asking, account, request, reply, paid, false);
}

ErrorCode Apply(const Asking& asking, Account& account, const ReqSummonRelic& request, const RspSummonRelic& reply,
                Paid& paid) {
  return ApplySummon(asking, account, request, reply, paid, true);
}

ErrorCode Check(const Asking& asking, const Account& account, const ReqGetSummonLvReward& request) {
  return NextSummonReward(asking.tables, account, request.SummonType) ? ErrorCode::Success : ErrorCode::InvalidRequest;
}

// Reads the claim marker, so it shows the reward of the next claim; once that claim is applied it
// moves on to the one after. Empty when nothing can be claimed.
RewardData SummonLevelReward(const DataTables& tables, const Account& account, eSummonSystemType type) {
  const cSummonLevel* level = NextSummonReward(tables, account, type);
  return level ? FixReward(tables, level->FixRewardIDX) : RewardData{};
}

ErrorCode Apply(const Asking& asking, Account& account, const ReqGetSummonLvReward& request,
                const RspGetSummonLvReward& reply, Paid& paid) {
  if (!NextSummonReward(asking.tables, account, request.SummonType)) return ErrorCode::InvalidRequest;
  paid.reward = reply.Rewards;
  paid.credited = CreditReward(asking.tables, account, reply.Rewards);
  // The record is there, since NextSummonReward gives null without one.
  ++FindBy(account.sSummonData, &SummonSystemData::SummonType, request.SummonType)->LevelRewarded;
  return ErrorCode::Success;
}

}  // namespace rules
