#include "rules/dungeons.h"

#include "foundation/tables/data_tables.h"
#include "protocol/messages/battle.h"
#include "rules/amounts.h"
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

float SweepMultiplier(eKlvModeType mode, const std::function<float(eEffectType)>& total) {
  return total(eEffectType::ET_DungeonAllSweepRewardIncrease) + total(SweepBonus(mode)) - 1.0f;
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

const cDungeon* SweepDungeon(const DataTables& tables, eKlvModeType mode) {
  const cDungeon* dungeon = tables.Dungeon_DataTable.Dungeon.Find(&cDungeon::KlvModeType, mode);
  return dungeon && dungeon->SweepUse ? dungeon : nullptr;
}

int SweepStage(const Account& account, eKlvModeType mode) { return BestStage(account, mode).value_or(0); }

int SweepMedals(const DataTables& tables, eKlvModeType mode, int stage) {
  if (mode != KMT_GuildBossDungeon) return 0;
  const auto* step = tables.KlvDungeon_DataTable.GuildBossDungeon.Find(&cGuildBossDungeon::StepNumber, stage);
  return step ? step->GuildMedalSweepPointReward : 0;
}

ErrorCode Check(const Asking& asking, const Account& account, const ReqDungeonSweep& request) {
  const cDungeon* dungeon = SweepDungeon(asking.tables, request.ModeType);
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
  Consume(account, SweepDungeon(asking.tables, request.ModeType)->SweepTicket, request.Count);
  paid.credited = CreditReward(asking.tables, account, outcome.Rewards);
  paid.reward = outcome.Rewards;
  paid.guild_medals = SweepMedals(asking.tables, request.ModeType, stage) * request.Count;
  CountAction(asking.tables, account, Action::DungeonSweep, {.amount = request.Count, .mode = request.ModeType});
  return ErrorCode::Success;
}

}  // namespace rules
