/*
 * Passes requests on to the main screen's script, which is fetched anew through Hud() for each
 * call. When there is none, commands do nothing and questions answer false. Callers therefore need
 * no check of their own, but they also get no sign that a request was dropped.
 */
#include "screens/hud/main_screen_calls.h"

#include "account/model_support.h"
#include "account/store.h"
#include "screens/hud/main_ui.h"
#include "screens/hud/popups/main_screen.h"
#include "ui/hooks.h"
#include "ui/hub/ui_manager.h"

namespace hud {

using screens::Hud;

void MainScreen::New_Dot_Check() const {
  if (const MAIN_R_UI_Script* hud = Hud()) hud->New_Dot_Check();
}

void MainScreen::Lock_Check() const {
  if (const MAIN_R_UI_Script* hud = Hud()) hud->Lock_Check();
}

void MainScreen::Show_Level(int level, float filled, bool pressing) const {
  if (const MAIN_R_UI_Script* hud = Hud()) hud->Show_Level(level, filled, pressing);
}

void MainScreen::First_Vov() const {
  if (const MAIN_R_UI_Script* hud = Hud()) hud->First_Vov();
}

void MainScreen::Gold_Deduct(const BigInteger& amount) const {
  if (const MAIN_R_UI_Script* hud = Hud()) hud->Top_UI_Script->Gold_Deduct(amount);
}

void MainScreen::Upgrade_Dot(bool on) const {
  if (const MAIN_R_UI_Script* hud = Hud()) hud->Upgrade_Dot->SetActive(on);
}

bool MainScreen::Upgrade_UI_Open_Check() const { return Hud() && Hud()->Upgrade_UI_Open_Check; }

bool MainScreen::MainStageIsBare() const {
  const UI_Manager_Script& hub = UI_Manager_Script::instance();
  // Hud() is tested first because later conditions read through it. Each condition can veto alone:
  // an open growth panel is enough to give false, even in the main mode with nothing covering the
  // screen.
  return Hud() && Hud()->node()->active() && account::Store().NowDungeonModeType == eKlvModeType::KMT_MainMode &&
         UI_Manager_Script::NothingCoversMainScreen() && !Hud()->Upgrade_UI_Open_Check && !hub.Powersavemode &&
         !hub.Resource_On && !ui::hooks::scene_popups::Result_Shown();
}

bool MainScreen::Return_MenuStatus() const { return Hud() && Hud()->MenuManager->Return_MenuStatus(); }

void MainScreen::ShowHints() const {
  if (const MAIN_R_UI_Script* hud = Hud()) hud->Quest_Bar->ShowStartHint();
}

void MainScreen::ShowLastClaimableQuest() const {
  if (MAIN_R_UI_Script* hud = Hud()) hud->Quest_Bar->ShowLastClaimable();
}

void MainScreen::CloseMenu() const {
  // The menu's own test still applies, so this does nothing while a popup is open.
  if (const MAIN_R_UI_Script* hud = Hud()) hud->MenuManager->CloseMenu();
}

void MainScreen::Skill_Deck_Change(int idx) const {
  if (MAIN_R_UI_Script* hud = Hud()) hud->OnClick_Skill_Deck_Change(idx);
}

}  // namespace hud
