// The screens of the collection family: pets, skills, relics, summons and the stone exchange.
#pragma once

#include "foundation/tables/enums.h"
#include "openers/opener.h"

namespace openers {

struct CollectionOpeners {
  // The menu's Skills button, navigation and the failed stage's advice: the active (0) or passive (1) skills.
  Opener<void(int panel)> Skills{"collection.Skills"};
  // The menu's Pets button, navigation and the failed stage's advice.
  Opener<void()> Pets{"collection.Pets"};
  // The menu's Summon button, navigation, the failed stage's advice and the screens that send the player for more
  // items: the summons on that page. `close` runs once when the player closes them, to bring that screen back.
  Opener<void(eSummonSystemType, Callback<void()> close)> Summon{"collection.Summon"};
  // The menu's Exchange button, navigation and the companion screens: the stone exchange, with `close` as for Summon.
  Opener<void(Callback<void()> close)> Exchange{"collection.Exchange"};
};

inline CollectionOpeners Collection;

}  // namespace openers
