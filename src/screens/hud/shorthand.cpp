#include "screens/hud/shorthand.h"

#include "account/battle_events.h"
#include "screens/hud/popups/scene_popups.h"
#include "stats/hero.h"
#include "ui/sound_manager.h"

namespace hud {

DelegateManager_Script& Events() { return DelegateManager_Script::instance(); }
New_Attribute_Script& Hero() { return New_Attribute_Script::instance(); }
UI_POPUPMANAGER_Script& Popups() { return *UI_POPUPMANAGER_Script::Instance(); }
void PlaySound(std::string_view name) { SoundManager::i().Sound_SE_Play(name); }

}  // namespace hud
