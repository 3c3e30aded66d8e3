// The four dungeons that are a single run of waves against the clock.
#include "battle/modes/wave_controller.h"
#include "foundation/tables/data_tables.h"

namespace {

const cKlvDungeon_DataTable& Dungeons() { return DataTables::instance().KlvDungeon_DataTable; }
const cMonsterStateAdjustment_DataTable& Corrections() {
  return DataTables::instance().MonsterStateAdjustment_DataTable;
}

}  // namespace

// Turns a stage's row into a running wave dungeon. A subclass's Set_Up picks its stage table,
// corrections and starting distance, hands them to Start_Waves and then loads its map.
class WaveDungeon : public WaveController {
 protected:
  // Leaves `pose` and `clear_wait` at 0, so Conclude reports at once and passes over both waits.
  WaveDungeon() : WaveController({.auto_play = true}) {}

  // Sets the time limit and builds the first wave from the stage's row of `stages`.
  template <class Row>
  void Start_Waves(const Table<Row>& stages, WavePlan plan) {
    // Works for a row type that has StageNumber, ClearTimelimit and MonsterPatternGroupIDX.
    const Row& row = Required(stages.Find(&Row::StageNumber, StageNumber));
    Set_Time_Limit(row.ClearTimelimit);
    // `plan` is this method's own copy; a pattern group set by the caller is replaced here.
    plan.pattern_group = row.MonsterPatternGroupIDX;
    Enemy_Make_Init(plan);
  }

  // Three of the dungeons keep their corrections in the main stages' table, each from a number of its own.
  const cMonsterStatAd* Correction_After(int first_number) const {
    // With 24000 as the first number, stage 3 gets row 24003. The pointer leads into the table
    // itself, so it outlasts Set_Up, as WavePlan asks.
    return &Required(Corrections().MonsterStatAd.Find(&cMonsterStatAd::StageNumber, first_number + StageNumber));
  }
};

class MODE_MACHINE_Script final : public WaveDungeon {
  void Set_Up() override {
    const auto& row =
        Required(Corrections().MachineDungeonStatAd.Find(&cMachineDungeonStatAd::StageNumber, StageNumber));
    // This dungeon's corrections have a row type of their own, so they are copied into the type
    // that WavePlan takes. Members not named here get their default values.
    MonsterStatAd_Data = {.UniqueMonsterATK = row.UniqueMonsterATK,
                          .BossMonsterATK = row.BossMonsterATK,
                          .UniqueMonsterDef = row.UniqueMonsterDef,
                          .BossMonsterDef = row.BossMonsterDef,
                          .UniqueMonsterHp = row.UniqueMonsterHp,
                          .BossMonsterHp = row.BossMonsterHp,
                          .UniqueMonsterDodge = row.UniqueMonsterDodge,
                          .BossMonsterDodge = row.BossMonsterDodge,
                          .UniqueMonsterArmor = row.UniqueMonsterArmor,
                          .BossMonsterArmor = row.BossMonsterArmor,
                          .UniqueMonsterMoveSpped = row.UniqueMonsterMoveSpped,
                          .BossMonsterMoveSpped = row.BossMonsterMoveSpped};
    Start_Waves(Dungeons().MachineDungeon, {.correction = &MonsterStatAd_Data,
                                            .start_distance = GameConst::MACHINEDUNGEON_STAGE_START_WAVE_DISTANCE});
    Map_Init("Dungeon_Machine");
  }

  // A member, not a local of Set_Up: Spawn reads it through plan_.correction after its delay, when
  // Set_Up has returned.
  cMonsterStatAd MonsterStatAd_Data;
};
REGISTER_COMPONENT(MODE_MACHINE_Script);

class MODE_RESEARCHCENTER_Script final : public WaveDungeon {
  void Set_Up() override {
    Start_Waves(Dungeons().ResearchCenterDungeon,
                {.correction = Correction_After(24000),
                 .start_distance = GameConst::RESEARCHCENTERDUNGEON_STAGE_START_WAVE_DISTANCE});
    Map_Init("Dungeon_ResearchCenter");
  }
};
REGISTER_COMPONENT(MODE_RESEARCHCENTER_Script);

class MODE_UNJUINDUSTRY_Script final : public WaveDungeon {
  void Set_Up() override {
    // Stage 5 reads its corrections from row 26005.
    Start_Waves(Dungeons().UnjuHeavyIndustryDungeon,
                {.correction = Correction_After(26000),
                 .start_distance = GameConst::UNJUHEAVYINDUSTRYDUNGEON_STAGE_START_WAVE_DISTANCE});
    Map_Init("Dungeon_UnjuHeavyIndustry");
  }
};
REGISTER_COMPONENT(MODE_UNJUINDUSTRY_Script);

// Looks like a main stage: its chapter's map scrolls, and the HUD shows the main stage's bars.
class MODE_PET_Script final : public WaveDungeon {
  // Passed to Scroll: the rear piece starts 30 behind the origin and is moved once the hero is 30
  // past its far end.
  static constexpr float Map_Offset_Distance = 30;

  void Set_Up() override {
    // The chapter decides the scenery, so the stage's row is needed here already; Start_Waves
    // looks it up again for time and pattern.
    const int chapter = Required(Dungeons().PetDungeon.Find(&cPetDungeon::StageNumber, StageNumber)).ChapterIDX;
    const cPetStageMap& scenery =
        Required(DataTables::instance().Map_DataTable.PetStageMap.Find(&cPetStageMap::PetChapterIDX, chapter));
    // A MonsterRadiusIncrease of 1.5 turns a lane at 2 radii into one at 3.
    Start_Waves(Dungeons().PetDungeon, {.correction = Correction_After(20000),
                                        .start_distance = GameConst::PETDUNGEON_STAGE_START_WAVE_DISTANCE,
                                        .radius_increase = scenery.MonsterRadiusIncrease});
    // Loads by chapter rather than through Map_Init, which would take the view from the mode's
    // Dungeon row. Scroll has to follow, as Load leaves the map at rest.
    map.Load(Map_OJ, scenery.DungeonScene1, scenery.View);
    map.Scroll(Map_Offset_Distance);
  }

  void Show_Wave_Count(int count) const override { events.MainStage_Maximum_Wave(count); }
  void Show_Wave_Progress(int wave, const BigInteger& damage, const BigInteger& total) const override {
    // Waves count from 0 here, so the first is reported as 1.
    events.MainStage_Progress(wave + 1, damage, total);
  }
  // Sends the last wave's damage to Boss_HP instead of Show_Wave_Progress.
  bool Has_Boss_Bar() const override { return true; }
};
REGISTER_COMPONENT(MODE_PET_Script);
