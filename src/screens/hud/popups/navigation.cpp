// Takes the player to the screen that a quest, an offer or an item's explanation points to.
#include <map>

#include "account/data_model_manager.h"
#include "account/guild/guild_model.h"
#include "account/model_support.h"
#include "foundation/tables/game_const.h"
#include "openers/collection.h"
#include "openers/companions.h"
#include "openers/dungeons.h"
#include "openers/equipment.h"
#include "openers/guild.h"
#include "openers/hud.h"
#include "openers/quests.h"
#include "openers/shop.h"
#include "screens/hooks.h"
#include "screens/hud/popups/main_screen.h"
#include "screens/hud/popups/scene_popups.h"
#include "screens/hud/screen_links.h"
#include "screens/widgets/stage_gate.h"
#include "ui/hooks.h"
#include "ui/popups/popup_manager.h"

namespace {

using enum eNaviPositionType;
using enum eKlvModeType;
using enum eSummonSystemType;
using account::BestMainStage;
using hud::GoToArena;
using Hub = UI_Manager_Script;

// The growth panel's tab for each target, counted from 0.
const std::map<eNaviPositionType, int> kGrowthTabs = {
    {QGT_GoldUpgradeMenu, 0}, {QGT_LvUpgradeMenu, 1}, {QGT_UpgradeMenu, 2},
    {QGT_VurAvuriMenu, 3},    {QGT_RelicMenu, 4},     {QGT_ResearchMenu, 5},
};

const std::map<eNaviPositionType, eKlvModeType> kDungeons = {
    {QGT_DungeonMenu, KMT_None},
    {QGT_AndroidDungeon, KMT_AndroidDungeon},
    {QGT_VovMineDungeon, KMT_VovMineDungeon},
    {QGT_MachineDungeon, KMT_MachineDungeon},
    {QGT_ResearchCenterDungeon, KMT_ResearchCenterDungeon},
    {QGT_UnjuDungeon, KMT_UnjuHeavyIndustryDungeon},
    {QGT_PetDungeon, KMT_PetDungeon},
};

// A summon page and the main stage that has to be cleared before it opens.
struct SummonPage {
  eSummonSystemType page;
  int open_stage;
};
const std::map<eNaviPositionType, SummonPage> kSummonPages = {
    {QGT_SummonsMenu, {SST_Weapon, GameConst::SUMMON_CONTENT_OPEN_STAGE}},
    {QGT_ArmorSummonsMenu, {SST_Armor, GameConst::ARMOR_SUMMON_OPEN_STAGE}},
    {QGT_StoneSummonsMenu, {SST_Stone, GameConst::STONE_SUMMON_OPEN_STAGE}},
    {QGT_RelicSummonsMenu, {SST_Relic, GameConst::RELIC_OPEN_STAGE}},
    {QGT_AccessorySummonsMenu, {SST_Ring, GameConst::SUMMON_CONTENT_OPEN_STAGE}},
};

// Several targets open only from the main mode. From inside a dungeon they are passed over without
// a notice.
bool InMainMode() { return account::Store().NowDungeonModeType == KMT_MainMode; }

// Whether that stage is cleared. If not, a notice names it.
bool CheckUnlocked(int stage) { return screens::CheckStageGate(stage); }

// A page that is still locked gives way to the weapons, once those are open.
void GoToSummon(SummonPage summon) {
  // If weapons opened at stage 10 and armor at 30, a best stage of 20 would lead from armor to the
  // weapons, and 40 to armor itself. At 5 both are locked, so the second branch runs and its
  // notice names stage 30.
  if (BestMainStage() < summon.open_stage && BestMainStage() >= GameConst::SUMMON_CONTENT_OPEN_STAGE) {
    openers::Collection.Summon(SST_Weapon, {});
  } else if (CheckUnlocked(summon.open_stage)) {
    openers::Collection.Summon(summon.page, {});
  }
}

// The lobby opens with the android dungeon, and until then has an introduction.
void GoToDungeon(eKlvModeType mode) {
  if (!InMainMode()) return;
  // The lobby has no stage of its own, so it borrows the android dungeon's row.
  const eKlvModeType gate = mode == KMT_None ? KMT_AndroidDungeon : mode;
  const int open_stage =
      account::Tables().Dungeon_DataTable.Dungeon.FindOrDefault(&cDungeon::KlvModeType, gate).StageOpenNumber;
  // Too early for the android dungeon or the lobby, the player gets the introduction. Any other
  // locked dungeon falls through to CheckUnlocked and its notice.
  if (gate == KMT_AndroidDungeon && BestMainStage() < open_stage) {
    PopupUIManager::OpenPopup(PopupEnum::DUNGEON_CONTENT_UI_Panel);
  } else if (CheckUnlocked(open_stage)) {
    // Hud() is used without a check here and in GoToGuild, because Navigation_Move has already
    // returned if there is none.
    screens::Hud()->OnClick_Dungeon();
    openers::Dungeons.Dungeons(mode);
  }
}

void GoToGuild() {
  // Asked before anything on the main screen changes, so a refusal leaves the player where they
  // are.
  if (!hud::GuildOpens()) return;
  screens::Hud()->OnClick_Dungeon();
  openers::Guild.Guild();
}

// Handles the targets that are in none of the three tables. Each case applies its own condition,
// if it has one, before opening.
void GoToScreen(eNaviPositionType target) {
  switch (target) {
    case QGT_WeaponMenu:
    case QGT_ArmorMenu:
    case QGT_AccessoryMenu:
      openers::Equipment.OnNavigation(target);
      break;
    case QGT_ActiveSkillMenu:
    case QGT_PassiveSkillMenu:
      if (InMainMode()) openers::Collection.Skills(target == QGT_ActiveSkillMenu ? 0 : 1);
      break;
    case QGT_CompanionMenu:
      if (InMainMode()) openers::Companions.Companion_Select_Popup_Init({}, true);
      break;
    case QGT_PetMenu:
      if (CheckUnlocked(GameConst::PET_SYSTEM_OPEN_STAGE)) openers::Collection.Pets();
      break;
    case QGT_Shop:
      if (CheckUnlocked(GameConst::SHOP_OPEN_STAGE)) openers::Shop.Shop(eShopType::ST_PackageShop);
      break;
    case QGT_Exchange:
      if (CheckUnlocked(GameConst::SHOP_OPEN_STAGE)) openers::Collection.Exchange({});
      break;
    case QGT_ADMenu:
      return openers::Shop.AD_Buff_Popup_Init({});
    case QGT_QuestMenu:
      return openers::Quests.Quest_Popup_Init();
    case QGT_GuildMenu:
      return GoToGuild();
    case QGT_Arena:
      return GoToArena();
    // A target without a case opens nothing, though the popups have already been closed by then.
    default:
      break;
  }
}

}  // namespace

// Clears the way first, then picks the table that knows the target. The closing happens whatever
// comes of the move, so a locked or unknown target still leaves the player on an uncovered main
// screen.
void screens::Navigation_Move(eNaviPositionType target) {
  // These three are closed by name through their openers, ahead of the two popup managers, which
  // are then told to close theirs.
  openers::Equipment.Conversion_Close();
  openers::Hud.Resource_Close();
  openers::Hud.Currency_Close();
  PopupUIManager::CloseAllPopup();
  UI_POPUPMANAGER_Script::Instance()->Close_All_Popup();
  ui::hooks::hud::CloseMenu();
  // The helpers below call straight into the main screen, so without one the move ends here.
  if (!screens::Hud()) return;

  // No target is in more than one of the three tables, so the order of these checks doesn't affect
  // the result.
  if (kGrowthTabs.contains(target)) {
    // The panel is opened before its tab is chosen, so the choice lands on an open panel.
    screens::Hud()->Open_Upgrade();
    screens::hooks::growth::Menu_Tap_Button_Init(kGrowthTabs.at(target), false);
  } else if (kSummonPages.contains(target)) {
    GoToSummon(kSummonPages.at(target));
  } else if (kDungeons.contains(target)) {
    GoToDungeon(kDungeons.at(target));
  } else {
    GoToScreen(target);
  }
}
