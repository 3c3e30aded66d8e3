// The check that a battle's decks hold something, before a dungeon or the arena is entered.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "protocol/messages/records/items.h"

namespace screens {

// The first preset of both decks must hold something. Otherwise the notice offers the deck to fill, companions first,
// and this gives false.
bool DecksReady(Component* owner, eKlvModeType mode, const std::vector<CompanionDeck>& companions,
                const std::vector<SkillDeck>& skills);

}  // namespace screens
