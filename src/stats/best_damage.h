// The most that a hero could deal in a fight, worked out from its stats as the battle uses them, for a server that
// cannot see the fight.
#pragma once

#include "base/big_integer.h"
#include "stats/core/source_builder.h"

namespace stats {

// What stands against the hits.
struct Foe {
  BigInteger defense;
  float armor = 0;  // of a monster; of the opposing arena hero, its own armour piercing, which the hits meet
  // The most hits it lands on the hero, which fill the hero's VurAvuri gauge; infinity where they are not reckoned, as
  // if the gauge filled at once.
  double attacks_a_second = 0;
  // The fight's time, over which a lucky run of critical hits is bounded; 0 where it is not known, as if every hit were
  // a critical one.
  double seconds = 0;
  bool arena_hero = false;  // the opposing hero of an arena fight, whom the arena's chances hit
};

// Damage a second at its very best, by who deals it.
struct BestDamage {
  BigInteger hero;        // normal attacks, one strongest swing after another
  BigInteger skills;      // each skill of the deck used as soon as it is ready, every hit landing
  BigInteger companions;  // their attacks and skills alike
  BigInteger luck;        // what a run's luck with its criticals adds at most to the average of the others

  BigInteger PerSecond() const { return hero + skills + companions + luck; }
};

// The hero of `situation` against one foe that stands in reach: each hit its strongest (with the criticals of the
// luckiest honest run of the fight's time, with the companions' critical and valour buffs on, in the VurAvuri
// form for as much of the fight as its gauge can fill), at the fastest cadence that its stats and its companions'
// buffs allow, and the same for its companions.
BestDamage BestDamageOf(const Situation& situation, const Foe& foe);

// How much one side's stat outweighs the other's, in percent points from -100 to 100.
float Advantage(float attacker, float defender);
// What is left of a hit of `damage` through a defence of `defense`, of which it pierces `piercing` percent.
BigInteger ThroughDefense(const BigInteger& damage, const BigInteger& defense, float piercing);
// The armour piercing, in percent, of a hit on a monster outside the arena: the attack's base share, the attacker's
// stat against the monster's armour, within the floor and the cap of the game.
float PiercingOnMonster(float base, float attacker, float armor);
// The same of a hit on a hero in the arena, whose own armour piercing `defender` stands against the attacker's, and
// whose `armor` is that of its fighter.
float PiercingOnArenaHero(float base, float attacker, float defender, float armor);

}  // namespace stats
