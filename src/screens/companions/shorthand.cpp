/*
 * Gathers the steps that the companion screens share: stage checks before leaving for another
 * screen, the way back to a popup, and the tutorial's progress. Both openers ask StageReached
 * first, so a refusal shows its notice and closes nothing.
 */
#include "screens/companions/shorthand.h"

#include <algorithm>

#include "openers/collection.h"
#include "openers/companions.h"
#include "screens/hooks.h"
#include "screens/hud/popups/scene_popups.h"
#include "screens/hud/screen_links.h"

namespace companions {

bool StageReached(int stage) {
  if (Store().MainStageData->MaxClearId >= stage) return true;
  PopupUIManager::OpenNotice().InitContent(hud::StageLockText(stage), false);
  return false;
}

void OpenExchange(const Delegate_Void& back) {
  if (!StageReached(GameConst::SHOP_OPEN_STAGE)) return;
  UI_POPUPMANAGER_Script::Instance()->All_Close();
  openers::Collection.Exchange(back);
}

bool OpenAllDecks(const Delegate_Void& back) {
  const cDungeon* first = Tables().Dungeon_DataTable.Dungeon.First();
  // An empty dungeon table asks for stage 0.
  if (!StageReached(first ? first->StageOpenNumber : 0)) return false;
  openers::Companions.OpenAllDecks(eKlvModeType::KMT_AndroidDungeon, back);
  return true;
}

void Reopen(POPUP_ENUM kind, const PopupRequest& request) {
  UI_POPUPMANAGER_Script& manager = *UI_POPUPMANAGER_Script::Instance();
  ScenePopup* popup = manager.Find(kind);
  if (!popup) return;
  // A popup that is still active is refreshed in place, with `first` false, instead of going
  // through On_POPUP again; the sound is then played here.
  if (popup->node()->active()) {
    if (request.sound) PlaySound(ui::kOpenSound);
    return popup->Open(request, false);
  }
  manager.On_POPUP(kind, request);
}

void TutorialAt(std::initializer_list<int> tutorials, int step) {
  namespace tutorial = screens::hooks::tutorial;
  const int running = tutorial::Running();
  if (running == 0) return;
  // A running tutorial that is not in the list belongs elsewhere and is paused.
  if (std::ranges::find(tutorials, running) != tutorials.end()) {
    tutorial::Move_Tutorial(step);
  } else {
    tutorial::Pause_Tutorial();
  }
}

}  // namespace companions
