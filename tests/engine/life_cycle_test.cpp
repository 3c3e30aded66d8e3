#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/scene/engine.h"
#include "engine/scene/tween.h"

namespace {

using testing::ElementsAre;

std::vector<std::string>& Calls() { return RunLocal<std::vector<std::string>>(); }

class Counter : public Component {
 public:
  int updates = 0;
  std::vector<float> deltas;
  std::vector<bool> presses_in_steps;
  std::vector<bool> presses_in_frames;

  Routine WaitFor(engine::Wait wait, std::string label) {
    Calls().push_back("began");
    co_await wait;
    Calls().push_back(label + (Clock::InFixedStep() ? " in a step" : ""));
  }
  std::string Answer() const { return "answered"; }

 private:
  void OnUpdate() override {
    ++updates;
    deltas = {Clock::Delta(), Clock::RealDelta()};
    presses_in_frames.push_back(Input::PointerPressed());
  }
  void OnFixedStep() override {
    if (Clock::Delta() != Clock::kFixedStep) Calls().push_back("a step with the frame's delta");
    presses_in_steps.push_back(Input::PointerPressed());
  }
  void OnPause(bool paused) override { Calls().push_back(paused ? "paused" : "resumed"); }
  void OnFocus(bool focused) override { Calls().push_back(focused ? "focused" : "unfocused"); }
  void OnQuit() override { Calls().push_back("quit"); }
};

class LifeCycleTest : public testing::Test {
 protected:
  void Run(int frames, double seconds = 1.0 / 60) {
    while (frames-- > 0) engine_.RunFrame(seconds);
  }

  Engine engine_;
};

TEST_F(LifeCycleTest, OwnFlagHierarchyAndEnabledAreThreeThings) {
  Node* parent = Node::Create("parent");
  Counter* shown = Node::Create("shown", parent)->Add<Counter>();
  Counter* disabled = Node::Create("disabled", parent)->Add<Counter>();
  disabled->SetEnabled(false);
  Node* hidden_parent = Node::Create("hidden parent");
  hidden_parent->SetActive(false);
  Counter* under_hidden = Node::Create("under hidden", hidden_parent)->Add<Counter>();
  Run(3);

  EXPECT_EQ(shown->updates, 3);
  EXPECT_EQ(disabled->updates, 0);
  EXPECT_TRUE(disabled->node()->active_in_hierarchy());
  EXPECT_EQ(under_hidden->updates, 0);
  EXPECT_TRUE(under_hidden->node()->active());
  EXPECT_FALSE(under_hidden->node()->active_in_hierarchy());
  EXPECT_EQ(under_hidden->Answer(), "answered");

  parent->SetActive(false);
  Run(2);
  EXPECT_EQ(shown->updates, 3);
  EXPECT_TRUE(shown->node()->active());
  hidden_parent->SetActive(true);
  disabled->SetEnabled(true);
  parent->SetActive(true);
  Run(1);
  EXPECT_EQ(shown->updates, 4);
  EXPECT_EQ(disabled->updates, 1);
  EXPECT_EQ(under_hidden->updates, 1);
}

TEST_F(LifeCycleTest, PauseFocusAndQuitReachActiveComponents) {
  Node::Create("shown")->Add<Counter>();
  Node* hidden = Node::Create("hidden");
  hidden->Add<Counter>();
  hidden->SetActive(false);
  engine_.SetPaused(true);
  engine_.SetPaused(false);
  engine_.SetFocused(false);
  engine_.Quit();
  engine_.Quit();
  EXPECT_THAT(Calls(), ElementsAre("paused", "resumed", "unfocused", "quit"));
  EXPECT_TRUE(engine_.quitting());
}

TEST_F(LifeCycleTest, DeltasFollowTheScaleAndOnlyEveryNthFrameIsDrawn) {
  Counter* counter = Node::Create("counter")->Add<Counter>();
  for (const float scale : {1.0f, 0.0f, 2.0f}) {
    Clock::SetScale(scale);
    Run(1, 0.01);
    EXPECT_THAT(counter->deltas, ElementsAre(0.01f * scale, 0.01f));
  }
  Clock::SetScale(1);
  Run(10, 0.05);
  EXPECT_THAT(Calls(), ElementsAre());

  Clock::SetDrawInterval(3);
  int drawn = 0;
  for (int frame = 0; frame < 9; ++frame, Run(1)) drawn += Clock::IsDrawnFrame();
  EXPECT_EQ(drawn, 3);
  Clock::SetTargetFrameRate(0);
  EXPECT_EQ(Clock::TargetFrameRate(), 60);
}

// A press in a frame without a fixed step still reaches the next step, once, and every reader in the frame.
TEST_F(LifeCycleTest, InputEdgesAreLatchedForTheNextFixedStep) {
  Counter* first = Node::Create("first")->Add<Counter>();
  Counter* second = Node::Create("second")->Add<Counter>();
  Run(1, 0.01);
  Input::Post({InputEvent::Kind::PointerDown, {5, 5}});
  Run(1, 0.005);
  EXPECT_TRUE(first->presses_in_steps.empty());
  Run(3, 0.02);
  EXPECT_THAT(first->presses_in_steps, ElementsAre(true, false, false));
  EXPECT_THAT(first->presses_in_frames, ElementsAre(false, true, false, false, false));
  EXPECT_EQ(second->presses_in_frames, first->presses_in_frames);
}

struct WaitCase {
  const char* name;
  engine::Wait wait;
  float scale;
  // The frames in which the routine may go on, counting from 1, or 0 for never in two seconds.
  int first_frame;
  int last_frame = first_frame;
  const char* resumed = "resumed";
};

TEST_F(LifeCycleTest, RoutinesRunToTheirFirstWaitAtOnceAndThenAsLongAsItSays) {
  const WaitCase cases[] = {
      {"a frame", NextFrame(), 1, 1},
      {"the end of the frame", EndOfFrame(), 1, 1},
      {"a fixed step", NextFixedStep(), 1, 1, 2, "resumed in a step"},
      {"a fixed step at scale 0", NextFixedStep(), 0, 0},
      {"game seconds", Seconds(0.5), 1, 30},
      {"game seconds at double speed", Seconds(0.5), 2, 15},
      {"game seconds at scale 0", Seconds(0.5), 0, 0},
      {"real seconds at scale 0", RealSeconds(0.5), 0, 30},
  };
  for (const WaitCase& wait_case : cases) {
    SCOPED_TRACE(wait_case.name);
    Clock::SetScale(wait_case.scale);
    Counter* counter = Node::Create("counter")->Add<Counter>();
    Calls().clear();
    counter->StartRoutine(counter->WaitFor(wait_case.wait, "resumed"));
    EXPECT_THAT(Calls(), ElementsAre("began"));
    int resumed_in = 0;
    for (int frame = 1; frame <= 120 && !resumed_in; ++frame) {
      Run(1);
      if (Calls().size() > 1) resumed_in = frame;
    }
    EXPECT_GE(resumed_in, wait_case.first_frame);
    EXPECT_LE(resumed_in, wait_case.last_frame);
    if (resumed_in) {
      EXPECT_EQ(Calls().back(), wait_case.resumed);
    }
    counter->node()->Destroy();
    Run(1);
  }
}

TEST_F(LifeCycleTest, ARoutineStopsByItsHandle) {
  Counter* counter = Node::Create("counter")->Add<Counter>();
  RoutineHandle handle = counter->StartRoutine(counter->WaitFor(NextFrame(), "resumed"));
  EXPECT_TRUE(handle.running());
  handle.Stop();
  Run(2);
  EXPECT_FALSE(handle.running());
  EXPECT_THAT(Calls(), ElementsAre("began"));
}

TEST_F(LifeCycleTest, DestructionCanWaitForGameSeconds) {
  const Ref<Node> later = Node::Create("later");
  later->Destroy(0.5f);
  Clock::SetScale(0);
  Run(60);
  EXPECT_TRUE(later);
  Clock::SetScale(1);
  Run(29);
  EXPECT_TRUE(later && !later->doomed());
  Run(1);
  EXPECT_FALSE(later);

  const Ref<Node> sooner = Node::Create("sooner");
  sooner->Destroy(10);
  sooner->Destroy();
  EXPECT_TRUE(sooner->doomed());
  Run(1);
  EXPECT_FALSE(sooner);
}

TEST_F(LifeCycleTest, FindsByTagAmongActiveNodesAndKeepsSiblingOrder) {
  Node* parent = Node::Create("parent");
  Node* first = Node::Create("first", parent);
  Node* second = Node::Create("second", parent);
  Node* third = Node::Create("third", parent);
  first->SetTag("enemy");
  third->SetTag("enemy");
  first->SetActive(false);
  EXPECT_EQ(Node::FindActiveWithTag("enemy"), third);
  EXPECT_EQ(Node::FindActive("first"), nullptr);
  EXPECT_EQ(parent->Find("first"), first);

  third->MoveToFirst();
  second->SetSiblingIndex(99);
  EXPECT_THAT(parent->children(), ElementsAre(third, first, second));
  EXPECT_EQ(first->sibling_index(), 1);
}

TEST_F(LifeCycleTest, EveryEaseStartsAtZeroAndEndsAtOne) {
  for (const EnumInfo::Member& member : EnumInfoOf<Ease>().members()) {
    SCOPED_TRACE(member.name);
    const auto ease = static_cast<Ease>(member.value);
    EXPECT_EQ(Eased(ease, 0), 0);
    EXPECT_EQ(Eased(ease, 1), 1);
  }
  EXPECT_FLOAT_EQ(Eased(Ease::Linear, 0.25f), 0.25f);
}

TEST_F(LifeCycleTest, ACurvePassesThroughItsKeysWithoutOvershootingThem) {
  const std::optional<Curve> curve = Curve::Parse("0:0 0.5:1 0.6:1 2:-1");
  ASSERT_TRUE(curve);
  for (const Curve::Key& key : curve->keys()) EXPECT_FLOAT_EQ(curve->Evaluate(key.time), key.value);
  for (float time = -1; time <= 3; time += 0.01f) {
    EXPECT_LE(curve->Evaluate(time), 1) << time;
    EXPECT_GE(curve->Evaluate(time), -1) << time;
  }
  EXPECT_EQ(curve->Evaluate(-1), 0);
  EXPECT_EQ(curve->Evaluate(3), -1);
  EXPECT_EQ(Curve::Parse("2")->Evaluate(7), 2);
  for (const char* bad : {"1:0 0:1", "0:0 0.5", "a:b"}) EXPECT_FALSE(Curve::Parse(bad)) << bad;
}

TEST_F(LifeCycleTest, TweensEndExactlyRepeatAndDieWithTheirOwner) {
  Node* node = Node::Create("node");
  float value = 0;
  int completions = 0;
  TweenValue(node, 0.0f, 10.0f, 0.5f, [&](float v) { value = v; },
             {.ease = Ease::Linear, .on_complete = [&] { ++completions; }});
  Run(15);
  EXPECT_NEAR(value, 5, 0.01);
  Run(30);
  EXPECT_EQ(value, 10);
  EXPECT_EQ(completions, 1);

  float swing = 0;
  const TweenHandle forever = TweenValue(node, 0.0f, 1.0f, 0.5f, [&](float v) { swing = v; },
                                         {.ease = Ease::Linear, .plays = -1, .back_and_forth = true});
  Run(45);
  EXPECT_NEAR(swing, 0.5, 0.01);
  EXPECT_TRUE(forever.running());
  node->Destroy();
  Run(1);
  EXPECT_FALSE(forever.running());
}

}  // namespace
