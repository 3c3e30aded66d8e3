// Hides the main screen's effects and markers while something covers it.
#include "account/store.h"
#include "screens/hooks.h"
#include "screens/hud/popups/main_screen.h"
#include "ui/hooks.h"

namespace {

using Hub = UI_Manager_Script;
namespace tutorial = screens::hooks::tutorial;

// While one of these flags is up, effects stay off and the dungeon marker and pointer can't be
// switched on. Whoever sets a flag must clear it before asking for the effects back.
bool HubHoldsScreen() {
  const Hub& hub = Hub::instance();
  return hub.Resource_On || hub.Enchant_Progress || hub.Powersavemode;
}

bool SidePanelOpen() { return ui::hooks::hud::Upgrade_UI_Open_Check() || ui::hooks::hud::Return_MenuStatus(); }

// A tutorial whose overlay has gone is over.
bool TutorialRuns() {
  bool& running = Hub::instance().Tutorial_Progress;
  // Written back through the reference, so merely asking ends the tutorial for the other readers
  // of the flag too.
  running = running && tutorial::Reset_Tutorial.bound();
  return running;
}

void ShowEffects(bool shown) {
  Hub& hub = Hub::instance();
  // Recorded even without a main screen, when only the hub's own list of effects is switched.
  hub.Disturb_Progress = !shown;
  for (Node* effect : hub.Disturb_Effects) {
    if (effect) effect->SetActive(shown);
  }
  MAIN_R_UI_Script* hud = screens::Hud();
  if (!hud) return;
  // Showing doesn't mean everything lights up: each marker also needs its own reason, here an
  // opened dungeon and no side panel in the way.
  hud->Dungeon_New_OJ->SetActive(shown && hud->Dungeon_Open && !SidePanelOpen());
  const Main_Support_UI_Script& support = *hud->Support_UI;
  support.Vov_Effect->SetActive(shown && support.Devil_OJ_Root->Devil_Effect_OJ_a->active());
  support.Disturb_Effect->SetActive(shown && !Server_Data_Info_Script::instance().TitleQuestList.empty());
}

void DisturbEffect_OFF() {
  ShowEffects(false);
  if (TutorialRuns()) tutorial::OnCovered();
}

void DisturbEffect_ON() {
  if (HubHoldsScreen()) return;
  ShowEffects(true);
  // The effects may return while something still covers the screen, but the tutorial waits until
  // nothing does.
  if (TutorialRuns() && Hub::NothingCoversMainScreen()) tutorial::Reset_Tutorial();
}

void Dungeon_New_Assist_On() {
  MAIN_R_UI_Script* hud = screens::Hud();
  if (!hud || HubHoldsScreen()) return;
  // Remembered even if the marker can't show now; the next ShowEffects(true) takes it from here.
  hud->Dungeon_Open = true;
  if (Hub::NothingCoversMainScreen() && !SidePanelOpen()) hud->Dungeon_New_OJ->SetActive(true);
}

void ShowDungeonPointer(bool shown) {
  // Only showing is conditional. Hiding goes through whatever covers the screen, so a closing
  // banner can take its pointer along.
  if (shown && (HubHoldsScreen() || !Hub::NothingCoversMainScreen())) return;
  if (MAIN_R_UI_Script* hud = screens::Hud()) hud->Dungeon_Open_OJ->SetActive(shown);
}

class MainScreenEffects : public Component {
 private:
  void OnCreate() override {
    Hub::DisturbEffect_OFF.Bind(this, &DisturbEffect_OFF);
    Hub::DisturbEffect_ON.Bind(this, &DisturbEffect_ON);
    Hub::Dungeon_New_Assist_On.Bind(this, &Dungeon_New_Assist_On);
    Hub::Dungeon_Open_Assist_On.Bind(this, [] { ShowDungeonPointer(true); });
    Hub::Dungeon_Open_Assist_Off.Bind(this, [] { ShowDungeonPointer(false); });
  }
};

}  // namespace

REGISTER_COMPONENT(MainScreenEffects);
