/*
 * Launches projectiles over a QuietField and checks when they land, how high they fly and which
 * foes they hurt. The tests place their foes first and keep the hit lists that Watch returns, then
 * launch and let frames pass. A bullet held as a Ref<Node> reads as null once it is gone, which is
 * how a test sees the impact.
 */
#include <gtest/gtest.h>

#include "battle/fighters/quiet_field.h"

namespace {

using enum BULLET_MOVE_TYPE;

// A companion's projectile from the hero's feet to so far ahead.
BULLET_INIT_DATA Shot(BULLET_MOVE_TYPE kind, float distance) {
  const Vec3 start = BattleGame::hero().position();
  return {.Move_Type = kind,
          .Range_Value = 1,
          .Start_Pos = start,
          .End_Pos = start + kForward * distance,
          .Target_Common_Script_Dic = &BattleGame::hub().Enemy_Common_Script,
          .GamePlay_Script = &BattleGame::hub(),
          .Shot_Char = BULLET_SHOT_CHAR::FRIEND,
          .Damage_Data = {.Damage_Value = 100}};
}

TEST(Bullet, LandsThoughItsCurveFallsShortOrItHasNoWayToGo) {
  QuietField field;
  const struct {
    BULLET_MOVE_TYPE kind;
    float distance;
    Curve curve;
    // The longest the bullet may take to vanish. The first three curves stop at 0.6 after half a
    // second, so a flight that waited for 1 would not end in time.
    double seconds;
  } cases[] = {{DIRECT, 8, Curve({{0, 0}, {0.5f, 0.6f}}), 0.6},
               {THROW, 12, Curve({{0, 0}, {0.5f, 0.6f}}), 0.6},
               {TARGET_MOVE, 16, Curve({{0, 0}, {0.5f, 0.6f}}), 0.8},
               {BOMB, 0, {}, 0.05}};
  for (const auto& flight : cases) {
    const auto& hits = field.Watch(field.Spawn(kForward * flight.distance));
    BULLET_INIT_DATA data = Shot(flight.kind, flight.distance);
    data.MinMax_Curve.curve = flight.curve;
    const Ref<Node> bullet = battle::LaunchBullet(data);
    field.Until([&] { return !bullet; }, flight.seconds, "the impact");
    EXPECT_EQ(hits.size(), 1u);
  }
}

TEST(Bullet, ABombsHeightAndTimeGrowWithItsDistance) {
  QuietField field;
  const Ref<Node> bomb = battle::LaunchBullet(Shot(BOMB, 50));
  float apex = 0;
  int frames = 0;
  for (; bomb && frames < 200; ++frames, field.Step()) apex = std::max(apex, bomb->position().y);
  EXPECT_NEAR(apex, 4, 0.05);
  EXPECT_NEAR(frames * field.kFrameSeconds, 1.5, 0.06);
}

// The throw's own frame is the arc's first step, and the impact comes on the frame after its last.
TEST(Bullet, AnArcStepsInTheFrameThatThrowsIt) {
  QuietField field;
  const auto& hits = field.Watch(field.Spawn(kForward * 6));
  BULLET_INIT_DATA data = Shot(THROW, 6);
  data.Curve_Height_MAX = 2;
  // Nine and a half frames of flight: the launch makes step 1, nine more frames make steps 2 to
  // 10, which pass 9.5, and the tenth frame brings the impact.
  data.MinMax_Curve.constant = 9.5f * float(field.kFrameSeconds);
  const Ref<Node> bullet = battle::LaunchBullet(data);
  EXPECT_GT(bullet->position().y, data.Start_Pos.y);
  int frames = 0;
  for (; bullet && frames < 20; ++frames) field.Step();
  EXPECT_EQ(frames, 10);
  EXPECT_EQ(hits.size(), 1u);
}

TEST(Bullet, AnAreaHitDamagesTheFirstEightyFoes) {
  QuietField field;
  for (int i = 0; i < 82; ++i) field.Spawn({0, 0, 6});
  battle::LaunchBullet(Shot(DIRECT, 6));
  field.Step(2);
  int place = 0;
  for (const CHAR_COMMON_Script* foe : field.hub().Enemy_Common_Script) {
    // Goes by map order: places 0 to 79 must be hurt and places 80 and 81 must not, though all
    // stand on one spot.
    EXPECT_EQ(foe->HP_NOW < foe->HP_MAX, place++ < 80);
  }
}

TEST(Bullet, ASlashWaveHitsAllBeforeItsEndLineOnce) {
  QuietField field;
  const auto& behind = field.Watch(field.Spawn({0, 0, -3}));
  const auto& aside = field.Watch(field.Spawn({3, 0, 5}));
  // Half a unit past the end line at 10. The other two foes show that neither standing behind the
  // start nor 3 to the side keeps a foe out.
  const auto& beyond = field.Watch(field.Spawn({0, 0, 10.5f}));
  battle::LaunchBullet(Shot(SWORD_ENERGY, 10));
  field.Wait(1);
  EXPECT_EQ(behind.size(), 1u);
  EXPECT_EQ(aside.size(), 1u);
  EXPECT_TRUE(beyond.empty());
}

}  // namespace
