// The one order in which the parts of the battle take each step of a frame.
#pragma once

#include "foundation/step_order.h"

namespace battle {

// Every part of a kind steps before every part of the kinds below it, whenever either was made or switched on: a
// mode controller switched on again after the fighters were made still steps before them. Parts of one kind step in
// the order they were switched on, so fighters keep the order in which they came. The battle steps before anything
// else, so that what shows it shows this frame's battle.
enum class Step {
  kHub,          // the sides' cooldowns, passives and buffs
  kIntro,        // a dungeon's intro, which starts its mode when it ends
  kMode,         // the mode that runs: its states, waves and spawns
  kCore,         // each fighter's hit points and debuffs
  kSkillDeck,    // each fighter's skill cooldowns
  kTimeline,     // each fighter's attack timeline: its hits, shots and ends
  kFighter,      // each hero, companion, monster and pet choosing, moving and attacking
  kProjectile,   // shots in flight and their hits
  kHitPoints,    // the bars over the fighters
  kDamageTexts,  // the numbers of the hits
  kCamera,       // following the fighters
  kSpeech,       // the fighters' words
  kEffects,      // what the effect budgets let show
  kCount,
};

// The engine's step order of a kind: below every order of the rest of the game.
constexpr int StepOrder(Step step) {
  return static_cast<int>(step) - static_cast<int>(Step::kCount) + ::StepOrder(SceneStep::kHub);
}

}  // namespace battle
