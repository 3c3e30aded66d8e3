#include "screens/hud/shorthand.h"

#include "account/battle_events.h"

namespace hud {

DelegateManager_Script& Events() { return DelegateManager_Script::instance(); }

}  // namespace hud
