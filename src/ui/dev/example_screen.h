#pragma once

#include "engine/scene/component.h"
#include "foundation/tables/enums.h"

// Shows how a screen asks the game server through the account layer's request path and hears its replies.
class NEW_UI_EXAMPLE_Script : public Component {
 public:
  void Send_CharLvUp(int count);
  void Send_CharStatusUp(eEffectType stat, int points);
};
