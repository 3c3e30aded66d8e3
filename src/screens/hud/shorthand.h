// Short names for what every source file of the HUD reads.
#pragma once

#include "account/store.h"
#include "foundation/localize.h"
#include "foundation/number_text.h"
#include "rules/lookup.h"
#include "ui/hub/ui_manager.h"

class DelegateManager_Script;

namespace hud {

inline Server_Data_Info_Script& Store() { return Server_Data_Info_Script::instance(); }
inline const DataTables& Tables() { return DataTables::instance(); }
// The battle's event hub, whose header only some files need: they include it.
DelegateManager_Script& Events();
inline UI_Manager_Script& Hub() { return UI_Manager_Script::instance(); }

inline eKlvModeType Mode() { return Store().NowDungeonModeType; }
inline bool InMainMode() { return Mode() == eKlvModeType::KMT_MainMode; }
inline bool InArena() { return Mode() == eKlvModeType::KMT_Arena; }
inline int BestStage() { return Store().MainStageData->MaxClearId; }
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
