#pragma once

#include "engine/math.h"

class GAMEPLAY_Script;
class Node;

namespace battle {

// An effect is drawn a little nearer than the place where it plays, so that it lies over its own fighter. One that
// plays on a foe the hero stands right in front of, a big boss above all, would then lie over the hero too: such an
// effect is made see-through, so that the hero stays readable. Only looks change; nothing is worked out unseen.
// `effect` is the node of the effect's particles, `owner` the fighter that plays it. The hero's own effects are meant
// to lie over him.
void KeepHeroSeen(const GAMEPLAY_Script& hub, Node& effect, const Node* owner = nullptr);

}  // namespace battle
