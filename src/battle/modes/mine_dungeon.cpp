/*
 * Runs a fight against golems that are made together at the start and brought to the centre in
 * turn. Set_Up works out the centre, makes the golems and shows the first one's health; each
 * reported kill then moves MonsterOrder on and places the next. MonsterOrder picks the golem that
 * the health bar speaks of, so it changes before the bar is redrawn. The last kill shows the
 * remains and wins the run, while ModeController counts the time and handles defeat.
 */
#include "base/format.h"
#include "battle/fighters/monster/monster.h"
#include "battle/modes/mode_controller.h"
#include "foundation/tables/data_tables.h"

namespace {

constexpr int kGolemCount = 5;
// From the centre to where the golems wait for their turn, out of sight and out of reach.
constexpr Vec3 kWaitingPlace{0, -50, 100};
constexpr float kSecondsWithoutHitColour = 2;

}  // namespace

// Five golems, one after another at the centre of the mine. The next takes its place as soon as one starts to die.
class MODE_VOVMINE_Script final : public ModeController {
 public:
  MODE_VOVMINE_Script() : ModeController({.auto_play = true}) {}

  void Damage_Dealt(const BigInteger& damage, const BigInteger& hp) override { Golem_HP_UI_Set(hp - damage); }
  void Enemy_Kill_Count_Plus(Node*) override { Enemy_Next_Pos_Move(); }

  // What is left at the centre once the last golem has fallen.
  WIDGET(Node, Last_Boss_Char_OJ);

 private:
  // MonsterIDX and Max_HP are kept beside the monster, so the bar can be drawn without asking it.
  // A slot whose golem could not be made keeps a null `enemy`.
  struct Golem {
    Ref<ENEMY_Script> enemy;
    int MonsterIDX = 0;
    BigInteger Max_HP;
  };

  void Set_Up() override;
  void Enemy_Make_Setting(int pattern_group);
  void Enemy_Next_Pos_Move();
  void Golem_HP_UI_Set(const BigInteger& hp) const;

  std::array<Golem, kGolemCount> golems_;
  // The golem at the centre; past the end once all have fallen.
  int MonsterOrder = 0;
  Vec3 Start_Center_Pos;
  // Scale of the golem placed last, which the remains take over.
  Vec3 Last_Boss_Size{1, 1, 1};
};
REGISTER_COMPONENT(MODE_VOVMINE_Script);

void MODE_VOVMINE_Script::Set_Up() {
  const Table<cVovMineDungeon>& stages = DataTables::instance().KlvDungeon_DataTable.VovMineDungeon;
  const cVovMineDungeon& stage = Required(stages.Find(&cVovMineDungeon::StageNumber, StageNumber));
  Set_Time_Limit(stage.ClearTimelimit);
  MonsterOrder = 0;
  // Has to be set before the golems are made, as their places are reckoned from it.
  Start_Center_Pos = {0, 0, Hero_Z() + GameConst::VOVMINEDUNGEON_STAGE_START_WAVE_DISTANCE};
  Last_Boss_Char_OJ->SetActive(false);
  Enemy_Make_Setting(stage.MonsterPatternGroupIDX);
  Golem_HP_UI_Set(golems_.front().Max_HP);
  Map_Init("Dungeon_VovMine");
}

void MODE_VOVMINE_Script::Enemy_Make_Setting(int pattern_group) {
  using Pattern = cVovMineDungeonPattern;
  const DataTables& tables = DataTables::instance();
  const auto& row = Required(tables.MonsterStateAdjustment_DataTable.VovMineMonsterStatAd.Find(
      &cVovMineMonsterStatAd::StageNumber, StageNumber));
  const cMonsterStatAd correction{.BossMonsterATK = row.BossMonsterATK,
                                  .BossMonsterDef = row.BossMonsterDef,
                                  .BossMonsterHp = row.BossMonsterHp,
                                  .BossMonsterDodge = row.BossMonsterDodge,
                                  .BossMonsterArmor = row.BossMonsterArmor,
                                  .BossMonsterMoveSpped = row.BossMonsterMoveSpped};
  golems_ = {};
  for (int order = 0; order < kGolemCount; ++order) {
    // The table counts the order from 1, the array from 0: golems_[0] comes from the row with
    // MonsterOrder 1.
    const Pattern* pattern = tables.MosterPattern_DataTable.VovMineDungeonPattern.Find(
        &Pattern::MonsterPatternGroupIDX, pattern_group, &Pattern::MonsterOrder, order + 1);
    if (!pattern) {
      DebugText(Format("데이터 없음 : VovMineDungeon_Data.MonsterPatternGroupIDX = {0}", pattern_group));
      continue;
    }
    // With the centre at z 20, the first golem stands at (0, 0, 20) and the others at (0, -50,
    // 120).
    const Vec3 place = order == 0 ? Start_Center_Pos : Start_Center_Pos + kWaitingPlace;
    ENEMY_Script* enemy = Enemy_Make(
        pattern->MonsterIDX, {.MonsterStatAd_Data = &correction, .Start_Pos = place, .Golem_Mode_Count = order});
    if (enemy) golems_[order] = {enemy, pattern->MonsterIDX, enemy->My_Common_Script->HP_MAX};
  }
}

void MODE_VOVMINE_Script::Enemy_Next_Pos_Move() {
  // Raised before the test: the fifth kill takes it from 4 to 5, which is past the end and means
  // that no golem is left.
  if (++MonsterOrder >= kGolemCount) {
    Last_Boss_Char_OJ->SetPosition(Start_Center_Pos);
    Last_Boss_Char_OJ->local_scale = Last_Boss_Size;
    Last_Boss_Char_OJ->SetActive(true);
    // Only a run still being played may be won; a last kill that comes after the time ran out must
    // not turn the loss into a win.
    if (state() == RUN_STATE::GAME_PLAY) Enter(RUN_STATE::GAME_CLEAR_INIT);
    return;
  }
  const Golem& golem = golems_[MonsterOrder];
  if (!golem.enemy) return;
  golem.enemy->node()->SetPosition(Start_Center_Pos);
  golem.enemy->Standard_Pos = Start_Center_Pos;
  golem.enemy->Mesh_Renderer_Color_Change_Wait_Time = kSecondsWithoutHitColour;
  Last_Boss_Size = golem.enemy->node()->local_scale;
  Golem_HP_UI_Set(golem.Max_HP);
}

void MODE_VOVMINE_Script::Golem_HP_UI_Set(const BigInteger& hp) const {
  // Damage reported after the last death would otherwise read past the end of golems_.
  if (MonsterOrder < kGolemCount)
    events.Golem_ProgressBar(golems_[MonsterOrder].MonsterIDX, hp, golems_[MonsterOrder].Max_HP);
}
