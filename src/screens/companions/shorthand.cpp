#include "screens/companions/shorthand.h"

#include <algorithm>

#include "openers/collection.h"
#include "screens/hooks.h"
#include "screens/hud/popups/scene_popups.h"
#include "screens/hud/screen_links.h"

namespace companions {

bool StageReached(int stage) {
  if (Store().MainStageData->MaxClearId >= stage) return true;
  PopupUIManager::OpenNotice().InitContent(hud::StageLockText(stage), false);
  return false;
}

void OpenExchange() {
  if (!StageReached(GameConst::SHOP_OPEN_STAGE)) return;
  UI_POPUPMANAGER_Script::Instance()->All_Close();
  openers::Collection.Exchange();
}

void TutorialAt(std::initializer_list<int> tutorials, int step) {
  namespace tutorial = screens::hooks::tutorial;
  const int running = tutorial::Running();
  if (running == 0) return;
  if (std::ranges::find(tutorials, running) != tutorials.end()) {
    tutorial::Move_Tutorial(step);
  } else {
    tutorial::Pause_Tutorial();
  }
}

}  // namespace companions
