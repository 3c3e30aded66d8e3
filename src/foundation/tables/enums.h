#pragma once

// The enumerations of the design tables. Their values are stored and sent, so they never change.

#include "foundation/tables/enums/combat.h"
#include "foundation/tables/enums/effect_type.h"
#include "foundation/tables/enums/goods_type.h"
#include "foundation/tables/enums/item_type.h"
#include "foundation/tables/enums/items.h"
#include "foundation/tables/enums/quests.h"
#include "foundation/tables/enums/services.h"
