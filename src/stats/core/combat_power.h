#pragma once

#include "stats/core/finals.h"
#include "stats/core/source_builder.h"

namespace stats {

// The comparison weighs the dash and the normal hit a hundred times as much as the shown rating, cuts the skill
// multiplier to a whole number, and works in double precision where the other works in single.
enum class Rating { Shown, Comparison };

// The one number that rates a hero with the decks of its mode.
BigInteger CombatPower(const Situation& situation, const Baseline& baseline, const Finals& finals, Rating rating);

// The finals of a hero, its companions included, from its source blocks.
Finals HeroFinals(const Situation& situation, const Baseline& baseline, const SourceBlocks& blocks);

// The shown combat power of any account, built from nothing.
BigInteger CombatPowerOf(const Situation& situation);

}  // namespace stats
