/*
 * Checks the two steps that turn the blocks of stats into the hero's final numbers. SumSources
 * adds up the blocks of all sources and the baseline, taking from each source only certain stats.
 * DeriveFinals then multiplies, drops fractions and applies the caps. The first test puts a single
 * value into one source at a time; the second hands finished sums straight to DeriveFinals, so the
 * filter by source plays no part in it.
 */
#include <gtest/gtest.h>

#include "foundation/tables/game_const.h"
#include "stats/core/finals.h"
#include "stats/core/sources.h"

namespace {

using enum eEffectType;
using stats::Source;

// Whether a value that one source holds reaches the hero's sum of the same stat.
TEST(Summation, EachSourceCountsOnlyForItsOwnStats) {
  struct Case {
    Source source;
    eEffectType stat;
    bool counts;
  };
  // What a source counts for is set stat by stat and follows no simple pattern: skill possession
  // counts for the second hit point tier but not the third, and for the third defence tier but not
  // the second.
  const Case cases[] = {
      {Source::Weapon, ET_AttackPower, true},
      {Source::Weapon, ET_Dodge, false},
      {Source::Buffs, ET_RaidBossDamageIncrease, false},
      {Source::Weapon, ET_StunResistance, true},
      {Source::Weapon, ET_BurnResistance, false},
      {Source::Redring, ET_AllStatesResistance, false},
      {Source::SkillPossession, ET_AttackPower, false},
      {Source::SkillPossession, ET_SuperCriticalChance, true},
      {Source::SkillPossession, ET_HitPointAmplifyx2, true},
      {Source::SkillPossession, ET_DefenseAmplifyx2, false},
      {Source::SkillPossession, ET_DefenseAmplifyx3, true},
      {Source::SkillPossession, ET_HitPointAmplifyx3, false},
      {Source::SkillPossession, ET_AttackPowerAmplifyx15, false},
      {Source::HotTime, ET_AttackPower, false},
      {Source::HotTime, ET_CriticalDamageIncrease, true},
      {Source::HotTime, ET_HitPointAmplifyx15, true},
      {Source::HotTime, ET_DefenseAmplifyx15, false},
      {Source::HotTime, ET_AccessoryDropIncrease, false},
      {Source::Pets, ET_CompanionSkillCooltimeDecrease, false},
      {Source::PetOptions, ET_CompanionSkillCooltimeDecrease, true},
      {Source::ArenaTiers, ET_AttackPowerAmplifyx7, true},
      {Source::ArenaTiers, ET_AttackPowerAmplifyx8, false},
      {Source::BlueCrystal1, ET_HotExpDropIncrease, false},
      {Source::BlueCrystal2, ET_HotExpDropIncrease, true},
      {Source::Passives, ET_AdGoldDropIncrease, false},
      {Source::Passives, ET_AdATKIncrease, true},
      {Source::CompanionLevels, ET_HitPointAmplifyx4, true},
      {Source::CompanionLevels, ET_HitPointAmplifyx3, false},
      {Source::StatPoints, ET_CriticalChance, false},
      {Source::GoldGrowth, ET_CriticalChance, true},
      {Source::GoldGrowth, ET_AttackPowerAmplifyx13, true},
      {Source::GoldGrowth, ET_AttackPowerAmplifyx17, false},
  };
  stats::Baseline baseline;
  // Dodge comes from the baseline alone. The weapon's 5 set in every case must not reach the sum,
  // which stays at 3 and does not become 8.
  baseline.BaseState.Set(ET_Dodge, 3);
  for (const Case& test : cases) {
    stats::SourceBlocks blocks;
    blocks[test.source].Set(test.stat, 1.5f);
    blocks[Source::Weapon].Set(ET_Dodge, 5);
    const StatusData_Class sum = stats::SumSources(baseline, blocks);
    // Dodge keeps its base value whatever the case says. Any other stat has no base value here, so
    // it is either the full 1.5 or 0.
    EXPECT_EQ(sum[test.stat], test.stat == ET_Dodge ? 3
                              : test.counts         ? 1.5f
                                                    : 0)
        << "source " << ToInt(test.source) << ", stat " << ToInt(test.stat);
    EXPECT_EQ(sum[ET_Dodge], 3);
  }
}

TEST(Summation, FinalsMultiplyScaleAndCap) {
  stats::Baseline baseline;
  baseline.LeaderMultiplier_Attack = {ET_AttackPowerAmplifyx1, ET_AttackPowerAmplifyx2};
  const stats::FinalsRules hero{stats::FinalsRules::Product::Double, stats::FinalsRules::Cooldown::Summed,
                                stats::HeroReadableStats()};
  // Stats that are not listed stay 0 in the sum, and the finals must cope with such empty
  // multipliers.
  const auto finals_of = [&](std::initializer_list<std::pair<eEffectType, float>> stats) {
    StatusData_Class sum;
    for (const auto& [stat, value] : stats) sum.Set(stat, value);
    return stats::DeriveFinals(baseline, sum, hero);
  };

  // The empty second tier is passed over; the fraction is dropped last.
  EXPECT_EQ(finals_of({{ET_AttackPower, 1234.99f}}).PLS_FinalDamage, 1234);
  // 1234.99 times 1.5 is 1852.485, which gives 1852; dropping the fraction before multiplying
  // would give 1851.
  EXPECT_EQ(finals_of({{ET_AttackPower, 1234.99f}, {ET_AttackPowerAmplifyx1, 1.5f}}).PLS_FinalDamage, 1852);
  // This stat multiplies the damage although it is not in the baseline's attack list: 1234.99
  // times 1.2 is about 1481.99, cut to 1481.
  EXPECT_EQ(finals_of({{ET_AttackPower, 1234.99f}, {ET_AdATKIncrease, 1.2f}}).PLS_FinalDamage, 1481);

  struct Raid {
    float factor;
    int damage;
  };
  // A factor of 0 means no factor and leaves the damage whole, while one below 1 does reduce it:
  // 100000 times 0.12345678 is cut to 12345. The other damage checked below ignores the raid
  // factor.
  for (const Raid raid : {Raid{0, 100000}, {2, 200000}, {1.000004f, 100000}, {0.12345678f, 12345}}) {
    const stats::Finals finals = finals_of({{ET_AttackPower, 100000}, {ET_RaidBossDamageIncrease, raid.factor}});
    EXPECT_EQ(finals.PLS_RaidAttackDamage, raid.damage) << raid.factor;
    EXPECT_EQ(finals.PLS_VurAvuriDamage, 100000);
  }

  // The resistance to all states is added to each single one before the cap. Stun gets 0.5 + 0.25
  // = 0.75 and stays under its cap; burn would reach 1.125 and is cut. The shared resistance
  // itself stays 0.25.
  const stats::Finals capped = finals_of({{ET_SkillCooltimeDecrease, 0.3f},
                                          {ET_AllStatesResistance, 0.25f},
                                          {ET_StunResistance, 0.5f},
                                          {ET_BurnResistance, 0.875f}});
  EXPECT_EQ(capped.PLS_LeaderCooldown, GameConst::SKILL_COOLTIME_MAX_PER);
  EXPECT_EQ(capped.PLS_StatusData[ET_StunResistance], 0.75f);
  EXPECT_EQ(capped.PLS_StatusData[ET_BurnResistance], GameConst::BURN_RESISTANCE_MAX_PER);
  EXPECT_EQ(capped.PLS_StatusData[ET_AllStatesResistance], 0.25f);
  // The cap works only upwards: a negative cooldown decrease passes through and is not raised to
  // 0.
  EXPECT_EQ(finals_of({{ET_SkillCooltimeDecrease, -0.1f}}).PLS_LeaderCooldown, -0.1f);
}

}  // namespace
