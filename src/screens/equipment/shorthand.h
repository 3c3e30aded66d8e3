// Short names for what the gear screens read.
#pragma once

#include "account/battle_events.h"
#include "foundation/tables/rows/items.h"
#include "screens/hud/shorthand.h"
#include "stats/hero.h"
#include "ui/sound_manager.h"

namespace equipment {

using hud::Events;
using hud::Hero;
using hud::Hub;
using hud::PlaySound;
using hud::Popups;
using hud::SetAllActive;
using hud::Store;
using hud::Tables;
using hud::UiText;

// The texts that the gear screens write their numbers with.
inline constexpr int kNumberText = 239;
inline constexpr int kPercentText = 268;
inline constexpr int kLevelText = 289;

}  // namespace equipment
