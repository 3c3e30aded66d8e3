#pragma once

#include "engine/math.h"

class BattleField;
class Node;

namespace battle {

// An effect is drawn a little nearer than the place where it plays, so that it lies over its own fighter. Any effect
// that then lies over the hero, his own skills' and his companions' as much as one on a foe he stands right in front
// of, is made see-through, so that the hero stays readable under a storm of skills. Only looks change; nothing is
// worked out unseen. `effect` is the node of the effect's particles.
void KeepHeroSeen(const BattleField& hub, Node& effect);

}  // namespace battle
