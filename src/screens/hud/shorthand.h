// Short names for what every source file of the HUD reads.
#pragma once

#include "account/shorthand.h"
#include "foundation/localize.h"
#include "foundation/number_text.h"
#include "rules/lookup.h"
#include "ui/hub/ui_manager.h"

class DelegateManager_Script;
class New_Attribute_Script;
class UI_POPUPMANAGER_Script;

namespace hud {

using ::Store;
using ::Tables;
// The battle's event hub, whose header only some files need: they include it.
DelegateManager_Script& Events();
// The hero's stats and the popup manager, whose headers too are for the files that need them. The manager, which
// stands above every other part of the HUD, defines its own.
New_Attribute_Script& Hero();
UI_POPUPMANAGER_Script& Popups();
void PlaySound(std::string_view name);
inline UI_Manager_Script& Hub() { return UI_Manager_Script::instance(); }

inline eKlvModeType Mode() { return Store().NowDungeonModeType; }
inline bool InMainMode() { return Mode() == eKlvModeType::KMT_MainMode; }
inline bool InArena() { return Mode() == eKlvModeType::KMT_Arena; }
inline int Level() { return Store().sCharacterData->Level; }
inline bool OwnsVovCrystal() { return Store().sVurAvuriData->Crystal.ValueOr(eCrystalType::PCT_VovCrystal) > 0; }
inline bool NoPopupOpen() { return UI_Manager_Script::NothingCoversMainScreen(); }

template <class... Args>
std::string UiText(int key, const Args&... args) {
  return Localize::Format("UI", key, args...);
}

inline void SetAllActive(const std::vector<Ref<Node>>& nodes, bool active) {
  for (const Ref<Node>& node : nodes) node->SetActive(active);
}

}  // namespace hud
