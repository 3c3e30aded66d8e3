#include "account/store.h"
#include "battle/modes/mode_controller.h"
#include "foundation/tables/data_tables.h"

namespace {

constexpr float kBossDistance = 17;

}  // namespace

// One boss, hit for a fixed time. Nobody loses hit points: the damage is added up, and the server hears of each step
// of the boss's table that the total reaches. Every attempt ends as a lost run, which is what sends the record.
class MODE_GUILDBOSS_Script final : public ModeController {
 public:
  void Damage_Dealt(const BigInteger& damage, const BigInteger&) override;

 private:
  struct Step {
    int StepNumber;
    BigInteger StepDamage;
  };

  void Set_Up() override;
  void Play() override;

  std::vector<Step> steps_;
  BigInteger Total_Accumulate_Damage;
  float ElapsedTime = 0;
  // The highest step reached in this attempt.
  int StageNum = 1;
};
REGISTER_COMPONENT(MODE_GUILDBOSS_Script);

void MODE_GUILDBOSS_Script::Set_Up() {
  steps_.clear();
  for (const cGuildBossRecommendedPower& row : DataTables::instance().KlvDungeon_DataTable.GuildBossRecommendedPower) {
    steps_.push_back({row.StepNumber, row.StepDamage_BigInteger()});
  }
  StageNum = 1;
  ElapsedTime = 0;
  // The event hub still holds the total of an attempt that was left early.
  events.GuildDungeon_Total_DMG(Total_Accumulate_Damage = 0);
  Set_Time_Limit(GameConst::GUILDBOSSDUNGEON_CLEAR_TIME_LIMIT);
  const cMonsterStatAd no_correction{.BossMonsterATK = "0", .BossMonsterDef = "0", .BossMonsterHp = "0"};
  Enemy_Make(GameConst::GUILDBOSSDUNGEON_MONSTER_IDX,
             {.MonsterStatAd_Data = &no_correction, .Start_Pos = {0, 0, Hero_Z() + kBossDistance}});
  Map_Init("Dungeon_GuildBoss");
}

void MODE_GUILDBOSS_Script::Play() {
  if (Stage_Time_Operation()) Enter(RUN_STATE::GAME_OVER_INIT);
  ElapsedTime += Clock::Delta();
  if (const int seconds = FloorToInt(ElapsedTime); seconds > 0)
    events.GuildDungeon_DPS(Total_Accumulate_Damage / seconds);
}

void MODE_GUILDBOSS_Script::Damage_Dealt(const BigInteger& damage, const BigInteger&) {
  if (state() != RUN_STATE::GAME_PLAY) return;
  events.GuildDungeon_Total_DMG(Total_Accumulate_Damage += damage);
  const auto step =
      std::ranges::find_if(steps_, [this](const Step& next) { return next.StepDamage > Total_Accumulate_Damage; });
  if (step == steps_.end() || step->StepNumber <= StageNum) return;
  Server_Data_Info_Script::instance().RunReachedStep(StageNum = step->StepNumber);
  Send_Start();
}
