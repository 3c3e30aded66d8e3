#pragma once

#include "server/router.h"

namespace server {

// One function a topic, each in its own file of this folder.
void AddCheckHandlers(Router& router);
void AddLoginHandlers(Router& router);
void AddPresenceHandlers(Router& router);
void AddEventHandlers(Router& router);
void AddBattleHandlers(Router& router);
void AddDeckHandlers(Router& router);
void AddGrowthHandlers(Router& router);
void AddPlayerHandlers(Router& router);
void AddQuestHandlers(Router& router);
void AddMailHandlers(Router& router);
void AddShopHandlers(Router& router);
void AddArenaHandlers(Router& router);
void AddGuildHandlers(Router& router);
void AddChatHandlers(Router& router);

inline void AddAllHandlers(Router& router) {
  AddCheckHandlers(router);
  AddLoginHandlers(router);
  AddPresenceHandlers(router);
  AddEventHandlers(router);
  AddBattleHandlers(router);
  AddDeckHandlers(router);
  AddGrowthHandlers(router);
  AddPlayerHandlers(router);
  AddQuestHandlers(router);
  AddMailHandlers(router);
  AddShopHandlers(router);
  AddArenaHandlers(router);
  AddGuildHandlers(router);
  AddChatHandlers(router);
}

}  // namespace server
