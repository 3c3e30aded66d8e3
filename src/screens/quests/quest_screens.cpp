// Opens the quest family's screens for the other families, for as long as the game scene lives.
#include "openers/quests.h"
#include "screens/hud/popups/scene_popups.h"
#include "screens/quests/mailbox.h"
#include "ui/popups/popup_manager.h"

namespace {

class QuestScreens : public Component {
 private:
  void OnCreate() override {
    openers::Quests.Quest_Popup_Init.Bind(this,
                                          [] { UI_POPUPMANAGER_Script::Instance()->On_POPUP(POPUP_ENUM::PE_QUEST); });
    openers::Quests.Roulette_Popup_Init.Bind(this, [](Callback<void()> close) {
      UI_POPUPMANAGER_Script::Instance()->On_POPUP(POPUP_ENUM::PE_ROULETTE, {.close = std::move(close)});
    });
    openers::Quests.GuideQuest_Popup_Init.Bind(
        this, [] { UI_POPUPMANAGER_Script::Instance()->On_POPUP(POPUP_ENUM::PE_GUIDEQUEST); });
    openers::Quests.Mailbox.Bind(this, [] { PopupUIManager::OpenUI<MailBoxVC>(PopupEnum::MAIL_UI_Panel); });
  }
};

}  // namespace

REGISTER_COMPONENT(QuestScreens);
