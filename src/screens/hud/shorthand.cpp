/*
 * Reaches the battle's events, the hero's stats and the sound manager through their singletons,
 * which spares callers those headers.
 */
#include "screens/hud/shorthand.h"

#include "account/battle_events.h"
#include "stats/hero.h"
#include "ui/sound_manager.h"

namespace hud {

DelegateManager_Script& Events() { return DelegateManager_Script::instance(); }
New_Attribute_Script& Hero() { return New_Attribute_Script::instance(); }
void PlaySound(std::string_view name) { SoundManager::i().Sound_SE_Play(name); }

}  // namespace hud
