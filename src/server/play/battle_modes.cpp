#include "server/play/battle_modes.h"

#include <algorithm>

#include "rules/lookup.h"
#include "server/play/loot.h"

namespace server {
namespace {

bool IsMainStageOpen(Context& context, int stage) {
  return rules::MainStageRow(context.tables, stage) && stage <= context.player().MainStageData->MaxClearId + 1;
}

void AppendEventItems(Context& context, RewardData& reward) {
  for (const auto& event : context.player().eventData) {
    const auto* row = context.tables.Event_Schedule_DataTable.EventScheduleData.Find(
        &cEventScheduleData::KlvEventType, static_cast<eKlvEventType>(event->EventType));
    if (row && context.now < event->EndTime) reward.ItemRewards.push_back({row->EventItemType, row->EventItemCount});
  }
}

RewardData MainStageReward(Context& context, const ReqDungeonClear& clear) {
  const cMainStage& stage = *rules::MainStageRow(context.tables, clear.DungeonId);
  const bool is_first = stage.StageNumber > context.player().MainStageData->MaxClearId;
  RewardData reward = is_first ? FirstClearReward(context, stage) : RepeatClearReward(context, stage);
  AppendEventItems(context, reward);
  return reward;
}

constexpr BattleMode kModes[] = {
    {eKlvModeType::KMT_MainMode, IsMainStageOpen, MainStageReward},
};

}  // namespace

const BattleMode* FindBattleMode(eKlvModeType mode) {
  const BattleMode* found = std::ranges::find(kModes, mode, &BattleMode::mode);
  return found == std::end(kModes) ? nullptr : found;
}

}  // namespace server
