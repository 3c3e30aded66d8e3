#include "screens/hud/main_menu.h"

#include "account/data_model_manager.h"
#include "account/guild/guild_model.h"
#include "foundation/build_settings.h"
#include "foundation/game_manager.h"
#include "screens/hud/badges.h"
#include "screens/hud/hooks.h"
#include "screens/hud/main_ui.h"
#include "screens/hud/screen_links.h"
#include "screens/hud/shorthand.h"
#include "ui/popups/popup_manager.h"

using namespace hud;

REGISTER_COMPONENT(MainMenuManager);
REGISTER_ACTIONS(&MainMenuManager::OpenMenu, &MainMenuManager::CloseMenu, &MainMenuManager::OpenScreen,
                 &MainMenuManager::OpenSkill, &MainMenuManager::OpenShop, &MainMenuManager::OpenSummon,
                 &MainMenuManager::OpenPet, &MainMenuManager::OpenDungeon, &MainMenuManager::OpenArena,
                 &MainMenuManager::OpenGuild, &MainMenuManager::OpenNaverLounge, &MainMenuManager::OpenDiscord);

namespace {

// Whether a screen that opens with that stage may be opened now. Tells the player when the stage is what is missing.
bool MayOpenAfter(int stage) {
  if (!NoPopupOpen()) return false;
  if (BestStage() >= stage) return true;
  PopupUIManager::OpenNotice().InitContent(StageLockText(stage));
  return false;
}

}  // namespace

void MainMenuManager::ShowPanel(bool shown) const {
  const MAIN_R_UI_Script& screen = *MAIN_R_UI_Script::Instance();
  menuPanel->SetActive(shown);
  SetAllActive(Menu_Hide_Root, !shown);
  screen.Dungeon_New_OJ->SetActive(!shown && screen.Dungeon_Open);
}

void MainMenuManager::OpenMenu() const {
  if (!NoPopupOpen()) return;
  ShowPanel(true);
  hooks::tutorial::MenuOpened();
}

void MainMenuManager::CloseMenu() const {
  if (!NoPopupOpen()) return;
  ShowPanel(false);
  hooks::tutorial::MenuClosed();
}

void MainMenuManager::OpenScreen(const std::string& name) const {
  if (NoPopupOpen()) hud::OpenScreen(name);
}

void MainMenuManager::OpenSkill() const {
  if (Level() < VovDotManager::skillLevel()) return ShowLevelLock(VovDotManager::skillLevel());
  if (!InMainMode()) return hooks::screens::OpenSkillDeck(Mode());
  OpenScreen("Skill_Popup_UI");
}

void MainMenuManager::OpenShop() const {
  if (MayOpenAfter(GameConst::SHOP_OPEN_STAGE)) hooks::screens::OpenShop();
}

void MainMenuManager::OpenSummon() const {
  if (MayOpenAfter(GameConst::SUMMON_CONTENT_OPEN_STAGE)) OpenScreen("SummonWeapon_Popup_UI");
}

void MainMenuManager::OpenPet() const {
  if (MayOpenAfter(GameConst::PET_SYSTEM_OPEN_STAGE)) OpenScreen("PET_POPUP_UI_Panel");
}

void MainMenuManager::OpenDungeon() const {
  OpenScreen(BestStage() >= VovDotManager::dungeonOpen() ? "Dungeon_Popup_UI" : "DUNGEON_CONTENT_UI_Panel");
}

void MainMenuManager::OpenArena() const {
  if (BestStage() < GameConst::ARENA_MODE_OPEN_STAGE_NUMBER) return hud::OpenScreen("ARENA_CONTENT_UI_Panel");
  if (DataModelManager::Instance().CanUseArena()) OpenScreen("ARENA_POPUP_UI_Panel");
}

void MainMenuManager::OpenGuild() const {
  if (!NoPopupOpen()) return;
  if (BestStage() < GameConst::GUILD_CREATE_STAGE_NUMBER) return OpenScreen("GUILD_CONTENT_INTRODUCE_UI_Panel");
  if (GuildDataModel::instance().isInseption) return PopupUIManager::Notice().Text("ERROR", 45);
  OpenScreen("Guild_Popup_UI");
}

void MainMenuManager::OpenNaverLounge() const {
  GameManager::Open_URL(ClientSettings::Instance().links.korean_community);
}

void MainMenuManager::OpenDiscord() const { GameManager::Open_URL(UiText(814)); }
