/*
 * Plays the player against the popup manager: opens popups, notices and toasts, then presses the
 * back key or taps buttons and checks what is still open, shown or called. The tests act through
 * the driver that UiTest provides and read the outcome from PopupUIManager, from the text on
 * screen or from local counters. Those counters are captured by reference in callbacks bound to
 * the driver. Where the back key depends on game state, the mode, the hooks and the HUD are set up
 * before the press.
 */
#include "account/battle_events.h"
#include "account/listeners.h"
#include "account/store.h"
#include "engine/input/text_entry.h"
#include "engine/widgets/ui_rect.h"
#include "protocol/hooks.h"
#include "ui/back_key.h"
#include "ui/hooks.h"
#include "ui/hub/ui_manager.h"
#include "ui/ui_test.h"
#include "ui/widgets/scene_helpers.h"

namespace {

class Popups : public UiTest {
 protected:
  // Stands in for the HUD of the game scene.
  Component* AddHud() { return UI_Manager_Script::instance().Main_UI = Node::Create("Hud", canvas)->Add<Component>(); }
  // Counts the calls.
  Delegate_Void Counting(int& calls) {
    // The delegate holds the counter by reference, so the counter has to outlive every call that
    // the popup may still make.
    return {&driver, [&calls] { ++calls; }};
  }
  // Asked by name because the notice is not part of GetPopupCount, which reads 0 while a notice is
  // open.
  static bool NoticeOpen() { return PopupUIManager::Contains("Notice_Popup_UI"); }
};

TEST_F(Popups, KeptOnesAreReusedAndOthersLoadedAnew) {
  for (const auto& [name, kept] :
       {std::pair{"TestPopup", true}, {"TestFadingPopup", true}, {"TestOneUsePopup", false}}) {
    int closings = 0;
    const Ref<PopupUIBase> first = PopupUIManager::OpenPopup(name);
    // The second opening happens while the first popup is still open. A kept popup comes back as
    // the same object, a one-use popup as another, yet the count stays 1 in both cases.
    EXPECT_EQ(PopupUIManager::OpenPopupAction(name, Counting(closings)) == first, kept) << name;
    EXPECT_EQ(PopupUIManager::GetPopupCount(), 1);
    driver.Tap("Close");
    EXPECT_EQ(Canvas::NodeAt({960, 540}), nullptr) << name;
    // The Ref turns null once its object is destroyed, which is expected of the one-use popup
    // alone.
    EXPECT_EQ(first != nullptr, kept);
    // This opening passes no action, so its closing must leave the counter at 1. An action that
    // stuck to a reused popup would make it 2.
    PopupUIManager::OpenPopup(name)->CloseUI();
    EXPECT_EQ(closings, 1);
  }
}

TEST_F(Popups, OnlyADuplicateLeavesThoseBelowVisible) {
  const PopupUIBase* below = PopupUIManager::OpenPopup("TestPopup");
  // The coupon panel leaves the popup below running, while TestOneUsePopup stops it until the back
  // key closes the one in front.
  PopupUIManager::OpenPopup("COUPON_UI_Panel");
  EXPECT_TRUE(below->running());
  PopupUIManager::OpenPopup("TestOneUsePopup");
  EXPECT_FALSE(below->running());
  driver.Back();
  EXPECT_TRUE(below->running());

  // The notice lies outside the ordinary popups: CloseAllPopup brings the count to 0 and leaves
  // the notice open.
  PopupUIManager::OpenNotice();
  PopupUIManager::CloseAllPopup();
  EXPECT_EQ(PopupUIManager::GetPopupCount(), 0);
  EXPECT_TRUE(NoticeOpen());
}

TEST_F(Popups, ASceneChangeKeepsOnlyTheSystemLayer) {
  PopupUIManager::OpenPopup("TestPopup");
  PopupUIManager::OpenNotice();
  driver.Run("scene Development_Scene");
  EXPECT_EQ(PopupUIManager::GetPopupCount(), 0);
  // The tap needs the notice to have survived the scene change. TestPopup, which did not survive,
  // must then open and close as before.
  driver.Tap("confirmButton");
  ASSERT_TRUE(PopupUIManager::OpenPopup("TestPopup"));
  driver.Tap("Close");
}

TEST_F(Popups, OnePressOfTheBackKeyClosesOneThingFromTheFront) {
  AddHud();
  Server_Data_Info_Script::instance().NowDungeonModeType = eKlvModeType::KMT_MainMode;
  // The menu starts open, so a press that slipped past the panels to the main screen would show up
  // as a closed menu.
  bool menu = true;
  ui::hooks::hud::Return_MenuStatus.Bind(&driver, [&] { return menu; });
  ui::hooks::hud::CloseMenu.Bind(&driver, [&] { menu = false; });
  const auto add_panel = [this] {
    Component* panel = Node::Create("Panel", canvas)->Add<Component>();
    BackKey::Listen(panel, [panel] { panel->SetActive(false); });
    return panel;
  };
  const Component* under = add_panel();
  const Component* popup = PopupUIManager::OpenPopup("TestPopup");
  const Component* over = add_panel();
  // A panel added before the popup lies under it and one added after lies over it, while the
  // notice is in front of them all.
  const std::vector<const Component*> front_first{&PopupUIManager::OpenNotice(), over, popup, under};

  for (int presses = 1; presses <= CountOf(front_first); ++presses) {
    driver.Back();
    // After press n the first n entries have stopped and the rest still run. After the second
    // press, for example, entries 0 and 1 are closed and 2 and 3 are open.
    for (int i = 0; i < CountOf(front_first); ++i) EXPECT_EQ(front_first[i]->running(), i >= presses) << presses;
  }
  EXPECT_TRUE(menu);
  driver.Back();
  // Both parts must be false: the fifth press closes the menu and does not go on to open the exit
  // popup, which takes the sixth.
  EXPECT_FALSE(menu || PopupUIManager::Contains("Exit_Popup_UI"));
  driver.Back();
  driver.Tap("Exit_Button");
  EXPECT_TRUE(driver.game().engine.quitting());
}

TEST_F(Popups, WithNothingOpenTheBackKeyTakesTheFirstRuleOfTheMainScreenThatFits) {
  using enum eKlvModeType;
  // The menu and upgrade flags are what the hooks answer before the press, resource becomes
  // Resource_On, and outcome names the one change expected.
  struct Case {
    eKlvModeType mode;
    bool menu, upgrade, resource;
    const char* outcome;
  };
  // Rows differ in few flags so that the order of the rules shows. In the main mode with menu and
  // upgrade both open, only the menu closes. With menu and resource on and upgrade off, nothing
  // happens, whereas upgrade with resource on still closes.
  const Case cases[] = {
      {KMT_MainMode, false, true, true, "growth closed"},    {KMT_MainMode, true, true, false, "menu closed"},
      {KMT_MainMode, false, false, false, "exit"},           {KMT_MainMode, true, false, false, "menu closed"},
      {KMT_MainMode, true, false, true, "nothing"},          {KMT_PetDungeon, false, false, true, "leave"},
      {KMT_PetDungeon, true, false, false, "menu closed"},   {KMT_Arena, false, false, false, "nothing"},
      {KMT_PetDungeon, false, true, false, "growth closed"},
  };
  AddHud();
  for (const Case& c : cases) {
    bool menu = c.menu, upgrade = c.upgrade;
    // The hooks refer to this round's own variables, so they have to be bound again in each round.
    ui::hooks::hud::Return_MenuStatus.Bind(&driver, [&] { return menu; });
    ui::hooks::hud::CloseMenu.Bind(&driver, [&] { menu = false; });
    ui::hooks::hud::Upgrade_UI_Open_Check.Bind(&driver, [&] { return upgrade; });
    ui::hooks::hud::Close_Upgrade.Bind(&driver, [&] { upgrade = false; });
    Server_Data_Info_Script::instance().NowDungeonModeType = c.mode;
    UI_Manager_Script::instance().Resource_On = c.resource;

    driver.Back();
    // Later lines win over earlier ones. If one press closed both menu and upgrade, the second row
    // would read "growth closed" and fail against "menu closed".
    std::string outcome = "nothing";
    if (PopupUIManager::Contains("Exit_Popup_UI")) outcome = "exit";
    if (NoticeOpen()) outcome = "leave";
    if (c.menu && !menu) outcome = "menu closed";
    if (c.upgrade && !upgrade) outcome = "growth closed";
    EXPECT_EQ(outcome, c.outcome) << EnumName(c.mode) << " menu " << c.menu << " growth " << c.upgrade << " resource "
                                  << c.resource;
    // An exit popup or notice left over from this round would otherwise take the next round's
    // press.
    PopupUIManager::CloseForcePopup();
  }
}

// A panel of the older kind, which reads the back key itself.
class SelfClosingPanel : public Component {
 public:
  // Handed to ESC_Key_Event. When true, the panel answers even with a sibling after it, as Under
  // does before ResourcePopup.
  bool resource = false;
  int answers = 0;

 private:
  void OnUpdate() override {
    // Asked on each update, so a count of exactly 1 shows that one press is answered once and not
    // again on later frames.
    if (OBJECT_SIBLING_Script::ESC_Key_Event(node(), resource)) ++answers;
  }
};

TEST_F(Popups, OnlyTheLastSiblingAnswersTheBackKeyAndComesToTheFront) {
  Node* panels = Node::Create("Panels", canvas);
  const SelfClosingPanel* back = Node::Create("Back", panels)->Add<SelfClosingPanel>();
  const SelfClosingPanel* front = Node::Create("Front", panels)->Add<SelfClosingPanel>();
  Node* beside_hidden = Node::Create("BesideHidden", canvas);
  const SelfClosingPanel* shadowed = Node::Create("Shadowed", beside_hidden)->Add<SelfClosingPanel>();
  Node::Create("Hidden", beside_hidden)->SetActive(false);
  Node* below_resource = Node::Create("BelowResource", canvas);
  SelfClosingPanel* under = Node::Create("Under", below_resource)->Add<SelfClosingPanel>();
  under->resource = true;
  Node::Create("ResourcePopup", below_resource);

  driver.Back();
  EXPECT_EQ(back->answers, 0);
  // A panel that does not answer keeps its place, whereas Under moves from index 0 to 1 when it
  // answers.
  EXPECT_EQ(back->node()->sibling_index(), 0);
  EXPECT_EQ(front->answers, 1);
  EXPECT_EQ(shadowed->answers, 0) << "a hidden sibling still comes after it";
  EXPECT_EQ(shadowed->node()->sibling_index(), 0);
  EXPECT_EQ(under->answers, 1);
  EXPECT_EQ(under->node()->sibling_index(), 1) << "in front of the resource popup";
}

TEST_F(Popups, APanelPlacedAnywhereMovesOntoTheCanvasWithItsOwnSize) {
  // A second canvas beside the fixture's Canvas_Camera_Type. The panel must pick this one.
  const Node* scene_canvas = Node::Create("Canvas");
  Node* panel = Node::Create("Panel", Node::Create("Holder"));
  UiRect::Of(*panel).SetSize({300, 200});
  panel->local_position = {40, 50, 0};
  panel->local_scale = {2, 2, 2};
  // The move is done by the time Add returns, as no frame is stepped before the checks. The size
  // stays 300 by 200, while the position goes back to 0 and the scale to 1.
  panel->Add<SIZE_DELTA_Script>();
  EXPECT_EQ(panel->parent(), scene_canvas);
  EXPECT_EQ(UiRect::Of(*panel).size().x, 300);
  EXPECT_EQ(UiRect::Of(*panel).size().y, 200);
  EXPECT_EQ(panel->local_position.x, 0);
  EXPECT_EQ(panel->local_scale.x, 1);
}

TEST_F(Popups, TheBackKeyOffersToLeaveADungeonButNotTheArena) {
  AddHud();
  int exits = 0;
  // The test stands in for the battle, which answers the slot.
  auto& exit = DelegateManager_Script::instance().Exit_Dungeon_Gameplay;
  // Whatever answered the slot before is taken off, so that the counter stands for the exit alone.
  exit.Unbind();
  exit.Bind(&driver, [&exits] { ++exits; });
  Server_Data_Info_Script::instance().NowDungeonModeType = eKlvModeType::KMT_Arena;
  driver.Back();
  EXPECT_FALSE(NoticeOpen());
  Server_Data_Info_Script::instance().NowDungeonModeType = eKlvModeType::KMT_PetDungeon;
  driver.Back();
  driver.Tap("rightButton");
  EXPECT_EQ(exits, 1);
  EXPECT_FALSE(NoticeOpen());
}

TEST_F(Popups, ALaterNoticeKeepsAPendingResynchronisationButNoExitAction) {
  int logins = 0;
  int exits = 0;
  ui::hooks::supervisor::Login.Bind(&driver, [&] { ++logins; });
  // Success is no error and opens nothing.
  protocol::hooks::popups::ErrorNotice(ErrorCode::Success);
  EXPECT_FALSE(NoticeOpen());
  protocol::hooks::popups::ErrorNotice(ErrorCode::NotEnoughResource);
  EXPECT_EQ(driver.TextOf("descriptionText"), Localize::Format("UI", 273));
  // Replaces the error notice before it was closed, so a pending sign-in and an exit action now
  // exist together.
  PopupUIManager::OpenNotice().Text(630, {}, Counting(exits));
  driver.Back();
  PopupUIManager::OpenNotice();
  driver.Tap("confirmButton");
  // After a back press, another opening and a tap, both counters stand at 1: neither action was
  // lost and neither ran twice.
  EXPECT_EQ(logins, 1);
  EXPECT_EQ(exits, 1);
}

TEST_F(Popups, AnExitHoldsWhileALaterNoticeReplacesTheTextAndRunsOnce) {
  int exits = 0;
  PopupUIManager::OpenNotice().Text(630, {}, Counting(exits));
  // InitContent changes the text only. The exit action given to the previous notice stays and runs
  // at the next confirmation.
  PopupUIManager::OpenNotice().InitContent("later");
  EXPECT_EQ(driver.TextOf("descriptionText"), "later");
  driver.Tap("confirmButton");
  EXPECT_EQ(exits, 1);
  // Shows that the exit action was used up: closing one more notice leaves the counter at 1.
  PopupUIManager::OpenNotice().InitContent("unrelated");
  driver.Tap("confirmButton");
  EXPECT_EQ(exits, 1);
}

TEST_F(Popups, ABlockedAccountFreezesTheGameAndQuitsWhateverOpensLater) {
  PopupUIManager::ErrorNotice(ErrorCode::Blocked);
  EXPECT_EQ(Clock::Scale(), 0);
  PopupUIManager::OpenNotice().InitContent("later");
  // Neither the back key nor another popup may quit the game or clear the pending quit, which
  // waits for the button.
  driver.Back();
  PopupUIManager::OpenPopup(PopupEnum::Delay_UI);
  EXPECT_FALSE(driver.game().engine.quitting());
  driver.Tap("confirmButton");
  EXPECT_TRUE(driver.game().engine.quitting());
}

// The session went to another device: closing quits without signing in again, which would take the session back.
TEST_F(Popups, ANoticeThatQuitsDoesNotResynchroniseFirst) {
  int logins = 0;
  ui::hooks::supervisor::Login.Bind(&driver, [&] { ++logins; });
  // The first error comes through the hook that can lead to a sign-in, the second one quits. The
  // quit must win although it arrived later.
  protocol::hooks::popups::ErrorNotice(ErrorCode::InvalidRequest);
  PopupUIManager::ErrorNotice(ErrorCode::Expired);
  driver.Tap("confirmButton");
  EXPECT_TRUE(driver.game().engine.quitting());
  EXPECT_EQ(logins, 0);
}

TEST_F(Popups, AButtonMayAskASecondQuestion) {
  PopupUIManager::OpenNotice().InitContent("first",
                                           {&driver, [] { PopupUIManager::OpenNotice().InitContent("second"); }});
  // The action opens the notice again while the first tap is still being handled, so closing the
  // first question must not take the second with it.
  driver.Tap("confirmButton");
  EXPECT_EQ(driver.TextOf("descriptionText"), "second");
  driver.Tap("confirmButton");
  EXPECT_FALSE(NoticeOpen());
}

TEST_F(Popups, ACountdownClosesTheNotice) {
  const DateTime now = driver.game().services.device.LocalNow();
  PopupUIManager::OpenNotice().TimeText(now + TimeSpan::FromSeconds(3), 514, "UI");
  driver.Step();
  // Whole seconds are shown, rounded down: one frame into the three seconds a little less than 3
  // is left, which reads 2.
  EXPECT_EQ(driver.TextOf("descriptionText"), Localize::Format("UI", 514, 2));
  driver.Wait(4);
  EXPECT_FALSE(NoticeOpen());
}

TEST_F(Popups, TheToastDropsASecondMessageAndHidesInRealTime) {
  // Stopped game time shows that the toast counts in real time.
  Clock::SetScale(0);
  PopupUIManager::Notice().Text("first");
  driver.Wait(2);
  PopupUIManager::Notice().Text("second");
  EXPECT_EQ(driver.TextOf("contentText"), "first");
  // Now 3.1 s after the first message and 1.1 s after the second. Had the second one restarted the
  // timer, the toast would still be up.
  driver.Wait(1.1);
  EXPECT_FALSE(driver.Find("contentText"));
  PopupUIManager::Notice().Text(273);
  EXPECT_EQ(driver.TextOf("contentText"), Localize::Format("UI", 273));
}

// While there is nothing to send, no redeem button shows at all, not even a greyed one.
TEST_F(Popups, TheCouponButtonFollowsTheInput) {
  driver.Open("COUPON_UI_Panel");
  const auto redeem_labels = [] {
    int shown = 0;
    // Goes through the whole panel by label text and not by node name, so a greyed button under
    // another name would be counted too.
    for (const Node* node : PopupUIManager::FindOpen("COUPON_UI_Panel")->node()->Subtree()) {
      const auto* text = node->Get<Text>();
      shown += text && node->active_in_hierarchy() && text->text() == Localize::Format("UI", 9109);
    }
    return shown;
  };
  EXPECT_FALSE(driver.Find("confirmBtn"));
  EXPECT_EQ(redeem_labels(), 0);
  engine::SetClipboardText("AB CD");
  driver.Tap("Paste_Button");
  EXPECT_TRUE(driver.Find("confirmBtn"));
  EXPECT_EQ(redeem_labels(), 1);
  // The cast to a reference throws if the panel does not implement IEnable. The call brings back
  // the state without a redeem button.
  dynamic_cast<IEnable&>(*PopupUIManager::FindOpen("COUPON_UI_Panel")).OnEnabled(true);
  EXPECT_FALSE(driver.Find("confirmBtn"));
}

TEST_F(Popups, TheLoadingScreenShowsWholePercentsAndStopsAtTheLastTip) {
  PopupUIManager::OpenPopup(PopupEnum::Loading_UI);
  PopupUIManager::Instance().LoadingEnable(true);
  PopupUIManager::Instance().LoadingPercent(37.9f);
  PopupUIManager::Instance().LoadingText();
  // Long enough for the tips to reach the last one and stay there. The back key afterwards must
  // not close the screen, as its texts are still read.
  driver.Wait(20);
  driver.Back();
  // The fraction is cut off, not rounded: 37.9 gives 37.
  EXPECT_EQ(driver.TextOf("loadingText"), "37%");
  EXPECT_EQ(driver.TextOf("contentText"), Localize::Format("UI", 853));
}

// The title starts as dots alone, grows by one every 0.15 s past eleven characters, then starts again from the
// title; a later opening goes on from where the dots were.
TEST_F(Popups, TheLoadingTitleGrowsByADotAndStartsAgainFromTheTitle) {
  const std::string title = Localize::Format("UI", 1);
  PopupUIManager::OpenPopup(PopupEnum::Loading_UI);
  std::vector<std::string> shown;
  // Keeps each text once, when it changes. The limit of 300 frames ends the loop if the title
  // stops changing.
  for (int frame = 0; frame < 300 && CountOf(shown) < 14; ++frame) {
    driver.Step();
    if (shown.empty() || shown.back() != driver.TextOf("moveText")) shown.push_back(driver.TextOf("moveText"));
  }
  ASSERT_EQ(CountOf(shown), 14);
  // The entry at index 0 is left unchecked. Twelve dots are the first length past eleven, so the
  // entry after them is the title with one dot.
  for (int dots = 1; dots <= 12; ++dots) EXPECT_EQ(shown[dots], std::string(dots, '.'));
  EXPECT_EQ(shown[13], title + ".");

  PopupUIManager::ClosePopup(PopupEnum::Loading_UI);
  PopupUIManager::OpenPopup(PopupEnum::Loading_UI);
  // Read without a frame in between, so the text comes from the opening itself and not from a
  // later update.
  EXPECT_EQ(driver.TextOf("moveText"), title + ".");
}

}  // namespace
