// The two modes in which the hero's party meets another, as the opponent's stat model describes it.
#include "battle/fighters/hero/hero.h"
#include "battle/modes/mode_controller.h"
#include "foundation/tables/data_tables.h"

// A duel ends when either hero falls. If both do, the player has lost.
class Duel : public ModeController {
 public:
  void Damage_Dealt(const BigInteger& damage, const BigInteger& hp) override {
    Wave_Accumulate_HP += std::min(damage, hp);
    events.Boss_HP(Wave_Accumulate_HP, Fighter_Of(opponent_).HP_MAX);
  }

  // The opposing hero's, then one for each companion slot.
  WIDGET_LIST(Node, Opponent_Start_Point_OJ);

 protected:
  Duel(Side opponent, const Ending& ending) : ModeController(ending), opponent_(opponent) {}

  void Begin(int time_limit, std::string_view map_name) {
    GamePlay_Script->Opponent_Make(opponent_, node(), Opponent_Start_Point_OJ);
    Wave_Accumulate_HP = 0;
    Damage_Dealt(0, 0);
    Set_Time_Limit(time_limit);
    Map_Init(map_name);
  }

  const CHAR_COMMON_Script& Fighter_Of(Side side) const {
    return *GamePlay_Script->party(side).Player_Script->My_Common_Script;
  }
  virtual bool Wins_On_Time() const { return false; }

 private:
  void Play() override {
    const bool time_up = Stage_Time_Operation();
    const bool opponent_fallen = !Fighter_Of(opponent_).alive();
    if (!time_up && !opponent_fallen && !Hero_Fallen()) return;
    const bool won = !Hero_Fallen() && (opponent_fallen || Wins_On_Time());
    Enter(won ? RUN_STATE::GAME_CLEAR_INIT : RUN_STATE::GAME_OVER_INIT);
  }

  Side opponent_;
  BigInteger Wave_Accumulate_HP;
};

class MODE_PVP_Script final : public Duel {
 public:
  MODE_PVP_Script() : Duel(Side::PVP, {.pose = 2}) {}

 private:
  // The lobby's start request has been answered before this battle begins, so there is nothing to send.
  void Send_Start() override {}
  void Set_Up() override { Begin(GameConst::ARENA_TIME_LIMIT, "Dungeon_PVP"); }

  // The larger share of hit points wins, in whole percent, and the player wins a tie.
  bool Wins_On_Time() const override {
    return Fighter_Of(Side::Player).HP_Gauge_Value() >= Fighter_Of(Side::PVP).HP_Gauge_Value();
  }

  void Strike_Pose(bool won) override {
    ModeController::Strike_Pose(won);
    GamePlay_Script->Player_Char_Finish_State_Init(won ? CHAR_FINISH_STATE::FAIL : CHAR_FINISH_STATE::WIN, Side::PVP);
  }
};
REGISTER_COMPONENT(MODE_PVP_Script);

class MODE_UPGRADE_Script final : public Duel {
 public:
  MODE_UPGRADE_Script() : Duel(Side::Growth, {}) {}

 private:
  void Set_Up() override {
    const Table<cUpgradeDungeon>& stages = DataTables::instance().KlvDungeon_DataTable.UpgradeDungeon;
    Begin(Required(stages.Find(&cUpgradeDungeon::StageNumber, StageNumber)).ClearTimelimit, "Dungeon_Upgrade");
  }

  // Only the winner poses: the player's whole party, or the opposing hero alone.
  void Strike_Pose(bool won) override {
    if (won) return GamePlay_Script->Player_Char_Finish_State_Init(CHAR_FINISH_STATE::WIN);
    GamePlay_Script->party(Side::Growth).Player_Script->Char_Finish_State = CHAR_FINISH_STATE::WIN;
  }
};
REGISTER_COMPONENT(MODE_UPGRADE_Script);
