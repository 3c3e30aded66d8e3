/*
 * Checks the rules of CHAR_COMMON_Script: how a hit turns into damage or a miss, how debuffs are
 * taken, tick, burst and end, and how the fighter map bears changes during a walk. The fighters
 * are mostly dummies without behaviour, and what the core tells its delegates is gathered in their
 * reports, which the tests count by kind or read from the back. Tests that depend on debuff groups
 * set them before they apply a debuff, then let the driver pass time.
 */
#include "battle/fighters/field.h"
#include "engine/audio/audio.h"
#include "ui/sound_manager.h"

namespace {

using enum eDebuffType;

class FighterCore : public Field {
 protected:
  // The same hit often enough to see it without the lucky bonus.
  int LeastDamage(const CHAR_COMMON_INIT_DATA& target, const DAMAGE_DATA& hit) {
    // The target has to outlast all thirty hits: the hardest cases deal about 30 x 9901 = 297,030
    // before any bonus, out of 1,000,000.
    Dummy& dummy = AddDummy(0, target);
    for (int i = 0; i < 30; ++i) dummy->Damage_Operation(hit);
    int least = std::numeric_limits<int>::max();
    for (const DAMAGE_AFTER_DATA& report : dummy.reports) {
      if (report.Damage_Num_Kind != DAMAGE_NUM_KIND::Miss) least = std::min(least, report.Damage_Value.ToInt32());
    }
    return least;
  }

  static int Count(const Dummy& dummy, DAMAGE_NUM_KIND kind) {
    return std::ranges::count(dummy.reports, kind, &DAMAGE_AFTER_DATA::Damage_Num_Kind);
  }

  // Replaces all rows of the debuff table, so a type left out has none. Two debuffs of group 0
  // exclude each other, while two of group 2 can share a fighter's two slots.
  static void SetGroups(std::initializer_list<std::pair<eDebuffType, int>> groups) {
    std::vector<cDebuff> rows;
    for (const auto& [type, group] : groups) rows.push_back({.DebuffType = type, .DebuffTypeGroup = group});
    EditTables([&](DataTables& tables) { tables.Debuff_DataTable.Debuff.Assign(rows); });
  }
};

TEST_F(FighterCore, DefenceAndPiercingShapeTheDamage) {
  // The expected values fit damage x 100 / (101 + the defence left): 0 gives 10000 x 100 / 101 =
  // 9901, and 99 gives 10000 x 100 / 200 = 5000. The two armour cases end at 5000 too, so piercing
  // has to bring 396 and 198 down to 99, a cut of three quarters and of a half.
  const struct {
    const char* name;
    int damage, defense, armor;
    float base_piercing, own_piercing;
    int expected;
  } cases[] = {
      {"no defence still takes 0.99 %", 10000, 0, 0, 0, 0, 9901},
      {"full piercing leaves a defence of 1", 10000, 5000, 0, 100, 0, 9901},
      {"no piercing", 10000, 99, 0, 0, 0, 5000},
      {"piercing against armour", 10000, 396, 10, 25, 30, 5000},
      {"heavy armour is still half pierced", 10000, 198, 1000, 0, 1, 5000},
      {"a landed hit deals at least 1", 0, 0, 0, 100, 0, 1},
  };
  for (const auto& c : cases) {
    DAMAGE_DATA hit = SureHit(c.damage);
    hit.Base_ArmorPiercing = c.base_piercing;
    hit.Char_ArmorPiercing = c.own_piercing;
    EXPECT_EQ(LeastDamage({.HP_MAX = 1'000'000, .DefenseValue = c.defense, .ArmorValue = c.armor}, hit), c.expected)
        << c.name;
  }
}

TEST_F(FighterCore, AMissDoesNotSpoilTheHitForOtherTargets) {
  Dummy& nimble = AddDummy(0, {.HP_MAX = 1'000'000, .DodgeValue = 1000});
  Dummy& plain = AddDummy(0);
  DAMAGE_DATA hit = SureHit(10);
  hit.Damage_Num_Kind = DAMAGE_NUM_KIND::CriticalDmg;
  hit.Hit_Effect_Kind = HIT_EFFECT_KIND::EFFECT_AND_SHAKE;
  for (int i = 0; i < 1000; ++i) {
    // Both get the same object, the nimble one first, so a miss that wrote into it would show in
    // the plain one's report of the same round.
    nimble->Damage_Operation(hit);
    plain->Damage_Operation(hit);
  }
  // At a chance of 0.3 the count spreads by about 14.5, the root of 1000 x 0.3 x 0.7, so a margin
  // of 50 is more than three times that.
  EXPECT_NEAR(Count(nimble, DAMAGE_NUM_KIND::Miss), 300, 50) << "a monster is hit 70 times in 100 at least";
  for (const DAMAGE_AFTER_DATA& report : nimble.reports) {
    if (report.Damage_Num_Kind != DAMAGE_NUM_KIND::Miss) continue;
    EXPECT_EQ(report.Damage_Value, 0) << "a miss deals nothing";
    EXPECT_EQ(report.Hit_Effect_Kind, HIT_EFFECT_KIND::NONE) << "a miss neither sparks nor shakes";
  }
  EXPECT_EQ(Count(plain, DAMAGE_NUM_KIND::CriticalDmg), 1000);
}

TEST_F(FighterCore, AMonstersHitLandsOnAHeroWithoutDodgeOnly) {
  CHAR_COMMON_Script& hero = *AddHero().My_Common_Script;
  const DAMAGE_DATA bite{.Damage_Value = 1};
  hero.Damage_Operation(bite);
  EXPECT_EQ(hero.HP_NOW, hero.HP_MAX - 1);

  // Written straight into the init data after Init, so the dodge has to be read at the hit. A
  // single point makes all 50 bites miss: the floor of 70 in 100 does not hold for the hero.
  hero.Common_Init_Data.DodgeValue = 1;
  for (int i = 0; i < 50; ++i) hero.Damage_Operation(bite);
  EXPECT_EQ(hero.HP_NOW, hero.HP_MAX - 1);
}

TEST_F(FighterCore, TheGaugeMovesInWholePercentAndSurvivesAnEmptyMaximum) {
  Dummy& dummy = AddDummy(0, {.HP_MAX = 1000});
  EXPECT_EQ(dummy->HP_Gauge_Value(), 1);
  dummy->HP_Minus(999);
  EXPECT_EQ(dummy->HP_Gauge_Value(), 0);
  EXPECT_EQ(dummy->VurAvuri_HP_UP(2), 2000);
  EXPECT_EQ(dummy->HP_NOW, 1000);
  // HP_MAX is 0 here, and the gauge has to give 0 rather than divide by it.
  EXPECT_EQ(AddDummy(0, {})->HP_Gauge_Value(), 0);

  hub->GamePlay_State = GAMEPLAY_STATE::GUILDBOSS_MODE;
  dummy->HP_Minus(5000);
  EXPECT_EQ(dummy->HP_NOW, 1000);
}

TEST_F(FighterCore, DebuffsAreRefusedByGroupSlotsAndResistance) {
  SetGroups({{DT_Stun, 0}, {DT_Silence, 0}, {DT_Burn, 2}, {DT_Poison, 2}});
  // Growing a deque at its end leaves the earlier rows where they are, so the pointers handed to
  // Debuff_Check_Init stay valid for the whole test.
  std::deque<cDebuff> rows;
  const auto takes = [&](Dummy& dummy, eDebuffType type) {
    rows.push_back({.DebuffType = type, .AccuracyRate = 1, .Duration = 9});
    dummy->Debuff_Check_Init(&rows.back(), 1);
    return dummy->Now_Debuff_Type_Check(type);
  };
  Dummy& dummy = AddDummy(0);
  EXPECT_TRUE(takes(dummy, DT_Stun));
  // Refused because the stun already holds group 0. The poison below is refused for another
  // reason: stun and burn fill both slots.
  EXPECT_FALSE(takes(dummy, DT_Silence));
  EXPECT_TRUE(takes(dummy, DT_Burn));
  EXPECT_FALSE(takes(dummy, DT_Poison));

  // Empties both slots, so what is refused from here on is refused for resistance or for the
  // fighter's type.
  dummy->Debuff_End_Start();
  dummy->Common_Init_Data.Resistance[DT_Stun] = 1;
  EXPECT_FALSE(takes(dummy, DT_Stun));
  dummy->Common_Init_Data.Char_Common_Type = CHAR_COMMON_TYPE::FRIEND;
  EXPECT_FALSE(takes(dummy, DT_Burn));
  EXPECT_TRUE(takes(dummy, DT_Silence));
}

TEST_F(FighterCore, AKillingTickEndsBothDebuffsAndIsTheLastReport) {
  SetGroups({{DT_Burn, 2}, {DT_Poison, 2}});
  const cDebuff burn{.DebuffType = DT_Burn, .AccuracyRate = 1, .Duration = 9, .CycleDmg = 1, .HItCycle = 0.5f};
  const cDebuff poison{.DebuffType = DT_Poison, .AccuracyRate = 1, .Duration = 9, .CycleDmg = 1, .HItCycle = 0.7f};
  // Ticks of 10 bring 25 to 15 at 0.5 s (burn), to 5 at 0.7 s (poison) and to the end at 1.0 s
  // (burn): two burn reports, three in all. The rest of the wait and the last hit must add none.
  Dummy& dummy = AddDummy(0, {.HP_MAX = 25});
  dummy->Debuff_Check_Init(&burn, 10);
  dummy->Debuff_Check_Init(&poison, 10);
  driver.Wait(3);
  dummy->Damage_Operation(SureHit(10));

  EXPECT_FALSE(dummy->alive());
  EXPECT_FALSE(dummy->Now_Debuff_Type_Check(DT_Poison));
  EXPECT_EQ(Count(dummy, DAMAGE_NUM_KIND::Burn), 2);
  EXPECT_EQ(dummy.reports.size(), 3u);
}

// The sounds follow both slots' steps: a debuff that the other slot's killing tick ended makes no sound.
TEST_F(FighterCore, ADebuffEndedByTheOtherSlotsKillingTickStaysSilent) {
  SetGroups({{DT_Burn, 2}, {DT_Poison, 2}});
  const cDebuff burn{.DebuffType = DT_Burn, .AccuracyRate = 1, .Duration = 9};
  // A cycle shorter than a frame makes the poison tick in the first step, where 10 damage kills a
  // dummy with 5 HP.
  const cDebuff poison{.DebuffType = DT_Poison, .AccuracyRate = 1, .Duration = 9, .CycleDmg = 1, .HItCycle = 0.001f};
  const auto plays = [](std::string_view name) {
    return Audio::Get().effect_plays(SoundManager::AudioClip_Load(SOUND_LOAD_TYPE::SE, name));
  };
  Dummy& dummy = AddDummy(0, {.HP_MAX = 5});
  dummy->Debuff_Check_Init(&burn, 10);
  dummy->Debuff_Check_Init(&poison, 10);
  const int burns = plays("Sound_Burn");
  driver.Step(1);

  ASSERT_FALSE(dummy->alive());
  EXPECT_EQ(plays("Sound_Burn"), burns);
}

TEST_F(FighterCore, FrostBurstsAndStoneShattersWithWhatTheyGathered) {
  const cDebuff frost{.DebuffType = DT_Freezing, .AccuracyRate = 1, .Duration = 1, .AddDmg = 0.5f};
  Dummy& frozen = AddDummy(0);
  frozen->Debuff_Check_Init(&frost, 1);
  for (int i = 0; i < 2; ++i) frozen->Damage_Operation(SureHit(10000));
  driver.Wait(1.1);
  EXPECT_EQ(frozen.reports.back().Damage_Num_Kind, DAMAGE_NUM_KIND::Freezing);
  // Two hits of 10000 at AddDmg 0.5 gather 10000, and the dummy's least defence makes that 9901.
  EXPECT_EQ(frozen.reports.back().Damage_Value, 9901);
  EXPECT_FALSE(frozen->Stopped_Check());

  const cDebuff stone{
      .DebuffType = DT_Petrification, .AccuracyRate = 1, .Duration = 9, .AddEffectsCondition = 2, .AddDmg = 1};
  Dummy& petrified = AddDummy(0);
  petrified->Debuff_Check_Init(&stone, 1);
  petrified->Damage_Operation(SureHit(10000));
  EXPECT_TRUE(petrified->Stopped_Check());
  petrified->Damage_Operation(SureHit(10000));
  EXPECT_FALSE(petrified->Stopped_Check());
  // The second hit meets the condition of 2 and brings its own 10000 plus the 20000 gathered,
  // hence three times 9901. The margin leaves room for the lucky bonus.
  EXPECT_NEAR(petrified.reports.back().Damage_Value.ToDouble(), 3 * 9901, 900);
}

TEST_F(FighterCore, AChainSparesItsSourceAndABlastDoesNot) {
  SetGroups({{DT_Electricshock, 2}, {DT_Explosion, 2}});
  const cDebuff shock{.DebuffType = DT_Electricshock,
                      .AccuracyRate = 1,
                      .Duration = 9,
                      .AdditionalRate = 1,
                      .IncreaseAddDmg = 0.5f,
                      .HitArea = 3};
  const cDebuff bomb{.DebuffType = DT_Explosion, .AccuracyRate = 1, .Duration = 1, .Figures = 2, .HitArea = 3};
  Dummy& source = AddDummy(0);
  Dummy& near = AddDummy(3, {.HP_MAX = 1'000'000, .DefenseValue = 9999});
  Dummy& far = AddDummy(3.5f);
  source->Debuff_Check_Init(&shock, 1);
  source->Debuff_Check_Init(&bomb, 1);
  // The neighbour bears the shock too: a chain that could start another would come back to the
  // source and be counted below.
  near->Debuff_Check_Init(&shock, 1);

  source->Damage_Operation(SureHit(10000));
  EXPECT_EQ(Count(source, DAMAGE_NUM_KIND::ElectricShock), 0);
  // Half of 10000, less the least defence, is 4950. The hit's full piercing has to carry over to
  // the chain, or the defence of 9999 would swallow nearly all of it.
  EXPECT_NEAR(near.Lost().ToDouble(), 4950, 150);
  driver.Wait(2);
  EXPECT_EQ(Count(source, DAMAGE_NUM_KIND::Explosion), 1);
  EXPECT_NEAR(near.reports.back().Damage_Value.ToDouble(), 2 * 9901, 600);
  EXPECT_TRUE(far.reports.empty());
}

// A debuff that takes the slot of a petrification shattered by the same hit clears the stone at once.
TEST_F(FighterCore, ADebuffInAShatteredSlotClearsTheStoneAtOnce) {
  const cDebuff stone{.DebuffType = DT_Petrification, .AccuracyRate = 1, .Duration = 9};
  const cDebuff burn{.DebuffType = DT_Burn, .AccuracyRate = 1, .Duration = 9};
  Dummy& petrified = AddDummy(0);
  const auto shows = [&](std::string_view look) {
    return std::ranges::count(petrified->node()->children(), look, &Node::name);
  };
  petrified->Debuff_Check_Init(&stone, 1);
  ASSERT_EQ(shows("DeBuff_1003(Clone)"), 1);
  petrified->Damage_Operation(SureHit(100, &burn));
  driver.Step(1);
  EXPECT_EQ(shows("DeBuff_1003(Clone)"), 0);
  EXPECT_EQ(shows("DeBuff_1002(Clone)"), 1);
}

// The look follows the debuff that froze the monster, not the end of whatever else it bore.
TEST_F(FighterCore, AFrozenMonsterStaysFrozenToTheEyeWhenItsOtherDebuffEnds) {
  SetGroups({{DT_Freezing, 0}, {DT_Burn, 2}});
  const cDebuff frost{.DebuffType = DT_Freezing, .AccuracyRate = 1, .Duration = 5};
  const cDebuff burn{.DebuffType = DT_Burn, .AccuracyRate = 1, .Duration = 1};
  Dummy& monster = AddDummy(0);
  monster->Debuff_Check_Init(&burn, 1);
  monster->Debuff_Check_Init(&frost, 1);
  // At 2 s the burn of 1 s is over and the frost of 5 s is not. The second wait goes past the
  // frost's end as well.
  driver.Wait(2);
  ASSERT_FALSE(monster->Now_Debuff_Type_Check(DT_Burn));
  EXPECT_EQ(monster->Mesh_Renderer_Color_Change_Debuff_Type(), DT_Freezing);
  driver.Wait(4);
  EXPECT_EQ(monster->Mesh_Renderer_Color_Change_Debuff_Type(), DT_None);
}

// The beam leaves the source's middle level, whatever the heights of the two, and spans the ground between them.
TEST_F(FighterCore, AChainBeamIsLevelAndSpansTheGapBetweenTheFighters) {
  SetGroups({{DT_Electricshock, 2}});
  const cDebuff shock{
      .DebuffType = DT_Electricshock, .AccuracyRate = 1, .Duration = 9, .AdditionalRate = 1, .HitArea = 5};
  Dummy& source = AddDummy(0);
  Dummy& target = AddDummy(4);
  source->node()->local_scale = {2, 2, 2};
  const auto raise = [](Dummy& dummy, float height) {
    Node* middle = Node::Create("Middle", dummy->node());
    middle->local_position = {0, height, 0};
    dummy->DeBuff_Pos_OJ[CHAR_COMMON_Script::kMiddle] = middle;
    return middle;
  };
  // Height 0.5 under a scale of 2 puts the source's middle at 1, against 3 for the target, and the
  // beam hangs below a node scaled by 2. Even so it has to be level, keep a width of 1 and be 4
  // long, the gap along the ground.
  Node* middle = raise(source, 0.5f);
  raise(target, 3);
  source->Debuff_Check_Init(&shock, 1);
  source->Damage_Operation(SureHit(100));

  const auto beam = std::ranges::find_if(
      middle->children(), [](const Node* child) { return child->name().find("chain") != std::string::npos; });
  ASSERT_NE(beam, middle->children().end());
  EXPECT_NEAR((*beam)->forward().y, 0, 1e-5f);
  EXPECT_GT((*beam)->forward().z, 0.99f);
  const Vec3 scale = (*beam)->scale();
  EXPECT_NEAR(scale.x, 1, 1e-5f);
  EXPECT_NEAR(scale.y, 1, 1e-5f);
  EXPECT_NEAR(scale.z, 4, 1e-5f);
}

TEST(FixedPointProduct, TruncatesTowardsZero) {
  struct Case {
    int value;
    float factor;
    int expected;
  };
  // 3 x 0.3333333 falls just under 1 and gives 0, and -7 x 0.5 = -3.5 gives -3, where rounding
  // down would give -4.
  for (const auto& [value, factor, expected] :
       {Case{7, 0.5f, 3}, Case{-7, 0.5f, -3}, Case{1000, 0.2f, 200}, Case{3, 0.3333333f, 0}, Case{-10, 0.15f, -1}}) {
    EXPECT_EQ(battle::Multiply_Operation(BigInteger(value), factor), BigInteger(expected)) << value << " x " << factor;
  }
}

TEST_F(FighterCore, AMapMayChangeDuringAWalk) {
  for (int i = 0; i < 4; ++i) AddDummy(0);
  FighterMap& map = hub->Enemy_Common_Script;
  std::vector<int> visited;
  for (const CHAR_COMMON_Script* fighter : map) {
    visited.push_back(fighter->Dic_Key);
    if (fighter->Dic_Key != 2) continue;
    // The erased keys are the one passed, the current one and the next. The newcomer gets key 5,
    // since AddDummy counts the dummies made and not those in the map, and the walk still reaches
    // it.
    for (const int key : {1, 2, 3}) map.erase(key);
    AddDummy(0);
  }
  EXPECT_EQ(visited, (std::vector{1, 2, 4, 5}));
}

}  // namespace
