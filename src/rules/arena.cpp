/*
 * Takes an arena battle from its entry ticket to its points, and pays out the rewards for points
 * and for the previous season's tier. `Check` only reads, and `Apply` repeats it before
 * `StartArenaBattle` changes the account. Points and claim marks are written through the structs
 * that the caller passes, even though these are const. Both claims refuse first, then set their
 * mark, then credit the reward.
 */
#include "rules/arena.h"

#include "foundation/tables/data_tables.h"
#include "foundation/tables/game_const.h"
#include "rules/amounts.h"
#include "rules/quest_counting.h"
#include "rules/record_search.h"
#include "rules/request.h"

namespace rules {

bool StartArenaBattle(const DataTables& tables, Account& account) {
  // The ticket goes first, so a start that is refused for want of one counts as no play.
  if (!Spend(account, eItemType::IT_ArenaEntryTicket, 1)) return false;
  CountAction(tables, account, Action::ArenaPlay);
  UpdateRecord(account, eRecordDataType::RDT_Arena_MaxPlayCount, 1);
  return true;
}

// The order decides which refusal is reported: a player below the opening stage gets `Restriction`
// even with an unknown difficulty and no ticket.
ErrorCode Check(const Asking& asking, const Account& account, const ReqArenaBattleStart& request) {
  if (account.MainStageData->MaxClearId < GameConst::ARENA_MODE_OPEN_STAGE_NUMBER) return ErrorCode::Restriction;
  const auto& points = asking.tables.Arena_DataTable.BattlePointGet;
  // `ArenaPointsFor` falls back to a default row, so an unknown difficulty has to be refused here,
  // before the ticket is spent.
  if (!points.Find(&cBattlePointGet::ArenaDifficultyLevelType, request.DifficultyType)) {
    return ErrorCode::InvalidRequest;
  }
  return ItemAmount(account, eItemType::IT_ArenaEntryTicket) >= 1 ? ErrorCode::Success : ErrorCode::NotEnoughResource;
}

ErrorCode Apply(const Asking& asking, Account& account, const ReqArenaBattleStart& request) {
  if (const ErrorCode refusal = Check(asking, account, request); refusal != ErrorCode::Success) return refusal;
  // Once `Check` has found at least one ticket in the same account, `Spend` finds it too.
  return StartArenaBattle(asking.tables, account) ? ErrorCode::Success : ErrorCode::NotEnoughResource;
}

// The start points are granted win or lose. With 10 for starting and 20 for winning, a win gives
// 30 and a loss 10.
int ArenaPointsFor(const DataTables& tables, eArenaDifficultyLevelType difficulty, bool won) {
  const auto& row =
      tables.Arena_DataTable.BattlePointGet.FindOrDefault(&cBattlePointGet::ArenaDifficultyLevelType, difficulty);
  return row.StartBattlePoint + (won ? row.WinBattlePoint : 0);
}

eArenaTierType ArenaTierOf(const DataTables& tables, int points) {
  const cTier* tier =
      tables.Arena_DataTable.Tier.FindInRangeOrLast(&cTier::BattlePointMin, &cTier::BattlePointMax, points);
  // When the search finds no tier, the answer is the enumeration's zero value.
  return tier ? tier->ArenaTierType : eArenaTierType{};
}

int ApplyArenaResult(const DataTables& tables, Account& account, const ArenaPoints& arena,
                     eArenaDifficultyLevelType difficulty, bool won) {
  const int points = ArenaPointsFor(tables, difficulty, won);
  AddSaturating(arena.battle_point, points);
  AddSaturating(arena.accumulated, points);
  // The totals are raised before this, so the record sees the new accumulated value. A result
  // worth nothing updates no record and counts no action.
  if (points > 0) {
    UpdateRecord(account, eRecordDataType::RDT_Arena_MaxBattlePoint, arena.accumulated);
    CountAction(tables, account, Action::ArenaPoints, {.amount = points});
    CountAction(tables, account, Action::ArenaTier);
  }
  // These are the points awarded, which can exceed the growth of a total that has stopped at its
  // limit.
  return points;
}

ErrorCode Apply(const Asking& asking, Account& account, const ArenaPoints& arena, const ReqArenaBattleResult& request) {
  ApplyArenaResult(asking.tables, account, arena, request.DifficultyType, request.bWin);
  return ErrorCode::Success;
}

ErrorCode ClaimArenaBattlePointReward(const DataTables& tables, Account& account, const ArenaRewards& arena, int idx,
                                      Paid& paid) {
  const cBattlePointReward* row = tables.Arena_DataTable.BattlePointReward.Find(&cBattlePointReward::IDX, idx);
  // Reaching the threshold exactly is enough: for a row at 100, 99 points are refused and 100
  // pass. Testing this before `FindOrAdd` keeps a refused request from adding an entry.
  if (!row || arena.battle_point < row->BattlePoint) return ErrorCode::InvalidRequest;
  const auto entry = FindOrAdd(arena.claimed, &ArenaBattlePointRewardData::Idx, idx);
  if (entry->IsReceived) return ErrorCode::InvalidRequest;
  entry->IsReceived = true;
  paid.reward = FixReward(tables, row->FixRewardIDX);
  paid.credited = CreditReward(tables, account, paid.reward);
  return ErrorCode::Success;
}

ErrorCode ClaimPrevArenaTierReward(const DataTables& tables, Account& account, const ArenaPrevSeason& season,
                                   Paid& paid) {
  // A season that ended with 0 points earns no tier reward, whatever tier is stored.
  if (season.received || season.battle_point == 0) return ErrorCode::InvalidRequest;
  const cTierReward* row = tables.Arena_DataTable.TierReward.Find(&cTierReward::ArenaTierType, season.tier);
  if (!row) return ErrorCode::InvalidRequest;
  // Set only once the row is found, so a tier without a reward row leaves the claim unmarked.
  // `paid` is filled only on success.
  season.received = true;
  paid.reward = FixReward(tables, row->FixRewardIDX);
  paid.credited = CreditReward(tables, account, paid.reward);
  return ErrorCode::Success;
}

}  // namespace rules
