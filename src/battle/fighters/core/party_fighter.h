#pragma once

#include "battle/fighters/core/fighter.h"

// What a hero and its companions share: a side with its stat model, a start point, the outcome of the run and the
// effects of the side's buffs.
class PartyFighter : public Fighter {
 public:
  Side side() const { return side_; }
  bool Player_Char_Check() const { return side_ == Side::Player; }
  bool PVP_Char_Check() const { return side_ == Side::PVP; }
  bool Growth_Char_Check() const { return side_ == Side::Growth; }
  stats::FighterStats& Stats() const { return *stats_; }

  void Start_Pos_Setting();
  // Back to the start point, and reset.
  void All_Reset_Init() {
    Start_Pos_Setting();
    Reset_Init();
  }
  virtual void Reset_Init() = 0;
  void Debuff_End_Start() { My_Common_Script->Debuff_End_Start(); }
  // Shows DT_Swift, DT_Valor or DT_Critical on the fighter for so long; other types are ignored.
  void Friend_Buff_Effect_Make(eDebuffType type, float seconds);

  SKILL_CHAR_TYPE Skill_Char_Type{};
  CHAR_FINISH_STATE Char_Finish_State{};
  WIDGET(Node, SPEECHBUBBLE_Pos_OJ);

 protected:
  // Takes the side, its stat model, its marching direction and its foes, and goes to the start point.
  void JoinSide(BattleField& hub, SKILL_CHAR_TYPE type, Node* start);
  // What every reset does: no target, attack, cooldown, outcome or buff effect.
  void ResetForRun();
  // The fighters that a hit of this side on an area looks at.
  const FighterMap& AreaCandidates() const;
  // The side's Swift bonus (kind 0 move speed, 1 attack speed), or 0 while the buff is off.
  float SwiftBonus(int kind) const;
  // Raises Damage_Value while the side's Valor buff runs.
  void AddValor(DAMAGE_DATA& hit) const;
  // A record with the side's accuracy and piercing. The base values are in hundredths of a percent.
  DAMAGE_DATA NewHit(float base_accuracy, float base_piercing) const;
  void Friend_Buff_Effect_Operation();
  // Starts the type's clip and timeline at the speed that this fighter gives it.
  void Action_Start(ANI_TYPE type, float effect_scale = 0);
  virtual void Animator_Speed_Start(ANI_TYPE type) = 0;
  // Where a debuff stops the fighter: stunned, it stands idle; held in any other way, it freezes as it is.
  void HoldStill();
  // Lets go of what a skill holds while it runs, when the skill may never reach its end.
  virtual void ReleaseSkillHolds() = 0;

  // Steps the states that heroes and companions go through alike, whatever their own enumeration of them: from
  // IDLE it sets off; on a stop of the field (ALL_STOP_INIT) it lets go of its skill's holds and holds still until
  // its core releases it (ALL_STOP), then stands idle; at the end of the run (WIN_INIT, FAIL_INIT) it stands idle
  // for good. Gives false for a state of the fighter's own.
  template <class State>
  bool StepPartyState(State& state);
  // Turns `state` to the end of the run once its outcome is known, and gives whether it has.
  template <class State>
  bool Char_Finish_State_Check(State& state) const;

 private:
  struct BuffEffect {
    void Stop();

    float time = 0;
    std::array<Ref<Particles>, 2> effects;
  };

  Side side_{};
  stats::FighterStats* stats_ = nullptr;
  Ref<Node> Start_Pos_OJ;
  std::array<BuffEffect, 3> buff_effects_;
};

template <class State>
bool PartyFighter::StepPartyState(State& state) {
  switch (state) {
    case State::IDLE:
      state = State::MOVE_INIT;
      return true;
    case State::ALL_STOP_INIT:
      ReleaseSkillHolds();
      HoldStill();
      state = State::ALL_STOP;
      return true;
    case State::ALL_STOP:
      if (My_Common_Script->Stopped_Check()) return true;
      Animator_Speed_Start(ANI_TYPE::IDLE);
      Ani_End_Event_Check = false;
      state = State::IDLE;
      return true;
    case State::WIN_INIT:
    case State::FAIL_INIT:
      Action_Start(ANI_TYPE::IDLE);
      state = state == State::WIN_INIT ? State::WIN : State::FAIL;
      return true;
    case State::WIN:
    case State::FAIL:
      return true;
    default:
      return false;
  }
}

template <class State>
bool PartyFighter::Char_Finish_State_Check(State& state) const {
  if (Char_Finish_State == CHAR_FINISH_STATE::NONE) return false;
  state = Char_Finish_State == CHAR_FINISH_STATE::WIN ? State::WIN_INIT : State::FAIL_INIT;
  return true;
}
