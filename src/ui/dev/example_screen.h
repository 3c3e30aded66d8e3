#pragma once

#include <cstdint>

#include "engine/scene/component.h"
#include "foundation/tables/enums.h"

// Shows how a screen sends requests to the two servers and hears their replies.
class NEW_UI_EXAMPLE_Script : public Component {
 public:
  void Send_CharLvUp(int count);
  void Send_CharStatusUp(eEffectType stat, int points);
  void Send_ChatLogin(uint64_t account, eChatServerType server);
};
