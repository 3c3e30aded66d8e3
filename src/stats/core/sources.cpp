/*
 * Adds up the stat blocks of the sources into the final stats. SumSources starts from the baseline
 * and walks a fixed list of terms, each of which lets one source through for a chosen set of
 * stats. The blocks may hold more than that, so a value can sit in a block without reaching the
 * sum. Attack power kept per companion is added in a separate pass after the terms.
 */
#include "stats/core/sources.h"

namespace stats {
namespace {

using enum eEffectType;

struct Term {
  Source source;
  StatSet counts_for;
};

// Which source counts for which stat, in the order of addition. The gaps are balance: a value that a source holds for
// any other stat is ignored.
std::vector<Term> MakeTerms() {
  using enum Source;
  const StatSet hot_time{{ET_HotGoldDropIncrease, ET_HotGrowthStoneIncrease}};
  // Taken out of the passives' set below: an ET_AdGoldDropIncrease value in the Passives block is
  // not added to the sum.
  const StatSet advert_drops{ET_AdGoldDropIncrease, ET_AdExpDropIncrease};
  // An inner pair of braces names a span of stats by its two ends, and a bare name is a single
  // stat. A stat inserted into eEffectType within a span therefore joins the set unasked.
  const StatSet gear{{ET_AssaultDamage, ET_MoveSpeedIncrease},
                     {ET_AttackPowerAmplifyx1, ET_DefenseAmplifyx17},
                     {ET_CompanionAttackPowerIncrease, ET_DungeonAllSweepRewardIncrease},
                     ET_StunResistance,
                     ET_VurAvuriAttackPowerIncrease,
                     ET_VurAvuriHpRecovery};
  // Item slots count for `gear` alone, while ItemOptions counts for this wider set, so an option
  // can reach stats here that the slot's own block cannot.
  const StatSet common = gear + StatSet{{ET_AllStatesResistance, ET_HotGrowthStoneIncrease}};
  // The relics have two terms, one with this set and a later one with `common` less this set. The
  // subtraction keeps the two apart, so no relic value is added twice.
  const StatSet first_tier{ET_AttackPowerAmplifyx1, ET_HitPointAmplifyx1};
  const StatSet top_hit_point_tiers{ET_HitPointAmplifyx15, ET_HitPointAmplifyx16, ET_HitPointAmplifyx17};

  // A source may appear more than once as long as its sets do not overlap. A source without a term
  // adds nothing through this list, however full its block is.
  return {
      {GoldGrowth, {{ET_AttackPower, ET_SuperCriticalChance}, {ET_AttackPowerAmplifyx13, ET_DefenseAmplifyx13}}},
      {Weapon, gear},
      {Helmet, gear},
      {Vest, gear},
      {Glove, gear},
      {EquipmentPossession, gear},
      {Redring, gear},
      {Bluering, gear},
      {Greenring, gear},
      {Purplering, gear},
      {Brownring, gear},
      {RingSets, common},
      {RingPossession, common},
      {CostumePossession, common},
      {UpgradeItem, common},
      {BlueCrystal1, common - StatSet{ET_HotExpDropIncrease}},
      {BlueCrystal2, common},
      {GreenCrystal1, common},
      {GreenCrystal2, common},
      {PurpleCrystal1, common},
      {PurpleCrystal2, common},
      {PristineCrystal, common},
      {Relics, first_tier},
      {Buffs, common},
      {HotTime, hot_time + top_hit_point_tiers +
                    StatSet{ET_CriticalDamageIncrease,
                            ET_SkillCooltimeDecrease,
                            ET_StunResistance,
                            ET_VenomResistance,
                            ET_ElectricShockResistance,
                            ET_CompanionCriticalDamageIncrease,
                            ET_CompanionSuperCriticalDamageIncrease,
                            {ET_GoldDropIncrease, ET_ItemDropIncrease},
                            ET_SkillBookDropIncrease}},
      {CompanionLevels,
       {{ET_Andy_AttackPower, ET_Aurora_SuperCriticalDamageIncrease},
        ET_DefenseAmplifyx3,
        ET_HitPointAmplifyx4,
        ET_VenomResistance,
        ET_ElectricShockResistance,
        ET_FragilityResistance,
        ET_ResearchCenterDungeonSweepRewardIncrease}},
      {CompanionPossession, common},
      {ItemOptions, common},
      {PetOptions, common},
      {CompanionOptions, common},
      {OptionBonuses, common},
      {Passives, common - advert_drops},
      {SkillPossession, top_hit_point_tiers + StatSet{{ET_SuperCriticalChance, ET_FinalSkillDamageIncrease},
                                                      ET_MoveSpeedIncrease,
                                                      ET_HitPointAmplifyx2,
                                                      ET_DefenseAmplifyx3,
                                                      ET_DefenseAmplifyx15,
                                                      ET_DefenseAmplifyx16,
                                                      ET_DefenseAmplifyx17,
                                                      ET_AllStatesResistance,
                                                      ET_VenomResistance,
                                                      ET_FragilityResistance,
                                                      ET_CompanionAttackPowerIncrease}},
      {Pets, common - StatSet{ET_CompanionSkillCooltimeDecrease}},
      {PetSets, common},
      {GuildResearch, common},
      {GuildResearchOptions, common},
      {CompanionPromotions, common},
      {GuildLevel, common},
      {ArenaTiers,
       {ET_CriticalDamageIncrease, ET_SuperCriticalDamageIncrease, {ET_AttackPowerAmplifyx7, ET_DefenseAmplifyx7}}},
      {TechResearch, common},
      // The relics' first tier was counted above.
      {Relics, common - first_tier},
      {AntiquityRelics, common},
      {StatPoints,
       {{ET_AttackPower, ET_CriticalDamageIncrease},
        ET_SuperCriticalDamageIncrease,
        ET_SkillAttackPowerIncrease,
        ET_AttackSpeedIncrease,
        ET_MoveSpeedIncrease,
        {ET_AttackPowerAmplifyx17, ET_DefenseAmplifyx17},
        {ET_GoldDropIncrease, ET_SkillBookDropIncrease}}},
  };
}

}  // namespace

StatusData_Class SumSources(const Baseline& baseline, const SourceBlocks& blocks) {
  // Built on the first call and shared by all later ones, which only read it.
  static const std::vector<Term> terms = MakeTerms();
  // A copy, so the caller's baseline stays as it was.
  StatusData_Class sum = baseline.BaseState;
  // Blocks of sources that were left out are still visited, but nothing was filled into them.
  for (const Term& term : terms) sum.Add(blocks[term.source], term.counts_for);
  // Companion numbers run from 1 to kCompanionCount inclusive. These values are kept per
  // companion, so they come straight from the CompanionLevels block, and the stat set of its term
  // does not filter them.
  for (int number = 1; number <= kCompanionCount; ++number) {
    const auto companion = static_cast<eCompanionType>(number);
    sum.AddAttackPower(companion, blocks[Source::CompanionLevels].AttackPowerOf(companion));
  }
  return sum;
}

}  // namespace stats
