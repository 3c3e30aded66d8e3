/*
 * Turns taps on the menu into calls to the openers of the feature screens. Entries tied to
 * progress compare the best main stage or the level with a threshold before they open anything.
 * Opening or closing the panel swaps it with the nodes it replaces, then reports to Panel_Shown
 * and to the tutorial hooks. Screens without a lock are looked up by name in one table.
 */
#include "screens/hud/main_menu.h"

#include "base/log.h"

#include <map>

#include "account/data_model_manager.h"
#include "account/guild/guild_model.h"
#include "foundation/build_settings.h"
#include "openers/collection.h"
#include "openers/companions.h"
#include "openers/dungeons.h"
#include "openers/guild.h"
#include "openers/quests.h"
#include "openers/shop.h"
#include "openers/social.h"
#include "screens/hud/badges.h"
#include "screens/hud/hooks.h"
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
  // Tested before the stage, so that no lock notice appears over an open popup. For a stage of 50,
  // a best stage of 50 passes and 49 brings the notice.
  if (!NoPopupOpen()) return false;
  if (BestMainStage() >= stage) return true;
  PopupUIManager::OpenNotice().InitContent(StageLockText(stage));
  return false;
}

// The screens that the menu's panel opens without a lock, by the name of their template.
const std::map<std::string, void (*)(), std::less<>> kScreens = {
    {"SETTING_UI_Panel", [] { openers::Social.Settings(); }},
    {"RANK_UI_Panel", [] { openers::Social.Ranking(); }},
    {"CHANGE_PROFILE_UI_Panel", [] { openers::Social.Profile(); }},
    {"BAG_UI_Panel", [] { openers::Social.Bag(); }},
    {"ATTENDANCE_UI_Panel", [] { openers::Social.Attendance(); }},
    {"NEW_USER_ATTENDANCE_UI_Panel", [] { openers::Social.NewUserAttendance(); }},
    {"MAIL_UI_Panel", [] { openers::Quests.Mailbox(); }},
    {"Exchange_Popup_UI", [] { openers::Collection.Exchange({}); }},
    {"PASS_UI_Panel", [] { openers::Shop.Pass(); }},
    {"MonthlyPackageShop_Popup_UI", [] { openers::Shop.MonthlyPackages(); }},
    {"EVENT_UI_Panel", [] { openers::Shop.Events(); }},
    {"EVENT_SHOP_UI_Panel", [] { openers::Shop.EventShop(); }},
    {"COUPON_UI_Panel", [] { PopupUIManager::OpenPopup(PopupEnum::COUPON_UI_Panel); }},
};

}  // namespace

void MainMenuManager::ShowPanel(bool shown) const {
  menuPanel->SetActive(shown);
  SetAllActive(Menu_Hide_Root, !shown);
  Open_button_OJ->SetActive(!shown);
  // Called last, so that a listener which asks Return_MenuStatus already gets the new state.
  Panel_Shown(shown);
}

void MainMenuManager::OpenMenu() const {
  if (!NoPopupOpen()) return;
  ShowPanel(true);
  hooks::tutorial::MenuOpened();
}

void MainMenuManager::CloseMenu() const {
  // With a popup open the panel stays as it is, and the tutorial hook is not called either.
  if (!NoPopupOpen()) return;
  ShowPanel(false);
  hooks::tutorial::MenuClosed();
}

void MainMenuManager::OpenScreen(const std::string& name) const {
  const auto screen = kScreens.find(name);
  // The name has to match a key exactly, including its case. An unknown one is reported even while
  // a popup is open, since the lookup comes first.
  if (screen == kScreens.end()) return ReportFault("The menu has no screen " + name);
  if (NoPopupOpen()) screen->second();
}

void MainMenuManager::OpenSkill() const {
  // The level lock holds in every mode. Outside the main mode the deck of the current mode opens
  // instead of the collection, and this path does not ask whether a popup is open.
  if (Level() < VovDotManager::skillLevel()) return ShowLevelLock(VovDotManager::skillLevel());
  if (!InMainMode()) return openers::Companions.OpenSkillDeck(Mode());
  if (NoPopupOpen()) openers::Collection.Skills(0);
}

void MainMenuManager::OpenShop() const {
  if (MayOpenAfter(GameConst::SHOP_OPEN_STAGE)) openers::Shop.Shop(eShopType::ST_None);
}

void MainMenuManager::OpenSummon() const {
  if (MayOpenAfter(GameConst::SUMMON_CONTENT_OPEN_STAGE)) openers::Collection.Summon(eSummonSystemType::SST_Weapon, {});
}

void MainMenuManager::OpenPet() const {
  if (MayOpenAfter(GameConst::PET_SYSTEM_OPEN_STAGE)) openers::Collection.Pets();
}

void MainMenuManager::OpenDungeon() const {
  if (!NoPopupOpen()) return;
  // Unlike the entries that use MayOpenAfter, a player below the stage gets a popup of its own
  // here instead of the stage notice.
  if (BestMainStage() >= VovDotManager::dungeonOpen()) return openers::Dungeons.Dungeons(eKlvModeType::KMT_None);
  PopupUIManager::OpenPopup(PopupEnum::DUNGEON_CONTENT_UI_Panel);
}

void MainMenuManager::OpenArena() const { GoToArena(); }

void MainMenuManager::OpenGuild() const {
  // The popup test comes first, so GuildOpens is not called at all while a popup is open.
  if (NoPopupOpen() && GuildOpens()) openers::Guild.Guild();
}

void MainMenuManager::OpenNaverLounge() const { OpenLink(ClientSettings::Instance().links.korean_community); }

// This address comes from the UI texts and the other one from the client settings, so the two are
// changed in different places.
void MainMenuManager::OpenDiscord() const { OpenLink(UiText(814)); }

void MainMenuManager::OpenLink(const std::string& url) const { OpenWebPage(url); }
