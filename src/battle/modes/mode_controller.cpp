/*
 * Drives a run as a state machine that is stepped once a frame. Mode_Init prepares the run and
 * then opens the gate for OnUpdate, which scrolls the map and lets Play_Operation handle the
 * present state; a change made by Enter is acted on by the next step. Winning and losing share one
 * path, with `won` telling them apart: Conclude, Report_And_Wait, Answered, then Finish. The waits
 * share the single counter waited_, which Enter sets back to zero.
 */
#include "battle/modes/mode_controller.h"

#include "account/dungeon_model.h"
#include "account/requests.h"
#include "account/ui_state.h"
#include "battle/fighters/hero/hero.h"
#include "engine/templates/attributes.h"
#include "foundation/build_settings.h"
#include "foundation/debug.h"

using enum RUN_STATE;

namespace {

constexpr float kFadeOutDelay = 0.5f;
// What is left of a won run's wait if auto play is switched off meanwhile.
constexpr float kWaitAfterAutoPlay = 1;

}  // namespace

void ModeController::Configure(const Attributes& attributes) { mode_ = attributes.GetEnum("mode", mode_); }

void ModeController::Mode_Init(BattleField* hub, int stage) {
  // Stays false until the set-up is through, so a run whose Set_Up throws is not stepped.
  Play_Operation_Check = false;
  if (mode_ == eKlvModeType::KMT_MainMode && ClientBuildSetting::Instance().isGameFT) return;

  GamePlay_Script = hub;
  StageNumber = stage;
  Enter(MODE_INIT);
  Send_Start();
  // Set_Up relies on the hero made here: Hero_Z, from which modes place their opponents, reads
  // Player_Script.
  hub->Dungeon_Make_Player(node(), Player_Start_Point_OJ.at(0));
  Set_Up();
  hub->Dungeon_FadeIn_Start();
  Play_Operation_Check = true;
}

void ModeController::Exit_Dungeon() {
  // Outside GAME_PLAY the run is already starting or ending by itself. Going straight to GAME_OVER
  // passes over pose and report, but still waits `game_over` seconds.
  if (state_ != GAME_PLAY) return;
  GamePlay_Script->Dungeon_FadeOut_Start(kFadeOutDelay);
  Enter(GAME_OVER);
}

void ModeController::GameOver_Ani_Time_Skip() {
  // Fills the counter, so the next step finds the wait over and calls Finish.
  if (state_ == GAME_OVER) waited_ = ending_.game_over;
}

void ModeController::OnUpdate() {
  if (!Play_Operation_Check) return;
  map.Map_Move_Operation(Hero_Z());
  Play_Operation();
}

void ModeController::Play_Operation() {
  switch (state_) {
    case MODE_INIT:
      return Enter(GAME_PLAY);
    case GAME_PLAY:
      return Play();
    case GAME_CLEAR_INIT:
      return Clear_Init();
    case GAME_OVER_INIT:
      return Conclude(false);
    case GAME_CLEAR_FINISH_STATE_WAIT:
    case GAME_OVER_FINISH_STATE_WAIT:
      if (Waited(ending_.pose)) Report_And_Wait(state_ == GAME_CLEAR_FINISH_STATE_WAIT);
      return;
    case GAME_CLEAR_WAIT:
      if (Waited(ending_.clear_wait)) Enter(GAME_CLEAR_NETWORK_WAIT);
      return;
    case GAME_CLEAR_NETWORK_WAIT:
    case GAME_OVER_NETWORK_WAIT:
      if (!SharedUiState::instance().Delay_Stage) Answered(state_ == GAME_CLEAR_NETWORK_WAIT);
      return;
    case GAME_CLEAR:
      return Clear_Operation();
    case GAME_OVER:
      if (Waited(ending_.game_over)) Finish();
      return;
  }
}

void ModeController::Conclude(bool won) {
  Strike_Pose(won);
  if (ending_.pose <= 0) return Report_And_Wait(won);
  Enter(won ? GAME_CLEAR_FINISH_STATE_WAIT : GAME_OVER_FINISH_STATE_WAIT);
}

void ModeController::Report_And_Wait(bool won) {
  if (won) {
    Enter(ending_.clear_wait > 0 ? GAME_CLEAR_WAIT : GAME_CLEAR_NETWORK_WAIT);
  } else {
    Enter(GAME_OVER_NETWORK_WAIT);
  }
  // Comes after Enter, so that a state entered by an override of Report is not overwritten.
  Report(won);
}

// With auto play on, the first step clears the field and the run then stays in GAME_CLEAR. Setting
// waited_ to `clear` less one second both marks that as done and leaves one second to wait if auto
// play goes off: with the default 2 it is set to 1, and Waited counts on from there to 2.
void ModeController::Clear_Operation() {
  if (!ending_.auto_play || !DungeonDataModel::instance().GetDungeonAuto(mode_)) {
    if (Waited(ending_.clear)) Finish();
  } else if (waited_ == 0) {
    waited_ = ending_.clear - kWaitAfterAutoPlay;
    Clear_Field();
  }
}

void ModeController::Send_Start() { Network_Example_Script::Send_DungeonStart(); }

void ModeController::Play() {
  // The time comes first in the condition, so it is counted down and shown in each frame of play,
  // even the one in which the hero falls.
  if (Stage_Time_Operation() || Hero_Fallen()) Enter(GAME_OVER_INIT);
}

void ModeController::Clear_Init() { Conclude(true); }

void ModeController::Strike_Pose(bool won) {
  GamePlay_Script->Player_Char_Finish_State_Init(won ? CHAR_FINISH_STATE::WIN : CHAR_FINISH_STATE::FAIL);
}

void ModeController::Report(bool won) { events.OnResultCheck(won, 0, 0); }

void ModeController::Answered(bool won) {
  GamePlay_Script->Dungeon_FadeOut_Start(kFadeOutDelay);
  Enter(won ? GAME_CLEAR : GAME_OVER);
}

void ModeController::Finish() { events.On_Change_Mode_MainStage(); }

void ModeController::Enter(RUN_STATE state) {
  state_ = state;
  waited_ = 0;
}

bool ModeController::Waited(float seconds) {
  // The present frame counts too, so a wait of 0 seconds is over at the first call.
  waited_ += Clock::Delta();
  return waited_ >= seconds;
}

void ModeController::Clear_Field() const {
  GamePlay_Script->Enemy_Script_Clear();
  GamePlay_Script->All_Bullet_Clear();
}

void ModeController::Set_Time_Limit(int seconds) { Stage_Time_NOW = static_cast<float>(seconds); }

bool ModeController::Stage_Time_Operation() {
  // The clamp makes the test for exactly 0 below reliable: with 0.01 left and a frame of 0.016 the
  // result is 0, not -0.006.
  Stage_Time_NOW = std::max(Stage_Time_NOW - Clock::Delta(), 0.f);
  events.Clear_Time_Set(Stage_Time_NOW);
  return Stage_Time_NOW == 0;
}

bool ModeController::Hero_Fallen() const { return !GamePlay_Script->Player_Script->My_Common_Script->alive(); }

float ModeController::Hero_Z() const { return GamePlay_Script->Player_Script->position().z; }

void ModeController::Map_Init(std::string_view name) {
  map.Load(Map_OJ, name,
           Required(DataTables::instance().Dungeon_DataTable.Dungeon.Find(&cDungeon::KlvModeType, mode_)).View);
}

const cMonsterStatBase* ModeController::Monster_Row(int MonsterIDX) {
  const auto& monsters = DataTables::instance().MonsterStatBase_DataTable.MonsterStatBase;
  const cMonsterStatBase* row = monsters.Find(&cMonsterStatBase::MonsterIDX, MonsterIDX);
  if (!row) DebugText("데이터 없다 MonsterIDX = " + std::to_string(MonsterIDX));
  return row;
}

ENEMY_Script* ModeController::Enemy_Make(int MonsterIDX, ENEMY_INIT_DATA data, float radii) {
  data.MonsterStatBase = Monster_Row(MonsterIDX);
  if (!data.MonsterStatBase) return nullptr;
  // A MonsterRadius of 0.5 and `radii` of -2 move the monster by -1 along x. `data` is a copy, so
  // the caller's position stays as it was.
  data.Start_Pos.x += radii * data.MonsterStatBase->MonsterRadius;
  return GamePlay_Script->Enemy_Make(data, node());
}

float ModeController::Lane_Radii(ENEMY_MAKE_DIR lane) {
  // Indexed by the enumerator's value, so the entries have to stay in the order in which
  // ENEMY_MAKE_DIR declares its lanes.
  constexpr float kRadii[] = {-2, 0, 2, -1, 1};
  return kRadii[ToInt(lane)];
}

void ModeController::DebugText(std::string_view text) { Debug::LogFormat("<color=#FF00FF>{0}</color>", text); }

void ModeController::Throw_Missing_Row() const {
  throw std::runtime_error(Format("a table lacks a row for stage {0} of {1}", StageNumber, EnumName(mode_)));
}
