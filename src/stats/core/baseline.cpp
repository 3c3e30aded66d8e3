/*
 * Builds what the stat calculation starts from: a block of base values taken from the first row of
 * the base-state table, and the lists of effect types that multiply or add to a whole value. The
 * constructor fills the lists first, by asking for each effect-type row which lists its type could
 * join and then letting the row's target decide between hero, companions or both. The finals later
 * walk these lists, so the table's row order is also the order of multiplication.
 */
#include "stats/core/baseline.h"

#include "foundation/debug.h"
#include "foundation/tables/data_tables.h"
#include "stats/core/resistances.h"

namespace stats {
namespace {

using enum eEffectType;

// Sets a run of neighbouring effect types.
template <class... Values>
void SetRun(StatusData_Class& block, eEffectType first, Values... values) {
  // The comma fold runs from left to right, so the arguments must stand in the order of the enum:
  // the third value goes to `first` + 2. One value left out or swapped would shift the ones after
  // it onto the wrong stats without any error.
  int step = 0;
  (block.Set(EnumOffset(first, step++), static_cast<float>(values)), ...);
}

StatusData_Class BlockOf(const cBaseStateType& row) {
  StatusData_Class block;
  SetRun(block, ET_AssaultDamage, row.BST_AssaultDamage, row.BST_NormalAttackDamage, row.BST_AttackPower,
         row.BST_HitPoint, row.BST_Defense, row.BST_Accuracy, row.BST_ArmorPiercing, row.BST_CriticalDamageIncrease,
         row.BST_CriticalChance, row.BST_SuperCriticalDamageIncrease, row.BST_SuperCriticalChance,
         row.BST_SkillAttackPowerIncrease, row.BST_FinalSkillDamageIncrease, row.BST_SkillCooltimeDecrease,
         row.BST_AttackSpeed, row.BST_AttackSpeedIncrease, row.BST_MoveSpeed, row.BST_MoveSpeedIncrease, row.BST_Dodge,
         row.BST_RaidBossDamageIncrease);
  for (int tier = 0; const AmplifyTier& amplify : row.BST_Amplify) {
    // Each tier takes three neighbouring types, for attack, hit points and defense. Tier 0 starts
    // at ET_AttackPowerAmplifyx1 and tier 2 six types further on.
    SetRun(block, EnumOffset(ET_AttackPowerAmplifyx1, 3 * tier++), amplify.AttackPower, amplify.HitPoint,
           amplify.Defense);
  }
  // Companion types count from 1, so the first entry of the array belongs to type 1.
  for (int number = 1; const CompanionStartStats& start : row.BST_Companion) {
    const auto companion = static_cast<eCompanionType>(number++);
    // A companion's attack power is kept apart from the float stats and is read back through
    // AttackPowerOf; the run below therefore starts at its attack speed.
    block.AddAttackPower(companion, start.AttackPower);
    SetRun(block, EffectOf(companion, CompanionStat::AttackSpeed), start.AttackSpeed, start.AttackSpeedIncrease,
           start.CriticalChance, start.CriticalDamageIncrease, start.SuperCriticalChance,
           start.SuperCriticalDamageIncrease);
  }
  SetRun(block, ET_CompanionAttackPowerIncrease, row.BST_CompanionAttackPowerIncrease,
         row.BST_CompanionAttackSppedIncrease, row.BST_CompanionCriticalChance, row.BST_CompanionCriticalDamageIncrease,
         row.BST_CompanionSuperCriticalChance, row.BST_CompanionSuperCriticalDamageIncrease,
         row.BST_CompanionSkillAttackPowerIncrease, row.BST_CompanionFinalSkillDamageIncrease,
         row.BST_CompanionSkillCooltimeDecrease, row.BST_LeaderCompanionAttackPowerIncrease,
         row.BST_LeaderCompanionAttackSppedIncrease);
  SetRun(block, ET_PetDungeonSweepRewardIncrease, row.BST_PetDungeonSweepRewardIncrease,
         row.BST_VovMineSweepRewardIncrease, row.BST_ResearchCenterDungeonSweepRewardIncrease,
         row.BST_UnjuHeavyIndustryDungeonSweepRewardIncrease, row.BST_GoldDropIncrease, row.BST_ExpDropIncrease,
         row.BST_GrowthStoneIncrease, row.BST_ItemDropChance, row.BST_AccessoryDropChance, row.BST_SkillBookDropChance,
         row.BST_DungeonAllSweepRewardIncrease);
  for (int step = 0; const float resistance : ResistancesOf(row))
    block.Set(EnumOffset(ET_AllStatesResistance, step++), resistance);
  SetRun(block, ET_AdGoldDropIncrease, row.BST_AdGoldDropIncrease, row.BST_AdExpDropIncrease, row.BST_AdATKIncrease,
         row.BST_VurAvuriDuration, row.BST_VurAvuriAttackPowerIncrease, row.BST_VurAvuriHpRecovery,
         row.BST_HotGoldDropIncrease, row.BST_HotExpDropIncrease, row.BST_HotGrowthStoneIncrease);
  return block;
}

// The lists that an effect type can join.
struct Membership {
  // Pointers to members, so that the same table of choices works for any Baseline. Null means that
  // the type never joins a list on that side.
  Baseline::EffectList Baseline::*leader = nullptr;
  Baseline::EffectList Baseline::*companion = nullptr;
};

Membership MembershipOf(eEffectType effect) {
  constexpr Membership kAttack{&Baseline::LeaderMultiplier_Attack, &Baseline::CompanionMultiplier_Attack};
  if (effect >= ET_AttackPowerAmplifyx1 && effect <= ET_DefenseAmplifyx17) {
    constexpr Membership kAmplified[] = {kAttack, {&Baseline::LeaderMultiplier_HP}, {&Baseline::LeaderMultiplier_Def}};
    // Relies on the same layout in threes that BlockOf writes. An offset of 36 leaves 0 and gives
    // the attack lists; 37 leaves 1 and gives hit points, which have no companion list.
    return kAmplified[(ToInt(effect) - ToInt(ET_AttackPowerAmplifyx1)) % 3];
  }
  switch (effect) {
    case ET_SkillAttackPowerIncrease:
    case ET_FinalSkillDamageIncrease:
    case ET_CompanionSkillAttackPowerIncrease:
    case ET_CompanionFinalSkillDamageIncrease:
      return {&Baseline::LeaderMultiplier_SkillAttack, &Baseline::CompanionMultiplier_SkillAttack};
    case ET_SkillCooltimeDecrease:
    case ET_CompanionSkillCooltimeDecrease:
      return {&Baseline::LeaderMultiplier_Cooldown, &Baseline::CompanionMultiplier_Cooldown};
    case ET_AttackSpeedIncrease:
    case ET_LeaderCompanionAttackSppedIncrease:
      return {&Baseline::LeaderMultiplier_AttackSpeed, &Baseline::CompanionMultiplier_AttackSpeed};
    case ET_CompanionAttackSppedIncrease:
      return {nullptr, &Baseline::CompanionMultiplier_AttackSpeed};
    case ET_LeaderCompanionAttackPowerIncrease:
      return kAttack;
    default:
      return {};
  }
}

}  // namespace

Baseline::Baseline(const DataTables& tables) {
  Set_Attribute_Multiplier(tables);
  if (const cBaseStateType* row = tables.BaseStatType_DataTable.BaseStateType.First()) {
    BaseState = BlockOf(*row);
  } else {
    // The block then keeps its default values, while the lists are already filled and stay usable.
    Debug::LogError("The base-state table is empty");
  }
}

void Baseline::Set_Attribute_Multiplier(const DataTables& tables) {
  using enum eEffectApplyTarget;
  for (const cEffectType& row : tables.BaseStatType_DataTable.EffectType) {
    const Membership lists = MembershipOf(row.EffectType);
    const bool both = row.EffectApplyTarget == EAT_LeaderCompanion;
    // A companion-wide stat reaches the hero only together with the companions.
    const bool leader_alone = row.EffectApplyTarget == EAT_Leader && row.EffectType < ET_CompanionAttackPowerIncrease;
    // A row for both targets can join two lists. A row aimed at the hero alone with
    // ET_CompanionSkillAttackPowerIncrease joins none, since that type is not below the
    // companion-wide ones, whereas ET_SkillAttackPowerIncrease joins the hero's skill list.
    if (lists.leader && (both || leader_alone)) (this->*lists.leader).push_back(row.EffectType);
    if (lists.companion && (both || row.EffectApplyTarget == EAT_Companion))
      (this->*lists.companion).push_back(row.EffectType);
  }
}

}  // namespace stats
