/*
 * Feeds input events to a form built from a template and checks what its widgets do with them.
 * Events go into the queue through Input::Post, and the next frame hands them to the widgets, so
 * the helpers post and then run one frame. Tests that count frames depend on this. Screen points
 * equal template units here, so the points used can be worked out from the anchors and sizes in
 * the form.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "base/log.h"
#include "engine/input/input.h"
#include "engine/input/text_entry.h"
#include "engine/resources.h"
#include "engine/scene/engine.h"
#include "engine/templates/templates.h"
#include "engine/widgets/widgets.h"

namespace {

using testing::ElementsAre;

// Adds one entry a frame, so the list shows both whether the back press was seen and in which
// frame.
class BackReader : public Component {
 public:
  std::vector<bool> seen;

 private:
  void OnUpdate() override { seen.push_back(Input::BackPressed()); }
};

// A field at the top left corner of the screen and a list at the bottom left, with nothing scaled.
class WidgetInputTest : public testing::Test {
 protected:
  WidgetInputTest() {
    Resources::AddRoot(content_.path());
    WriteFileAtomically(content_.path() / "templates/Form.xml", R"(<canvas>
  <input id="Name" anchor="top-left" size="400 80" limit="6"/>
  <scroll id="List" anchor="bottom-left" size="400 300"><box id="Item" height="100" repeat="10"/></scroll>
  <trigger id="Hold" anchor="top-right" size="200"/>
  <button id="Go" anchor="bottom-right" size="200"/>
  <slider id="Volume" anchor="center" width="600" max="10"/>
</canvas>)");
    // A scene with a button where the form has its own.
    WriteFileAtomically(content_.path() / "templates/Next.xml",
                        R"(<scene><canvas><button id="Under" anchor="bottom-right" size="200"/></canvas></scene>)");
    form_ = Instantiate("Form");
    // This frame has passed before a test adds components of its own, so their records begin with
    // the test's first event.
    engine_.RunFrame();
  }

  void Post(InputEvent event) {
    Input::Post(std::move(event));
    engine_.RunFrame();
  }
  // Press and release arrive in the same frame, so a tap costs one frame and not two.
  void Tap(Vec2 point) {
    Input::Post({InputEvent::Kind::PointerDown, point});
    Post({InputEvent::Kind::PointerUp, point});
  }
  void Compose(std::string text) { Post({.kind = InputEvent::Kind::Composition, .text = std::move(text)}); }
  void Type(std::string text) { Post({.kind = InputEvent::Kind::Text, .text = std::move(text)}); }
  void Press(InputKey key) { Post({.kind = InputEvent::Kind::Key, .key = key}); }
  // What the field displays, including a syllable still being composed, which text() leaves out.
  std::string Shown() const { return form_->Find<Text>("Name/Line")->text(); }

  // Only lines of the fault level are kept. It is declared before the sink and the engine, so that
  // both are gone before it is.
  std::vector<std::string> faults_;
  ScopedLogSink sink_{[this](LogLevel level, std::string_view line) {
    if (level == LogLevel::Fault) faults_.emplace_back(line);
  }};
  TemporaryDirectory content_;
  Engine engine_;
  Ref<Node> form_;
};

TEST_F(WidgetInputTest, ASyllableBeingComposedIsShownAndCountsOnceItIsFinished) {
  TextInput& name = *form_->Find<TextInput>("Name");
  std::vector<std::string> changes;
  name.changed.Add(form_.get(), [&](const std::string& text) { changes.push_back(text); });
  Tap({100, 40});
  ASSERT_EQ(TextInput::Focused(), &name);

  Compose("ㅎ");
  // Each composition replaces the one before it, so the field shows one syllable and not two.
  Compose("하");
  EXPECT_EQ(name.text(), "");
  EXPECT_EQ(Shown(), "하");
  Type("한");
  Compose("ㄱ");
  EXPECT_EQ(Shown(), "한ㄱ");
  // Leaving the field finishes the open composition: its letter joins the text and is announced as
  // a change. The compositions before it announced nothing.
  Tap({1000, 500});
  EXPECT_EQ(TextInput::Focused(), nullptr);
  EXPECT_EQ(name.text(), "한ㄱ");
  EXPECT_THAT(changes, ElementsAre("한", "한ㄱ"));
  EXPECT_THAT(faults_, ElementsAre());
}

TEST_F(WidgetInputTest, TheClipboardCopiesAndPastesWithinTheLimit) {
  TextInput& name = *form_->Find<TextInput>("Name");
  Tap({100, 40});
  Type("<b>ab");
  Press(InputKey::Copy);
  EXPECT_EQ(engine::ClipboardText(), "<b>ab");
  Press(InputKey::Paste);
  // The copied text has five characters and the limit is six, so the paste adds only its first
  // one. The field shows the tag as typed and does not read it as markup.
  EXPECT_EQ(name.text(), "<b>ab<");
  EXPECT_EQ(Shown(), "<b>ab<");
  Press(InputKey::Cut);
  EXPECT_EQ(name.text(), "");
  engine::SetClipboardText("line\nbreak");
  Press(InputKey::Paste);
  // The line break is dropped before the limit is applied: "linebreak" is cut after six
  // characters.
  EXPECT_EQ(name.text(), "linebr");
}

TEST_F(WidgetInputTest, EscapeEndsTheEditingAndOtherwiseEveryReaderSeesIt) {
  BackReader* first = Node::Create("first")->Add<BackReader>();
  BackReader* second = Node::Create("second")->Add<BackReader>();
  Tap({100, 40});
  Press(InputKey::Back);
  EXPECT_EQ(TextInput::Focused(), nullptr);
  Press(InputKey::Back);
  engine_.RunFrame();
  // One entry for each frame: the tap, the press that the field used up to end the editing, the
  // press that reached the readers, and a frame without input. Reading does not consume the press,
  // so the second reader has the same list.
  EXPECT_THAT(first->seen, ElementsAre(false, false, true, false));
  EXPECT_EQ(second->seen, first->seen);
}

TEST_F(WidgetInputTest, TheWheelScrollsTheViewUnderThePointerUpToItsEnds) {
  ScrollView& list = *form_->Find<ScrollView>("List");
  const auto wheel = [&](Vec2 point, float notches) {
    Post({.kind = InputEvent::Kind::Wheel, .position = point, .wheel = notches});
  };
  wheel({100, 900}, -1);
  const float step = list.offset().y;
  EXPECT_GT(step, 0);
  // This point lies to the right of the list, which ends at x 400, so nothing may move.
  wheel({1000, 900}, -1);
  EXPECT_EQ(list.offset().y, step);
  for (int notch = 0; notch < 100; ++notch) wheel({100, 900}, -1);
  // Ten items of 100 make 1000 units, of which the window shows 300, so the furthest offset is
  // 700.
  EXPECT_EQ(list.offset().y, 700);
  // A single event with many notches must also stop at the end and not run past it.
  wheel({100, 900}, 100);
  EXPECT_EQ(list.offset().y, 0);
}

TEST_F(WidgetInputTest, AButtonTurnsGreyWhenNotInteractableAndStaysAsItLooksWhenDisabled) {
  Button& go = *form_->Find<Button>("Go");
  int clicks = 0;
  go.clicked.Add(form_.get(), [&] { ++clicks; });
  Tap({1800, 1000});
  go.SetEnabled(false);
  Tap({1800, 1000});
  // Disabled, the button ignores the tap but keeps its looks; only losing its interactable state
  // turns it grey.
  EXPECT_FALSE(go.LooksGrey());
  go.SetEnabled(true);
  go.SetInteractable(false);
  Tap({1800, 1000});
  EXPECT_TRUE(go.LooksGrey());
  EXPECT_EQ(clicks, 1);
  // A click from code counts even while the button refuses taps.
  go.Click();
  EXPECT_EQ(clicks, 2);
}

// A press made while the old scene was on screen opens nothing of the new one that has taken its place; the next one
// does, and so does one whose scene is not known.
TEST_F(WidgetInputTest, APressMadeOnAnEarlierScenesPictureReachesNothingInTheNext) {
  const int before = engine_.scene_number();
  // The new scene has its button at the same spot as the form's, so a press meant for the old one
  // would hit it.
  engine_.LoadScene("Next");
  engine_.RunFrame();
  ASSERT_EQ(engine_.scene_number(), before + 1);
  int clicks = 0;
  Node::FindActive("Under")->Get<Button>()->clicked.Add(Node::FindActive("Under"), [&] { ++clicks; });

  const auto tap = [&](int scene) {
    Input::Post({.kind = InputEvent::Kind::PointerDown, .position = {1800, 1000}, .scene = scene});
    Post({.kind = InputEvent::Kind::PointerUp, .position = {1800, 1000}, .scene = scene});
  };
  // The events carry the number of the scene they were aimed at, and a number that is out of date
  // gets them dropped. This needs a number other than 0, which stands for an unknown scene and
  // lets the press through.
  tap(before);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(Input::PointerPressed());
  tap(before + 1);
  EXPECT_EQ(clicks, 1);
  tap(0);
  EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetInputTest, ACloneOfASliderOrAnInputKeepsWhatTheCodeChanged) {
  Slider& volume = *form_->Find<Slider>("Volume");
  // Set before the value, so that 6.4 is rounded to the 6 expected of the copy.
  volume.whole_numbers = true;
  volume.SetValue(6.4f);
  volume.interactable = false;
  const Slider& copy = *form_->Find("Volume")->Clone(form_.get())->Get<Slider>();
  EXPECT_EQ(copy.value(), 6);
  EXPECT_FALSE(copy.interactable);
  EXPECT_TRUE(copy.whole_numbers);
  EXPECT_EQ(copy.max(), 10);

  TextInput& name = *form_->Find<TextInput>("Name");
  name.SetText("Hero");
  name.interactable = false;
  const TextInput& twin = *form_->Find("Name")->Clone(form_.get())->Get<TextInput>();
  EXPECT_EQ(twin.text(), "Hero");
  EXPECT_EQ(twin.node()->Find<Text>("Line")->text(), "Hero");
  // The twin has a text from the start, so its placeholder must be hidden as well.
  EXPECT_FALSE(twin.node()->Find("Placeholder")->active());
  EXPECT_FALSE(twin.interactable);
  EXPECT_EQ(twin.character_limit, 6);
}

TEST_F(WidgetInputTest, ATriggerHearsThePressTheExitAndTheReleaseElsewhere) {
  Trigger& hold = *form_->Find<Trigger>("Hold");
  std::vector<std::string> heard;
  hold.pressed.Add(form_.get(), [&] { heard.emplace_back("pressed"); });
  hold.exited.Add(form_.get(), [&] { heard.emplace_back("exited"); });
  hold.released.Add(form_.get(), [&] { heard.emplace_back("released"); });
  Post({InputEvent::Kind::PointerDown, {1800, 100}});
  // Still within the trigger, which begins at x 1720, so no exit is heard.
  Post({InputEvent::Kind::PointerMove, {1810, 100}});
  EXPECT_THAT(heard, ElementsAre("pressed"));
  Post({InputEvent::Kind::PointerMove, {1000, 100}});
  // The release happens far outside, but goes to the trigger on which the press began.
  Post({InputEvent::Kind::PointerUp, {1000, 100}});
  EXPECT_THAT(heard, ElementsAre("pressed", "exited", "released"));
}

}  // namespace
