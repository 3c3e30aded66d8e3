// Opens the quest family's screens for the other families, for as long as the game scene lives.
#include "openers/quests.h"
#include "screens/hud/popups/scene_popups.h"

namespace {

class QuestScreens : public Component {
 private:
  void OnCreate() override {
    openers::Quests.Quest_Popup_Init.Bind(this,
                                          [] { UI_POPUPMANAGER_Script::Instance()->On_POPUP(POPUP_ENUM::PE_QUEST); });
  }
};

}  // namespace

REGISTER_COMPONENT(QuestScreens);
