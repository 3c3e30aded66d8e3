/*
 * Keeps one float for each stat in a flat array and decides which effect types a dispatch lets in.
 * GetEffectTypeValue checks the effect against the set that AcceptedBy holds for the dispatch,
 * then adds the value to its slot or to a companion's big-integer attack power. Set overwrites a
 * slot without that check, and Add sums chosen slots of two blocks. Sets and blocks both number
 * their slots by SlotOf, so a set can be used directly as a mask over a block.
 */
#include "stats/core/stat_block.h"

#include <cmath>

namespace stats {

using enum eEffectType;

// Ranges run over slots, not effect numbers, so gaps in the numbering vanish: 71 has slot 70 and
// 100 has slot 71. Both ends must be types that a block keeps; a first end with slot -1 makes the
// bitset throw.
StatSet::StatSet(std::initializer_list<Range> ranges) {
  for (const Range& range : ranges) {
    for (int slot = SlotOf(range.first); slot <= SlotOf(range.last); ++slot) slots_.set(slot);
  }
}

StatSet StatSet::operator+(const StatSet& other) const {
  StatSet both = *this;
  both.slots_ |= other.slots_;
  return both;
}

StatSet StatSet::operator-(const StatSet& other) const {
  StatSet rest = *this;
  rest.slots_ &= ~other.slots_;
  return rest;
}

namespace {

// The rows are indexed by the dispatch's number, so they must stay in the order of the Dispatch
// enum.
const StatSet& AcceptedBy(Dispatch dispatch) {
  static const StatSet everything{{ET_AssaultDamage, ET_HotGrowthStoneIncrease}};
  static const StatSet hot_time{{ET_HotGoldDropIncrease, ET_HotGrowthStoneIncrease}};
  static const StatSet adverts{{ET_AdGoldDropIncrease, ET_AdATKIncrease}};
  static const StatSet accepted[] = {
      everything,
      everything - hot_time,
      everything - hot_time - adverts,
      {ET_AssaultDamage,
       {ET_AttackPower, ET_FinalSkillDamageIncrease},
       {ET_AttackSpeed, ET_Dodge},
       {ET_CompanionAttackPowerIncrease, ET_LeaderCompanionAttackSppedIncrease},
       {ET_AllStatesResistance, ET_SwiftResistance},
       {ET_VurAvuriDuration, ET_VurAvuriHpRecovery}},
  };
  return accepted[ToInt(dispatch)];
}

}  // namespace
}  // namespace stats

void StatusData_Class::Set(eEffectType effect, float value) {
  if (stats::SlotOf(effect) >= 0) values_[stats::SlotOf(effect)] = value;
}

void StatusData_Class::GetEffectTypeValue(eEffectType effect, float value, stats::Dispatch dispatch) {
  if (!stats::AcceptedBy(dispatch).Contains(effect)) return;
  // Each value is rounded before it is added, not the sum: 1.2346 goes in as 1.235.
  if (effect == eEffectType::ET_AttackPowerAmplifyx6 && dispatch == stats::Dispatch::Hero) {
    value = std::nearbyint(value * 1000) * 0.001f;
  }
  // Effect 300 gives companion 3 and its attack power, so it goes to the big integer; 301 gives
  // the same companion but stays a float slot.
  const auto companion = static_cast<eCompanionType>(ToInt(effect) / 100);
  if (stats::IsCompanion(companion) && effect == EffectOf(companion, stats::CompanionStat::AttackPower)) {
    AddAttackPower(companion, BigInteger(value));
  } else {
    values_[stats::SlotOf(effect)] += value;
  }
}

// Only the float slots are summed. The companions' big-integer attack power does not come along,
// whatever the set holds, and has to be added through AddAttackPower.
void StatusData_Class::Add(const StatusData_Class& other, const stats::StatSet& which) {
  for (int slot = 0; slot < stats::kStatCount; ++slot) {
    if (which.slots()[slot]) values_[slot] += other.values_[slot];
  }
}
