// A tour of the game by taps: every button of the main screen and of the menu, the shortcuts of the screens and the
// links between families, each opening what it should, or its lock, and each closed again by the back key.
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "account/guild/guild_model.h"
#include "account/model_support.h"
#include "base/named_enum.h"
#include "base/strings.h"
#include "drive/node_search.h"
#include "drive/session.h"
#include "foundation/localize.h"
#include "foundation/tables/data_tables.h"
#include "foundation/tables/game_const.h"
#include "openers/hud.h"
#include "rules/lookup.h"
#include "rules/record_search.h"
#include "screens/hud/main_menu.h"
#include "screens/hud/main_ui.h"
#include "screens/hud/popups/item_popups.h"
#include "screens/hud/popups/main_screen.h"
#include "screens/hud/popups/scene_popups.h"
#include "screens/hud/quest_bar.h"
#include "screens/widgets/stage_gate.h"
#include "server/administration.h"
#include "ui/hub/ui_manager.h"
#include "ui/popups/popup_manager.h"

namespace {

using testing::IsEmpty;

// What stands over the main screen: the popups by their templates, the scene's by their kinds, the growth panel and
// the menu.
std::vector<std::string> Showing() {
  std::vector<std::string> names;
  for (const std::string& popup : drive::ShownPopups()) names.push_back(ReplaceAll(popup, "(Clone)", ""));
  if (const UI_POPUPMANAGER_Script* scene = UI_POPUPMANAGER_Script::Instance()) {
    for (const POPUP_ENUM kind : EnumValues<POPUP_ENUM>()) {
      const ScenePopup* popup = scene->Find(kind);
      if (popup && popup->node()->active_in_hierarchy()) names.push_back(EnumName(kind));
    }
  }
  if (screens::Hud()->Upgrade_UI_Open_Check) names.push_back("growth");
  if (screens::Hud()->MenuManager->Return_MenuStatus()) names.push_back("menu");
  return names;
}

// What a tap should bring: a template, a scene popup's kind, "growth" or "menu", and a text that it shows.
struct Sight {
  std::string screen;
  std::string text = {};
  // A node that shows only on that screen, for one that is part of another.
  std::string node = {};
};

// The locked-content notice of a feature that a main stage opens, until it is cleared.
std::optional<Sight> StageGate(int stage, int text = 514) {
  if (account::BestMainStage() >= stage) return std::nullopt;
  return Sight{"Notice_Popup_UI", screens::StageGateText(text, stage)};
}

// A toast, which goes by itself.
constexpr std::string_view kToast = "NOTICE_MESSAGE_UI_Panel";
Sight Toast(std::string text) { return {std::string(kToast), std::move(text)}; }

std::optional<Sight> LevelGate(int level) {
  if (account::Store().sCharacterData->Level >= level) return std::nullopt;
  return Sight{"Notice_Popup_UI", Localize::Format("EXPLAIN", 1224, level)};
}

struct Stop {
  // The nodes tapped in turn, from the main screen.
  std::vector<std::string> taps;
  Sight open;
  // What shows instead while the feature is locked on this account.
  std::function<std::optional<Sight>()> lock = [] { return std::nullopt; };
  // Driver commands that close it, where the back key does not.
  std::string close = {};
  // For an entry that shows only by its own rule, such as an offer's icon.
  bool if_shown = false;
};

class Tour : public drive::Driver {
 public:
  explicit Tour(std::string account, DeviceLanguage language = DeviceLanguage::English)
      : Driver({.account = std::move(account), .language = language}) {
    drive::Enter(*this);
    Wait(1);
    ComeBack();
  }

  // Closes whatever stands over the main screen, one back key at a time, as a player would.
  void ComeBack(std::string_view from = "the entry") {
    Until(
        [] {
          const std::vector<std::string> showing = Showing();
          return std::ranges::find(showing, kToast) == showing.end();
        },
        6, "the toast to go");
    for (int presses = 0; !Showing().empty(); ++presses) {
      const std::vector<std::string> before = Showing();
      ASSERT_LT(presses, 6) << from << " leaves " << testing::PrintToString(before)
                            << " that the back key cannot close";
      Back();
      Wait(0.4);
    }
  }

  enum class Seen { Opened, Locked, Absent };

  // Taps its way to a stop and sees what opens: the feature, its lock, or nothing for an entry not shown.
  Seen Visit(const Stop& stop) {
    const std::string where = Join(stop.taps, " > ");
    SCOPED_TRACE(options().account + ": " + where);
    ComeBack("an offer that came up meanwhile");
    if (stop.if_shown && !Find(stop.taps.front())) return Seen::Absent;
    const std::optional<Sight> lock = stop.lock ? stop.lock() : std::nullopt;
    const std::string& screen = (lock ? *lock : stop.open).screen;
    for (const std::string& path : stop.taps) TapAndWait(path, IsOffer(screen));
    Expect(lock ? *lock : stop.open, where);
    if (!stop.close.empty() && !lock) Run(stop.close);
    Wait(0.4);
    ComeBack(where);
    Wait(0.2);
    return lock ? Seen::Locked : Seen::Opened;
  }

  void Expect(const Sight& expected, std::string_view where) {
    drive::ReadVisibleTexts();  // a text key without its text is a fault
    for (const std::string& fault : TakeFaults()) ADD_FAILURE() << where << ": " << fault;
    const std::string nodes = drive::DescribeVisibleNodes();
    for (std::string_view line : Split(nodes, '\n')) {
      if (line.ends_with("[overflows]")) ADD_FAILURE() << where << ": " << line;
    }
    if (!expected.screen.empty()) {
      EXPECT_THAT(Showing(), testing::Contains(expected.screen)) << where;
    }
    if (!expected.node.empty()) {
      EXPECT_TRUE(Find(expected.node)) << where << " shows no " << expected.node;
    }
    if (!expected.text.empty()) {
      EXPECT_THAT(drive::DescribeVisibleNodes(), testing::HasSubstr(expected.text)) << where;
    }
    ++visited_;
  }

  // An offer that comes up by itself while the tap lands takes the tap: it is closed, and the tap made again.
  void TapAndWait(std::string_view path, bool opens_offer = false) {
    const bool offer_before = opens_offer || OfferShows();
    for (int attempt = 0; attempt < 2; ++attempt) {
      Tap(path);
      drive::AwaitReplies(*this);
      Wait(0.4);
      if (offer_before || !OfferShows()) return;
      Back();
      Wait(0.4);
    }
  }

  static bool IsOffer(std::string_view name) {
    return name == "TimeLimitPackage_Popup_UI" || name == "AD_REMOVAL_SALE_POPUP_UI_Panel";
  }
  static bool OfferShows() { return std::ranges::any_of(Showing(), IsOffer); }

  int visited() const { return visited_; }

 private:
  int visited_ = 0;
};

std::optional<Sight> Unless(bool unlocked, Sight lock) {
  if (unlocked) return std::nullopt;
  return lock;
}

// Each entry as the HUD's and the menu's rules say.
std::vector<Stop> MainEntries() {
  const auto& dungeons = DataTables::instance().Dungeon_DataTable.Dungeon;
  const int dungeon_stage =
      dungeons.FindOrDefault(&cDungeon::KlvModeType, eKlvModeType::KMT_AndroidDungeon).StageOpenNumber;
  const int roulette_stage = DataTables::instance().Roulette_DataTable.RoulettePublicData.First()->OpenStageIDX;
  int companion_level = 0;
  for (const auto& row : DataTables::instance().Companion_DataTable.CompanionAcquisitionConditions) {
    if (row.CharacterLv > 0) {
      companion_level = row.CharacterLv;
      break;
    }
  }
  const int skill_level = DataTables::instance().SkillLevelUp_DataTable.AcquireSkills.First()->SkillAcquisitionLevel;
  const auto stage = [](int at) { return [at] { return StageGate(at); }; };
  const auto level = [](int at) { return [at] { return LevelGate(at); }; };
  const auto intro = [](int at, std::string popup) {
    return [at, popup] { return Unless(account::BestMainStage() >= at, {popup}); };
  };
  return {
      {{"Profile_Card_Button"}, {"PE_MYINFO"}},
      {{"Stage_Button"}, {"PE_STAGE"}},
      {{"Buff_Button"}, {"PE_AD"}},
      {{"Roulette_Button"},
       {"PE_ROULETTE"},
       [=] {
         return Unless(account::BestMainStage() >= roulette_stage, Toast(screens::StageGateText(514, roulette_stage)));
       }},
      {{"Online_Reward_Button"}, {"PE_ONLINEREWARD"}},
      {{"Powersave_Button"}, {"POWERSAVE_MODE_POPUP_Panel"}, {}, "drag Unlock_Slider 900 0"},
      {{"Lobby_Chat"}, {"Chating_Popup_UI"}},
      {{"Shop_Button"}, {"Shop_Popup_UI"}, stage(GameConst::SHOP_OPEN_STAGE)},
      {{"Quest_Button"}, {"PE_QUEST"}},
      {{"Pass_Button"}, {"PASS_UI_Panel"}},
      {{"GuideQuest_OJ"}, {"PE_GUIDEQUEST"}},
      {{"Dungeon_Button"}, {"Dungeon_Popup_UI"}, intro(dungeon_stage, "DUNGEON_CONTENT_UI_Panel")},
      {{"Summon_Button"}, {"SummonWeapon_Popup_UI"}, stage(GameConst::SUMMON_CONTENT_OPEN_STAGE)},
      {{"Pet_Button"}, {"PET_POPUP_UI_Panel"}, stage(GameConst::PET_SYSTEM_OPEN_STAGE)},
      {{"Companion_Button"}, {"PE_COMPANION_SELECT"}, level(companion_level)},
      {{"Skill_Button"}, {"Skill_Popup_UI"}, level(skill_level)},
      {{"Equipment_Button"}, {"PE_EQUIPMENT"}},
      {{"Open_button_OJ"}, {"growth"}},
      {{"Menu_Button"}, {"menu"}},
      {{"Gold_Set"}, {"ItemExplanation_Popup_UI"}},
      {{"Dia_Set"}, {"ItemExplanation_Popup_UI"}},
      {{"Top_UI_Script/button"}, {"RESOURCE_POPUP_UI_Panel"}},
      {{"eventImage"}, {"EVENT_UI_Panel"}},
      {{"eventShopImage"}, {"EVENT_SHOP_UI_Panel"}},
      {{"guildUI"},
       {"Guild_Popup_UI"},
       intro(GameConst::GUILD_CREATE_STAGE_NUMBER, "GUILD_CONTENT_INTRODUCE_UI_Panel")},
      {{"specialIcon"}, {"TimeLimitPackage_Popup_UI"}, {}, {}, true},
      {{"adDiscountIcon"}, {"AD_REMOVAL_SALE_POPUP_UI_Panel"}, {}, {}, true},
      {{"packageIcon"}, {"PackageGoods_Popup_UI"}, {}, {}, true},
      {{"Menu_Button", "Arena_Button"},
       {"ARENA_POPUP_UI_Panel"},
       intro(GameConst::ARENA_MODE_OPEN_STAGE_NUMBER, "ARENA_CONTENT_UI_Panel")},
      {{"Menu_Button", "Guild_Button"},
       {"Guild_Popup_UI"},
       intro(GameConst::GUILD_CREATE_STAGE_NUMBER, "GUILD_CONTENT_INTRODUCE_UI_Panel")},
      {{"Menu_Button", "Rank_Button"}, {"RANK_UI_Panel"}},
      {{"Menu_Button", "Mail_Button"}, {"MAIL_UI_Panel"}},
      {{"Menu_Button", "Bag_Button"}, {"BAG_UI_Panel"}},
      {{"Menu_Button", "Menu_Quest_Button"}, {"PE_QUEST"}},
      {{"Menu_Button", "attendanceUI"}, {"ATTENDANCE_UI_Panel"}},
      {{"Menu_Button", "newAttendanceUI"}, {"NEW_USER_ATTENDANCE_UI_Panel"}},
      {{"Menu_Button", "Exchange_Button"}, {"Exchange_Popup_UI"}},
      {{"Menu_Button", "Monthly_Button"}, {"MonthlyPackageShop_Popup_UI"}},
      {{"Menu_Button", "Profile_Button"}, {"CHANGE_PROFILE_UI_Panel"}},
      {{"Menu_Button", "Coupon_Button"}, {"COUPON_UI_Panel"}},
      {{"Menu_Button", "Setting_Button"}, {"SETTING_UI_Panel"}},
  };
}

// What a "go" button to that place opens, by the navigation's table; nothing for the places it only clears the
// screen for.
std::optional<Sight> NaviSight(eNaviPositionType target) {
  using enum eNaviPositionType;
  const auto dungeon = [](eKlvModeType mode) {
    return DataTables::instance().Dungeon_DataTable.Dungeon.FindOrDefault(&cDungeon::KlvModeType, mode).StageOpenNumber;
  };
  const auto gated = [](int stage, std::string screen) { return StageGate(stage).value_or(Sight{std::move(screen)}); };
  const auto summon = [&](int stage) {
    return gated(std::min(stage, account::BestMainStage() >= GameConst::SUMMON_CONTENT_OPEN_STAGE
                                     ? GameConst::SUMMON_CONTENT_OPEN_STAGE
                                     : stage),
                 "SummonWeapon_Popup_UI");
  };
  switch (target) {
    case QGT_GoldUpgradeMenu:
    case QGT_LvUpgradeMenu:
    case QGT_UpgradeMenu:
    case QGT_VurAvuriMenu:
    case QGT_RelicMenu:
    case QGT_ResearchMenu:
      return Sight{"growth"};
    case QGT_WeaponMenu:
    case QGT_ArmorMenu:
    case QGT_AccessoryMenu:
      return Sight{"PE_EQUIPMENT"};
    case QGT_ActiveSkillMenu:
    case QGT_PassiveSkillMenu:
      return Sight{"Skill_Popup_UI"};
    case QGT_CompanionMenu:
      return Sight{"PE_COMPANION_SELECT"};
    case QGT_PetMenu:
      return gated(GameConst::PET_SYSTEM_OPEN_STAGE, "PET_POPUP_UI_Panel");
    case QGT_SummonsMenu:
    case QGT_AccessorySummonsMenu:
      return gated(GameConst::SUMMON_CONTENT_OPEN_STAGE, "SummonWeapon_Popup_UI");
    case QGT_ArmorSummonsMenu:
      return summon(GameConst::ARMOR_SUMMON_OPEN_STAGE);
    case QGT_StoneSummonsMenu:
      return summon(GameConst::STONE_SUMMON_OPEN_STAGE);
    case QGT_RelicSummonsMenu:
      return summon(GameConst::RELIC_OPEN_STAGE);
    case QGT_DungeonMenu:
    case QGT_AndroidDungeon:
      return Unless(account::BestMainStage() >= dungeon(eKlvModeType::KMT_AndroidDungeon), {"DUNGEON_CONTENT_UI_Panel"})
          .value_or(Sight{"Dungeon_Popup_UI"});
    case QGT_VovMineDungeon:
      return gated(dungeon(eKlvModeType::KMT_VovMineDungeon), "Dungeon_Popup_UI");
    case QGT_MachineDungeon:
      return gated(dungeon(eKlvModeType::KMT_MachineDungeon), "Dungeon_Popup_UI");
    case QGT_ResearchCenterDungeon:
      return gated(dungeon(eKlvModeType::KMT_ResearchCenterDungeon), "Dungeon_Popup_UI");
    case QGT_UnjuDungeon:
      return gated(dungeon(eKlvModeType::KMT_UnjuHeavyIndustryDungeon), "Dungeon_Popup_UI");
    case QGT_PetDungeon:
      return gated(dungeon(eKlvModeType::KMT_PetDungeon), "Dungeon_Popup_UI");
    case QGT_ADMenu:
      return Sight{"PE_AD"};
    case QGT_GuildMenu:
      return Unless(account::BestMainStage() >= GameConst::GUILD_CREATE_STAGE_NUMBER,
                    {"GUILD_CONTENT_INTRODUCE_UI_Panel"})
          .value_or(Sight{"Guild_Popup_UI"});
    case QGT_QuestMenu:
      return Sight{"PE_QUEST"};
    case QGT_Shop:
      return gated(GameConst::SHOP_OPEN_STAGE, "Shop_Popup_UI");
    case QGT_Exchange:
      return gated(GameConst::SHOP_OPEN_STAGE, "Exchange_Popup_UI");
    case QGT_Arena:
      return Unless(account::BestMainStage() >= GameConst::ARENA_MODE_OPEN_STAGE_NUMBER, {"ARENA_CONTENT_UI_Panel"})
          .value_or(Sight{"ARENA_POPUP_UI_Panel"});
    default:
      return std::nullopt;
  }
}

// Taps a "go" button and finds the screen of its place.
void GoTo(Tour& game, std::string_view path, eNaviPositionType target) {
  const std::string where = std::string(path) + " to " + EnumName(target);
  game.TapAndWait(path);
  if (const std::optional<Sight> sight = NaviSight(target)) {
    game.Expect(*sight, where);
  } else {
    EXPECT_THAT(Showing(), IsEmpty()) << where << " only clears the screen";
  }
  game.ComeBack(where);
}

TEST(Tour, EveryEntryOfTheMainScreenAndTheMenuOpensItsScreenOrShowsItsLock) {
  const std::pair<const char*, DeviceLanguage> players[] = {{"new", DeviceLanguage::English},
                                                            {"mid", DeviceLanguage::English},
                                                            {"late", DeviceLanguage::English},
                                                            {"new", DeviceLanguage::Korean},
                                                            {"late", DeviceLanguage::Korean}};
  for (const auto& [account, language] : players) {
    Tour game(account, language);
    int opened = 0;
    int locked = 0;
    for (const Stop& stop : MainEntries()) {
      const Tour::Seen seen = game.Visit(stop);
      opened += seen == Tour::Seen::Opened;
      locked += seen == Tour::Seen::Locked;
    }
    EXPECT_THAT(game.TakeFaults(), IsEmpty());
    EXPECT_EQ(game.Run("hooks"), "") << "nothing is left unanswered";
    std::cout << account << ": " << opened << " opened, " << locked << " locked\n";
    if (std::string_view(account) == "late") {
      EXPECT_EQ(locked, 0);
    }
    if (std::string_view(account) == "new") {
      EXPECT_GE(locked, 8);
    }
  }
}

// The links between families: the re-roll screen from its owners, the deck editors from their openers, another
// player's information from the lists that name players (a line of chat by another player needs a second player,
// and is tapped where the chat is played with one).
TEST(Tour, TheLinksBetweenFamiliesOpenTheirScreens) {
  const Sight reroll{"", "", "Change_Button"};
  const Sight mode_deck{"DeckMini_Popup_UI"};
  const Sight every_deck{"DeckAll_Popup_UI"};
  const Sight player{"USER_INFO_UI_Panel"};
  const std::vector<Stop> links = {
      {{"Companion_Button", "Main_List[0]/Button_React", "Right_Tab_2", "Conversion_Button"}, reroll},
      {{"Pet_Button", "Option_Tab", "optionButton"}, reroll},
      {{"Skill_Button", "Deck_Setting_Button"}, every_deck},
      {{"Companion_Button", "Deck_Button"}, every_deck},
      {{"Companion_Button", "Main_List[0]/Button_React", "Deck_Button"}, every_deck},
      {{"Open_button_OJ", "Growth_Tab_2", "deckSettingButton"}, mode_deck},
      {{"Dungeon_Button", "deckButton"}, mode_deck},
      {{"Dungeon_Button", "allDeckButton"}, every_deck},
      {{"Menu_Button", "Arena_Button", "companionDeckButton"}, mode_deck},
      {{"Menu_Button", "Arena_Button", "skillDeckButton"}, mode_deck},
      {{"Menu_Button", "Arena_Button", "enterButton", "ARENA_OPPONENT_SELECTION_UI_Panel/companionDeckButton"},
       mode_deck},
      {{"Menu_Button", "Arena_Button", "enterButton", "ARENA_OPPONENT_SELECTION_UI_Panel/skillDeckButton"}, mode_deck},
      {{"Menu_Button", "Rank_Button", "rankUI[0]"}, player},
      {{"Menu_Button", "Arena_Button", "rankScroll/sendButton"}, player},
      {{"Menu_Button", "Guild_Button", "guildPage/guildName", "GuildInformation_Popup_UI/nameText"}, player},
  };
  Tour game("late");
  for (const Stop& link : links) game.Visit(link);
  std::cout << "late: " << game.visited() << " links\n";
  EXPECT_THAT(game.TakeFaults(), IsEmpty());
}

// The re-roll screen from the owners that need something first: a weapon with its option slots open, rings of the
// grade that opens one, a costume, a promotion rank and a place in a guild with its research; and the guild boss's
// deck.
TEST(Tour, EveryOwnerOfOptionsOpensTheReRollScreen) {
  constexpr eItemType kWeapon = eItemType::IT_Weapon_Ancient_4;
  const int weapon_cell = static_cast<int>(kWeapon) - static_cast<int>(eItemType::IT_Weapon_Normal_8);
  const eItemType rank =
      DataTables::instance().UpgradeDungeonItem_DataTable.UpgradeDungeonItem.First()->UpgradeDungeonItemType;
  Tour game("late");
  server::EditAccount(game.server(), account::Store().AccId, [&](rules::Account& account) {
    const auto weapon = rules::FindOrAddItem(account.sEquipmentData, kWeapon);
    weapon->Amount = 1;
    weapon->SlotLevel = 10;
    for (const auto& ring : account.sRingData) ring->Grade = 4;
    rules::FindOrAddItem(account.sCostumeData, eItemType::IT_Costume_BearPajamas)->Amount = 1;
    rules::FindOrAddItem(account.sUpgradeDungeonItemData, rank)->Amount = 1;
    rules::FindOrAdd(account.sResearchData, &ResearchData::ResearchType, eResearchSystemType::RST_GuildResearch)
        ->Level = 30;
  });
  server::SetGuild(game.server(), account::Store().AccId, 1);
  drive::Reenter(game);
  GuildDataModel::instance().SendMyGuildData(false);
  drive::AwaitReplies(game);
  game.ComeBack("entering again");
  // The guild pays the day's attendance at its first opening.
  game.TapAndWait("Menu_Button");
  game.TapAndWait("Guild_Button");
  for (int tap = 0; tap < 5 && game.Find("Reward_Popup_UI"); ++tap) game.TapAndWait("Reward_Popup_UI");
  game.ComeBack("the guild");
  const Sight reroll{"", "", "Change_Button"};
  const std::vector<Stop> owners = {
      {{"Equipment_Button", "Main_List[" + std::to_string(weapon_cell) + "]", "Option_Tab",
        "Option_Page/Conversion_Button"},
       reroll},
      {{"Equipment_Button", "Ring_Tap_OJ", "Option_Tab", "Option_Page/Conversion_Button"}, reroll},
      {{"Equipment_Button", "Costume_Tab", "Costume_List[1]", "Costume_Enchant_Button"}, reroll},
      {{"Open_button_OJ", "Growth_Tab_2", "slotParent/UpgradeDungeonSlot[0]/sendButton", "changeButton"}, reroll},
      {{"Menu_Button", "Guild_Button", "pageTab[3]", "guildPage/optionButton"}, reroll},
      {{"Menu_Button", "Guild_Button", "pageTab[2]", "guildPage/bossDeckButton"}, {"DeckMini_Popup_UI"}},
  };
  for (const Stop& owner : owners) game.Visit(owner);
  EXPECT_THAT(game.TakeFaults(), IsEmpty());
}

// The shortcuts of the screens: the quest bar's go-to, an item's sources, the offers' and the advert screens' package
// buttons, the stage-failed panel's growth shortcuts.
TEST(Tour, TheScreensShortcutsLeadWhereTheySay) {
  for (const char* account : {"new", "mid", "late"}) {
    Tour game(account);
    if (game.Find("Quest_Navi_Button")) {
      const QuestBar* bar = game.Get("Quest_Navi_Button").GetAbove<QuestBar>();
      GoTo(game, "Quest_Navi_Button", rules::QuestRow(DataTables::instance(), bar->QuestIdx)->NaviPositionType);
    }

    // Gold and diamonds, and where to get them.
    for (const char* counter : {"Gold_Set", "Dia_Set"}) {
      game.TapAndWait(counter);
      const int sources = static_cast<int>(std::ranges::count_if(
          drive::VisibleControls(), [](const Node* node) { return node->name() == "Navi_Button"; }));
      game.ComeBack(counter);
      for (int i = 0; i < sources; ++i) {
        game.TapAndWait(counter);
        const std::string line = "Navi_Button[" + std::to_string(i) + "]";
        GoTo(game, line, game.Get(line).GetAbove<ItemExplanation_Assist_Script>()->destination);
      }
    }

    // An empty slot of the decks opens their editor; a new account's slots are all empty.
    if (std::string_view(account) == "new") {
      game.Visit({{"Skill_Slot[4]"}, {"DeckMain_PopupUI"}});
      game.Visit({{"Friend_Slot[4]"}, {"DeckMain_PopupUI"}, [] { return LevelGate(7); }});
    }

    GoTo(game, "Buff_Button", eNaviPositionType::QGT_ADMenu);
    game.TapAndWait("Buff_Button");
    GoTo(game, "AD_Package_Button", eNaviPositionType::QGT_Shop);
    if (game.Find("BuffTrial_OJ")) {
      game.TapAndWait("BuffTrial_OJ");
      game.Expect({"FREE_AD_REMOVAL_POPUP_UI_Panel"}, "the trial");
      GoTo(game, "Package_Button", eNaviPositionType::QGT_Shop);
    }

    // The failed stage's shortcuts, each with the lock of its own rule.
    const int level = account::Store().sCharacterData->Level;
    const int best = account::BestMainStage();
    const struct {
      const char* button;
      bool open;
      const char* screen;
    } shortcuts[] = {
        {"Leader_Button", true, "growth"},
        {"Equipment_Button", true, "PE_EQUIPMENT"},
        {"Skill_Button", level > 2, "Skill_Popup_UI"},
        {"Companion_Button", level > 6, "PE_COMPANION_SELECT"},
        {"Pet_Button", best >= GameConst::PET_SYSTEM_OPEN_STAGE, "PET_POPUP_UI_Panel"},
        {"Summon_Button", best >= GameConst::SUMMON_CONTENT_OPEN_STAGE, "SummonWeapon_Popup_UI"},
    };
    for (const auto& [button, open, screen] : shortcuts) {
      const std::string path = std::string("Stage_Fail_Script/") + button;
      openers::Hud.MainStage_Fail_Panel_Init();
      game.Wait(3.2);
      game.TapAndWait(path);
      const std::vector<std::string> showing = Showing();
      if (open) {
        game.Expect({screen}, path);
      } else {
        EXPECT_THAT(showing, IsEmpty()) << path << " is locked";
        EXPECT_TRUE(game.Find(path + "/Lock_OJs")) << path;
      }
      game.ComeBack(path);
      game.Wait(4);
    }
    std::cout << account << ": " << game.visited() << " shortcuts\n";
    EXPECT_THAT(game.TakeFaults(), IsEmpty());
  }
}

}  // namespace

namespace {

// The badges that show on a screen, by their ids.
std::vector<std::string> VisibleBadges() {
  std::vector<std::string> badges;
  for (const Canvas* canvas : Canvas::InOrder()) {
    for (Node* node : canvas->node()->Subtree()) {
      const std::string& id = node->name();
      if (id.find("Dot") != std::string::npos && !id.starts_with("Disturb") && !id.starts_with("Stage_Progress") &&
          node->Get<Image>() && node->active_in_hierarchy()) {
        badges.push_back(id);
      }
    }
  }
  return badges;
}

// Each badge of the main screen and of the menu leads to its entry's screen, where a badge of that screen marks the
// thing to do; the event shop's badge says only that there is a shop not yet seen, and goes once it has been.
TEST(Badges, EveryBadgeLeadsToWhatItAnnounces) {
  const std::map<std::string, std::string> entries = {
      {"Buff_Dot", "Buff_Button"},
      {"Roulette_Dot", "Roulette_Button"},
      {"UserInfo_Dot_OJ", "Profile_Card_Button"},
      {"Quest_Dot", "Quest_Button"},
      {"GuideQuest_Dot", "GuideQuest_OJ"},
      {"eventVovDot", "eventImage"},
      {"eventShopVovDot", "eventShopImage"},
      {"gamePassVovDot", "Pass_Button"},
      {"shopVovDot", "Shop_Button"},
      {"petVovDotImage", "Pet_Button"},
      {"Companion_Dot", "Companion_Button"},
      {"skillVovDotImage", "Skill_Button"},
      {"summonVovDotImage", "Summon_Button"},
      {"dungeonVovDotImage", "Dungeon_Button"},
      {"Equipment_Dot", "Equipment_Button"},
      {"Upgrade_Dot", "Open_button_OJ"},
      {"menuVovDotImage", "Menu_Button"},
      {"rankVovDotImage", "Menu_Button/Rank_Button"},
      {"bagVovDotImage", "Menu_Button/Bag_Button"},
      {"mailVovDotImage", "Menu_Button/Mail_Button"},
      {"attendanceVovDotImage", "Menu_Button/attendanceUI"},
      {"newAttendanceVovDotImage", "Menu_Button/newAttendanceUI"},
      {"guildVovDot", "Menu_Button/Guild_Button"},
      {"arenaVovDot", "Menu_Button/Arena_Button"},
  };
  const std::set<std::string> seen_only = {"eventShopVovDot"};
  // Where the thing to do is a button rather than a badge of the screen.
  const std::map<std::string, std::string> marked_by = {{"rankVovDotImage", "rewardButton"}};
  for (const char* account : {"new", "mid", "late"}) {
    Tour game(account);
    game.Tap("Menu_Button");
    game.Wait(0.4);
    std::vector<std::string> shown = VisibleBadges();
    game.ComeBack("the menu");
    const std::vector<std::string> on_main = VisibleBadges();
    shown.insert(shown.end(), on_main.begin(), on_main.end());
    std::ranges::sort(shown);
    shown.erase(std::unique(shown.begin(), shown.end()), shown.end());
    for (const std::string& badge : shown) {
      SCOPED_TRACE(std::string(account) + ": " + badge);
      const auto entry = entries.find(badge);
      if (entry == entries.end()) {
        ADD_FAILURE() << badge << " is a badge of no known entry";
        continue;
      }
      game.ComeBack("an offer");
      const std::vector<std::string> before = VisibleBadges();
      for (std::string_view tap : Split(entry->second, '/')) game.TapAndWait(tap);
      std::vector<std::string> inside = VisibleBadges();
      std::erase_if(inside, [&](const std::string& id) {
        return entries.contains(id) || std::ranges::find(before, id) != before.end();
      });
      if (entry->second == "Menu_Button") {
        inside = VisibleBadges();
        std::erase_if(inside, [&](const std::string& id) { return std::ranges::find(before, id) != before.end(); });
      }
      if (seen_only.contains(badge)) {
        game.ComeBack(badge);
        EXPECT_FALSE(game.Find(badge)) << "the screen has been seen";
      } else if (marked_by.contains(badge)) {
        EXPECT_TRUE(game.Find(marked_by.at(badge))) << entry->second << " shows no " << marked_by.at(badge);
        game.ComeBack(badge);
      } else {
        EXPECT_THAT(inside, testing::Not(IsEmpty()))
            << entry->second << " opens " << testing::PrintToString(Showing()) << " with nothing marked to do";
        game.ComeBack(badge);
      }
    }
    EXPECT_THAT(game.TakeFaults(), IsEmpty());
  }
}

}  // namespace
