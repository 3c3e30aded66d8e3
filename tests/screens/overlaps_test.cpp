// What stands over what on the main screen and in its busiest rows: nothing that a player reads lies under
// something else, and nothing seems to stand behind a panel.
#include <gmock/gmock.h>

#include "account/battle_events.h"
#include "account/store.h"
#include "drive/session.h"
#include "engine/widgets/widgets.h"
#include "foundation/save_data.h"
#include "openers/equipment.h"
#include "openers/hud.h"
#include "screens/hud/hooks.h"
#include "screens/shop/notice_ticker.h"
#include "ui/hub/ui_manager.h"
#include "ui/popups/popup_manager.h"

namespace {

struct Playing : drive::Driver {
  explicit Playing(std::string account) : Driver({.account = std::move(account)}) {
    drive::Enter(*this);
    Wait(0.5);
  }
};

Rect Bounds(const Node& node) { return node.rect()->ScreenBounds(); }

bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The visible texts below a node, and the images beside them.
std::vector<const Text*> ShownTexts(const Node& root) {
  std::vector<const Text*> shown;
  for (const Text* text : root.GetAllBelow<Text>()) {
    if (text->node()->active_in_hierarchy() && !text->text().empty()) shown.push_back(text);
  }
  return shown;
}

TEST(Overlaps, TheServersNoticeRunsClearOfPowerSavingsFigures) {
  Playing game("mid");
  auto* ticker = PopupUIManager::Instance().GameNotice<GameNoticeUIView>();
  ASSERT_TRUE(ticker);
  constexpr int kFestivalNotice = 9931;
  ticker->Notice(GameNotiData{.NotiType = eSystemAlarmType::SAT_Event, .StringKey = kFestivalNotice, .RepeatCnt = 1});
  openers::Hud.PowerSave_Popup_Init({});
  game.Wait(1);
  const Rect notice = Bounds(game.Get("INSPECTION_NOTICE_UI_Panel/content"));
  const std::vector<const Text*> texts = ShownTexts(game.Get("POWERSAVE_MODE_POPUP_Panel"));
  ASSERT_GT(texts.size(), 10u);
  for (const Text* text : texts) {
    EXPECT_FALSE(Overlap(Bounds(*text->node()), notice)) << text->node()->name() << " \"" << text->text() << '"';
  }
}

TEST(Overlaps, TheBannersGiveWayToTheMenu) {
  Playing game("new");
  game.Until("CHAPTER_OPEN_UI_Panel/Chapter_Text", 5);
  game.Tap("Menu_Button");
  game.Wait(0.3);
  EXPECT_TRUE(game.Find("menuPanel"));
  EXPECT_FALSE(game.Find("CHAPTER_OPEN_UI_Panel"));
  // A first clear that opens a dungeon, while the menu stays open.
  openers::Hud.Dungeon_Open_Popup_Init(eKlvModeType::KMT_AndroidDungeon);
  game.Wait(0.3);
  EXPECT_FALSE(game.Find("DUNGEON_OPEN_UI_Panel"));
}

// A word spoken under the defeat panel waits hidden, and shows again once the panel has gone.
TEST(Overlaps, TheDefeatPanelHidesTheFightersWords) {
  Playing game("new");
  SaveData_Script::Save_Data().speechBubble = true;
  DelegateManager_Script::instance().SpeechBubble_Event(0, 1, 30, SPEECH_BUBBLE_TEXT_TYPE::NORMAL);
  game.Wait(0.2);
  ASSERT_TRUE(game.Find("Speech_Bubble_OJ"));
  openers::Hud.MainStage_Fail_Panel_Init();
  game.Wait(1);
  ASSERT_TRUE(game.Find("Stage_Fail_Script"));
  EXPECT_FALSE(game.Find("Speech_Bubble_OJ"));
  hud::hooks::panels::Off_Fail();
  game.Wait(0.2);
  EXPECT_TRUE(game.Find("Speech_Bubble_OJ"));
}

// A ranked player without a guild has no second line: his name stands in the middle of his row.
TEST(Overlaps, AnArenaRankWithoutAGuildHasNoEmptyLine) {
  Playing game("late");
  game.Tap("Menu_Button");
  game.Wait(0.5);
  game.Tap("Arena_Button");
  game.Until([] { return !Server_Data_Info_Script::instance().arenaRankingData.empty(); }, 10, "the ranking");
  game.Wait(1.5);
  ASSERT_EQ(Server_Data_Info_Script::instance().arenaRankingData.front()->GuildName, "");
  const float row = Bounds(game.Get("rankScroll/sendButton")).Center().y;
  EXPECT_NEAR(Bounds(game.Get("rankScroll/sendButton/nameText")).Center().y, row, 2);
}

// Two marks of a grade out of seven stand in the middle of their row, under the companion's name.
TEST(Overlaps, AFewGradeMarksStandInTheMiddleOfTheirRow) {
  Playing game("mid");
  game.Tap("Companion_Button");
  game.Wait(1.5);
  const Node& marks = game.Get("Main_List/Companion_Grade");
  float left = 1e9f;
  float right = -1e9f;
  int shown = 0;
  for (const Node* star : marks.Subtree()) {
    if (star->name() != "Star" || !star->active_in_hierarchy()) continue;
    ++shown;
    left = std::min(left, Bounds(*star).x);
    right = std::max(right, Bounds(*star).x + Bounds(*star).width);
  }
  ASSERT_EQ(shown, 2) << "the mid account's companions have their third grade";
  EXPECT_NEAR((left + right) / 2, Bounds(game.Get("Main_List/Companion_Name")).Center().x, 2);
}

// A popup over the main screen covers its combat-power toast too, also one that the power changes under.
TEST(Overlaps, APopupCoversTheCombatPowerToast) {
  Playing game("late");
  game.Tap("Lobby_Chat");
  game.Wait(1);
  openers::Hud.CombatPower_Popup_Init(1234567, 1534567);
  game.Wait(0.2);
  EXPECT_TRUE(game.Find("Chating_Popup_UI"));
  EXPECT_FALSE(game.Find("POWER_CHANGE_UI_Panel"));
  game.Back();
  game.Wait(0.5);
  openers::Hud.CombatPower_Popup_Init(1234567, 1534567);
  game.Wait(0.2);
  EXPECT_TRUE(game.Find("POWER_CHANGE_UI_Panel/CombatPower_Increase")) << "on the bare main screen it shows";
}

// Over a popup of the scene, where gear and companions change the power, the toast stands for its second.
TEST(Overlaps, TheCombatPowerToastStandsOverTheScenesPopups) {
  Playing game("late");
  openers::Equipment.Equipment_Popup_Init({}, true);
  game.Wait(1);
  openers::Hud.CombatPower_Popup_Init(1534567, 1234567);
  game.Wait(0.5);
  ASSERT_TRUE(game.Find("POWER_CHANGE_UI_Panel/CombatPower_Decrease"));
  EXPECT_EQ(game.TextOf("POWER_CHANGE_UI_Panel/CombatPower_Decrease"), "1.23B  <color=#ff6b6b>-300.00A</color>");
  game.Tap("Vest_Group");  // under the toast
  game.Wait(0.6);
  EXPECT_FALSE(game.Find("POWER_CHANGE_UI_Panel"));
  EXPECT_EQ(UI_Manager_Script::Return_PopupCount(), 1) << "the gear screen stays";
}

}  // namespace
