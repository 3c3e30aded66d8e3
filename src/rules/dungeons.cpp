/*
 * Checks and carries out ticket sweeps of cleared dungeon stages and the daily reward of the
 * android dungeon. Each Apply runs its Check first and returns a refusal before it changes the
 * account, and it relies on that Check for the table rows and records it then uses without
 * testing. A sweep credits the rewards named in the server's reply, while the daily prize is
 * worked out here from the tables, the account's progress and the hero's totals. Both hand back
 * through `paid` what was given and credited.
 */
#include "rules/dungeons.h"

#include <algorithm>

#include "foundation/tables/data_tables.h"
#include "protocol/messages/battle.h"
#include "rules/amounts.h"
#include "rules/lookup.h"
#include "rules/quest_counting.h"
#include "rules/request.h"
#include "rules/rewards.h"
#include "rules/stage_progress.h"

namespace rules {

using enum eKlvModeType;

eEffectType SweepBonus(eKlvModeType mode) {
  switch (mode) {
    case KMT_VovMineDungeon:
      return eEffectType::ET_VovMineSweepRewardIncrease;
    case KMT_PetDungeon:
      return eEffectType::ET_PetDungeonSweepRewardIncrease;
    case KMT_ResearchCenterDungeon:
      return eEffectType::ET_ResearchCenterDungeonSweepRewardIncrease;
    case KMT_UnjuHeavyIndustryDungeon:
      return eEffectType::ET_UnjuHeavyIndustryDungeonSweepRewardIncrease;
    default:
      return eEffectType::ET_None;
  }
}

// Both totals include a base of 1, so one of them is taken off again: 1.2 and 1.1 give 1.3, not
// 2.3. For a mode without its own bonus `total` is asked for `ET_None` and has to answer 1 to
// leave the other bonus unchanged.
float SweepMultiplier(eKlvModeType mode, const std::function<float(eEffectType)>& total) {
  return total(eEffectType::ET_DungeonAllSweepRewardIncrease) + total(SweepBonus(mode)) - 1.0f;
}

int64_t SweepAmount(float multiplier, int64_t amount) {
  // A float holds whole numbers exactly up to 16,777,216, so 16,777,217 at a multiplier of 1 comes
  // out as 16,777,216. Calculating in double would give other amounts.
  const float scaled = multiplier * static_cast<float>(amount);
  return SaturateCast<int64_t>(scaled);
}

int DungeonStageCount(const DataTables& tables, eKlvModeType mode) {
  const auto& stages = tables.KlvDungeon_DataTable;
  switch (mode) {
    case KMT_AndroidDungeon:
      return static_cast<int>(stages.AndroidDungeon.size());
    case KMT_VovMineDungeon:
      return static_cast<int>(stages.VovMineDungeon.size());
    case KMT_MachineDungeon:
      return static_cast<int>(stages.MachineDungeon.size());
    case KMT_PetDungeon:
      return static_cast<int>(stages.PetDungeon.size());
    case KMT_ResearchCenterDungeon:
      return static_cast<int>(stages.ResearchCenterDungeon.size());
    case KMT_UnjuHeavyIndustryDungeon:
      return static_cast<int>(stages.UnjuHeavyIndustryDungeon.size());
    default:
      return 0;
  }
}

// Null stands both for a mode without a row and for one whose row has sweeping switched off.
const cDungeon* SweepDungeon(const DataTables& tables, eKlvModeType mode) {
  const cDungeon* dungeon = tables.Dungeon_DataTable.Dungeon.Find(&cDungeon::KlvModeType, mode);
  return dungeon && dungeon->SweepUse ? dungeon : nullptr;
}

int SweepStage(const Account& account, eKlvModeType mode) { return BestStage(account, mode).value_or(0); }

int SweepMedals(const DataTables& tables, eKlvModeType mode, int stage) {
  if (mode != KMT_GuildBossDungeon) return 0;
  // A stage without a row pays no medals rather than failing the sweep.
  const auto* step = tables.KlvDungeon_DataTable.GuildBossDungeon.Find(&cGuildBossDungeon::StepNumber, stage);
  return step ? step->GuildMedalSweepPointReward : 0;
}

ErrorCode Check(const Asking& asking, const Account& account, const ReqDungeonSweep& request) {
  const cDungeon* dungeon = SweepDungeon(asking.tables, request.ModeType);
  // Comes first because the ticket test below reads the row. The count must lie between 1 and 10,
  // so 11 runs are invalid even with tickets enough.
  if (!dungeon || request.Count < 1 || request.Count > kMostSweepsAtOnce) return ErrorCode::InvalidRequest;
  if (request.ModeType == KMT_GuildBossDungeon && !asking.in_guild) return ErrorCode::InvalidRequest;
  if (SweepStage(account, request.ModeType) < 1) return ErrorCode::Restriction;
  if (!CanAfford(account, dungeon->SweepTicket, request.Count)) return ErrorCode::NotEnoughResource;
  return ErrorCode::Success;
}

ErrorCode Apply(const Asking& asking, Account& account, const ReqDungeonSweep& request, const RspDungeonSweep& outcome,
                Paid& paid) {
  if (const ErrorCode refused = Check(asking, account, request); refused != ErrorCode::Success) return refused;
  const int stage = SweepStage(account, request.ModeType);
  // The row cannot be null here, since the Check above refuses a mode without one.
  Consume(account, SweepDungeon(asking.tables, request.ModeType)->SweepTicket, request.Count);
  paid.credited = CreditReward(asking.tables, account, outcome.Rewards);
  paid.reward = outcome.Rewards;
  // The table value is for one run: a step worth 30 medals swept 3 times gives 90.
  paid.guild_medals = SweepMedals(asking.tables, request.ModeType, stage) * request.Count;
  CountAction(asking.tables, account, Action::DungeonSweep, {.amount = request.Count, .mode = request.ModeType});
  return ErrorCode::Success;
}

const cMainStage* AndroidRewardStage(const DataTables& tables, const Account& account) {
  const auto& stages = tables.MainStage_DataTable.MainStage;
  // An account that has cleared nothing is treated as having reached stage 1.
  const int reached = std::max(account.MainStageData->MaxClearId, 1);
  const cMainStage* found = nullptr;
  for (const cMainStage& stage : stages) {
    // Later matches replace earlier ones, so the table has to list its stages in ascending order.
    // With repeating stages 10, 20 and 30 and stage 25 reached, the result is stage 20.
    if (stage.MainStageType == eMainStageType::MST_NomalRepeatStage && stage.StageNumber <= reached) found = &stage;
  }
  return found ? found : stages.Last();
}

const cAndroidDungeon* AndroidRewardStep(const DataTables& tables, const Account& account) {
  const auto record = account.FindDungeon(KMT_AndroidDungeon);
  // No record, or a clear id without a row, falls back to the first step, so a prize can be worked
  // out before any step is cleared. The Check for claiming it still asks for a cleared step.
  const cAndroidDungeon* step = AndroidRow(tables, record ? record->MaxClearId : 0);
  return step ? step : tables.KlvDungeon_DataTable.AndroidDungeon.First();
}

RewardData AndroidDailyPrize(const Asking& asking, const Account& account) {
  const cMainStage* stage = AndroidRewardStage(asking.tables, account);
  const cAndroidDungeon* step = AndroidRewardStep(asking.tables, account);
  if (!stage || !step) return {};
  RewardData reward = AndroidDailyReward(*stage, *step, asking.HeroTotal(eEffectType::ET_GoldDropIncrease),
                                         asking.HeroTotal(eEffectType::ET_ExpDropIncrease));
  // The step's fixed reward is added to the same reward, on top of the gold and experience already
  // raised by the bonuses.
  AppendFixReward(asking.tables, reward, step->DailyRewardIDX);
  return reward;
}

ErrorCode Check(const Asking& asking, const Account& account, const ReqAndroidDailyReward&) {
  const auto record = account.FindDungeon(KMT_AndroidDungeon);
  if (!record || record->MaxClearId == 0 || !AndroidRewardStage(asking.tables, account) ||
      !AndroidRewardStep(asking.tables, account))
    return ErrorCode::InvalidRequest;
  // The lenience lets a claim through slightly early: with 5 seconds of it, a reward due at
  // 00:00:00 can be claimed from 23:59:55.
  if (asking.now + asking.lenience < record->AndroidDailyRewardTime) return ErrorCode::Restriction;
  return ErrorCode::Success;
}

ErrorCode Apply(const Asking& asking, Account& account, const ReqAndroidDailyReward& request, Paid& paid) {
  if (const ErrorCode refused = Check(asking, account, request); refused != ErrorCode::Success) return refused;
  paid.reward = AndroidDailyPrize(asking, account);
  paid.credited = CreditReward(asking.tables, account, paid.reward);
  // Due by calendar day, not 24 hours later: a claim at 23:50 is followed by the next one ten
  // minutes on.
  account.FindDungeon(KMT_AndroidDungeon)->AndroidDailyRewardTime = asking.now.Date().AddDays(1);
  return ErrorCode::Success;
}

}  // namespace rules
