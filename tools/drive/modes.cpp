/*
 * Brings the account to where a stage of the given mode can be played, then starts the mode
 * through the game's own hub. StartMode waits for the last result, makes the same changes to the
 * client's store and the server's account, and adds a guild or an arena battle where the mode
 * needs it. The main mode is then switched through a delegate; the others are requested through
 * the hub's fields, and the call waits until the hub has taken them up. A driver with a server is
 * required, as a bare one throws.
 */
#include "drive/modes.h"

#include "account/battle_events.h"
#include "account/data_model_manager.h"
#include "account/guild/guild_model.h"
#include "account/requests.h"
#include "account/store.h"
#include "account/ui_state.h"
#include "drive/commands.h"
#include "rules/amounts.h"
#include "rules/arena.h"
#include "rules/lookup.h"
#include "server/administration.h"
#include "stats/opponent.h"
#include "ui/hub/ui_manager.h"

namespace drive {
namespace {

using enum eKlvModeType;

constexpr double kPatienceSeconds = 30;
constexpr std::pair<std::string_view, eKlvModeType> kModeNames[] = {{"main", KMT_MainMode},
                                                                    {"android", KMT_AndroidDungeon},
                                                                    {"mine", KMT_VovMineDungeon},
                                                                    {"machine", KMT_MachineDungeon},
                                                                    {"pet", KMT_PetDungeon},
                                                                    {"research", KMT_ResearchCenterDungeon},
                                                                    {"upgrade", KMT_UpgradeDungeon},
                                                                    {"industry", KMT_UnjuHeavyIndustryDungeon},
                                                                    {"arena", KMT_Arena},
                                                                    {"guildboss", KMT_GuildBossDungeon}};

Server_Data_Info_Script& Store() { return Server_Data_Info_Script::instance(); }

// Called once for each side, so that client and server agree. Progress is only raised: for stage
// 5, a MaxClearId of 2 becomes 4 and one of 9 stays.
void Prepare(rules::Account& account, eKlvModeType mode, int stage) {
  if (mode == KMT_GuildBossDungeon) return;
  if (mode == KMT_Arena) {
    // Each call adds one ticket to those already held.
    ++rules::FindOrAddItem(account.CommonItemData, eItemType::IT_ArenaEntryTicket)->Amount;
  } else if (mode == KMT_MainMode) {
    account.MainStageData->MaxClearId = std::max(account.MainStageData->MaxClearId, stage - 1);
  } else {
    const auto record = rules::FindOrAdd(account.sDungeonData, &DungeonData::ModeType, mode);
    record->MaxClearId = std::max(record->MaxClearId, stage - 1);
    const cAndroidDungeon* step =
        mode == KMT_AndroidDungeon ? rules::AndroidRow(DataTables::instance(), stage) : nullptr;
    // Puts the kill count one above the row's threshold: at a MonsterStartKill of 100 it becomes
    // at least 101. Stage 1 and a stage without a row are left alone.
    if (step && stage > 1) record->MaxKillCount = std::max(record->MaxKillCount, step->MonsterStartKill + 1);
  }
}

void JoinGuild(Driver& driver) {
  server::SetGuild(driver.server(), Store().AccId, 1);
  // A reference to the model's own pointer, so the assignment below fills the model; a record
  // already there is kept.
  std::shared_ptr<GuildBossDungeon>& best = GuildDataModel::instance().bossDungeon;
  if (!best) best = std::make_shared<GuildBossDungeon>(GuildBossDungeon{.AccId = Store().AccId, .TotalDamage = "0"});
}

// The result pays the season's points on both sides, so the client must hold its arena record first.
void AnnounceArenaBattle(Driver& driver, int opponent) {
  DataModelManager& models = DataModelManager::Instance();
  if (!Server_Data_Info_Script::instance().arenaInfo) {
    models.UpdateArenaInfo();
    driver.Until([&] { return Server_Data_Info_Script::instance().arenaInfo != nullptr; }, kPatienceSeconds,
                 "the arena's record");
  }
  // Shared with the callback: if the wait below gives up, a late reply still has somewhere to
  // write, which a local captured by reference would not offer.
  const auto answer = std::make_shared<std::optional<ErrorCode>>();
  const ErrorCode verdict = Network_Example_Script::Send_ArenaStart(
      eArenaDifficultyLevelType::ADLT_Hard,
      {&driver, [answer](const RspArenaBattleStart& reply) { *answer = reply.Error; }});
  // The battle can be refused twice over: at once by the call, or later in the reply.
  if (verdict != ErrorCode::Success) throw Failure("the arena refuses the battle");
  driver.Until([&] { return answer->has_value(); }, kPatienceSeconds, "the arena to answer");
  if (*answer != ErrorCode::Success) throw Failure("the arena refuses the battle");
  // Picks the opponent's row only once the server has accepted the battle.
  AI_Attribute_Script::instance().Get_AI_IDX(false, opponent);
}

const Command kMode{"mode NAME STAGE", [](Driver& driver, Arguments& arguments) {
                      const eKlvModeType mode = ModeNamed(arguments.Word());
                      StartMode(driver, mode, SaturateCast<int>(arguments.Number()));
                    }};

}  // namespace

eKlvModeType ModeNamed(std::string_view name) {
  // Compares whole names exactly, so "Main" is not found.
  const auto* entry = std::ranges::find(kModeNames, name, [](const auto& named) { return named.first; });
  if (entry == std::end(kModeNames)) {
    throw Failure("the modes are main, android, mine, machine, pet, research, upgrade, industry, arena and guildboss");
  }
  return entry->second;
}

void StartMode(Driver& driver, eKlvModeType mode, int stage) {
  driver.Until([] { return !SharedUiState::instance().Delay_Stage; }, kPatienceSeconds,
               "the last result to be answered");
  Prepare(Store(), mode, stage);
  server::EditAccount(driver.server(), Store().AccId, [&](rules::Account& account) { Prepare(account, mode, stage); });
  if (mode == KMT_GuildBossDungeon) JoinGuild(driver);
  if (mode == KMT_Arena) AnnounceArenaBattle(driver, stage);

  if (mode == KMT_MainMode) {
    // Both ids are set before the delegate switches the mode. Unlike the other modes, this one
    // returns without waiting for the run to start.
    Store().NowDungeonID = Store().MainStageData->LastPlayId = stage;
    return DelegateManager_Script::instance().On_Change_Mode_MainStage();
  }
  UI_Manager_Script& hub = UI_Manager_Script::instance();
  hub.LastDungeon = mode;
  hub.Dungeon_Idx = stage;
  // Set last, when the mode and stage that the request is about are already in place; the wait
  // below ends when the hub has put the phase back to NONE.
  hub.Standby = DUNGEON_STANDBY_PHASE::STANDBY;
  driver.Until([&] { return hub.Standby == DUNGEON_STANDBY_PHASE::NONE; }, kPatienceSeconds, "the mode to start");
}

}  // namespace drive
