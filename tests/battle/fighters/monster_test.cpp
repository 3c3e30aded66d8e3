#include <gtest/gtest.h>

#include <map>
#include <set>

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
                             .UniqueMonsterArmor = 0.05f,
                             .BossMonsterMoveSpped = 1};
  const struct {
    eMonsterDefinitionsType type;
    int attack, hit_points, dodge, armor;
    float speed;
  } cases[] = {{MDT_NormalRanged, 10, 30, 10, 60, 2},
               // 60 + 60 x 0.05 is 63 in float, where 60 x 1.05 would truncate to 62.
               {MDT_UniqueMelee, 14, 10, 12, 63, 2},
               {MDT_BossMelee, 7, 100, 10, 60, 4},
               {MDT_None, 0, 0, 0, 0, 0}};
  for (const auto& expected : cases) {
    cMonsterStatBase row = field.Dummy();
    row.MonsterDefinitionsType = expected.type;
    row.MonsterATK = 7;
    row.MonsterHP = row.DodgeValue = 10;
    row.ArmorValue = 60;
    row.MoveSpped = 2;
    const ENEMY_Script& monster = field.Spawn({0, 0, 30}, row, stage);
    EXPECT_EQ(monster.MonsterATK, BigInteger(expected.attack));
    EXPECT_EQ(monster.My_Common_Script->HP_MAX, BigInteger(expected.hit_points));
    EXPECT_EQ(monster.My_Common_Script->Common_Init_Data.DodgeValue, expected.dodge);
    EXPECT_EQ(monster.My_Common_Script->Common_Init_Data.ArmorValue, expected.armor);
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
    if (normal || row.PrefabName.find("_Green") == std::string::npos) continue;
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

// A freeze holds an attack where it stands; once the ice is gone the attack goes on, and its blow lands.
TEST(Monster, AFrozenAttackGoesOnOnceItThaws) {
  QuietField field;
  const auto& hits = field.Watch(field.hero());
  cMonsterStatBase row = QuietField::Dummy();
  row.AttackDistance = 5;
  // Far longer than the attack, so that no fresh one comes within the wait below.
  row.AttackDelay = 3;
  ENEMY_Script& monster = field.Spawn({0, 0, 3}, row);
  field.Until([&] { return monster.Action_State == ENEMY_ACTION_STATE::ACTION_ATK_NORMAL; }, 5, "the attack");
  ASSERT_TRUE(hits.empty());

  const cDebuff ice{.DebuffType = eDebuffType::DT_Freezing, .AccuracyRate = 1, .Duration = 1};
  monster.My_Common_Script->Debuff_Check_Init(&ice, 1);
  field.Wait(0.9);
  EXPECT_TRUE(hits.empty());
  field.Until([&] { return monster.Action_State == ENEMY_ACTION_STATE::WAIT; }, 1, "the thaw");
  EXPECT_EQ(monster.Animator_Component->state(), "ATK_NORMAL");
  field.Until([&] { return !hits.empty(); }, 2, "the held blow");
}

// The killing hit ends the swing that was under way: a monster slain at any moment before its blow never lands it.
TEST(Monster, ASwingCutShortByDeathDealsNoBlow) {
  QuietField field;
  const auto& hits = field.Watch(field.hero());
  cMonsterStatBase row = QuietField::Dummy();
  row.AttackDistance = 5;
  for (int frames = 0; frames < 30; ++frames) {
    ENEMY_Script& monster = field.Spawn({0, 0, 3}, row);
    field.Until([&] { return monster.Action_State == ENEMY_ACTION_STATE::ACTION_ATK_NORMAL; }, 5, "the swing");
    field.Step(frames);
    if (!hits.empty()) break;  // the living monster's blow has landed
    field.Slay(*monster.My_Common_Script);
    field.Wait(1);
    EXPECT_TRUE(hits.empty()) << "slain " << frames << " frames into the swing";
  }
}

// Every hit flashes the figure, lightly enough that it shows through, and the flash eases away after the last hit.
TEST(Monster, FlashesLightlyAtEveryHit) {
  QuietField field;
  SaveData_Script::Save_Data().Effect_Display = true;
  const ENEMY_Script& monster = field.Spawn({0, 0, 8});
  for (int frame = 0; frame < 30; ++frame) {
    monster.My_Common_Script->Damage_Operation({.Damage_Value = 1, .Base_Accuracy = 100});
    field.Step();
    const float cover = monster.figure->shown_cover().a;
    EXPECT_GT(cover, 0) << "frame " << frame;
    EXPECT_LE(cover, 0.35f);
  }

  // After the last hit the flash holds for a tenth of a second, then eases away, five times the frame time of what is
  // left going at each frame.
  monster.My_Common_Script->Damage_Operation({.Damage_Value = 1, .Base_Accuracy = 100});
  float hold = 0.1f;
  float expected = 80.0f / 255;
  for (int frame = 0; frame < 30; ++frame) {
    field.Step();
    if (hold > 0) {
      hold -= Clock::Delta();
    } else {
      expected *= 1 - std::min(1.0f, 5 * Clock::Delta());
    }
    EXPECT_NEAR(monster.figure->shown_cover().a, expected, 1e-5) << "frame " << frame;
  }
  EXPECT_GT(expected, 0.02f);
}

// Frost and stone paint the whole figure in their colours while they last, a hit does not flash through them, and once
// they end the figure eases back to its own colour.
TEST(Monster, FrostAndStoneHoldTheirColourWhileTheyLast) {
  const struct {
    eDebuffType debuff;
    Color shown;
  } cases[] = {{eDebuffType::DT_Freezing, Color::FromBytes(0, 83, 255)},
               {eDebuffType::DT_Petrification, Color::FromBytes(77, 87, 101)}};
  for (const auto& [debuff, shown] : cases) {
    SCOPED_TRACE(static_cast<int>(debuff));
    QuietField field;
    SaveData_Script::Save_Data().Effect_Display = true;
    const ENEMY_Script& monster = field.Spawn({0, 0, 8});
    // Stone that the hits would break at once is held whole for a hundred of them.
    const cDebuff spell{.DebuffType = debuff, .AccuracyRate = 1, .Duration = 0.5f, .AddEffectsCondition = 100};
    monster.My_Common_Script->Debuff_Check_Init(&spell, 1);
    field.Step();
    for (int frame = 0; frame < 10; ++frame) {
      monster.My_Common_Script->Damage_Operation({.Damage_Value = 1, .Base_Accuracy = 100});
      field.Step();
      EXPECT_EQ(monster.figure->tint, shown) << "frame " << frame;
      EXPECT_EQ(monster.figure->shown_cover().a, 0) << "frame " << frame;
    }
    field.Until([&] { return monster.figure->tint != shown; }, 1, "the spell to end");
    field.Wait(1);
    EXPECT_GT(monster.figure->tint.g, 0.95f);
  }
}

// A body thrown by the killing blow flies at once, back along the road and out to its lane's side, and is gone after
// a second.
TEST(Monster, AKnockedBackBodyFliesFromTheFirstFrame) {
  QuietField field;
  cMonsterStatBase row = QuietField::Dummy();
  row.PrefabName = "Wolf_Green";
  const struct {
    ENEMY_MAKE_DIR lane;
    float side;
  } cases[] = {{LEFT, -1}, {C_RIGHT, 1}, {CENTER, 0}};
  for (const auto& [lane, side] : cases) {
    SCOPED_TRACE(static_cast<int>(lane));
    const Ref<ENEMY_Script> monster = &field.Spawn({0, 0, 8}, row, field.Tough(), lane);
    const Vec3 start = monster->position();
    field.Slay(*monster->My_Common_Script);
    field.Step();
    ASSERT_EQ(monster->Animator_Component->state(), "KNOCK_BACK");
    const Vec3 first = monster->position() - start;
    const float share = std::min(1.0f, Clock::Delta());
    EXPECT_NEAR(first.x, 15 * side * share, 1e-4);
    EXPECT_NEAR(first.y, 5 * share, 1e-4);
    EXPECT_NEAR(first.z, 20 * share, 1e-4);
    field.Until([&] { return !monster; }, 1.05, "the body to go");
  }
}

// The monster that leads a stage's last wave is the stage's boss: it has a figure of its own and stands out by size.
// The killing blow's flash eases away during the flight as after any hit, and the body stays whole until it goes.
TEST(Monster, AKnockedBackBodyLosesItsFlashInFlight) {
  QuietField field;
  SaveData_Script::Save_Data().Effect_Display = true;
  cMonsterStatBase row = QuietField::Dummy();
  row.PrefabName = "Wolf_Green";
  const Ref<ENEMY_Script> monster = &field.Spawn({0, 0, 8}, row);
  field.Slay(*monster->My_Common_Script);
  const float flash = monster->figure->shown_cover().a;
  ASSERT_GT(flash, 0.2f);
  field.Wait(0.6);
  ASSERT_TRUE(monster);
  EXPECT_LT(monster->figure->shown_cover().a, flash * 0.2f);
  field.Until(
      [&] {
        if (!monster) return true;
        EXPECT_EQ(monster->figure->tint.a, 1);
        return false;
      },
      1.05, "the body to go");
}

// A monster's hit-point bar has one size on the screen, beside the hero or far up the road; a unique's is twice that.
TEST(Monster, AHitPointBarKeepsItsSizeOnTheScreenAtAnyDistance) {
  QuietField field;
  cMonsterStatBase unique = QuietField::Dummy();
  unique.MonsterDefinitionsType = eMonsterDefinitionsType::MDT_UniqueMelee;
  const struct {
    Vec3 offset;
    const cMonsterStatBase& row;
  } monsters[] = {{{-1, 0, 2}, QuietField::Dummy()}, {{1, 0, 14}, QuietField::Dummy()}, {{0, 0, 8}, unique}};
  for (const auto& [offset, row] : monsters) {
    field.Spawn(offset, row).My_Common_Script->Damage_Operation({.Damage_Value = 1, .Base_Accuracy = 100});
  }
  field.Step();

  // The bars' backgrounds, each a quad of four corners.
  const engine::Pixel background = DrawList::Pack({0.08f, 0.06f, 0.14f, 0.9f});
  const DrawList& view = field.Draw();
  const auto& corners = view.vertices();
  std::vector<float> widths;
  for (size_t i = 0; i + 3 < corners.size(); ++i) {
    if (corners[i].color != background) continue;
    float left = corners[i].position.x, right = left;
    for (size_t j = i + 1; j < i + 4; ++j) {
      left = std::min(left, corners[j].position.x);
      right = std::max(right, corners[j].position.x);
    }
    widths.push_back(right - left);
    i += 3;
  }
  ASSERT_EQ(widths.size(), 3u);
  std::ranges::sort(widths);
  EXPECT_NEAR(widths[0], widths[1], 0.5f);
  EXPECT_NEAR(widths[2], 2 * widths[0], 0.5f);
}

// The monster that leads a stage's last wave is the stage's boss: it has a figure of its own and stands out by size.
TEST(Monster, EveryStagesBossHasAFigureOfItsOwn) {
  QuietField field;
  const DataTables& tables = DataTables::instance();
  std::map<int, std::map<int, std::set<int>>> waves;
  for (const cMainsStageMosterPattern& lane : tables.MosterPattern_DataTable.MainsStageMosterPattern) {
    for (const MonsterPlacement& placed : lane.MonsterOrder) {
      if (placed.MonsterIDX != 0) waves[lane.MonsterPatternGroupIDX][lane.WaveGroupIDX].insert(placed.MonsterIDX);
    }
  }
  struct Look {
    std::string skin;
    float height;
  };
  std::map<int, Look> looks;
  const auto look = [&](int monster) -> const Look& {
    if (const auto found = looks.find(monster); found != looks.end()) return found->second;
    const cMonsterStatBase* row =
        tables.MonsterStatBase_DataTable.MonsterStatBase.Find(&cMonsterStatBase::MonsterIDX, monster);
    if (!row) throw std::runtime_error("no monster " + std::to_string(monster));
    const ENEMY_Script& spawned = field.Spawn({0, 0, 8}, *row);
    const Look seen{spawned.figure->skin(), spawned.figure->height() * spawned.node()->local_scale.y};
    field.hub().Enemy_Script_Clear();
    return looks.emplace(monster, seen).first->second;
  };

  std::set<int> groups;
  for (const cMainStage& stage : tables.MainStage_DataTable.MainStage) groups.insert(stage.MonsterPatternGroup);
  for (const int group : groups) {
    SCOPED_TRACE(group);
    const auto& group_waves = waves.at(group);
    for (const int boss : group_waves.rbegin()->second) {
      for (const auto& [number, monsters] : group_waves) {
        if (number == group_waves.rbegin()->first) continue;
        for (const int common : monsters) {
          EXPECT_NE(look(boss).skin, look(common).skin) << boss << " and " << common;
          EXPECT_GE(look(boss).height, 1.3f * look(common).height) << boss << " and " << common;
        }
      }
    }
  }
  EXPECT_GE(looks.size(), 10u);
}

// Bigger aerial monsters hang below their spawn point, and a boss carries the boss marker, except in the mine, whose
// golems are all bosses.
TEST(Monster, TakesItsPlaceByTierAndCarriesTheBossMarkerOutsideTheMine) {
  QuietField field;
  const struct {
    eMonsterDefinitionsType type;
    bool aerial;
    GAMEPLAY_STATE state;
    float below;
    bool marks;
  } cases[] = {{MDT_NormalRanged, true, GAMEPLAY_STATE::MAINSTAGE_MODE, 0, false},
               {MDT_UniqueRanged, true, GAMEPLAY_STATE::MAINSTAGE_MODE, 1.2f, false},
               {MDT_BossMelee, true, GAMEPLAY_STATE::MAINSTAGE_MODE, 1.5f, true},
               {MDT_BossRanged, false, GAMEPLAY_STATE::MAINSTAGE_MODE, 0, true},
               {MDT_BossRanged, false, GAMEPLAY_STATE::VOVMINE_MODE, 0, false}};
  for (const auto& expected : cases) {
    SCOPED_TRACE(static_cast<int>(expected.type));
    cMonsterStatBase row = field.Dummy();
    row.MonsterDefinitionsType = expected.type;
    row.AerialMonster = expected.aerial;
    field.hub().GamePlay_State = expected.state;
    Node& marker = *field.hub().Boss_Pos_OJ;
    marker.SetPosition({0, -100, 0});
    const Vec3 spawn = field.hero().position() + Vec3{3, 0, 20};
    const ENEMY_Script& monster = field.Spawn({3, 0, 20}, row);
    EXPECT_NEAR(monster.position().y, spawn.y - expected.below, 1e-4);
    field.Step();
    EXPECT_EQ(marker.position().y > -100, expected.marks);
    field.hub().Enemy_Script_Clear();
  }
}

// A monster's key is its creation number, which no other takes until the monsters are cleared.
TEST(Monster, KeepsItsKeyUntilTheNextClear) {
  QuietField field;
  cMonsterStatBase row = field.Dummy();
  row.PrefabName = "Wolf_Green";
  std::vector<Ref<ENEMY_Script>> made;
  for (int i = 0; i < 3; ++i) made.emplace_back(&field.Spawn({0, 0, 8.f + 2 * i}, row));
  field.Slay(*made[1]->My_Common_Script);
  field.Until([&] { return !made[1]; }, 3, "the second to die");

  std::vector<int> keys;
  for (const ENEMY_Script* enemy : field.hub().Enemy_Script) keys.push_back(enemy->Enemy_Make_ID);
  EXPECT_EQ(keys, (std::vector{0, 2}));
  EXPECT_EQ(field.hub().Enemy_Common_Script.size(), 2u);
  EXPECT_EQ(field.hub().Enemy_Common_Script.Find(2), made[2]->My_Common_Script);
  EXPECT_EQ(field.Spawn({0, 0, 20}, row).Enemy_Make_ID, 3);

  field.hub().Enemy_Script_Clear();
  EXPECT_TRUE(field.hub().Enemy_Common_Script.empty());
  EXPECT_EQ(field.Spawn({0, 0, 20}, row).Enemy_Make_ID, 0);
}

// A turret's barrel turns toward a hero who stands across the road, by the angle between the road and the line from
// the hero to it, and follows him as he comes nearer.
TEST(Monster, ATurretTurnsItsCannonTowardTheHero) {
  QuietField field;
  cMonsterStatBase row = QuietField::Dummy();
  row.PrefabName = "Turret_Green";
  row.AttackDistance = 1;
  ENEMY_Script& right = field.Spawn({3, 0, 4}, row);
  ENEMY_Script& left = field.Spawn({-3, 0, 4}, row);
  ENEMY_Script& ahead = field.Spawn({0, 0, 6}, row);
  field.Step();
  const auto turn = [](const ENEMY_Script& monster) { return monster.figure->PoseOf("cannon").turn; };
  // atan(3 / 4), with opposite signs on the two sides of the road.
  EXPECT_NEAR(turn(right), -36.87f, 0.01f);
  EXPECT_NEAR(turn(left), 36.87f, 0.01f);
  EXPECT_NEAR(turn(ahead), 0, 0.01f);

  right.node()->SetPosition(right.position() - Vec3{0, 0, 1});
  field.Step();
  EXPECT_NEAR(turn(right), -45, 0.01f);
}

}  // namespace
