#pragma once

#include "server/router.h"

namespace server {

// One function a topic, each in its own file of this folder. Each screen family has its entry, in which it adds the
// requests that it brings.
void AddCheckHandlers(Router& router);
void AddLoginHandlers(Router& router);
void AddPresenceHandlers(Router& router);
void AddEventHandlers(Router& router);
void AddBattleHandlers(Router& router);
void AddDeckHandlers(Router& router);
void AddPlayerHandlers(Router& router);
void AddMailHandlers(Router& router);
void AddArenaHandlers(Router& router);
void AddChatHandlers(Router& router);

// The families.
void AddGrowthHandlers(Router& router);
void AddEquipmentHandlers(Router& router);
void AddCompanionHandlers(Router& router);
void AddCollectionHandlers(Router& router);
void AddQuestHandlers(Router& router);
void AddDungeonHandlers(Router& router);
void AddGuildHandlers(Router& router);
void AddShopHandlers(Router& router);
void AddSocialHandlers(Router& router);

inline void AddAllHandlers(Router& router) {
  AddCheckHandlers(router);
  AddLoginHandlers(router);
  AddPresenceHandlers(router);
  AddEventHandlers(router);
  AddBattleHandlers(router);
  AddDeckHandlers(router);
  AddPlayerHandlers(router);
  AddMailHandlers(router);
  AddArenaHandlers(router);
  AddChatHandlers(router);

  AddGrowthHandlers(router);
  AddEquipmentHandlers(router);
  AddCompanionHandlers(router);
  AddCollectionHandlers(router);
  AddQuestHandlers(router);
  AddDungeonHandlers(router);
  AddGuildHandlers(router);
  AddShopHandlers(router);
  AddSocialHandlers(router);
}

}  // namespace server
