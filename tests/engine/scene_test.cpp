/*
 * Runs an engine frame by frame and checks the node tree, component callbacks, routines, step
 * order, templates and scene loading. Callbacks append words to one shared list, and tests compare
 * it with an exact sequence, so a missing, extra or misplaced call fails. Template tests first
 * write XML into a temporary directory that the fixture adds as a resource root, then instantiate
 * it by name. Frames pass only inside Run, and sixty of them make a second.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "base/log.h"
#include "engine/resources.h"
#include "engine/scene/engine.h"
#include "engine/scene/tween.h"
#include "engine/templates/templates.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Handed out by reference, so that what a callback appends is what the test reads and clears.
std::vector<std::string>& Calls() { return RunLocal<std::vector<std::string>>(); }

class Probe : public Component {
 public:
  std::function<void()> on_update;
  int fixed_steps = 0;

  // Destroys its own node halfway. The last word can be added only if the routine is resumed after
  // that, so its absence from the list shows that the routine ended with the node.
  Routine Sequence() {
    Calls().push_back("began");
    co_await Pause();
    Calls().push_back("waited");
    node()->Destroy();
    co_await NextFrame();
    Calls().push_back("outlived its node");
  }

 private:
  Routine Pause() { co_await Seconds(1); }
  void OnCreate() override { Calls().push_back("create"); }
  void OnEnable() override { Calls().push_back("enable"); }
  void OnStart() override { Calls().push_back("start"); }
  void OnDisable() override { Calls().push_back("disable"); }
  void OnDestroy() override { Calls().push_back("destroy"); }
  // The comparison adds one or nothing: a step counts only if the clock reports the fixed step as
  // its delta while the callback runs.
  void OnFixedStep() override { fixed_steps += Clock::Delta() == Clock::kFixedStep; }
  void OnUpdate() override {
    if (on_update) on_update();
  }
};

// Takes its steps in the order that it is given.
class Ordered : public Component {
 public:
  int order = 0;
  int StepOrder() const override { return order; }

 private:
  void OnUpdate() override { Calls().push_back(node()->name()); }
  void OnLateUpdate() override { Calls().push_back(node()->name() + " late"); }
};

class Holder : public Component {
 public:
  WIDGET(Node, Title);
  WIDGET_LIST(Node, Star);
};
REGISTER_COMPONENT(Holder);

class SceneTest : public testing::Test {
 protected:
  SceneTest() { Resources::AddRoot(content_.path()); }
  void Write(const std::string& name, std::string_view xml) {
    WriteFileAtomically(content_.path() / "templates" / (name + ".xml"), xml);
  }
  void Run(int frames) {
    while (frames-- > 0) engine_.RunFrame();
  }

  // Declared before the sink that writes to it, with the engine last. Members die in reverse
  // order, so a line logged while the engine is torn down still finds the sink and this vector
  // alive. The sink ignores the level, so a line of any level counts as a fault here.
  std::vector<std::string> faults_;
  ScopedLogSink sink_{[this](LogLevel, std::string_view line) { faults_.emplace_back(line); }};
  TemporaryDirectory content_;
  Engine engine_;
};

TEST_F(SceneTest, CreationWaitsForTheFirstActivation) {
  Node* parent = Node::Create("parent");
  parent->SetActive(false);
  const Ref<Probe> probe = Node::Create("child", parent)->Add<Probe>();
  Run(2);
  // The node's own flag stays true under an inactive parent, yet no callback has run.
  EXPECT_TRUE(probe->node()->active());
  EXPECT_THAT(Calls(), ElementsAre());

  parent->SetActive(true);
  EXPECT_THAT(Calls(), ElementsAre("create", "enable"));
  parent->Destroy();
  // The second call must change nothing: the list below holds one disable and one destroy.
  // Destruction waits for the frame, in which the start still owed comes first.
  parent->Destroy();
  Run(1);
  EXPECT_THAT(Calls(), ElementsAre("create", "enable", "start", "disable", "destroy"));
  EXPECT_FALSE(probe);
}

TEST_F(SceneTest, FixedStepsFollowTheTimeScale) {
  Probe* probe = Node::Create("probe")->Add<Probe>();
  for (const int scale : {1, 0, 2}) {
    probe->fixed_steps = 0;
    Clock::SetScale(static_cast<float>(scale));
    Run(60);
    // Sixty frames hold 50 fixed steps at scale 1, none at scale 0 and 100 at scale 2.
    EXPECT_EQ(probe->fixed_steps, 50 * scale);
  }
}

TEST_F(SceneTest, RoutinesDieWithTheirNodeOrWhenItIsHidden) {
  const Ref<Probe> probe = Node::Create("probe")->Add<Probe>();
  const RoutineHandle hidden = probe->StartRoutine(probe->Sequence());
  probe->SetActive(false);
  // Switching on again must not revive the routine that hiding ended.
  probe->SetActive(true);
  EXPECT_FALSE(hidden.running());
  Run(1);

  Calls().clear();
  probe->StartRoutine(probe->Sequence());
  // One frame short of the second that Pause waits for, so only the first word is there.
  Run(59);
  EXPECT_THAT(Calls(), ElementsAre("began"));
  Run(5);
  EXPECT_THAT(Calls(), ElementsAre("began", "waited", "disable", "destroy"));
}

TEST_F(SceneTest, AStepMayDestroyAnotherNodeOrThrow) {
  Probe* first = Node::Create("first")->Add<Probe>();
  const Ref<Probe> second = Node::Create("second")->Add<Probe>();
  TweenScale(second->node(), {2, 2, 2}, 1);
  // The first frame destroys the other node, with its tween still under way. In the second frame
  // the reference is empty, so using it throws, and that must be the only line logged.
  first->on_update = [&] { second->node()->Destroy(); };
  Run(2);
  EXPECT_FALSE(second);
  EXPECT_THAT(faults_, ElementsAre(HasSubstr("Probe on first threw")));
}

// Components of a lower order step before those of a higher one, however they were switched on, and one switched off
// and on again goes back to its place; those of one order keep the order they came in.
TEST_F(SceneTest, ComponentsStepInTheirOrderWhateverOrderTheyCameIn) {
  const auto add = [](std::string name, int order) {
    Ordered* ordered = Node::Create(name)->Add<Ordered>();
    ordered->order = order;
    return ordered;
  };
  add("plain", 0);
  Ordered* middle = add("middle", -1);
  add("later plain", 0);
  add("first", -2);
  add("middle too", -1);
  Run(1);
  // Coming back puts it behind its equal: both have order -1, but "middle too" has stayed on, so
  // it now steps first. The late updates follow only after the last plain update.
  middle->SetEnabled(false);
  Run(1);
  middle->SetEnabled(true);
  Calls().clear();
  Run(1);
  EXPECT_THAT(Calls(), ElementsAre("first", "middle too", "middle", "plain", "later plain", "first late",
                                   "middle too late", "middle late", "plain late", "later plain late"));
}

TEST_F(SceneTest, ReparentingCanKeepThePlaceInTheWorld) {
  Node* parent = Node::Create("parent");
  parent->local_position = {1, 2, 3};
  parent->local_rotation = Quat::FromAngles({0, 90, 0});
  parent->local_scale = {2, 2, 2};
  Node* child = Node::Create("child", parent);
  child->local_position = kForward;
  child->SetParent(nullptr, true);
  // Forward is one unit along z. The parent's scale makes it two, its quarter turn about y points
  // it along x, and its position adds (1, 2, 3), which gives (3, 2, 3).
  EXPECT_LT(Distance(child->local_position, {3, 2, 3}), 1e-5);
  EXPECT_LT(Distance(Quat::FromAngles({20, -50, 70}).Angles(), {20, -50, 70}), 1e-3);
}

TEST_F(SceneTest, ClonesReferToTheirOwnParts) {
  Write(
      "Row",
      R"(<node component="Holder" arg-stars="1"><node id="Title"/><node id="Star" repeat="$stars" tag="s$n"/></node>)");
  // The include overrides the row's default of one star with three, and $n counts from 1, so the
  // last star is tagged s3.
  Write("Rows", R"(<node><include template="Row" id="First" arg-stars="3" active="false"/></node>)");
  const Node* rows = Instantiate("Some/Folder/Rows");
  EXPECT_EQ(rows->name(), "Rows(Clone)");

  const Holder* copy = rows->Find("First")->Clone()->Get<Holder>();
  // A reference left pointing at the original would give a path under Rows(Clone) instead.
  EXPECT_EQ(copy->Title->Path(), "First(Clone)/Title");
  ASSERT_EQ(copy->Star.size(), 3u);
  EXPECT_EQ(copy->Star[2]->tag(), "s3");
  EXPECT_THAT(faults_, ElementsAre());
}

TEST_F(SceneTest, ABadTemplateNamesFileAndLine) {
  Write("Torn", "<node>\n<node></oops>");
  Write("Odd", "<node>\n<node scael='2'/>\n<node component='Holder'><node id='Star'/></node></node>");
  EXPECT_FALSE(Instantiate("Torn"));
  EXPECT_FALSE(Instantiate("Absent"));
  EXPECT_TRUE(Instantiate("Odd"));
  EXPECT_THAT(faults_, ElementsAre(HasSubstr("Torn.xml:2"), HasSubstr("Absent"), HasSubstr("Odd.xml:2"),
                                   testing::ContainsRegex("Odd.xml:3.*Holder.*Title")));
}

TEST_F(SceneTest, ABackgroundLoadHoldsUntilItIsAllowed) {
  Write("Next", "<scene><node id='Ground'/></scene>");
  const Ref<Node> passing = Node::Create("passing");
  const Ref<Node> lasting = Node::Create("lasting");
  lasting->KeepAcrossScenes();
  // Tied to the node that survives the change of scene, so the listener is still there when the
  // new scene is announced.
  engine_.scene_loaded.Add(lasting.get(), [](const std::string& name) { Calls().push_back(name); });

  const std::shared_ptr<SceneLoad> load = engine_.LoadSceneInBackground("Next");
  load->allow_activation = false;
  Run(30);
  // Loading stops at exactly 0.9 while activation is held back, and the old scene's nodes live on
  // until then.
  EXPECT_EQ(load->progress, 0.9f);
  EXPECT_TRUE(passing);

  load->allow_activation = true;
  Run(1);
  EXPECT_TRUE(load->done && lasting && !passing && Node::FindActive("Ground"));
  EXPECT_THAT(Calls(), ElementsAre("Next"));
}

}  // namespace
