#pragma once

#include "stats/core/finals.h"
#include "stats/core/source_builder.h"

// Rates candidates for a slot, or single pets, against the account as it is when the comparison is made. The ratings
// are only good for comparing with each other: they count less than the hero's combat power and weigh it otherwise.
class Compare_Script {
 public:
  // The companions' damage is multiplied by the `hero`'s present stats, whatever the candidate.
  Compare_Script(const stats::Situation& situation, const stats::Baseline& baseline, const stats::Finals& hero);

  // With that item in the group's slot.
  BigInteger Compare_Phase(eItemType item, eItemGroupType group) const;
  // With that pet in place of the whole pet deck.
  BigInteger Compare_Phase(eItemType pet) const;

  // The best of the group's owned items; IT_None if none beats the mounted one.
  eItemType Auto_Compare(eItemGroupType group) const;
  std::vector<eItemType> Auto_Pet() const;

 private:
  BigInteger Compare_CombatData(const stats::SourceBlocks& blocks) const;

  stats::Situation situation_;
  const stats::Baseline& baseline_;
  const stats::Finals& hero_;
  stats::SourceBlocks base_;
};
