/*
 * Holds, for the battle modes the server takes, the check that a stage is open and the reward for
 * clearing it. FindBattleMode looks a mode up in kModes. The main mode, the android run and the
 * guild boss have checks of their own, while the dungeons climbed stage by stage share the
 * StagedDungeon template, which differs only in its mode and table. Rewards assume that the stage
 * was already found open.
 */
#include "server/play/battle_modes.h"

#include <algorithm>

#include "rules/lookup.h"
#include "rules/rewards.h"
#include "rules/stage_progress.h"
#include "server/play/loot.h"

namespace server {
namespace {

using enum eKlvModeType;

// With a MaxClearId of 40, stage 41 and those before it are open if the table has them, so cleared
// stages can be repeated.
bool IsMainStageOpen(Context& context, int stage) {
  return rules::MainStageRow(context.tables, stage) && stage <= context.player().MainStageData->MaxClearId + 1;
}

void AppendEventItems(Context& context, RewardData& reward) {
  for (const auto& event : context.player().eventData) {
    const auto* row = context.tables.Event_Schedule_DataTable.EventScheduleData.Find(
        &cEventScheduleData::KlvEventType, static_cast<eKlvEventType>(event->EventType));
    // BringUpToDate drops ended events only when the player enters, so a long session needs this
    // check of the end time.
    if (row && context.now < event->EndTime) reward.ItemRewards.push_back({row->EventItemType, row->EventItemCount});
  }
}

RewardData MainStageReward(Context& context, const ReqDungeonClear& clear) {
  const cMainStage& stage = *rules::MainStageRow(context.tables, clear.DungeonId);
  // Once MaxClearId had moved to this stage, the test would fail and a first clear would be paid
  // as a repeat.
  const bool is_first = stage.StageNumber > context.player().MainStageData->MaxClearId;
  RewardData reward = is_first ? FirstClearReward(context, stage) : RepeatClearReward(context, stage);
  AppendEventItems(context, reward);
  return reward;
}

// A mode without a row in the dungeon table stays locked.
bool IsUnlocked(Context& context, eKlvModeType mode) {
  const cDungeon* dungeon = context.tables.Dungeon_DataTable.Dungeon.Find(&cDungeon::KlvModeType, mode);
  return dungeon && context.player().MainStageData->MaxClearId >= dungeon->StageOpenNumber;
}

// A dungeon whose stages are cleared one after another, each paying once.
template <eKlvModeType kMode, auto kStages>
struct StagedDungeon {
  static const auto* Row(Context& context, int stage) {
    const auto& stages = context.tables.KlvDungeon_DataTable.*kStages;
    return stages.Find(&std::remove_cvref_t<decltype(stages[0])>::StageNumber, stage);
  }
  // Without a record the best stage is 0, which opens stage 1.
  static int Best(Context& context) { return rules::BestStage(context.player(), kMode).value_or(0); }

  static bool IsOpen(Context& context, int stage) {
    const auto* row = Row(context, stage);
    if (!row || !IsUnlocked(context, kMode) || stage > Best(context) + 1) return false;
    // Decided at compile time for each table: only rows that have this column also ask for main
    // stage progress.
    if constexpr (requires { row->StageEntryConditions; }) {
      return context.player().MainStageData->MaxClearId >= row->StageEntryConditions;
    }
    return true;
  }

  static RewardData Reward(Context& context, const ReqDungeonClear& clear) {
    // With a best stage of 7, clearing 7 again pays nothing and clearing 8 pays. The row is then
    // dereferenced, which relies on IsOpen having found it.
    if (clear.DungeonId <= Best(context)) return {};
    return rules::FixReward(context.tables, Row(context, clear.DungeonId)->FirstClearReward);
  }

  static constexpr BattleMode kRules{kMode, IsOpen, Reward};
};

// An android run climbs on from the step where the record lets it start.
bool IsAndroidStepOpen(Context& context, int step) {
  // The session's step carries a run past its starting point: with a start of 30 and a session
  // step of 34, step 34 is open and 35 is not.
  return IsUnlocked(context, KMT_AndroidDungeon) && rules::AndroidRow(context.tables, step) &&
         step <= std::max(rules::AndroidStartStage(context.tables, context.player()), context.session.android_step);
}

// The steps of an attempt rise with its damage, and may skip.
bool IsGuildBossStepOpen(Context& context, int step) {
  return context.account().guild_id != 0 && context.tables.KlvDungeon_DataTable.GuildBossRecommendedPower.Find(
                                                &cGuildBossRecommendedPower::StepNumber, step);
}

// These two modes pay for their records, through the kill quests and the guild's page.
RewardData NoReward(Context&, const ReqDungeonClear&) { return {}; }

constexpr BattleMode kModes[] = {
    {KMT_MainMode, IsMainStageOpen, MainStageReward},
    {KMT_AndroidDungeon, IsAndroidStepOpen, NoReward},
    StagedDungeon<KMT_VovMineDungeon, &cKlvDungeon_DataTable::VovMineDungeon>::kRules,
    StagedDungeon<KMT_MachineDungeon, &cKlvDungeon_DataTable::MachineDungeon>::kRules,
    StagedDungeon<KMT_PetDungeon, &cKlvDungeon_DataTable::PetDungeon>::kRules,
    StagedDungeon<KMT_ResearchCenterDungeon, &cKlvDungeon_DataTable::ResearchCenterDungeon>::kRules,
    StagedDungeon<KMT_UpgradeDungeon, &cKlvDungeon_DataTable::UpgradeDungeon>::kRules,
    StagedDungeon<KMT_UnjuHeavyIndustryDungeon, &cKlvDungeon_DataTable::UnjuHeavyIndustryDungeon>::kRules,
    {KMT_GuildBossDungeon, IsGuildBossStepOpen, NoReward},
};

}  // namespace

const BattleMode* FindBattleMode(eKlvModeType mode) {
  // kModes is a constant array, so the pointer handed out stays valid for the whole run.
  const BattleMode* found = std::ranges::find(kModes, mode, &BattleMode::mode);
  return found == std::end(kModes) ? nullptr : found;
}

}  // namespace server
