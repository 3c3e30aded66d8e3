/*
 * Opens small templates in a bare driver and checks how layout, taps, drags, scrolling and text
 * entry act on them. The fixture's constructor opens the named template and keeps its node as
 * `root`, under which Part looks pieces up by name. Listeners, whether set in the template or
 * added by a test, write numbers into the bench's `notes`, so the order and count of events can be
 * compared afterwards. Derived fixtures only pass another template name.
 */
#include <gmock/gmock.h>

#include "base/paths.h"
#include "drive/driver.h"
#include "screens/hud/hud_widgets.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class WidgetBench : public Component {
 public:
  void Note(int number) { notes.push_back(number); }

  std::vector<int> notes;
};
REGISTER_COMPONENT(WidgetBench);
REGISTER_ACTIONS(&WidgetBench::Note);

class WidgetsTest : public testing::Test {
 protected:
  explicit WidgetsTest(std::string_view name = "WidgetBench") {
    driver.Open(name);
    root = &driver.Get(name);
  }

  template <class T>
  T& Part(std::string_view id) {
    // The result of Find is dereferenced unchecked, so the name must exist under `root` with a T
    // on it.
    return *root->Find<T>(id);
  }
  std::vector<int>& notes() { return root->Get<WidgetBench>()->notes; }

  drive::Driver driver{{.bare = true, .extra_content = SourceDirectory() / "tests/app"}};
  Ref<Node> root;
};

TEST_F(WidgetsTest, ARowSharesItsRoomAndSkipsHiddenChildren) {
  EXPECT_EQ(Part<UiRect>("One").ScreenBounds(), (Rect{230, 10, 185, 80}));
  // Three is three times as wide as One (555 against 185) and starts 20 past One's right edge at
  // 415. Showing Hidden then narrows One by 80 with no step in between.
  EXPECT_EQ(Part<UiRect>("Three").ScreenBounds(), (Rect{435, 30, 555, 40}));
  root->Find("Hidden")->SetActive(true);
  EXPECT_EQ(Part<UiRect>("One").width(), 105);
}

TEST_F(WidgetsTest, SizesFollowTheTextAtOnceOnHiddenNodes) {
  Text& speech = Part<Text>("Speech");
  speech.SetText("Short");
  const float one_line = speech.preferred_height();
  speech.SetText("A line that is far too long for a bubble of this width");
  EXPECT_GT(speech.preferred_height(), 2 * one_line);
  // The bubble adds 20 to its text's height. No frame is stepped here, so the sizes must be right
  // as soon as they are read.
  EXPECT_FLOAT_EQ(Part<UiRect>("Bubble").height(), speech.preferred_height() + 20);
}

TEST_F(WidgetsTest, AnchorsAndTapsFollowAWindowOfAnotherShape) {
  engine::ResizeScreen({1200, 540});
  EXPECT_EQ(Part<UiRect>("Bubble").ScreenPoint(), (Vec2{1200, 0}));
  Part<UiRect>("Hold").SetScreenPoint({1000, 400});
  EXPECT_EQ(Canvas::NodeAt({1020, 420}), root->Find("Hold"));
}

TEST_F(WidgetsTest, TemplateListenersOutliveTheCodesAndACoveredButtonFails) {
  Button& row = *driver.Get("Row[5]").Get<Button>();
  row.clicked.Add(&driver, [&] { notes().push_back(-1); });
  driver.Tap("Row[5]");
  EXPECT_TRUE(root->Find("Bubble")->active());
  row.clicked.Clear();
  driver.Tap("Row[5]");
  row.SetInteractable(false);
  driver.Tap("Row[5]");
  // The first tap gives 5 from the template's listener and -1 from the one added here. Clear drops
  // only the latter, so the second tap gives 5 alone, and the third finds the button switched off
  // and gives nothing.
  EXPECT_THAT(notes(), ElementsAre(5, -1, 5));

  root->Find("Shield")->SetActive(true);
  EXPECT_THAT([&] { driver.Run("tap Row"); }, ThrowsMessage<drive::Failure>(HasSubstr("covered by")));
}

TEST_F(WidgetsTest, ANodeMayBeDestroyedByItsOwnClick) {
  const Ref<Node> row = &driver.Get("Row");
  // The listener belongs to the very node that it destroys along with the root. `row` is a Ref so
  // that it can be asked afterwards whether its target is gone.
  row->Get<Button>()->clicked.Add(row.get(), [&] { root->Destroy(); });
  driver.Tap("Row");
  EXPECT_FALSE(row);
  driver.Step();
  EXPECT_TRUE(driver.Draw().batches().empty());
}

TEST_F(WidgetsTest, TheReleaseReachesATriggerThatWasHiddenMeanwhile) {
  Trigger& trigger = Part<Trigger>("Hold");
  trigger.pressed.Add(&driver, [&] { trigger.SetActive(false); });
  trigger.released.Add(&driver, [&] { notes().push_back(1); });
  driver.Hold("Hold", 0.2);
  EXPECT_THAT(notes(), ElementsAre(1));
}

TEST_F(WidgetsTest, ADragGoesToTheViewOfItsDirectionGlidesAndCancelsTheClick) {
  driver.Drag("Cell[1]", {-100, 0});
  driver.Wait(3);
  // The finger moves 100 but the view passes 150, so the rest is the glide during the wait. Outer
  // must not move at all on a sideways drag.
  EXPECT_LT(Part<ScrollView>("Inner").offset().x, -150);
  EXPECT_EQ(Part<ScrollView>("Outer").offset(), Vec2{});
  driver.Drag("Cell[2]", {0, -40});
  EXPECT_GE(Part<ScrollView>("Outer").offset().y, 40);
  EXPECT_TRUE(notes().empty());
}

TEST_F(WidgetsTest, AViewClampsAndReportsWhenItsContentShrinks) {
  ScrollView& view = Part<ScrollView>("Outer");
  view.SetOffset({0, 400});
  // The move to 400 settles before the listener is added, so that `notes` holds only what the
  // shrinking causes.
  driver.Step();
  view.scrolled.Add(&driver, [&](Vec2) { notes().push_back(static_cast<int>(view.offset().y)); });
  view.content()->SetHeight(350);
  driver.Step(3);
  // Content of 350 leaves 50 to scroll, which puts the view's height at 300. The three steps must
  // report the correction once, not once a frame.
  EXPECT_THAT(notes(), ElementsAre(50));
}

TEST_F(WidgetsTest, ACloneKeepsItsStateAndCanBePlacedByItsEdges) {
  UiRect& content = *Part<ScrollView>("Outer").content();
  Part<Button>("Row").SetInteractable(false);
  Node& clone = *root->Find("Row")->Clone(content.node());
  clone.rect()->SetBottomLeft({0, -340});
  content.SetHeight(2000);
  // The bottom edge at -340 plus the height of 100 puts the top at -240, and growing the content
  // afterwards must not shift it.
  EXPECT_EQ(clone.rect()->TopLeft(), (Vec2{0, -240}));
  EXPECT_EQ(clone.rect()->size(), (Vec2{400, 100}));
  EXPECT_FALSE(clone.Get<Button>()->interactable());
}

class GalleryTest : public WidgetsTest {
 protected:
  GalleryTest() : WidgetsTest("Gallery") {}
};

TEST_F(GalleryTest, EveryWidgetDrawsInAFewBatchesAndNoTextOverflows) {
  EXPECT_LE(driver.Draw().batches().size(), 6u);
  EXPECT_THAT(driver.Tree(), testing::Not(HasSubstr("[overflows]")));
}

TEST_F(GalleryTest, AnInputKeepsItsLimitEditsByCharacterAndTakesEscape) {
  TextInput& name = Part<TextInput>("Name");
  driver.Run("tap Name\ntype 영웅😀abcdef");
  // The limit counts UTF-16 units: two Hangul at one each, the emoji at two and four letters make
  // 8, so "ef" is refused.
  EXPECT_EQ(name.text(), "영웅😀abcd");
  // The caret goes behind the second character. Backspace takes 웅 and Delete takes the whole
  // emoji, leaving "영abcd". Cut empties the field, the first paste restores it, and the second has
  // room for only three more units, "영ab".
  for (const InputKey key : {InputKey::Home, InputKey::Right, InputKey::Right, InputKey::Backspace, InputKey::Delete,
                             InputKey::Cut, InputKey::Paste, InputKey::Paste}) {
    driver.Press(key);
  }
  EXPECT_EQ(name.text(), "영abcd영ab");
  // The focused input uses up the first Back, so the game sees only the second.
  driver.Back();
  EXPECT_FALSE(Input::BackPressed());
  driver.Back();
  EXPECT_TRUE(Input::BackPressed());
}

TEST_F(GalleryTest, ASliderFollowsTheDragToItsEnd) {
  driver.Drag("Volume", {-600, 0});
  EXPECT_EQ(Part<Slider>("Volume").value(), 0);
}

TEST_F(GalleryTest, TheDriverFailsOnAMissingSpriteAndOnBadCommands) {
  for (const char* script : {"jump", "wait", "wait soon", "tap Nobody", "until Nobody 0.1", "open Nothing"}) {
    EXPECT_THROW(driver.Run(script), drive::Failure) << script;
  }
  // Setting the unknown name does not throw by itself; the failure comes with the next step.
  Part<Image>("Icon").SetSprite("no_such_art");
  EXPECT_THAT([&] { driver.Step(); }, ThrowsMessage<drive::Failure>(HasSubstr("no_such_art")));
}

// A template may put the rising gold on something that is not a text: it still rises and goes.
class MisplacedScriptTest : public WidgetsTest {
 protected:
  MisplacedScriptTest() : WidgetsTest("SpentGoldOnABox") {}
};

TEST_F(MisplacedScriptTest, TheSpentGoldRisesAndGoesWithoutItsText) {
  Node& spent = *root->Find("Spent");
  spent.Get<Gold_Deduct_Text_Script>()->Text_Input(BigInteger(120));
  driver.Wait(5);
  // The node is switched off but not destroyed, or `spent` would dangle here.
  EXPECT_FALSE(spent.active());
}

}  // namespace
