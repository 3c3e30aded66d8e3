/*
 * Runs one main stage after another without leaving the battle. Take_Stage copies the store's
 * stage into the controller, and the map, time limit and waves are then set up from that row.
 * After a win, Answered either carries on where the party stands or fades out, and Finish later
 * starts again from the beginning of the map. Both ways meet in Play_Again.
 */
#include "account/shorthand.h"
#include "base/strings.h"
#include "battle/fighters/hero/hero.h"
#include "battle/modes/wave_controller.h"
#include "battle/view/camera_move.h"
#include "rules/lookup.h"

// The endless chain of main stages. Won or lost, a run leads to another on the stage that the store names by then.
class MODE_MAINSTAGE_Script final : public WaveController {
 public:
  MODE_MAINSTAGE_Script() : WaveController({.clear_wait = 1, .clear = 2, .game_over = 2}) {}

 private:
  static constexpr float Map_Offset_Distance = 20;
  static constexpr float kFadeOutDelayAfterClear = 1;

  void Set_Up() override {
    Take_Stage();
    Map_OJ_Init();
    Start_Waves(true);
  }

  // A won run goes on without a pose; only a lost one strikes it.
  void Strike_Pose(bool won) override {
    if (!won) ModeController::Strike_Pose(false);
  }

  void Report(bool won) override {
    // MainStage_Data must still be the row of the run that has just ended, so this has to come
    // before Take_Stage.
    if (won) events.Powersave_Time(static_cast<float>(MainStage_Data->ClearTimelimit) - Stage_Time_NOW);
    ModeController::Report(won);
  }

  void Answered(bool won) override {
    if (!won) return ModeController::Answered(false);
    // The store already names the next stage here, while MainStage_Data is still the one just
    // cleared. The same chapter means the same map, so nothing has to be reloaded; a new chapter
    // always takes the fade.
    if (Store().MainStageData->IsBreakThrough && Next_Stage().ChapterIDX == MainStage_Data->ChapterIDX) {
      return Continue_In_Place();
    }
    GamePlay_Script->Dungeon_FadeOut_Start(kFadeOutDelayAfterClear);
    Enter(RUN_STATE::GAME_CLEAR);
  }

  // Behind the fade, everybody goes back to the start of the map.
  void Finish() override {
    GamePlay_Script->Dungeon_FadeIn_Start();
    Send_Start();
    // Has to come before Map_OJ_Init and Start_Waves, which both read the row taken here.
    Take_Stage();
    GamePlay_Script->Camera_Rig()->Camera_Composition_Init();
    Map_OJ_Init();
    GamePlay_Script->Player_Script_All_Reset_Init();
    GamePlay_Script->Friend_Script_All_Reset_Init();
    GamePlay_Script->Friend_Global_Skill_Time_Reset();
    Play_Again(true);
  }

  void Continue_In_Place() {
    Send_Start();
    Take_Stage();
    GamePlay_Script->Player_Script_Reset_Init();
    GamePlay_Script->Friend_Script_Reset_Init();
    Play_Again(false);
  }

  // The common end of both restarts. The caller has already taken the stage and reset the
  // fighters.
  void Play_Again(bool from_the_start) {
    GamePlay_Script->Friend_Skill_CoolTime_Zero();
    // The old monsters go before Start_Waves, so that clearing them cannot touch the new first
    // wave.
    GamePlay_Script->Enemy_Script_Clear();
    Start_Waves(from_the_start);
    GamePlay_Script->All_Bullet_Clear();
    GamePlay_Script->First_Speech_Damage_Check = false;
    GamePlay_Script->Player_Script->VurAvuri_Init();
    GamePlay_Script->Friend_Buff_Reset();
    Enter(RUN_STATE::GAME_PLAY);
  }

  const cMainStage& Next_Stage() const {
    return Required(rules::MainStageRow(DataTables::instance(), Store().NowDungeonID));
  }

  // Number and row change together, because Start_Waves finds the time limit by the row and the
  // monsters' correction by the number.
  void Take_Stage() {
    StageNumber = Store().NowDungeonID;
    MainStage_Data = &Next_Stage();
  }

  // Also sets the monsters' radius that Start_Waves passes on. Continue_In_Place can leave this
  // call out because the chapter, and with it the radius, is unchanged.
  void Map_OJ_Init() {
    const cMainStageMap& chapter = Required(DataTables::instance().Map_DataTable.MainStageMap.Find(
        &cMainStageMap::MainChapterIDX, MainStage_Data->ChapterIDX));
    Map_MonsterRadius = chapter.MonsterRadiusIncrease;
    map.Load(Map_OJ, Trim(chapter.DungeonScene), chapter.View);
    map.Scroll(Map_Offset_Distance);
  }

  void Start_Waves(bool at_once) {
    const auto& corrections = DataTables::instance().MonsterStateAdjustment_DataTable.MonsterStatAd;
    Set_Time_Limit(MainStage_Data->ClearTimelimit);
    Enemy_Make_Init({.pattern_group = MainStage_Data->MonsterPatternGroup,
                     .correction = &Required(corrections.Find(&cMonsterStatAd::StageNumber, StageNumber)),
                     .start_distance = GameConst::MAINMODE_STAGE_START_WAVE_DISTANCE,
                     .radius_increase = Map_MonsterRadius,
                     .first_wave_at_once = at_once});
  }

  void Show_Wave_Count(int count) const override { events.MainStage_Maximum_Wave(count); }
  void Show_Wave_Progress(int wave, const BigInteger& damage, const BigInteger& total) const override {
    events.MainStage_Progress(wave, damage, total);
  }
  bool Has_Boss_Bar() const override { return true; }

  const cMainStage* MainStage_Data = nullptr;
  float Map_MonsterRadius = 1;
};

REGISTER_COMPONENT(MODE_MAINSTAGE_Script);
