#include "screens/hud/main_screen_calls.h"

#include "screens/hud/main_ui.h"

namespace hud {
namespace {

template <class Call>
void OnHud(Call call) {
  if (MAIN_R_UI_Script* hud = MAIN_R_UI_Script::Instance()) call(*hud);
}

const MAIN_R_UI_Script* Hud() { return MAIN_R_UI_Script::Instance(); }

}  // namespace

void MainScreen::New_Dot_Check() const {
  OnHud([](MAIN_R_UI_Script& hud) { hud.New_Dot_Check(); });
}

void MainScreen::Lock_Check() const {
  OnHud([](MAIN_R_UI_Script& hud) { hud.Lock_Check(); });
}

void MainScreen::Show_Level(int level, float fraction) const {
  OnHud([&](MAIN_R_UI_Script& hud) { hud.Show_Level(level, fraction); });
}

void MainScreen::First_Vov() const {
  OnHud([](MAIN_R_UI_Script& hud) { hud.First_Vov(); });
}

void MainScreen::Gold_Deduct(const BigInteger& amount) const {
  OnHud([&](MAIN_R_UI_Script& hud) { hud.Top_UI_Script->Gold_Deduct(amount); });
}

void MainScreen::Upgrade_Dot(bool on) const {
  OnHud([&](MAIN_R_UI_Script& hud) { hud.Upgrade_Dot->SetActive(on); });
}

bool MainScreen::Upgrade_UI_Open_Check() const { return Hud() && Hud()->Upgrade_UI_Open_Check; }

bool MainScreen::Return_MenuStatus() const { return Hud() && Hud()->MenuManager->Return_MenuStatus(); }

void MainScreen::CloseMenu() const {
  OnHud([](MAIN_R_UI_Script& hud) { hud.MenuManager->CloseMenu(); });
}

}  // namespace hud
