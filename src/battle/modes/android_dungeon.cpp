#include "account/requests.h"
#include "account/store.h"
#include "battle/fighters/monster/monster.h"
#include "battle/modes/mode_controller.h"
#include "rules/lookup.h"
#include "stats/hero.h"

namespace {

using enum ENEMY_MAKE_DIR;

constexpr float kMapOffsetDistance = 10;
constexpr float kFirstSpawnDelay = 0.25f;
constexpr float kSpawnStagger = 0.05f;
// With more monsters than this about, the next group waits.
constexpr int kMostMonsters = 120;

// Where one monster of a column stands: its lane, and how many of its radii right of the centre.
struct Place {
  ENEMY_MAKE_DIR lane;
  float radii;
};

std::vector<Place> ColumnOf(int MosterCount) {
  switch (MosterCount) {
    case 1:
      return {{CENTER, 0}};
    case 2:
      return {{C_LEFT, -1}, {C_RIGHT, 1}};
    case 3:
      return {{LEFT, -2}, {CENTER, 0}, {RIGHT, 2}};
    case 4:
      return {{LEFT, -3}, {C_LEFT, -1}, {C_RIGHT, 1}, {RIGHT, 3}};
    case 5:
      return {{LEFT, -2}, {C_LEFT, -1}, {CENTER, 0}, {C_RIGHT, 1}, {RIGHT, 2}};
    default:
      return {};
  }
}

const Table<cAndroidDungeon>& Steps() { return DataTables::instance().KlvDungeon_DataTable.AndroidDungeon; }

}  // namespace

// A ladder of kill counts, climbed within one time limit. Groups of monsters come without end, each released when the
// one before it is first hit. Every run ends as a lost one does, even at the top: that is what sends the kill record.
class MODE_ANDROID_Script final : public ModeController {
 public:
  MODE_ANDROID_Script() : ModeController({.pose = 2}) {}

  void Exit_Dungeon() override {
    if (state() != RUN_STATE::GAME_PLAY) return;
    GamePlay_Script->Dungeon_FadeOut_Start(0.5f);
    Enter(RUN_STATE::GAME_OVER_INIT);
  }

  void Enemy_Hit(int group) override {
    if (group <= Hit_Pattern_MonsterGroup) return;
    Hit_Pattern_MonsterGroup = group;
    AndroidDungeon_Moster_Make_Check = true;
  }

  void Enemy_Kill_Count_Plus(Node*) override;

 private:
  void Set_Up() override;
  void Play() override;
  // The top of the ladder is left as every other run is.
  void Clear_Init() override { Enter(RUN_STATE::GAME_OVER_INIT); }
  void Report(bool) override { events.OnResultCheck(false, Network_Kill_Count, Network_Kill_Streak); }

  const cAndroidDungeon& Step() const { return Required(Steps().Find(&cAndroidDungeon::StageNumber, StageNumber)); }
  // The step under way becomes the account's current one, which its reports, its result and the next run read, and
  // shows.
  void ShowStep() const;
  void Enemy_Make_Setting(float z);
  Routine Spawn(int MonsterIDX, ENEMY_INIT_DATA data, float radii, bool last_of_group);

  cMonsterStatAd MonsterStatAd_Data;
  // The next group to come. It counts on past the table, whose last row then repeats.
  int Pattern_MonsterGroup = 0;
  int Hit_Pattern_MonsterGroup = 0;
  int Network_Kill_Count = 0;
  int Network_Kill_Streak = 0;
  int Last_Enemy_Make_ID = 0;
  bool AndroidDungeon_Moster_Make_Check = false;
  bool Last_Monster_Make_OK = false;
};
REGISTER_COMPONENT(MODE_ANDROID_Script);

void MODE_ANDROID_Script::ShowStep() const {
  Server_Data_Info_Script::instance().RunReachedStep(StageNumber);
  events.Android_Step_Change(StageNumber);
}

void MODE_ANDROID_Script::Set_Up() {
  StopAllRoutines();
  ShowStep();
  Set_Time_Limit(Step().ClearTimelimit);
  Pattern_MonsterGroup = Step().MonsterStartGroupIDX;
  Hit_Pattern_MonsterGroup = -100;
  Network_Kill_Count = Step().MonsterStartKill;
  Network_Kill_Streak = 0;
  Enemy_Make_Setting(Hero_Z() + GameConst::ANDROIDDUNGEON_STAGE_START_WAVE_DISTANCE);
  events.Android_Kill(Network_Kill_Count);
  Map_Init("Dungeon_Android");
  map.Scroll(kMapOffsetDistance);
}

void MODE_ANDROID_Script::Play() {
  if (Last_Monster_Make_OK && AndroidDungeon_Moster_Make_Check &&
      CountOf(GamePlay_Script->Enemy_Script) <= kMostMonsters) {
    const ENEMY_Script* last = GamePlay_Script->Enemy_Script_Return(Last_Enemy_Make_ID);
    Enemy_Make_Setting(last ? last->node()->position().z + GameConst::ANDROIDDUNGEON_MONSTER_BASE_DISTANCE
                            : Hero_Z() + GameConst::ANDROIDDUNGEON_MONSTER_GROUP_SPAWN_DISTANCE);
  }
  ModeController::Play();
}

void MODE_ANDROID_Script::Enemy_Make_Setting(float z) {
  Last_Monster_Make_OK = AndroidDungeon_Moster_Make_Check = false;
  const Table<cAndroidDungeonPattern>& patterns = DataTables::instance().MosterPattern_DataTable.AndroidDungeonPattern;
  const int group = patterns.empty() ? 0 : std::min(Pattern_MonsterGroup, patterns.Last()->MonsterGroup);
  const cAndroidDungeonPattern* row = patterns.Find(&cAndroidDungeonPattern::MonsterGroup, group);
  if (!row) return DebugText("데이터 없음 : MosterPattern_Data = ");

  MonsterStatAd_Data = {.NomalATKCorrectionValue = row->NomalMonsterATK,
                        .NomalMonsterDef = row->NomalMonsterDef,
                        .NomalMonsterHp = row->NomalMonsterHp,
                        .NomalMonsterDodge = row->NomalMonsterDodge,
                        .NomalMonsterArmor = row->NomalMonsterArmor,
                        .NomalMonsterMoveSpped = row->NomalMonsterMoveSpped};
  const std::vector<Place> places = ColumnOf(row->MosterCount);
  float delay = kFirstSpawnDelay;
  for (int column = 0; column < row->MosterColumnCount; ++column) {
    for (const Place& place : places) {
      delay += kSpawnStagger;
      const ENEMY_INIT_DATA data{
          .MonsterStatAd_Data = &MonsterStatAd_Data,
          .Enemy_Make_Dir = place.lane,
          .Start_Pos = {0, 0, z + static_cast<float>(column) * GameConst::ANDROIDDUNGEON_MONSTER_BASE_DISTANCE},
          .Move_Wait_Timer = -delay,
          .AndroidDungeonPattern_MonsterGroup = Pattern_MonsterGroup};
      StartRoutine(
          Spawn(row->MosterIDX, data, place.radii, column + 1 == row->MosterColumnCount && &place == &places.back()));
    }
  }
  ++Pattern_MonsterGroup;
}

// A group starts to move as one, so a monster's wait is as far below 0 as it appears late.
Routine MODE_ANDROID_Script::Spawn(int MonsterIDX, ENEMY_INIT_DATA data, float radii, bool last_of_group) {
  co_await Seconds(-data.Move_Wait_Timer);
  const ENEMY_Script* enemy = MonsterIDX == 0 ? nullptr : Enemy_Make(MonsterIDX, data, radii);
  if (!enemy || !last_of_group) co_return;
  Last_Monster_Make_OK = true;
  Last_Enemy_Make_ID = enemy->Enemy_Make_ID;
}

// The clear names the step that it ends, and the next step's start names that one.
void MODE_ANDROID_Script::Enemy_Kill_Count_Plus(Node*) {
  if (state() != RUN_STATE::GAME_PLAY) return;
  ++Network_Kill_Streak;
  events.Android_Kill(++Network_Kill_Count);
  events.Android_Gauge(StageNumber, CountOf(Steps()));
  if (Network_Kill_Count < Step().ClearConditionKill) return;

  const std::string power = New_Attribute_Script::instance().PLS_CombatPower.ToString();
  Network_Example_Script::Send_DungeonClear(Network_Kill_Count, Network_Kill_Streak, power, false);
  if (!rules::AndroidRow(DataTables::instance(), StageNumber + 1)) return Enter(RUN_STATE::GAME_CLEAR_INIT);
  ++StageNumber;
  ShowStep();
  Send_Start();
}
