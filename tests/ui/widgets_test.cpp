/*
 * Checks press buttons, timed objects, the development panels and privilege slots by what they
 * report or show after simulated input and fixed time steps. The press tests read events from a
 * recording panel or from the log. The timing tests call the game's Step with quarter seconds, so
 * that each expected frame can be worked out by hand. The slot test at the end needs neither scene
 * nor driver.
 */
#include <gmock/gmock.h>

#include "base/log.h"
#include "engine/audio/audio.h"
#include "engine/draw/screen.h"
#include "engine/widgets/canvas.h"
#include "foundation/debug.h"
#include "ui/dev/test_panels.h"
#include "ui/slots/priv_slot_ui.h"
#include "ui/ui_test.h"
#include "ui/widgets/press_buttons.h"
#include "ui/widgets/timed_objects.h"

namespace {

using testing::ElementsAre;

// Takes the place of a real panel and writes down the button events it is sent, in order.
class RecordingPanel : public Component, public ButtonPanel {
 public:
  void Button_Down_Event(const std::string& name) override { heard.push_back("down " + name); }
  void Button_Up_Event(const std::string& name) override { heard.push_back("up " + name); }

  std::vector<std::string> heard;
};

// Registered so that a template can create it. Heard expects to find one on the node Panel.
REGISTER_COMPONENT(RecordingPanel);

class PressButtons : public UiTest {
 protected:
  PressButtons() { driver.Open("TestPressButtons"); }

  // Hands over the events and empties the list, so each check sees only what happened since the
  // last one.
  std::vector<std::string> Heard() { return std::exchange(driver.Get("Panel").Get<RecordingPanel>()->heard, {}); }
  // Presses the node and lets go of it far below, where nothing takes the drag.
  void SlideOff(std::string_view path) { driver.DragFrom(driver.Aim(path), {0, 300}); }
};

TEST_F(PressButtons, ReportReleasesOffTheButtonButNotDragsOfTheList) {
  driver.Tap("Plain");
  EXPECT_THAT(Heard(), ElementsAre("down Plain", "up Plain"));

  // Letting go outside the button still reports the release, unlike a drag that the list takes
  // over.
  SlideOff("Plain");
  EXPECT_THAT(Heard(), ElementsAre("down Plain", "up Plain"));
  EXPECT_NE(Audio::Get().last_effect(), nullptr);

  Audio::Get().StopEffects();
  // Compared with the value after the drag, to show that scrolling the list plays no button sound.
  const Sound* const before = Audio::Get().last_effect();
  driver.Drag("Listed", {0, -200});
  EXPECT_THAT(Heard(), ElementsAre("down Listed"));
  EXPECT_EQ(Audio::Get().last_effect(), before);
}

TEST_F(PressButtons, ASlideOffCancelsAMainButtonAndEachStepIsLogged) {
  int fired = 0;
  driver.Get("Slide").Get<MainButton>()->action.Add(&driver, [&] { ++fired; });
  std::vector<std::string> lines;
  const ScopedLogSink sink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
  // The switch is shared by the whole program, so it is on only for these two gestures.
  Debug::bShowDebug = true;

  SlideOff("Slide");
  EXPECT_EQ(fired, 0);
  driver.Tap("Slide");
  Debug::bShowDebug = false;
  EXPECT_EQ(fired, 1);
  // The slide ends in Exit with no Up and fires nothing. Only the tap that follows gives Down and
  // Up and fires once.
  EXPECT_THAT(lines, ElementsAre("Slide Down", "Slide Exit", "Slide Down", "Slide Up"));
}

// Quarter-second frames add up exactly, so the frame on which each one's time is reached is plain to see.
TEST_F(UiTest, TimedObjectsEndOnTheFrameThatTheirOwnRuleSays) {
  driver.Open("TestTimedObjects");
  struct Case {
    const char* id;
    int frame;  // the first frame after which it has gone
  };
  // Frame n ends at n times 0.25 s, so Off goes at 0.5 s and Follow at 5.25 s.
  const Case cases[] = {{"Off", 2}, {"Temp", 2}, {"Effect", 3}, {"Follow", 21}, {"Img", 8}};
  std::vector<Ref<Node>> nodes;
  for (const Case& each : cases) {
    nodes.emplace_back(&driver.Get(each.id));
    nodes.back()->Get<ui::TimedObject>()->Init();  // the frame that showed them counts no more
  }
  const auto gone = [](const Node& node) {
    // Temp_Img_Script switches off the image and leaves its node active, so its end has to be read
    // from the image.
    const Image* image = node.Get<Temp_Img_Script>() ? node.Get<Image>() : nullptr;
    return image ? !image->enabled() : !node.active();
  };
  std::vector<int> frames(std::size(cases), 0);
  // 24 frames are 6 s, past the latest expected end at frame 21. An object that never goes keeps 0
  // and fails.
  for (int frame = 1; frame <= 24; ++frame) {
    driver.game().Step(0.25);
    for (size_t i = 0; i < nodes.size(); ++i) {
      if (frames[i] == 0 && gone(*nodes[i])) frames[i] = frame;
    }
  }
  for (size_t i = 0; i < nodes.size(); ++i) EXPECT_EQ(frames[i], cases[i].frame) << cases[i].id;
}

TEST_F(UiTest, AnObjectHiddenEarlyCountsOnWhenShownAgainAndAnImageCountsOnlyWhileOn) {
  driver.Open("TestTimedObjects");
  Node& off = driver.Get("Off");
  off.Get<GAME_OBJECT_OFF_Script>()->seconds = 5;
  off.Get<GAME_OBJECT_OFF_Script>()->Init();
  Node& image_node = driver.Get("Img");
  image_node.Get<Temp_Img_Script>()->Init();
  Image& image = *image_node.Get<Image>();
  image.SetEnabled(false);
  // Uses 3 of the 5 seconds of Off, while the image is disabled and must not count.
  for (int frame = 0; frame < 12; ++frame) driver.game().Step(0.25);
  off.SetActive(false);
  driver.game().Step(0.25);
  off.SetActive(true);
  // The frame spent hidden does not count: 12 and 7 shown frames make 4.75 s, and the next one
  // completes 5 s.
  for (int frame = 0; frame < 7; ++frame) driver.game().Step(0.25);
  EXPECT_TRUE(off.active());
  driver.game().Step(0.25);
  EXPECT_FALSE(off.active());

  image.SetEnabled(true);
  // The image needs its full 8 frames from here, as if the 21 frames while it was off had not
  // passed.
  for (int frame = 0; frame < 7; ++frame) driver.game().Step(0.25);
  EXPECT_TRUE(image.enabled());
  driver.game().Step(0.25);
  EXPECT_FALSE(image.enabled());
}

TEST_F(UiTest, TheResolutionTestDrawsALargeDeviceLowerAndRestoresIt) {
  const struct {
    Vec2 device;
    Vec2 drawn;
    const char* text;
  } cases[] = {{{1600, 900}, {1120, 630}, "630,900"}, {{1280, 720}, {1280, 720}, "720,720"}};
  for (const auto& each : cases) {
    engine::ResizeScreen(each.device);
    driver.Run("scene Development_Scene");
    driver.game().Step(0.1);
    EXPECT_EQ(Screen::Get().size, each.drawn);
    Node& panel = *driver.Get("fps_Text").parent();
    EXPECT_EQ(panel.Find<Text>("Test_Text")->text(), each.text);
    panel.Get<Test_UI_Script>()->Screen_Resolution_Original();
    EXPECT_EQ(Screen::Get().size, each.device);
  }
}

// Each panel's button keeps its colour through the switch of all panels, which shows or hides them all alike.
TEST_F(UiTest, TheSwitchOfAllPanelsLeavesEachButtonsColour) {
  driver.Run("scene Development_Scene");
  driver.game().Step(0.1);
  Node& panel = *driver.Get("allButton").parent()->parent();
  TestScript& switches = *panel.Get<TestScript>();
  std::vector<Node*> canvases;
  std::vector<Image*> buttons;
  for (Node* node : panel.Subtree()) {
    // Both lists follow the order of the tree, so the same index means the same panel.
    if (node->name() == "allCanvas") canvases.push_back(node);
    if (node->name() == "allButton") buttons.push_back(node->Get<Image>());
  }
  ASSERT_EQ(canvases.size(), 3u);
  ASSERT_EQ(buttons.size(), 3u);
  // Taken from a button that is not switched by itself, as the colour to compare with.
  const Color on = buttons[1]->color();
  switches.CavasOff(0);
  EXPECT_FALSE(canvases[0]->active());
  const Color off = buttons[0]->color();
  EXPECT_NE(off, on);
  switches.AllCanvasOff();
  for (Node* canvas : canvases) EXPECT_FALSE(canvas->active());
  // The second switch also shows the canvas that was hidden singly before, yet its button keeps
  // the off colour.
  switches.AllCanvasOff();
  for (Node* canvas : canvases) EXPECT_TRUE(canvas->active());
  EXPECT_EQ(buttons[0]->color(), off);
  EXPECT_EQ(buttons[1]->color(), on);
}

}  // namespace

// The buttons of a slot report what the slot holds at the moment of the tap, to the callbacks set last.
TEST(PrivSlots, AClickReportsThePresentBindingToTheLatestCallbacks) {
  PrivSlotUI<int> slot;
  std::vector<std::pair<char, int>> calls;
  const auto record = [&](char who) {
    // Packs both numbers into one, so 9 and 4 give 904, while the earlier binding of 7 and 2 would
    // give 702.
    return [&calls, who](int value, int num) { calls.push_back({who, value * 100 + num}); };
  };
  slot.OnClickMainAction();  // unbound
  slot.Initialize(7, 2);
  slot.SetAction(record('a'), record('b'));
  // Setting one callback replaces the pair, which leaves the sub button with nothing to call.
  slot.SetAction(record('m'));
  slot.OnClickSubAction();  // no sub callback any more
  slot.Initialize(9, 4);
  slot.OnClickMainAction();
  EXPECT_EQ(calls, (std::vector<std::pair<char, int>>{{'m', 904}}));
}
