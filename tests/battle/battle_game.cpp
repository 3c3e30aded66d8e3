/*
 * Seeds an account, logs the client in and then drives fights by setting the store and raising the
 * hub's events. The constructor's order matters: the account is seeded and edited before the
 * login, and the main stage starts only once the game is entered. The waiting methods poll a
 * condition through Until, with a time limit.
 */
#include "battle/battle_game.h"

#include "account/data_model_manager.h"
#include "account/ui_state.h"
#include "foundation/localize.h"
#include "protocol/game_network.h"
#include "stats/hero.h"

namespace {

constexpr char kLoginId[] = "fighter";

}  // namespace

BattleGame::BattleGame(server::Progress progress, const Edit& edit) {
  account_id_ = server::SeedAccount(server(), kLoginId, progress);
  // `edit` is empty by default, and calling an empty std::function throws.
  if (edit) server::EditAccount(server(), account_id_, edit);
  game().engine.LoadScene("Battle");
  LogIn();

  SaveData_Script::Save_Data().Show_Dungeon_Intro = false;
  hub().DelegateManager_Init();
  events().OnChange_ChangeBodyCostume();
  events().OnChange_ChangeWeaponCostume();
  events().On_Change_Mode_MainStage();
  Step();
}

void BattleGame::LogIn() {
  Localize::SetSupportLangugaList({options().language});
  SaveData_Script::Data_Init();
  New_Attribute_Script::instance();
  auto& models = DataModelManager::Instance();
  models.InitData();

  NEW_NETWORK_Script::Instance().Game_Server_IP = "127.0.0.1";
  NEW_NETWORK_Script::Instance().Game_Server_Port = server().game_port();
  NEW_GAME_NETWORK_Script::Instance().Server_Connect();
  Step(3);
  // Entering is requested from the login's reply, so it cannot go out before the login is
  // answered.
  models.SendLogin(kLoginId, {this, [&models](ErrorCode) { models.SendEnterGame({}, true); }});
  Until([] { return SharedUiState::instance().Entered; }, 5, "the game to be entered");
}

void BattleGame::StartMode(eKlvModeType mode, int stage) {
  store().NowDungeonModeType = mode;
  store().NowDungeonID = store().Android_SetValue = stage;
  if (mode == eKlvModeType::KMT_MainMode) return events().On_Change_Mode_MainStage();
  events().OnChangeGameMode();
}

void BattleGame::UntilState(RUN_STATE state, double seconds) {
  // The hub may have no controller yet, and controller() dereferences it, so that is tested first.
  Until([state] { return hub().controller() && controller().state() == state; }, seconds,
        "run state " + std::to_string(ToInt(state)));
}

void BattleGame::Slay(CHAR_COMMON_Script& fighter) {
  DAMAGE_DATA hit;
  // With 500 health and 20 defence the hit is 520000, far above both together.
  hit.Damage_Value = (fighter.HP_MAX + fighter.Common_Init_Data.DefenseValue) * 1000;
  hit.Debuff_Indirect_Check = true;
  fighter.Damage_Operation(hit);
}

void BattleGame::SlayAll() {
  // Any state other than GAME_PLAY counts as decided below, so without this wait the method could
  // return before the fight began.
  UntilState(RUN_STATE::GAME_PLAY);
  const auto decided = [] {
    // Runs at every poll, so opponents that appear later are struck on a later pass.
    for (CHAR_COMMON_Script* foe : hub().Enemy_Common_Script) {
      if (foe->alive()) Slay(*foe);
    }
    return controller().state() != RUN_STATE::GAME_PLAY;
  };
  Until(decided, 120, "the run to be decided");
}

rules::Account BattleGame::ServerAccount() { return rules::Account(*server::ReadSnapshot(server(), account_id_)); }

void BattleGame::EditServerAccount(const Edit& edit) { server::EditAccount(server(), account_id_, edit); }
