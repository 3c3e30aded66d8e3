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
  // The menu's Summon button, navigation and the failed stage's advice: the summons on that page.
  Opener<void(eSummonSystemType)> Summon{"collection.Summon"};
  // The menu's Exchange button and navigation.
  Opener<void()> Exchange{"collection.Exchange"};
};

inline CollectionOpeners Collection;

}  // namespace openers
