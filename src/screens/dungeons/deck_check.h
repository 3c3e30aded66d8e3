// Before a dungeon or a duel is entered: preset 0 of its companion and skill decks must each hold something.
#pragma once

#include <vector>

#include "foundation/tables/enums.h"
#include "protocol/messages/records/items.h"

class Component;

namespace dungeons {

// True when both decks of `mode` are ready. Otherwise the notice offers the empty one, companions first, and the
// deck editor opens from it; `owner` holds the notice's action.
bool DecksReady(Component* owner, eKlvModeType mode);
// The same for decks that the mode keeps elsewhere, such as the arena's.
bool DecksReady(Component* owner, eKlvModeType mode, const std::vector<CompanionDeck>& companion_decks,
                const std::vector<SkillDeck>& skill_decks);

}  // namespace dungeons
