#include "battle/hub/run_results.h"

#include "account/ask.h"
#include "account/battle_events.h"
#include "account/dungeon_model.h"
#include "account/guild/guild_model.h"
#include "account/hooks.h"
#include "account/notifications.h"
#include "account/requests.h"
#include "account/shorthand.h"
#include "battle/hooks.h"
#include "foundation/tables/game_const.h"
#include "openers/hud.h"
#include "rules/stage_progress.h"
#include "stats/core/recommended_power.h"
#include "stats/hero.h"
#include "ui/hub/ui_manager.h"

namespace battle {
namespace {

using enum eKlvModeType;

const BigInteger& CombatPower() { return New_Attribute_Script::instance().PLS_CombatPower; }

// Points the player to the free advert buff on first reaching its stage, and never again after clearing it;
// `progress` is the record of the main stages as the run found it.
void AdvertTutorialStep(const MainStageData& progress) {
  if (SaveData_Script::Get_AD_Tutorial()) return;
  if (progress.MaxClearId >= GameConst::FIRST_FREE_AD_BUFF_INDUCE) {
    SaveData_Script::End_AD_Tutorial();
  } else if (progress.LastPlayId == GameConst::FIRST_FREE_AD_BUFF_INDUCE) {
    hooks::hud::Show_Buff_Tutorial();
  }
}

// The run's outcome may switch break-through, which holds once the server agrees.
void AskBreakThrough(std::optional<bool> switched) {
  if (!switched) return;
  account::AskThenApply(ReqSetBreakThrough{*switched}, [](ErrorCode verdict, const rules::Paid&) {
    if (verdict == ErrorCode::Success) account::notify::BreakThroughSwitched();
  });
}

// A won run is reported first: the report's rule moves the account on at once, and counts the clear for the quests.
// Then, for a main stage, the advert tutorial's step, on the record as the run found it; what a first clear unlocks;
// and the break-through switch that the outcome calls for.
void ReportWin(eKlvModeType mode, int kills, int streak) {
  const std::string power = CombatPower().ToString();
  if (mode == KMT_GuildBossDungeon) {
    const BigInteger& total = DelegateManager_Script::instance().Temp_GuildDungeon_Total_Dmg;
    return Network_Example_Script::Send_DungeonClear(total.ToString(), power, IsOverwhelming());
  }

  const MainStageData found = *Store().MainStageData;
  const rules::MainStageOutcome outcome =
      Network_Example_Script::Send_DungeonClear(kills, streak, power, IsOverwhelming());
  if (mode == KMT_MainMode) {
    AdvertTutorialStep(found);
    Store().MainStageCleared(outcome);
    return AskBreakThrough(outcome.break_through);
  }
  if (mode == KMT_UpgradeDungeon) hooks::hud::Promotion_Success();
  if (mode == KMT_AndroidDungeon) openers::Hud.Android_Kill_Popup_Init(Store().NowDungeonID, kills, 0);
}

void EndMainStageRun() {
  AdvertTutorialStep(*Store().MainStageData);
  AskBreakThrough(Store().MainStageLost());
  DelegateManager_Script::instance().MainStage_Fail_UI_Delegate();
  hooks::hud::Main_Fail();
}

void EndAndroidRun(int kills, int streak) {
  auto& store = Store();
  const auto record = store.Return_DungeonData(KMT_AndroidDungeon);
  const int best_stage = record ? record->MaxClearId : 0;
  const int best_kills = record ? record->MaxKillCount : 0;
  account::Ask(ReqAndroidKillRecord{.DungeonId = store.NowDungeonID,
                                    .AndroidKillMax = kills,
                                    .AndroidKillStreak = streak,
                                    .CombatPower = CombatPower().ToString()});
  openers::Hud.Android_Kill_Popup_Init(best_stage, kills, best_kills);
  DungeonDataModel::instance().ClearAndroid();
}

// The best stands once the server has taken it: a refused or unreadable answer leaves the one before.
void RecordGuildBossBest(const std::shared_ptr<GuildBossDungeon>& best, const BigInteger& total) {
  const int step = rules::GuildBossStepsPassed(DataTables::instance(), total);
  Store().RunReachedStep(step);
  const ReqGuildDamageRecord record{step, total.ToString(), CombatPower().ToString(), IsOverwhelming()};
  const auto rule = [best, record](rules::Paid&) {
    const ErrorCode verdict = rules::Apply(account::Asking(), Store(), record);
    if (verdict != ErrorCode::Success) return verdict;
    best->MaxStep = record.DungeonId;
    best->TotalDamage = record.TotalDamage;
    return verdict;
  };
  account::AskThenApplyBeside(record, ErrorCode::Success, rule, [](ErrorCode verdict, const rules::Paid&) {
    if (verdict == ErrorCode::Success) GuildDataModel::instance().UpdateDungeonData();
  });
}

void EndGuildBossRun() {
  const BigInteger total = std::exchange(DelegateManager_Script::instance().Temp_GuildDungeon_Total_Dmg, 0);
  // A member who is expelled during the run has no record.
  const auto best = GuildDataModel::instance().bossDungeon;
  const BigInteger previous = best ? BigNumberOf(best->TotalDamage) : 0;
  if (best && total > previous) RecordGuildBossBest(best, total);
  openers::Hud.GuildDungeon_Popup_Init(previous, total);
}

}  // namespace

bool IsOverwhelming() {
  return stats::IsOverwhelming(DataTables::instance(), Store().NowDungeonModeType, Store().NowDungeonID, CombatPower());
}

void OnResultCheck(bool result, int killcount, int killStreak) {
  const eKlvModeType mode = Store().NowDungeonModeType;
  if (mode == KMT_Arena) {
    Network_Example_Script::Send_ArenaResult(result);
    return;
  }
  if (result) return ReportWin(mode, killcount, killStreak);
  switch (mode) {
    case KMT_MainMode:
      return EndMainStageRun();
    case KMT_AndroidDungeon:
      return EndAndroidRun(killcount, killStreak);
    case KMT_GuildBossDungeon:
      return EndGuildBossRun();
    default:
      return DelegateManager_Script::instance().MainStage_Fail_UI_Delegate();
  }
}

}  // namespace battle
