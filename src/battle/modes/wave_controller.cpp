/*
 * Builds a run's waves from the pattern tables and moves from one to the next by counting kills.
 * Enemy_Make_Init reads the waves and places the first, whose monsters appear through Spawn
 * routines. Enemy_Kill_Count_Plus just notes a kill; Play compares the count with what the wave
 * needs, then builds the next wave or declares the win. Stage_Wave indexes waves_ for building,
 * health and HUD alike, and equals its size once the run is won.
 */
#include "battle/modes/wave_controller.h"

#include "battle/fighters/hero/hero.h"
#include "battle/fighters/monster/monster.h"

namespace {

// Between two monsters of a wave appearing.
constexpr float kSpawnStagger = 0.1f;

}  // namespace

std::vector<WaveController::Wave> WaveController::Read_Waves(int pattern_group) const {
  using Pattern = cMainsStageMosterPattern;
  using enum eMonsterPositionType;
  const auto& tables = DataTables::instance().MosterPattern_DataTable;
  const auto lane = [&](int number, eMonsterPositionType position) {
    return tables.MainsStageMosterPattern.Find(&Pattern::MonsterPatternGroupIDX, pattern_group, &Pattern::WaveGroupIDX,
                                               number, &Pattern::MonsterPositionType, position);
  };

  std::vector<Wave> waves;
  // Numbers run from 1 to the first one without a centre row. Number 1 is read regardless, so a
  // group without rows throws in Required instead of giving an empty list that waves_[0] would
  // overrun.
  for (int number = 1; number == 1 || lane(number, MPT_Center); ++number) {
    Wave& wave = waves.emplace_back();
    wave.lanes = {&Required(lane(number, MPT_Left)), &Required(lane(number, MPT_Center)),
                  &Required(lane(number, MPT_Right))};
    wave.spacing = &Required(tables.PatternWaveDistance.Find(
        &cPatternWaveDistance::MonsterPatternGroupIDX, pattern_group, &cPatternWaveDistance::WaveGroupIDX, number));
  }
  return waves;
}

void WaveController::Enemy_Make_Init(const WavePlan& plan) {
  // Comes first, since routines left waiting from before would add their monsters to the new
  // waves_.
  StopAllRoutines();
  plan_ = plan;
  waves_ = Read_Waves(plan.pattern_group);
  Stage_Wave = 0;
  Enemy_Kill_Count = 0;
  Wave_Accumulate_HP = 0;
  Show_Wave_Count(Stage_Wave_Max());
  MainsStage_Moster_Pattern_Make(Hero_Z() + static_cast<float>(plan.start_distance), plan.first_wave_at_once);
}

// A line with a centre monster stands three abreast; one without closes up on the inner lanes.
void WaveController::MainsStage_Moster_Pattern_Make(float z, bool at_once) {
  using enum ENEMY_MAKE_DIR;
  Wave& wave = waves_[Stage_Wave];
  float delay = 0;
  // An empty place takes its turn in the stagger too. A monster the tables lack is not waited for.
  const auto place = [&](ENEMY_MAKE_DIR lane, const MonsterPlacement& placement) {
    // Raised before use: two staggered lines of three appear after 0.1, 0.2 and 0.3, then 0.4, 0.5
    // and 0.6 seconds.
    if (!at_once) delay += kSpawnStagger;
    if (placement.MonsterIDX == 0 || !Monster_Row(placement.MonsterIDX)) return;
    // Counted when the monster is scheduled, not when it appears, so early kills cannot complete a
    // wave that is still being filled.
    ++wave.Enemy_Make_Check_Count;
    StartRoutine(Spawn(Stage_Wave, lane, placement.MonsterIDX, z + placement.Distance, delay));
  };

  const auto& [left, centre, right] = wave.lanes;
  for (int line = 0; line < wave.spacing->MonsterOrderCount; ++line, z += wave.spacing->BaseDistance) {
    const size_t column = std::min<size_t>(line, centre->MonsterOrder.size() - 1);
    const bool abreast = centre->MonsterOrder[column].MonsterIDX != 0;
    place(abreast ? LEFT : C_LEFT, left->MonsterOrder[column]);
    if (abreast) place(CENTER, centre->MonsterOrder[column]);
    place(abreast ? RIGHT : C_RIGHT, right->MonsterOrder[column]);
  }
}

// Takes the wave as an index and the rest by value, as it resumes when its caller's locals are
// gone.
Routine WaveController::Spawn(int wave, ENEMY_MAKE_DIR lane, int MonsterIDX, float z, float delay) {
  co_await Seconds(delay);
  const ENEMY_INIT_DATA data{.MonsterStatAd_Data = plan_.correction,
                             .Enemy_Make_Dir = lane,
                             .Start_Pos = {0, 0, z},
                             .Move_Wait_Timer = waves_[wave].spacing->WaveMonsterMoveDelayTime};
  if (const ENEMY_Script* enemy = Enemy_Make(MonsterIDX, data, Lane_Radii(lane) * plan_.radius_increase)) {
    // A wave's total health is summed up monster by monster as they appear.
    waves_[wave].Wave_Max_HP += enemy->My_Common_Script->HP_MAX;
  }
}

// A time-out or a fall in the frame of the last kill still loses the run.
void WaveController::Play() {
  Enemy_Wave_Make_Operation();
  ModeController::Play();
}

void WaveController::Enemy_Wave_Make_Operation() {
  const int needed = waves_[Stage_Wave].Enemy_Make_Check_Count;
  if (Enemy_Kill_Count < needed) return;
  // Kills beyond the need are kept for the next wave: 7 kills against 6 leave 1. A wave with
  // nothing to wait for needs 0 and is passed at the next step.
  Enemy_Kill_Count -= needed;
  if (++Stage_Wave == Stage_Wave_Max()) return Enter(RUN_STATE::GAME_CLEAR_INIT);

  // The node of the last kill may be gone by now; the hero's place then serves instead.
  const float from = Last_Kill_Enemy_OJ ? Last_Kill_Enemy_OJ->position().z : Hero_Z();
  MainsStage_Moster_Pattern_Make(from + waves_[Stage_Wave].spacing->WaveDistance, false);
  GamePlay_Script->Player_Script->Dash_Move_OK_Check = true;
}

void WaveController::Enemy_Kill_Count_Plus(Node* enemy) {
  ++Enemy_Kill_Count;
  Last_Kill_Enemy_OJ = enemy;
}

void WaveController::Damage_Dealt(const BigInteger& damage, const BigInteger& hp) {
  // A blow of 500 on a monster with 120 left counts as 120, so overkill does not fill the bar at
  // the expense of the other monsters.
  Wave_Accumulate_Damage_Set(std::min(damage, hp));
}

void WaveController::Wave_Accumulate_Damage_Set(const BigInteger& Minus_Value) {
  // Stage_Wave is past the end after the last wave, where there is nothing left to credit.
  if (Stage_Wave >= Stage_Wave_Max()) return;
  Wave_Accumulate_HP += Minus_Value;
  const BigInteger& total = waves_[Stage_Wave].Wave_Max_HP;
  if (Has_Boss_Bar() && Stage_Wave + 1 == Stage_Wave_Max()) return events.Boss_HP(Wave_Accumulate_HP, total);

  Show_Wave_Progress(Stage_Wave, std::min(Wave_Accumulate_HP, total), total);
  // Starts the next wave's sum from nothing; the HUD has been sent the full bar by then.
  if (Wave_Accumulate_HP >= total) Wave_Accumulate_HP = 0;
}

void WaveController::Show_Wave_Count(int count) const { events.Dungeon_Maximum_Wave(count); }

void WaveController::Show_Wave_Progress(int wave, const BigInteger& damage, const BigInteger& total) const {
  events.Dungeon_Progress(wave, damage, total);
}
