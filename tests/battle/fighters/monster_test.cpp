#include <gtest/gtest.h>

#include "battle/fighters/quiet_field.h"

namespace {

using enum eMonsterDefinitionsType;
using enum ENEMY_MAKE_DIR;

TEST(Monster, TakesTheIncreasesOfItsTier) {
  QuietField field;
  const cMonsterStatAd stage{.NomalATKCorrectionValue = "5000",
                             .UniqueMonsterATK = "10000",
                             .NomalMonsterHp = "20000",
                             .BossMonsterHp = "90000",
                             .UniqueMonsterDodge = 0.25f,
                             .BossMonsterMoveSpped = 1};
  const struct {
    eMonsterDefinitionsType type;
    int attack, hit_points, dodge;
    float speed;
  } cases[] = {{MDT_NormalRanged, 10, 30, 10, 2},
               {MDT_UniqueMelee, 14, 10, 12, 2},
               {MDT_BossMelee, 7, 100, 10, 4},
               {MDT_None, 0, 0, 0, 0}};
  for (const auto& expected : cases) {
    cMonsterStatBase row = field.Dummy();
    row.MonsterDefinitionsType = expected.type;
    row.MonsterATK = 7;
    row.MonsterHP = row.DodgeValue = 10;
    row.MoveSpped = 2;
    const ENEMY_Script& monster = field.Spawn({0, 0, 30}, row, stage);
    EXPECT_EQ(monster.MonsterATK, BigInteger(expected.attack));
    EXPECT_EQ(monster.My_Common_Script->HP_MAX, BigInteger(expected.hit_points));
    EXPECT_EQ(monster.My_Common_Script->Common_Init_Data.DodgeValue, expected.dodge);
    EXPECT_EQ(monster.MoveSpeed, expected.speed);
  }
}

TEST(Monster, QueuesOnlyBehindNeighbouringLanes) {
  QuietField field;
  cMonsterStatBase row = field.Dummy();
  row.MoveSpped = 2;
  row.AttackDistance = 5;
  const ENEMY_Script& first = field.Spawn({0, 0, 7}, row);
  const ENEMY_Script& second = field.Spawn({0, 0, 11}, row, field.Tough(), C_RIGHT);
  const ENEMY_Script& outer = field.Spawn({0, 0, 13}, row, field.Tough(), LEFT);
  field.Wait(6);
  EXPECT_NEAR(first.Target_Distance(), 5, 0.1);
  EXPECT_NEAR(second.Target_Distance(), 6.9, 0.25);
  EXPECT_NEAR(outer.Target_Distance(), 4, 0.1);
}

TEST(Monster, EveryFamilyStrikesUsesItsSkillAndDiesOnce) {
  QuietField field;
  const auto& hits = field.Watch(field.hero());
  for (const cMonsterStatBase& row : DataTables::instance().MonsterStatBase_DataTable.MonsterStatBase) {
    const bool normal = row.MonsterDefinitionsType == MDT_NormalMelee || row.MonsterDefinitionsType == MDT_NormalRanged;
    if (normal || !row.PrefabName.ends_with("_Green")) continue;
    SCOPED_TRACE(row.PrefabName);
    const Ref<ENEMY_Script> monster = &field.Spawn({0, 0, 8}, row);
    CHAR_COMMON_Script& core = *monster->My_Common_Script;
    const size_t before = hits.size();
    field.Until([&] { return hits.size() > before; }, 10, "a normal attack");
    EXPECT_FALSE(hits.back().Skill_Damage_Check);
    core.Damage_Operation({.Damage_Value = 1, .Debuff_Indirect_Check = true});
    field.Until([&] { return hits.back().Skill_Damage_Check; }, 10, "the skill");

    // Neither a further hit nor a stun may start the death again or interrupt it.
    field.Slay(core);
    field.Step(2);
    field.Slay(core);
    core.Char_Common_Operation_Receive_Delegate(CHAR_COMMON_KIND::STATE_ALL_STOP);
    EXPECT_EQ(monster->Action_State, ENEMY_ACTION_STATE::DIE);
    field.Until([&] { return !monster; }, 2.1, "the body to go");
    EXPECT_TRUE(field.hub().Enemy_Script.empty() && field.hub().Enemy_Common_Script.empty());
  }
  EXPECT_FALSE(hits.empty());
}

}  // namespace
