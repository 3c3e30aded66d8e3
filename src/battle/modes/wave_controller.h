#pragma once

#include <array>
#include <vector>

#include "battle/modes/mode_controller.h"
#include "foundation/tables/rows/monsters.h"

// A mode whose run is a fixed number of waves from the pattern tables. Each wave is built when the one before it has
// been killed, and the run is won with the last.
class WaveController : public ModeController {
 public:
  void Damage_Dealt(const BigInteger& damage, const BigInteger& hp) override;
  void Enemy_Kill_Count_Plus(Node* enemy) override;

 protected:
  struct WavePlan {
    int pattern_group = 0;
    // Must last for the run.
    const cMonsterStatAd* correction = nullptr;
    // From the hero to the first wave.
    int start_distance = 0;
    // Widens the lanes.
    float radius_increase = 1;
    // Otherwise the first wave's monsters appear one after another, like those of the later waves.
    bool first_wave_at_once = false;
  };

  using ModeController::ModeController;

  // Drops the monsters that are still to appear, and builds the first wave.
  void Enemy_Make_Init(const WavePlan& plan);
  void Play() override;

  // What the HUD is told: by default the dungeons' bar, with no boss bar. Waves count from 0.
  virtual void Show_Wave_Count(int count) const;
  virtual void Show_Wave_Progress(int wave, const BigInteger& damage, const BigInteger& total) const;
  virtual bool Has_Boss_Bar() const { return false; }

 private:
  struct Wave {
    // The left, centre and right rows.
    std::array<const cMainsStageMosterPattern*, 3> lanes{};
    const cPatternWaveDistance* spacing = nullptr;
    int Enemy_Make_Check_Count = 0;
    BigInteger Wave_Max_HP;
  };

  std::vector<Wave> Read_Waves(int pattern_group) const;
  void MainsStage_Moster_Pattern_Make(float z, bool at_once);
  Routine Spawn(int wave, ENEMY_MAKE_DIR lane, int MonsterIDX, float z, float delay);
  void Enemy_Wave_Make_Operation();
  void Wave_Accumulate_Damage_Set(const BigInteger& Minus_Value);
  int Stage_Wave_Max() const { return static_cast<int>(waves_.size()); }

  WavePlan plan_;
  std::vector<Wave> waves_;
  int Stage_Wave = 0;
  // Kills not yet credited to a wave.
  int Enemy_Kill_Count = 0;
  Ref<Node> Last_Kill_Enemy_OJ;
  BigInteger Wave_Accumulate_HP;
};
