/*
 * Pays members for guild boss steps and for diamond draws, and keeps the scores beside them. Both
 * payments test the whole claim before they credit anything, then report through `paid` what was
 * given. Boss steps are priced from the tables, while a draw is priced by the server's reply,
 * which is only tested for agreeing with itself.
 */
#include "rules/guild_content.h"

#include "base/numbers.h"
#include "foundation/tables/data_tables.h"
#include "rules/amounts.h"
#include "rules/rewards.h"

namespace rules {

ErrorCode ClaimGuildBossSteps(const DataTables& tables, Account& account, GuildBossDungeon& boss, int step,
                              Paid& paid) {
  if (step <= boss.ReceivedRewardStep || step > boss.MaxStep) return ErrorCode::InvalidRequest;
  RewardData reward;
  int medals = 0;
  for (const cGuildBossDungeon& row : tables.KlvDungeon_DataTable.GuildBossDungeon) {
    // The lower bound is exclusive and the upper inclusive: with step 2 already received, a claim
    // up to 5 pays rows 3, 4 and 5.
    if (row.StepNumber <= boss.ReceivedRewardStep || row.StepNumber > step) continue;
    AppendFixReward(tables, reward, row.StepReward);
    medals += row.GuildMedalPointReward;
  }
  paid.reward = Merged(reward);
  paid.credited = CreditReward(tables, account, paid.reward);
  paid.guild_medals = medals;
  // Moved only after the loop, which needs the old value as its lower bound; a repeat of the same
  // claim then fails the first test.
  boss.ReceivedRewardStep = step;
  return ErrorCode::Success;
}

ErrorCode Check(const Asking& asking, const Account&, const ReqGetGuildMemberDiaReward&) {
  return asking.in_guild ? ErrorCode::Success : ErrorCode::InvalidRequest;
}

ErrorCode Apply(const Asking& asking, Account& account, const ReqGetGuildMemberDiaReward& request,
                const RspGetGuildMemberDiaReward& reply, Paid& paid) {
  if (const ErrorCode refused = Check(asking, account, request); refused != ErrorCode::Success) return refused;
  // Only the diamonds that the draw names.
  int64_t diamonds = 0;
  for (const FinanceData& entry : reply.Rewards.FinanceRewards) {
    // Negative amounts are refused one by one, since 150 and -50 would otherwise pass as a sum of
    // 100.
    if (entry.ItemType != eItemType::IT_Dia || entry.Amount < 0) return ErrorCode::InvalidRequest;
    diamonds += entry.Amount;
  }
  // DiaRank is tested for null first, because the last comparison reads through it.
  if (!reply.DiaRank || !reply.Rewards.ItemRewards.empty() || reply.Rewards.ExpReward != 0 ||
      diamonds != reply.DiaRank->RewardDia) {
    return ErrorCode::InvalidRequest;
  }
  paid.reward = reply.Rewards;
  paid.credited = CreditReward(asking.tables, account, paid.reward);
  return ErrorCode::Success;
}

// Fractions are dropped: a share of 0.25 in a pool of 150 gives 37.5, shown as 37.
int DrawPrize(float share, int pool) {
  const float amount = share * static_cast<float>(pool);
  return amount < 0 ? 0 : FloorToInt(amount);
}

void SpendGuildDiamonds(int& score, int64_t diamonds) {
  if (diamonds > 0) AddSaturating(score, diamonds);
}

bool RecordGuildBossAttempt(BigInteger& best, const BigInteger& attempt) {
  // Equalling the best is no improvement, so the record stays and the result is false.
  if (attempt <= best) return false;
  best = attempt;
  return true;
}

}  // namespace rules
