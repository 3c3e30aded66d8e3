#pragma once

#include "account/battle_events.h"
#include "base/big_integer.h"
#include "battle/field.h"
#include "battle/modes/map_scroller.h"
#include "battle/step_order.h"

// A run's states, in the order in which they are passed. A mode that has no use for a wait skips its state.
enum class RUN_STATE {
  MODE_INIT,
  GAME_PLAY,
  GAME_CLEAR_INIT,
  GAME_CLEAR_FINISH_STATE_WAIT,
  GAME_CLEAR_WAIT,
  GAME_CLEAR_NETWORK_WAIT,
  GAME_CLEAR,
  GAME_OVER_INIT,
  GAME_OVER_FINISH_STATE_WAIT,
  GAME_OVER_NETWORK_WAIT,
  GAME_OVER,
};

// Runs one battle mode: sets a run up, counts its time down, and takes it through pose, report, the server's answer
// and the fade. What a mode does not override is as in a plain dungeon.
//
// The hub finds each controller below itself by its mode, and shows its node only while that mode runs:
//   <include template="BattleMode" component="MODE_PET_Script" mode="KMT_PetDungeon"/>
class ModeController : public Component {
 public:
  int StepOrder() const override { return battle::StepOrder(battle::Step::kMode); }

  void Configure(const Attributes& attributes) override;

  eKlvModeType mode() const { return mode_; }
  RUN_STATE state() const { return state_; }

  // The arena and the guild boss get stage 0, and so does the main stage, which asks the store.
  void Mode_Init(BattleField* hub, int stage);
  // The player gives the run up. Nothing is reported.
  virtual void Exit_Dungeon();
  // Ends the wait that follows a lost run.
  void GameOver_Ani_Time_Skip();

  // A monster or the opposing hero, who has `hp` hit points, is about to lose `damage`, which may be more.
  virtual void Damage_Dealt(const BigInteger& /*damage*/, const BigInteger& /*hp*/) {}
  // A monster of that android group has been hit or missed.
  virtual void Enemy_Hit(int /*group*/) {}
  // A monster's death starts.
  virtual void Enemy_Kill_Count_Plus(Node* /*enemy*/) {}

  // The hero's, then one for each companion slot.
  WIDGET_LIST(Node, Player_Start_Point_OJ);

 protected:
  // How the end of a run is paced, in seconds.
  struct Ending {
    float pose = 0;        // from the decision to the report
    float clear_wait = 0;  // the least from the report of a won run to what follows
    float clear = 2;       // from the server's answer to Finish
    float game_over = 3;
    bool auto_play = false;  // while the mode's auto play is on, a won run waits for the clear popup's next start
  };

  ModeController() = default;
  explicit ModeController(const Ending& ending) : ending_(ending) {}

  // The steps of a run, in their order.
  virtual void Send_Start();
  // The hero exists. Sets the time limit, loads the map and makes the first opponents.
  virtual void Set_Up() = 0;
  // Each frame of GAME_PLAY. By default the run is lost when the time is up or the hero has fallen.
  virtual void Play();
  // The frame after the run was won. By default the pose is struck and the win reported.
  virtual void Clear_Init();
  virtual void Strike_Pose(bool won);
  virtual void Report(bool won);
  // The server has answered. Fades out and enters GAME_CLEAR or GAME_OVER.
  virtual void Answered(bool won);
  // Returns to the main stage.
  virtual void Finish();

  void Enter(RUN_STATE state);
  void Set_Time_Limit(int seconds);
  // Counts the time down and shows it. True when it is up.
  bool Stage_Time_Operation();
  bool Hero_Fallen() const;
  float Hero_Z() const;

  // Loads that map as the mode's `Dungeon` row places it.
  void Map_Init(std::string_view name);
  // Makes a monster under this node. It stands `radii` times its own radius to the right of `data.Start_Pos`. Null,
  // with a log line, for an unknown id.
  ENEMY_Script* Enemy_Make(int MonsterIDX, ENEMY_INIT_DATA data, float radii = 0);
  // The monster's row; null, with a log line, for an unknown id.
  static const cMonsterStatBase* Monster_Row(int MonsterIDX);
  // How many radii a lane lies right of the centre.
  static float Lane_Radii(ENEMY_MAKE_DIR lane);
  static void DebugText(std::string_view text);
  // A table row that the run cannot do without. A missing one is a fault, and the run does not start.
  template <class Row>
  const Row& Required(const Row* row) const {
    if (!row) Throw_Missing_Row();
    return *row;
  }

  DelegateManager_Script& events = DelegateManager_Script::instance();
  BattleField* GamePlay_Script = nullptr;
  int StageNumber = 0;
  float Stage_Time_NOW = 0;
  MapScroller map;
  WIDGET(Node, Map_OJ);

 private:
  void OnUpdate() override;
  void Play_Operation();
  void Conclude(bool won);
  void Report_And_Wait(bool won);
  void Clear_Operation();
  void Clear_Field() const;
  [[noreturn]] void Throw_Missing_Row() const;
  // Counts the frame towards the present state's wait.
  bool Waited(float seconds);

  eKlvModeType mode_{};
  Ending ending_;
  RUN_STATE state_ = RUN_STATE::MODE_INIT;
  float waited_ = 0;
  bool Play_Operation_Check = false;
};
