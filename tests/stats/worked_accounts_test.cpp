#include <gmock/gmock.h>

#include "account/battle_events.h"
#include "account/ui_state.h"
#include "base/log.h"
#include "foundation/debug.h"
#include "openers/hud.h"
#include "stats/comparison.h"
#include "stats/core/fixed_point.h"
#include "stats/opponent.h"
#include "stats/rebuilds.h"
#include "stats/worked_tables.h"

namespace {

using stats::Critical;
using stats::Form;
using StatsTest = WorkedTables;

// A copy of the tables whose base-state row `change` has altered.
template <class Change>
std::shared_ptr<DataTables> WithBaseState(Change change) {
  auto tables = std::make_shared<DataTables>(DataTables::instance());
  cBaseStateType base = tables->BaseStatType_DataTable.BaseStateType[0];
  change(base);
  tables->BaseStatType_DataTable.BaseStateType.Assign({base});
  return tables;
}

TEST(FixedPoint, CutsFactorsInSinglePrecision) {
  EXPECT_EQ(stats::Multiply_Solution(100000, 1.3f), 129999);
  EXPECT_EQ(stats::Multiply_Solution(-999, 0.5f), -499);
  EXPECT_EQ(stats::Multiply_Solution(10, 0.f), 10);
  EXPECT_EQ(stats::Multiply_Solution(10, 0.f, true), 0);
  EXPECT_EQ(stats::Multiply_Solution(10, 0.000001f), 0);
  EXPECT_EQ(stats::Divide_Solution(1000, 0.3f), 3333);
  EXPECT_EQ(stats::Divide_Solution(1000, 0.000001f), 1000);
}

TEST(StatBlock, OnlyTheHeroRoundsTheSixthAttackAmplifier) {
  constexpr auto kSixth = eEffectType::ET_AttackPowerAmplifyx6;
  StatusData_Class hero, opponent;
  hero.GetEffectTypeValue(kSixth, 0.0125f, stats::Dispatch::Hero);
  opponent.GetEffectTypeValue(kSixth, 0.0125f, stats::Dispatch::ArenaPlayer);
  EXPECT_FLOAT_EQ(hero[kSixth], 0.012f);
  EXPECT_EQ(opponent[kSixth], 0.0125f);

  // Each addition is rounded by itself, a tie to the even neighbour.
  StatusData_Class ties;
  for (const float value : {0.0025f, 0.0035f, 0.0045f, 0.0005f})
    ties.GetEffectTypeValue(kSixth, value, stats::Dispatch::Hero);
  EXPECT_FLOAT_EQ(ties[kSixth], 0.01f);
}

TEST(StatBlock, CompanionAttackIsCutToAWholeNumberAndUnknownTypesAreIgnored) {
  using enum eEffectType;
  StatusData_Class block;
  for (const float value : {0.9f, 1234.99f, -1.5f})
    block.GetEffectTypeValue(ET_Maria_AttackPower, value, stats::Dispatch::Hero);
  EXPECT_EQ(block.AttackPowerOf(eCompanionType::CT_Maria), 1233);

  const StatusData_Class empty = block;
  for (const int type : {0, 72, 107, 1407, 2011, 3035}) {
    block.GetEffectTypeValue(static_cast<eEffectType>(type), 5, stats::Dispatch::Hero);
  }
  EXPECT_EQ(block, empty);
}

// A table opponent keeps only the rates that its row has; a player's snapshot takes no advert or hot-time bonus.
TEST(StatBlock, EachOpponentKindTakesOnlyItsOwnEffectTypes) {
  const struct {
    stats::Dispatch dispatch;
    std::vector<int> taken, ignored;
  } kinds[] = {
      {stats::Dispatch::TableOpponent,
       {1, 3, 13, 15, 19, 2000, 2010, 3011, 3025, 3029, 3031},
       {2, 14, 20, 21, 36, 71, 100, 106, 1406, 3000, 3010, 3026, 3028, 3032, 3035}},
      {stats::Dispatch::ArenaPlayer,
       {1, 2, 14, 20, 21, 36, 71, 101, 106, 1401, 2000, 2010, 3000, 3010, 3011, 3025, 3029, 3031},
       {0, 72, 99, 107, 1500, 2011, 3026, 3027, 3028, 3032, 3033, 3034, 3035}},
  };
  for (const auto& kind : kinds) {
    for (const int type : kind.taken) {
      StatusData_Class block;
      block.GetEffectTypeValue(static_cast<eEffectType>(type), 0.12345f, kind.dispatch);
      EXPECT_EQ(block[static_cast<eEffectType>(type)], 0.12345f) << type;
    }
    for (const int type : kind.ignored) {
      StatusData_Class block;
      block.GetEffectTypeValue(static_cast<eEffectType>(type), 5, kind.dispatch);
      EXPECT_EQ(block, StatusData_Class()) << type;
    }
  }
}

TEST_F(StatsTest, TheHero) {
  GiveTheWorkedAccount();
  EXPECT_EQ(hero_.PLS_FinalDamage, 337);  // 180 x 1.5 x 1.25
  EXPECT_EQ(hero_.Return_NormalAttackDamage(), 505);
  EXPECT_EQ(hero_.Return_Assault_Damage(Form::Normal, Critical::Super), 6066);  // 337 x 2 x 1.5 x 2 x 3
  EXPECT_EQ(hero_.Return_Assault_Damage(Form::VurAvuri), 674);
  EXPECT_EQ(hero_.Return_SkillDamage(2), 1010);
  EXPECT_EQ(hero_.Return_Skill_Cooldown(10), 8);
  EXPECT_EQ(hero_.Return_Companion_AttackPower(kAndy, false), 120);  // (10 + 30) x 2 x 1.5

  // Hit points 500, defence 10, accuracy 180, dash 6, normal hit 5, expected hit 337 + 126 + 210,
  // slash 337 x 4 x 1.5 / 6 x 1.2 = 404, Andy 120 x 0.7 = 84 and 120 x 2 / 4 x 0.7 = 42.
  EXPECT_EQ(hero_.PLS_CombatPower, 1904);

  hero_.CriticalBuff = true;
  hero_.Edward_Critical_Buff = 0.5f;
  EXPECT_EQ(hero_.Return_Companion_AttackPower(kAndy, false, Critical::Critical), 300);
  EXPECT_EQ(hero_.Return_Critical(), 674);
}

TEST_F(StatsTest, TheComparison) {
  GiveTheWorkedAccount();
  const Compare_Script comparison(hero_.situation(), hero_.baseline(), hero_);
  // 500 + 10 + 180, dash 674, normal hit 505, expected hit 673, slash 337 x 4 x 1 / 6 x 1.2 = 268, and Andy without
  // the companion factor: 60 x 0.7 = 42 and 60 x 2 / 4 x 0.7 = 21.
  EXPECT_EQ(comparison.Compare_Phase(kSword, eItemGroupType::IGT_Weapon), 2873);
  // A group without a slot of its own loads no candidate: the mounted set alone, the sword without its third ability.
  EXPECT_EQ(comparison.Compare_Phase(kSword, eItemGroupType::IGT_Buff), 2873 - 80);
  // As part of the base the sword loses its third ability, 80 points; the fox adds 50.
  Own(store_.sPetData, kFox, 0, 1);
  EXPECT_EQ(comparison.Compare_Phase(kFox), 2843);

  EXPECT_EQ(hero_.Auto_Equip(eItemGroupType::IGT_Weapon), eItemType::IT_None);
  Own(store_.sEquipmentData, kAxe);
  EXPECT_EQ(hero_.Auto_Equip(eItemGroupType::IGT_Weapon), kAxe);
}

// A pet is rated in place of the whole deck: the deck's pets count with none of their options, whatever advice came
// before.
TEST_F(StatsTest, APetIsRatedWithoutTheDecksOptions) {
  GiveTheWorkedAccount();
  Own(store_.sPetData, kFox, 0, 1);
  const BigInteger alone = Compare_Script(hero_.situation(), hero_.baseline(), hero_).Compare_Phase(kFox);

  Own(store_.sPetData, kOwl, 0, 1)->OptionEffect = {{.Rarity = 5, .EffectType = ET_AttackPower, .Value = 400}};
  constexpr eItemType kNone = eItemType::IT_None;
  store_.sPlayerData->PetDeck = {{{kOwl, kNone, kNone, kNone, kNone}}};
  hero_.All_Status_Set();
  EXPECT_EQ(hero_.Auto_Equip(eItemGroupType::IGT_Weapon), eItemType::IT_None);
  EXPECT_EQ(Compare_Script(hero_.situation(), hero_.baseline(), hero_).Compare_Phase(kFox), alone);
}

// Unlike the hero, the comparison counts the pets of every preset, once for each preset that a pet stands in.
TEST_F(StatsTest, TheComparisonCountsThePetsOfEveryPreset) {
  GiveTheWorkedAccount();
  Own(store_.sPetData, kFox, 0, 1);
  constexpr eItemType kNone = eItemType::IT_None;
  store_.sPlayerData->PetDeck = {{{kFox, kNone, kNone, kNone, kNone}}, {{kNone, kFox, kNone, kNone, kNone}}};
  store_.sPlayerData->PetDeckIdx = 0;
  const Compare_Script comparison(hero_.situation(), hero_.baseline(), hero_);
  // The fox's 100 hit points rate 50, in each of the two presets.
  EXPECT_EQ(comparison.Compare_Phase(kSword, eItemGroupType::IGT_Weapon), 2873 + 2 * 50);
}

// The comparison gives a ring its option bonus for four options of the top rarities, where the hero wants three.
TEST_F(StatsTest, TheComparisonWantsFourTopOptionsOnARing) {
  GiveTheWorkedAccount();
  const auto ring = Own(store_.sRingData, kRing);
  const OptionEffect top{.Rarity = 5, .EffectType = ET_Accuracy, .Value = 1};
  // 200 hit points rate 100.
  for (const auto& [options, rating] : {std::pair{3, 2873}, std::pair{4, 2973}}) {
    ring->OptionEffect.assign(options, top);
    const Compare_Script comparison(hero_.situation(), hero_.baseline(), hero_);
    EXPECT_EQ(comparison.Compare_Phase(kSword, eItemGroupType::IGT_Weapon), rating) << options << " options";
  }
}

// Each advice weighs the account as it stands: with much more attack bought, the sword's amplifier beats the axe's
// flat attack, though nothing of the weapons themselves has changed.
TEST_F(StatsTest, AdviceWeighsTheAccountAsItStandsEachTime) {
  GiveTheWorkedAccount();
  Own(store_.sEquipmentData, kAxe);
  hero_.All_Status_Set();
  EXPECT_EQ(hero_.Auto_Equip(eItemGroupType::IGT_Weapon), kAxe);  // 620 x 2 against 180 x 1.5 x 2

  auto tables = std::make_shared<DataTables>(DataTables::instance());
  tables->GrowthStatus_DataTable.AttackLv.Assign(
      {{0, ET_AttackPower, 0}, {1, ET_AttackPower, 20}, {2, ET_AttackPower, 2000}});
  DataTables::SetInstance(tables);
  store_.sStatGrowthData[ET_AttackPower] = 2;
  hero_.GetStatGrowthData();
  hero_.SetPLSData();
  EXPECT_EQ(hero_.Auto_Equip(eItemGroupType::IGT_Weapon), eItemType::IT_None);  // 2600 x 2 against 2160 x 1.5 x 2
}

// A relic's level is kept under its key, and the relic counts only for the stat of its key: a level row that names
// another stat gives nothing. The antiquity relics' level rows are a sheet of their own.
TEST_F(StatsTest, ARelicCountsOnlyForTheStatOfItsKey) {
  struct Case {
    bool antiquity;
    int number;  // from 0, in the order of the relic items
    eEffectType key;
    eEffectType row_names;
    float value;
    eEffectType stat;
    float expected;
  };
  const Case cases[] = {
      {false, 0, ET_AttackPowerAmplifyx1, ET_AttackPowerAmplifyx1, 0.25f, ET_AttackPowerAmplifyx1, 1.75f},
      {false, 0, ET_AttackPowerAmplifyx1, ET_Accuracy, 5, ET_Accuracy, 18},  // 10 + the sword's 8
      {false, 0, ET_AttackPowerAmplifyx1, ET_HitPointAmplifyx1, 0.5f, ET_HitPointAmplifyx1,
       0},  // the second relic's tier
      {false, 13, ET_Accuracy, ET_Accuracy, 5, ET_Accuracy, 23},
      {false, 4, ET_GrowthStoneDropIncrease, ET_AttackPowerAmplifyx3, 2, ET_AttackPowerAmplifyx3, 0},
      {true, 0, ET_AttackPowerAmplifyx9, ET_Accuracy, 7, ET_Accuracy, 18},
      {true, 13, ET_Accuracy, ET_Accuracy, 7, ET_Accuracy, 25},
  };
  GiveTheWorkedAccount();
  const DataTables worked = DataTables::instance();
  for (const Case& test : cases) {
    auto tables = std::make_shared<DataTables>(worked);
    const eItemType first = test.antiquity ? eItemType::IT_Antiquity_Relic_Normal_2 : eItemType::IT_Relic_Normal_2;
    auto& levelups =
        test.antiquity ? tables->Relic_DataTable.AntiquityRelicLevelup : tables->Relic_DataTable.RelicLevelup;
    levelups.Assign({{.EffectType = test.row_names,
                      .RelicLv = 2,
                      .AbilityValue = test.value,
                      .ConsumableItem = EnumOffset(first, test.number)}});
    DataTables::SetInstance(tables);
    store_.sRelicData.clear();
    store_.sAntiquityRelicData.clear();
    (test.antiquity ? store_.sAntiquityRelicData : store_.sRelicData)[test.key] = 2;
    stats::AfterRelics(hero_);
    stats::AfterAntiquityRelics(hero_);
    EXPECT_EQ(hero_.Return_PLS_Attribute(test.stat), test.expected)
        << (test.antiquity ? "antiquity relic " : "relic ") << test.number << ", row of " << ToInt(test.row_names);
  }
}

// A timed buff counts up to and at its end; while advert removal runs, the advert buffs count at their top level,
// once, whether they are owned or not.
TEST_F(StatsTest, ABuffCountsToItsEndAndAdvertRemovalTopsTheAdvertBuffs) {
  GiveTheWorkedAccount();
  constexpr auto kBuff = eItemType::IT_AdBuff04_ATKPower;
  constexpr auto kRemoval = eItemType::IT_ADRemovalBuff;
  auto tables = std::make_shared<DataTables>(DataTables::instance());
  tables->Buff_DataTable.Buff.Assign({{.ItemType = kBuff, .EffectType = ET_Accuracy}});
  tables->Buff_DataTable.BuffInfo.Assign(
      {{.EffectType = ET_Accuracy, .Level = 3, .Incress = 3}, {.EffectType = ET_Accuracy, .Level = 10, .Incress = 10}});
  DataTables::SetInstance(tables);
  const DateTime now(2026, 12, 31, 12, 0, 0);
  SharedUiState::instance().Online_Status_Timer = now;
  const auto buff = [](eItemType item, DateTime end, bool unlimited = false) {
    return std::make_shared<BuffData>(BuffData{.ItemType = item, .Level = 3, .IsUnlimit = unlimited, .EndTime = end});
  };
  const DateTime past = now.AddSeconds(-1);
  const DateTime later = now.AddSeconds(3600);
  const struct {
    Records<BuffData> buffs;
    float accuracy;  // the worked account's 18 and the buff's
  } cases[] = {
      {{buff(kBuff, now)}, 21},        {{buff(kBuff, past)}, 18},
      {{buff(kBuff, past, true)}, 21}, {{buff(kRemoval, later), buff(kBuff, later)}, 28},
      {{buff(kRemoval, later)}, 28},   {{buff(kRemoval, past), buff(kBuff, later)}, 21},
      {{buff(kRemoval, past)}, 18},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    store_.sBuffData = cases[i].buffs;
    hero_.GetBuffData();
    hero_.SetPLSData();
    EXPECT_EQ(hero_.Return_PLS_Attribute(ET_Accuracy), cases[i].accuracy) << "case " << i;
  }
}

// A ring earns its option bonus with exactly three options, all of rarity 5 or more. One with another number of
// options is passed over and keeps its flag until the next full rebuild; in the arena only a worn ring is judged.
TEST_F(StatsTest, ARingEarnsItsOptionBonusWithThreeTopOptions) {
  GiveTheWorkedAccount();
  const auto ring = Own(store_.sRingData, kRing);
  const auto give = [this, &ring](std::vector<int> rarities) {
    ring->OptionEffect.clear();
    for (const int rarity : rarities) ring->OptionEffect.push_back({.Rarity = rarity});
    stats::AfterRandomOptions(hero_, {.kind = rules::OptionOwnerKind::Ring, .item = kRing});
  };
  const auto earned = [this] { return hero_.Return_OptionPossesion_Possiblity(kRing); };
  const auto hit_points = [this] { return hero_.Return_PLS_Attribute(ET_HitPoint); };
  give({5, 4, 7});
  EXPECT_FALSE(earned());
  const float without = hit_points();

  give({5, 6, 7});
  EXPECT_TRUE(earned());
  EXPECT_EQ(hit_points(), without + 200);
  give({7, 7, 7, 7});
  EXPECT_TRUE(earned()) << "passed over";
  EXPECT_EQ(hit_points(), without);
  hero_.All_Status_Set();
  EXPECT_FALSE(earned());

  give({5, 5, 5});
  store_.NowDungeonModeType = eKlvModeType::KMT_Arena;
  hero_.All_Status_Set();
  EXPECT_FALSE(earned()) << "not worn";
  hero_.Set_Current_EquipSlotData(EST_VovRing, kRing);
  hero_.All_Status_Set();
  EXPECT_TRUE(earned());
}

// The first rating after entering shows nothing, and a change that could not be shown is measured later from the
// last value shown.
TEST_F(StatsTest, TheCombatPowerToastComparesWithTheLastValueShown) {
  Tracked toast;
  std::vector<std::pair<BigInteger, BigInteger>> shown;
  const auto bind = [&] {
    openers::Hud.CombatPower_Popup_Init.Bind(
        &toast, [&shown](const BigInteger& before, const BigInteger& after) { shown.emplace_back(before, after); });
  };
  bind();
  GiveTheWorkedAccount();
  ASSERT_EQ(hero_.PLS_CombatPower, 1904);
  EXPECT_TRUE(shown.empty());

  openers::Hud.CombatPower_Popup_Init.Unbind();
  store_.sStatGrowthData[ET_AttackPower] = 0;
  stats::AfterGoldGrowth(hero_);
  ASSERT_NE(hero_.PLS_CombatPower, 1904);
  bind();
  store_.sStatGrowthData[ET_AttackPower] = 1;
  stats::AfterGoldGrowth(hero_);
  EXPECT_TRUE(shown.empty()) << "back to the value last shown";
  store_.sStatGrowthData[ET_AttackPower] = 0;
  stats::AfterGoldGrowth(hero_);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].first, 1904);
  EXPECT_EQ(shown[0].second, hero_.PLS_CombatPower);
}

// The first full rebuild of an entry forgets the value last shown and tells the main screen nothing; later ones
// compare with that value and tell it.
TEST_F(StatsTest, OnlyARebuildAfterTheFirstOfAnEntryTellsTheMainScreen) {
  Tracked screen;
  int told = 0;
  std::vector<std::pair<BigInteger, BigInteger>> shown;
  DelegateManager_Script::instance().Main_UI_Combatpower_Delegate.Bind(&screen, [&told] { ++told; });
  openers::Hud.CombatPower_Popup_Init.Bind(
      &screen, [&shown](const BigInteger& before, const BigInteger& after) { shown.emplace_back(before, after); });
  GiveTheWorkedAccount();
  ASSERT_EQ(hero_.PLS_CombatPower, 1904);
  EXPECT_EQ(told, 0);

  hero_.PLS_PreviousCombatPower = 5;
  hero_.All_Status_Set();
  EXPECT_EQ(told, 0);
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(hero_.PLS_PreviousCombatPower, 1904);

  hero_.Ready = true;
  hero_.PLS_PreviousCombatPower = 5;
  hero_.All_Status_Set();
  EXPECT_EQ(told, 1);
  EXPECT_EQ(shown, (std::vector<std::pair<BigInteger, BigInteger>>{{5, 1904}}));
}

// A boost starts only with a full rebuild, and the checks between rebuilds follow it only while it applies.
TEST_F(StatsTest, AHotTimeAppliesInsideItsWindowOnItsDaysAndEndsAtTheFirstCheckAfter) {
  GiveTheWorkedAccount();
  constexpr int kThursday = 1 << 4;
  const auto schedule = [](int days) {
    return std::make_shared<HotTimeScheduleData>(HotTimeScheduleData{.EffectType = ET_CriticalDamageIncrease,
                                                                     .EffectValue = 0.5f,
                                                                     .StartTime = DateTime(2026, 12, 1),
                                                                     .EndTime = DateTime(2026, 12, 31),
                                                                     .DayOfWeek = days,
                                                                     .ApplyStartTime = TimeSpan::FromHours(18),
                                                                     .ApplyEndTime = TimeSpan::FromHours(20)});
  };
  store_.sHotTimeScheduleData = {schedule(kThursday), schedule(1 | 1 << 6)};
  DateTime& now = SharedUiState::instance().Online_Status_Timer;
  const auto critical = [this] { return hero_.Return_PLS_Attribute(ET_CriticalDamageIncrease); };

  now = DateTime(2026, 12, 31, 18, 0, 0);
  hero_.All_Status_Set();
  EXPECT_EQ(critical(), 2);
  EXPECT_TRUE(hero_.Hottime_Over);
  now = DateTime(2026, 12, 31, 18, 0, 1);
  hero_.Check_Hottime();
  EXPECT_EQ(critical(), 2) << "the window opened after a pass that applied nothing";
  hero_.All_Status_Set();
  EXPECT_EQ(critical(), 2.5f) << "Thursday's boost alone";
  EXPECT_FALSE(hero_.Hottime_Over);

  now = DateTime(2026, 12, 31, 20, 0, 0);
  hero_.Check_Hottime();
  EXPECT_EQ(critical(), 2);
  EXPECT_TRUE(hero_.Hottime_Over);
  EXPECT_FALSE(hero_.Hottime_Buffed);
}

// A re-roll that moves both the options and their bonus shows one change, from before the re-roll to after it.
TEST_F(StatsTest, ACostumeReRollShowsItsWholeChangeOnce) {
  GiveTheWorkedAccount();
  constexpr auto kPajamas = eItemType::IT_Costume_BearPajamas;
  auto tables = std::make_shared<DataTables>(DataTables::instance());
  tables->Costume_DataTable.CostumeData.Assign(
      {{.ItemType = kPajamas, .OptionOwnedEffectType = ET_AttackPower, .OptionOwnedEffectValue = 100}});
  DataTables::SetInstance(tables);
  const auto costume = Own(store_.sCostumeData, kPajamas);
  hero_.All_Status_Set();
  ASSERT_EQ(hero_.PLS_CombatPower, 1904);

  Tracked toast;
  std::vector<std::pair<BigInteger, BigInteger>> shown;
  openers::Hud.CombatPower_Popup_Init.Bind(
      &toast, [&shown](const BigInteger& before, const BigInteger& after) { shown.emplace_back(before, after); });
  costume->OptionEffect = {{.Rarity = 5, .EffectType = ET_AttackPower, .Value = 20}};
  stats::AfterRandomOptions(hero_, {.kind = rules::OptionOwnerKind::Costume, .item = kPajamas});
  EXPECT_TRUE(hero_.Return_OptionPossesion_Possiblity(kPajamas));
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].first, 1904);
  EXPECT_EQ(shown[0].second, hero_.PLS_CombatPower);
  EXPECT_GT(hero_.PLS_CombatPower, 1904);
}

// An account that owns no costume, such as the next one entered after a log-out, keeps nothing of the costumes of
// the last.
TEST_F(StatsTest, ARebuildWithoutCostumesKeepsNoCostumeEffect) {
  GiveTheWorkedAccount();
  constexpr auto kPajamas = eItemType::IT_Costume_BearPajamas;
  auto tables = std::make_shared<DataTables>(DataTables::instance());
  tables->Costume_DataTable.CostumeData.Assign({{.ItemType = kPajamas, .OwnedEffect = {{{ET_Accuracy, 5}}}}});
  DataTables::SetInstance(tables);
  Own(store_.sCostumeData, kPajamas);
  hero_.All_Status_Set();
  EXPECT_EQ(hero_.Return_PLS_Attribute(ET_Accuracy), 23);  // 10, the sword's 8 and the costume's 5

  store_.sCostumeData.clear();
  hero_.All_Status_Set();
  EXPECT_EQ(hero_.Return_PLS_Attribute(ET_Accuracy), 18);
}

TEST_F(StatsTest, AnArenaSnapshot) {
  GiveTheWorkedAccount();
  ArenaPlayerInfoData player;
  player.Growth = store_.sStatGrowthData;
  player.EquipSlotData = store_.sEquipSlotData;
  player.EquipItem = store_.sEquipmentData;
  player.CompanionDeck = store_.sCompanionData;
  player.PassiveSkill = {std::make_shared<SkillData>(SkillData{eSkillNumberIDX::SN_Compain_AC_PE_Up, 1})};
  AI_Attribute_Script& opponent = AI_Attribute_Script::instance();
  opponent.Get_PVP_AI(player);

  // An owned skill's attack counts for an opponent, though not for the hero: 1180 x 1.5 x 1.25.
  EXPECT_EQ(opponent.PLS_FinalDamage, 2212);
  EXPECT_EQ(opponent.Return_Assault_Damage(), 4424);
  EXPECT_EQ(opponent.Return_Companion_AttackPower(kAndy, true), 180);
  EXPECT_NEAR(opponent.Return_MoveSpeed(0), 0.0837, 1e-4);
  EXPECT_EQ(opponent.Return_WeaponCostume(), eItemType::IT_None);

  // The hero's damage is above every band, so the last one corrects both sides.
  store_.NowDungeonModeType = eKlvModeType::KMT_Arena;
  EXPECT_EQ(hero_.Return_Final_HP(), 3000);
  EXPECT_EQ(opponent.Return_Final_HP(), 3000);
  EXPECT_EQ(opponent.Return_Final_DEF(), 40);

  player.PassiveSkill.clear();
  player.EquipSlotData.push_back(std::make_shared<EquipSlotData>(
      EquipSlotData{.SlotType = eEquipmentSlotType::EST_WeaponCostume, .ItemType = eItemType::IT_WeaponCostumeBase}));
  opponent.Get_PVP_AI(player);
  EXPECT_EQ(opponent.Return_Companion_AttackPower(kAndy, true), 120);
  EXPECT_EQ(opponent.Return_WeaponCostume(), kSword);  // the plain weapon costume shows the weapon
}

// A snapshot whose deck names a companion twice gives it the side's bonuses once, not once for each entry.
TEST_F(StatsTest, AnArenaDeckThatNamesACompanionTwiceTakesTheSideBonusesOnce) {
  DataTables::SetInstance(WithBaseState([](cBaseStateType& base) {
    base.BST_CompanionCriticalDamageIncrease = 0.5f;
    base.BST_CompanionAttackSppedIncrease = 0.25f;
  }));

  ArenaPlayerInfoData player;
  const auto andy = std::make_shared<CompanionData>(CompanionData{.Type = kAndy});
  player.CompanionDeck = {andy, andy};
  AI_Attribute_Script& opponent = AI_Attribute_Script::instance();
  opponent.Get_PVP_AI(player);
  EXPECT_EQ(opponent.Companion(kAndy).CriPower, 2.5f);  // Andy's own 2 and the side's 0.5
  EXPECT_EQ(opponent.Companion(kAndy).AttackSpeedIncrease, 0.25f);
}

// A snapshot may hold two records of one ring slot. A later ring below the sets' grade leaves the set entry of the
// slot as it was; a later ring of that grade takes the slot's place in the sets, here with no set of its own.
TEST_F(StatsTest, AnArenaRingSlotHeldTwiceKeepsItsSetUnlessTheLaterRingMayJoinOne) {
  struct Case {
    int later_grade;
    float defense;
  };
  for (const auto& [later_grade, defense] : {Case{2, 100}, Case{3, 40}}) {  // a base of 40, and 60 from the set
    ArenaPlayerInfoData player;
    for (const auto& [ring, grade] : {std::pair{kRing, 3}, {kTopRing, later_grade}}) {
      player.EquipSlotData.push_back(std::make_shared<EquipSlotData>(EquipSlotData{EST_VovRing, ring}));
      Own(player.EquipItem, ring, 0, grade);
    }
    AI_Attribute_Script& opponent = AI_Attribute_Script::instance();
    opponent.Get_PVP_AI(player);
    EXPECT_EQ(opponent.Return_PLS_Attribute(ET_Defense), defense) << later_grade;
  }
}

TEST_F(StatsTest, TableOpponents) {
  AI_Attribute_Script& opponent = AI_Attribute_Script::instance();
  opponent.Get_AI_IDX(false, 5);
  EXPECT_EQ(opponent.PLS_FinalDamage, 123457792);  // The nearest float to the preset, plus the passive's 1000.
  EXPECT_EQ(opponent.Return_NormalAttackDamage(Form::Normal, Critical::Critical), 185186688);
  EXPECT_EQ(opponent.Return_PLS_Attribute(ET_StunResistance), 1);
  EXPECT_EQ(opponent.Return_PLS_Attribute(ET_AttackPower), 0);
  EXPECT_EQ(opponent.Return_Companion_AttackPower(kAndy, true), 150);
  EXPECT_EQ(opponent.Return_MoveSpeed(1), 2);

  opponent.Get_AI_IDX(true, 5);
  EXPECT_EQ(opponent.PLS_FinalDamage, 123456789);
  EXPECT_EQ(opponent.Return_Final_HP(), 900);
  EXPECT_EQ(opponent.Return_PLS_Attribute(ET_StunResistance), 1.25f);
  EXPECT_TRUE(opponent.ReturnCompanionSet().empty());
}

TEST_F(StatsTest, TheArenaCountsOnlyWhatIsWornAndGearNoBurnResistance) {
  GiveTheWorkedAccount();
  Own(store_.sEquipmentData, kAxe);
  hero_.Set_Current_EquipSlotData(EST_Weapon, kAxe);
  hero_.All_Status_Set();
  EXPECT_EQ(hero_.PLS_FinalDamage, 1240);  // 620 x (1 + 0.25 + 0.75)
  EXPECT_EQ(hero_.Return_PLS_Attribute(ET_BurnResistance), 0);
  store_.NowDungeonModeType = eKlvModeType::KMT_Arena;
  hero_.All_Status_Set();
  EXPECT_EQ(hero_.PLS_FinalDamage, 1085);
}

// Past 2^24 a float keeps only even numbers, so the sum of owning shows in which order the rings were added.
TEST_F(StatsTest, TheArenaAddsTheWornRingsOwnedInItsOwnOrder) {
  auto tables = std::make_shared<DataTables>(DataTables::instance());
  const auto red = static_cast<eItemType>(1501), green = static_cast<eItemType>(1601),
             blue = static_cast<eItemType>(1701), purple = static_cast<eItemType>(1801),
             brown = static_cast<eItemType>(1901);
  const std::pair<eItemType, float> owned_in_list_order[] = {
      {red, 16777216}, {green, 1}, {purple, 1}, {brown, 2}, {blue, 0}};
  std::vector<cRingBase> bases;
  std::vector<cRingEnchant> enchants;
  for (const auto& [ring, value] : owned_in_list_order) {
    bases.push_back({.ItemType = ring, .Owned_BasicAbility1 = ET_AttackPower, .Owned_BasicAbilityValue1 = value});
    enchants.push_back({.ItemType = ring});
    Own(store_.sRingData, ring);
  }
  tables->Ring_DataTable.RingBase.Assign(bases);
  tables->Ring_DataTable.RingEnchant.Assign(enchants);
  DataTables::SetInstance(tables);
  for (const auto& [slot, ring] : {std::pair{EST_VovRing, red},
                                   {EST_GreenRing, green},
                                   {EST_BlueRing, blue},
                                   {EST_PurpleRing, purple},
                                   {EST_BrownRing, brown}}) {
    hero_.Set_Current_EquipSlotData(slot, ring);
  }

  hero_.All_Status_Set();
  EXPECT_EQ(hero_.Return_RingPossesion_Attribute(ET_AttackPower), 16777218);  // 2^24 + 1 + 1 + 2 + 0
  store_.NowDungeonModeType = eKlvModeType::KMT_Arena;
  hero_.All_Status_Set();
  EXPECT_EQ(hero_.Return_RingPossesion_Attribute(ET_AttackPower), 16777220);  // red, blue, brown, purple, green
}

// A set counts its rings of grade 3 and up, at the lowest grade among them. Without a row for that count, the row
// listed last among those for fewer rings is taken; a row for more rings never is.
TEST_F(StatsTest, ARingSetTakesItsExactRowOrElseTheLastRowForFewerRings) {
  const std::tuple<eEquipmentSlotType, eItemType, int> worn[] = {{EST_VovRing, static_cast<eItemType>(1501), 5},
                                                                 {EST_GreenRing, static_cast<eItemType>(1601), 3},
                                                                 {EST_BlueRing, static_cast<eItemType>(1701), 4},
                                                                 {EST_PurpleRing, static_cast<eItemType>(1801), 2}};
  std::vector<cRingBase> bases;
  std::vector<cRingEnchant> enchants;
  std::vector<cRingSetGroup> groups;
  for (const auto& [slot, ring, grade] : worn) {
    bases.push_back({.ItemType = ring});
    enchants.push_back({.ItemType = ring});
    groups.push_back({9, ring});
    Own(store_.sRingData, ring, 0, grade);
    hero_.Set_Current_EquipSlotData(slot, ring);
  }
  const auto row = [](int count, int grade, float defence) {
    return cRingSetAbility{9, count, grade, {{{ET_Defense, defence}}}};
  };
  const struct {
    std::vector<cRingSetAbility> rows;
    float bonus;
  } cases[] = {
      {{row(2, 3, 20), row(1, 3, 10), row(4, 3, 50)}, 10},
      {{row(1, 3, 10), row(3, 4, 40), row(2, 3, 20), row(3, 3, 30), row(3, 3, 35)}, 30},
      {{row(4, 3, 50), row(2, 4, 40)}, 0},
  };
  for (const auto& [rows, bonus] : cases) {
    auto tables = std::make_shared<DataTables>(DataTables::instance());
    tables->Ring_DataTable.RingBase.Assign(bases);
    tables->Ring_DataTable.RingEnchant.Assign(enchants);
    tables->Ring_DataTable.RingSetGroup.Assign(groups);
    tables->Ring_DataTable.RingSetAbility.Assign(rows);
    DataTables::SetInstance(tables);
    hero_.All_Status_Set();
    EXPECT_EQ(hero_.Return_PLS_Attribute(ET_Defense), 40 + bonus) << "bonus " << bonus;
  }
}

// Outside the arena a companion whose base row is missing counts for nothing; the others still count. The arena
// reads only the level rows of its deck.
TEST_F(StatsTest, ACompanionWithoutItsBaseRowAddsNoLevelStatsOutsideTheArena) {
  constexpr auto kMaria = eCompanionType::CT_Maria;
  auto tables = std::make_shared<DataTables>(DataTables::instance());
  tables->CompanionStatus_DataTable.Maria.Assign({{1, {{{ET_Maria_AttackPower, 7}}}}});
  DataTables::SetInstance(tables);
  GiveTheWorkedAccount();
  store_.sCompanionData.push_back(std::make_shared<CompanionData>(CompanionData{.Type = kMaria, .Level = 1}));

  const stats::SourceRules rules;
  const auto levels = [&](eKlvModeType mode) {
    stats::Situation situation{*tables, store_, {}, mode};
    situation.arena_companions.Slot = {kAndy, kMaria};
    return stats::SourceBuilder(situation, rules).Build(stats::Source::CompanionLevels);
  };
  const StatusData_Class main = levels(eKlvModeType::KMT_MainMode);
  EXPECT_EQ(main.AttackPowerOf(kAndy), 30);
  EXPECT_EQ(main.AttackPowerOf(kMaria), 0);
  EXPECT_EQ(levels(eKlvModeType::KMT_Arena).AttackPowerOf(kMaria), 7);
}

// A companion whose level has no row counts for nothing and is reported once; the others still count.
TEST_F(StatsTest, TheComparisonReportsACompanionLevelWithoutItsRowOnce) {
  constexpr auto kMaria = eCompanionType::CT_Maria;
  auto tables = std::make_shared<DataTables>(DataTables::instance());
  tables->Companion_DataTable.CompanionBaseStat.Assign(
      {{.CompanionType = kAndy, .SkillNumberIDX = kShot},
       {.CompanionType = kMaria,
        .PossessionEffect = {{{ET_HitPoint, 1000}, {ET_HitPoint, 1000}, {ET_HitPoint, 1000}}}}});
  DataTables::SetInstance(tables);
  GiveTheWorkedAccount();
  store_.sCompanionData.push_back(std::make_shared<CompanionData>(CompanionData{.Type = kMaria, .Level = 3}));

  std::vector<std::string> errors;
  Debug::bShowDebug = true;
  {
    const ScopedLogSink sink([&](LogLevel, std::string_view line) {
      if (line.find("GetCompanion Error :") != std::string_view::npos) errors.emplace_back(line);
    });
    const Compare_Script comparison(hero_.situation(), hero_.baseline(), hero_);
    EXPECT_EQ(comparison.Compare_Phase(kSword, eItemGroupType::IGT_Weapon), 2873);
  }
  Debug::bShowDebug = false;
  EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("CT_Maria")));
}

// An owned item or ring without its rows counts for nothing and is reported once.
TEST_F(StatsTest, TheComparisonReportsAnOwnedItemWithoutItsRowsOnce) {
  GiveTheWorkedAccount();
  Own(store_.sEquipmentData, eItemType::IT_Weapon_Magic_7);
  Own(store_.sRingData, eItemType::IT_VovRing_Rare_3);

  std::vector<std::string> errors;
  Debug::bShowDebug = true;
  {
    const ScopedLogSink sink([&](LogLevel, std::string_view line) {
      if (line.find("Weapon_Magic_7") != std::string_view::npos ||
          line.find("VovRing_Rare_3") != std::string_view::npos)
        errors.emplace_back(line);
    });
    const Compare_Script comparison(hero_.situation(), hero_.baseline(), hero_);
    EXPECT_EQ(comparison.Compare_Phase(kSword, eItemGroupType::IGT_Weapon), 2873);
  }
  Debug::bShowDebug = false;
  EXPECT_THAT(errors, testing::ElementsAre(testing::StartsWith("GetItemData Error : "),
                                           testing::StartsWith("GetItemData Error : ")));
}

// A deck pet whose grade has no row counts for nothing, neither its set nor its options; the pets after it count.
TEST_F(StatsTest, APetWithoutTheRowOfItsGradeJoinsNoSetAndAddsNoOptions) {
  auto tables = std::make_shared<DataTables>(DataTables::instance());
  tables->Pet_DataTable.PetBase.Assign({{.ItemType = kOwl, .PetGradeLevel = 4}});
  tables->Pet_DataTable.PetSetGroup.Assign({{7, kFox}, {7, kOwl}});
  tables->Pet_DataTable.PetSetAbility.Assign({{7, 1, 4, {{{ET_Defense, 10}}}}, {7, 2, 4, {{{ET_Defense, 100}}}}});
  DataTables::SetInstance(tables);
  Own(store_.sPetData, kFox, 0, 4)->OptionEffect = {{.EffectType = ET_Defense, .Value = 1000}};
  Own(store_.sPetData, kOwl, 0, 4)->OptionEffect = {{.EffectType = ET_Defense, .Value = 2}};
  store_.sPlayerData->PetDeck = {{{kFox, kOwl}}};
  hero_.All_Status_Set();
  EXPECT_EQ(hero_.PLS_FinalDefense, 52);  // 40, the owl's set alone 10, its option 2
}

// The options of a mounted upgrade-dungeon item count only when the item has its row.
TEST_F(StatsTest, AnUpgradeItemWithoutItsRowAddsNoOptions) {
  constexpr auto kGem = static_cast<eItemType>(4001);
  GiveTheWorkedAccount();
  Own(store_.sUpgradeDungeonItemData, kGem)->OptionEffect = {{.EffectType = ET_Defense, .Value = 1000}};
  hero_.Set_Current_EquipSlotData(EST_UpgradeDungeonItem, kGem);
  hero_.All_Status_Set();
  EXPECT_EQ(hero_.PLS_FinalDefense, 40);

  auto tables = std::make_shared<DataTables>(DataTables::instance());
  tables->UpgradeDungeonItem_DataTable.UpgradeDungeonItem.Assign({{.UpgradeDungeonItemType = kGem}});
  DataTables::SetInstance(tables);
  hero_.All_Status_Set();
  EXPECT_EQ(hero_.PLS_FinalDefense, 1040);
}

TEST_F(StatsTest, ARebuildSkipsWhatIsBrokenAndKeepsNothingOfTheLastAccount) {
  GiveTheWorkedAccount();
  Own(store_.sRingData, kRing, 0, 3);
  hero_.Set_Current_EquipSlotData(EST_VovRing, kRing);
  Own(store_.sEquipmentData, static_cast<eItemType>(1030));
  Own(store_.sPetData, kFox, 0, 9);
  Own(store_.sPetData, kOwl, 0, 1);
  store_.sPlayerData->PetDeck = {{{kFox, kOwl}}};
  store_.MainStageData->CompanionDeckIdx = 7;
  hero_.All_Status_Set();
  EXPECT_EQ(hero_.PLS_FinalDamage, 337);
  EXPECT_EQ(hero_.PLS_FinalHitPoint, 1500);
  EXPECT_EQ(hero_.PLS_FinalDefense, 100);

  static_cast<rules::Account&>(store_) = {};
  hero_.All_Status_Set();
  EXPECT_EQ(hero_.PLS_FinalDamage, 100);
  EXPECT_EQ(hero_.PLS_FinalDefense, 40);
}

// A gold upgrade's level is a place in its table, not the level written in the row; and after the tables have been
// loaded again for the next entry into the game, that entry's rebuild reads the new rows, not those of the last one.
TEST_F(StatsTest, GoldGrowthReadsTheRowAtItsPlaceInTheTablesOfThisEntry) {
  GiveTheWorkedAccount();
  EXPECT_EQ(hero_.Return_PLS_Attribute(ET_AttackPower), 180);  // 100 + 20 bought + 60 from the sword

  auto tables = std::make_shared<DataTables>(DataTables::instance());
  tables->GrowthStatus_DataTable.AttackLv.Assign({{1, ET_AttackPower, 30}, {2, ET_AttackPower, 50}});
  DataTables::SetInstance(tables);
  hero_.Ready = false;
  hero_.All_Status_Set();
  EXPECT_EQ(hero_.Return_PLS_Attribute(ET_AttackPower), 210);  // level 1 is the second row
}

// Where the account holds two records of one slot, the item mounted last is the one worn, after any rebuild.
TEST_F(StatsTest, AMountIntoASlotWithTwoRecordsStaysAfterARebuild) {
  GiveTheWorkedAccount();
  store_.sEquipSlotData.push_back(std::make_shared<EquipSlotData>(EquipSlotData{EST_Weapon, kSword}));
  Own(store_.sEquipmentData, kAxe);
  hero_.Set_Current_EquipSlotData(EST_Weapon, kAxe);
  hero_.All_Status_Set();
  EXPECT_EQ(hero_.Equipped(EST_Weapon), kAxe);
  EXPECT_EQ(hero_.Return_PLS_Attribute(ET_AttackPower), 620);  // 100 + 20 bought + 500 from the axe
}

TEST_F(StatsTest, AnAccountWithoutCostumesKeepsNoneOfTheLastAccountsCostumes) {
  constexpr auto kCape = static_cast<eItemType>(5001);
  auto tables = std::make_shared<DataTables>(DataTables::instance());
  tables->Costume_DataTable.CostumeData.Assign({{.ItemType = kCape, .OwnedEffect = {{{ET_AttackPower, 50}}}}});
  DataTables::SetInstance(tables);
  Own(store_.sCostumeData, kCape);
  hero_.All_Status_Set();
  EXPECT_EQ(hero_.PLS_FinalDamage, 150);

  static_cast<rules::Account&>(store_) = {};
  hero_.All_Status_Set();
  EXPECT_EQ(hero_.PLS_FinalDamage, 100);
}

TEST_F(StatsTest, ATotalThatOverflowsSaturates) {
  GiveTheWorkedAccount();
  store_.sEquipmentData[0]->OptionEffect.assign(2, {.EffectType = ET_AttackPower, .Value = 3e38f});
  hero_.All_Status_Set();
  EXPECT_EQ(hero_.PLS_FinalDamage, BigInteger(std::numeric_limits<double>::max()));
}

// The speeds follow one logarithmic curve up to their caps; the hero's increase is what its attack-speed list sums to,
// and a companion's takes in the side's companion attack speed.
TEST_F(StatsTest, SpeedsFollowTheirCurveUpToTheirCaps) {
  auto tables = WithBaseState([](cBaseStateType& base) {
    base.BST_AttackSpeedIncrease = 0.25f;
    base.BST_LeaderCompanionAttackSppedIncrease = 0.75f;
  });
  std::vector<cEffectType> effects(tables->BaseStatType_DataTable.EffectType.begin(),
                                   tables->BaseStatType_DataTable.EffectType.end());
  effects.push_back({ET_AttackSpeedIncrease, eEffectApplyTarget::EAT_Leader});
  effects.push_back({ET_LeaderCompanionAttackSppedIncrease, eEffectApplyTarget::EAT_LeaderCompanion});
  tables->BaseStatType_DataTable.EffectType.Assign(effects);
  DataTables::SetInstance(tables);
  GiveTheWorkedAccount();

  // Every base speed is 1: 1.4852 is ln 2 x 0.7 + 1, 2.0529 and 2.4980 the hero's and a companion's caps of 3.5 and
  // 7.5, and the move speed's correction is 0.4.
  const struct {
    const char* query;
    float speed, expected;
  } cases[] = {
      {"hero, 0.25 + 0.75 of its own", hero_.Return_AttackSpeed(0), 1.4852f},
      {"hero, 1 + 3 over the cap", hero_.Return_AttackSpeed(3), 2.0529f},
      {"Andy, 0.75 of the side and 0.25 more", hero_.Return_Companion_AttackSpeed(kAndy, 0.25f), 1.4852f},
      {"Andy, over the cap", hero_.Return_Companion_AttackSpeed(kAndy, 10), 2.4980f},
      {"no companion", hero_.Return_Companion_AttackSpeed(eCompanionType::CT_None, 1), 0},
      {"move, 1", hero_.Return_MoveSpeed(1), 1.2773f},
      {"move, over the cap", hero_.Return_MoveSpeed(9), 1.6016f},
  };
  for (const auto& c : cases) EXPECT_NEAR(c.speed, c.expected, 1e-4) << c.query;
}

// In the arena the first band whose base unit reaches the hero's damage scales both hit points and defence; elsewhere
// both stay as they are and the band chosen last is kept.
TEST_F(StatsTest, TheArenaBandThatTheDamageReachesScalesHitPointsAndDefence) {
  auto tables = std::make_shared<DataTables>(DataTables::instance());
  tables->Arena_DataTable.PVP_correction.Assign({{1, "336", "7", "7"}, {2, "337", "10", "5"}, {3, "1000", "3", "2"}});
  DataTables::SetInstance(tables);
  GiveTheWorkedAccount();  // damage 337, hit points 1000, defence 40
  hero_.CorrectionIDX = 3;
  EXPECT_EQ(hero_.Return_Final_HP(), 1000);
  EXPECT_EQ(hero_.Return_Final_DEF(), 40);
  EXPECT_EQ(hero_.CorrectionIDX, 3);

  store_.NowDungeonModeType = eKlvModeType::KMT_Arena;
  EXPECT_EQ(hero_.Return_Final_HP(), 10000);
  EXPECT_EQ(hero_.CorrectionIDX, 2);
  EXPECT_EQ(hero_.Return_Final_DEF(), 200);
}

// The equipment badges: a better piece is one of a higher number, a better ring one of a higher rarity; a tab's merge
// stops at the last Legend number, while the menu's stops at the Legend rarity.
TEST_F(StatsTest, GearBadges) {
  using enum eItemGroupType;
  using enum eEquipmentRarity;
  const auto item = [](int type) { return static_cast<eItemType>(type); };
  auto tables = std::make_shared<DataTables>(DataTables::instance());
  const auto weapon = [&](int type, eEquipmentRarity rarity) {
    return cEquipmentBaseData{
        .ItemType = item(type), .ItemGroupType = IGT_Weapon, .EquipmentRarity = rarity, .CostNum = 2};
  };
  tables->Equipment_DataTable.EquipmentBaseData.Assign({weapon(1001, ER_Normal), weapon(1002, ER_Normal),
                                                        weapon(1032, ER_Hero), weapon(1033, ER_Legend),
                                                        weapon(1034, ER_Ancient)});
  // The second ring has the higher number and the lower rarity.
  tables->Ring_DataTable.RingBase.Assign({{item(1501), IGT_VovRing, ER_Hero}, {item(1502), IGT_VovRing, ER_Rare}});
  DataTables::SetInstance(tables);

  EXPECT_FALSE(hero_.Equipment_Dot_Check());
  Own(store_.sEquipmentData, item(1001));
  EXPECT_TRUE(hero_.Return_InhandItemCheck(IGT_Weapon));  // nothing worn
  EXPECT_FALSE(hero_.Return_InhandItemCheck(IGT_Vest));
  hero_.Set_Current_EquipSlotData(EST_Weapon, item(1002));
  EXPECT_FALSE(hero_.Return_InhandItemCheck(IGT_Weapon));

  Own(store_.sRingData, item(1502));
  hero_.Set_Current_EquipSlotData(EST_VovRing, item(1501));
  EXPECT_FALSE(hero_.Return_InhandItemCheck(IGT_VovRing));
  Own(store_.sRingData, item(1501));
  hero_.Set_Current_EquipSlotData(EST_VovRing, item(1502));
  EXPECT_TRUE(hero_.Return_InhandItemCheck(IGT_VovRing));
  hero_.Set_Current_EquipSlotData(EST_VovRing, item(1501));

  // Five copies of 1033 merge by rarity but not by number.
  store_.sEquipmentData.clear();
  hero_.Set_Current_EquipSlotData(EST_Weapon, item(1034));
  Own(store_.sEquipmentData, item(1033))->Amount = 5;
  EXPECT_FALSE(hero_.Return_Merge_Available(IGT_Weapon));
  EXPECT_TRUE(hero_.Return_Merge_Available());
  EXPECT_TRUE(hero_.Equipment_Dot_Check());
  store_.sEquipmentData.clear();
  Own(store_.sEquipmentData, item(1032));
  EXPECT_FALSE(hero_.Return_Merge_Available(IGT_Weapon));  // one copy of the two that a merge takes
  EXPECT_FALSE(hero_.Equipment_Dot_Check());
  Own(store_.sEquipmentData, item(1032))->Amount = 2;
  EXPECT_TRUE(hero_.Return_Merge_Available(IGT_Weapon));
}

TEST_F(StatsTest, AdviceSurvivesAPetInTwoSlotsAndATopRing) {
  GiveTheWorkedAccount();
  Own(store_.sPetData, kFox, 0, 1);
  Own(store_.sPetData, kOwl, 0, 1);
  constexpr eItemType kNone = eItemType::IT_None;
  store_.sPlayerData->PetDeck = {{{kNone, kNone, kOwl, kOwl, kNone}}};
  EXPECT_THAT(hero_.Auto_Pet(), testing::ElementsAre(kNone, kFox, kOwl, kNone, kNone));

  Own(store_.sRingData, kTopRing)->Amount = 9;
  EXPECT_FALSE(hero_.Return_Merge_Available(eItemGroupType::IGT_VovRing));
  Own(store_.sRingData, kRing)->Amount = 4;
  EXPECT_TRUE(hero_.Return_Merge_Available(eItemGroupType::IGT_VovRing));
}

// Ratings fall with the pet's number; a pet without copies is never advised.
TEST_F(StatsTest, PetAdviceRanksByRatingAndKeepsTheDeckSlotsOfPetsInIt) {
  GiveTheWorkedAccount();
  auto tables = std::make_shared<DataTables>(DataTables::instance());
  std::vector<cPetBase> rows;
  for (int n = 1; n <= 7; ++n)
    rows.push_back({.ItemType = static_cast<eItemType>(2000 + n),
                    .PetGradeLevel = 1,
                    .MT_GradeAbility = {{{ET_HitPoint, 1000.f * static_cast<float>(8 - n)}}}});
  tables->Pet_DataTable.PetBase.Assign(rows);
  DataTables::SetInstance(tables);
  const auto pet = [](int n) { return static_cast<eItemType>(2000 + n); };
  // Owned in the reverse order of their ratings; pet 4 has no copies.
  for (int n = 7; n >= 1; --n) Own(store_.sPetData, pet(n), 0, 1);
  rules::FindItem(store_.sPetData, pet(4))->Amount = 0;
  constexpr eItemType kNone = eItemType::IT_None;
  store_.sPlayerData->PetDeck = {{{pet(7), pet(1), pet(2), kNone, kNone}}};
  EXPECT_THAT(hero_.Auto_Pet(), testing::ElementsAre(pet(3), pet(1), pet(2), pet(5), pet(6)));
  store_.sPlayerData->PetDeck = {{{pet(3), pet(6), pet(1), pet(2), pet(5)}}};
  EXPECT_THAT(hero_.Auto_Pet(), testing::ElementsAre(pet(3), pet(6), pet(1), pet(2), pet(5)));
}

}  // namespace
