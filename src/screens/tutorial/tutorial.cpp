#include "screens/tutorial/tutorial.h"

#include <algorithm>
#include <array>
#include <functional>
#include <ranges>

#include "base/strings.h"
#include "engine/input/pointer.h"
#include "engine/widgets/attribute_choice.h"
#include "foundation/debug.h"
#include "foundation/save_data.h"
#include "openers/companions.h"
#include "openers/hud.h"
#include "screens/hooks.h"
#include "screens/hud/hooks.h"
#include "screens/hud/main_screen_calls.h"
#include "screens/hud/shorthand.h"
#include "ui/popups/popup_manager.h"

REGISTER_COMPONENT(Tutorial_Script);
REGISTER_COMPONENT(TutorialStep);
REGISTER_ACTIONS(&Tutorial_Script::OnClick_Next);

namespace {

using hud::Hub;
using hud::Store;
using Tab = hud::GrowthTab;

// The quest whose tutorial ends as soon as any crystal has a level, achieved or not.
constexpr int kCrystalQuest = 2570;
// The first main quest is never ended by its achievement, but by its claim on the quest bar.
constexpr int kFirstQuest = 1;
constexpr int kPetTutorial = 19;
// It starts on the main screen, and hides while the growth panel covers its first step.
constexpr int kDungeonTutorial = 15;
// The upgrade dungeon's options: its panel says whether the item on show is owned, which is where the step points.
constexpr int kOptionTutorial = 17;

// Those that point at the main screen's bottom right, where the menu panel opens.
bool HidesUnderMenu(int num) {
  constexpr std::array kUnderMenu{1, 2, 3, 4, 15, 16, 17, 18, 20};
  return std::ranges::find(kUnderMenu, num) != kUnderMenu.end();
}

// Where a tutorial begins when the growth panel is already open, and where it goes when the panel opens or changes
// tab: the step of its own tab, or the one that points at that tab. Zero where the panel moves nothing.
struct GrowthSteps {
  int num;
  int tab;
  int on_tab;
  int elsewhere;  // -1: hide, since the step points at a row of its own tab
};
constexpr std::array kGrowthSteps{
    GrowthSteps{1, Tab::kGold, 2, -1},         GrowthSteps{2, Tab::kGold, 2, -1},
    GrowthSteps{3, Tab::kLevel, 3, 2},         GrowthSteps{4, Tab::kLevel, 3, 2},
    GrowthSteps{16, Tab::kUpgradeItems, 3, 2}, GrowthSteps{17, Tab::kUpgradeItems, 3, 2},
    GrowthSteps{18, Tab::kRelics, 3, 2},       GrowthSteps{20, Tab::kCrystals, 3, 2},
};

const GrowthSteps* GrowthStepsOf(int num) {
  const auto found = std::ranges::find(kGrowthSteps, num, &GrowthSteps::num);
  return found == kGrowthSteps.end() ? nullptr : &*found;
}

// Whether the middle of the node lies inside every ancestor that cuts off its children, such as a scrolled list.
bool InView(const Node& node) {
  const Vec2 middle = node.rect()->ScreenBounds().Center();
  for (const Node* above = node.parent(); above; above = above->parent()) {
    if (above->rect() && above->rect()->clips() && !above->rect()->ScreenBounds().Contains(middle)) return false;
  }
  return true;
}

// Whether a press at the middle of the node would reach it, and not something that lies over it.
bool Uncovered(const Node& node) {
  const Vec2 middle = node.rect()->ScreenBounds().Center();
  const Node* hit = Canvas::NodeAt(middle);
  if (!hit || hit->IsWithin(&node)) return true;
  const Node* receiver = engine::Pointer::ReceiverAt(middle);
  return receiver && (receiver->IsWithin(&node) || node.IsWithin(receiver));
}

// Those whose steps point at the main screen whatever their step, and so hide while anything covers it.
bool PointsAtMainScreen(int num) {
  constexpr std::array kOnMainScreen{1, 2, 3, 4, 16, 17, 18, 20};
  return std::ranges::find(kOnMainScreen, num) != kOnMainScreen.end();
}

// The first node on show along the path of ids under `from`, the nearest first at each id: a kept screen that is
// hidden may hold the same ids as the one on show.
Node* FindShown(const Node& from, std::string_view path, const std::function<bool(const Node&)>& usable) {
  const size_t slash = path.find('/');
  const std::string_view name = path.substr(0, slash);
  std::vector<const Node*> queue{&from};
  for (size_t next = 0; next < queue.size(); ++next) {
    const Node* node = queue[next];
    if (node != &from && node->name() == name && node->active_in_hierarchy()) {
      if (slash == std::string_view::npos) {
        if (usable(*node)) return const_cast<Node*>(node);
      } else if (Node* found = FindShown(*node, path.substr(slash + 1), usable)) {
        return found;
      }
    }
    if (node == &from || node->active_in_hierarchy()) {
      queue.insert(queue.end(), node->children().begin(), node->children().end());
    }
  }
  return nullptr;
}

constexpr hud::MainScreen kHud;
bool GrowthOpen() { return kHud.Upgrade_UI_Open_Check(); }
bool MenuOpen() { return kHud.Return_MenuStatus(); }

}  // namespace

void Tutorial_Script::OnCreate() {
  for (const Ref<Node>& root : Tutorial_Root) root->SetActive(false);
  BindHooks();
}

void Tutorial_Script::BindHooks() {
  // The hub's side: a tutorial starts only in the main stage, and only for a quest that has one.
  Hub().Tutorial_Init.Bind(this, [this] {
    if (!hud::InMainMode()) return;
    const cTutorial* row =
        hud::Tables().Tutorial_DataTable.Tutorial.Find(&cTutorial::QuestIDX, Store().sQuestData->MainQuestIdx);
    if (!row) {
      if (Hub().Tutorial_Progress) Exit_Tutorial();
      return;
    }
    Hub().Tutorial_Progress = true;
    Tutorial_Init();
  });
  Hub().Tutorial_Reconnect.Bind(this, &Tutorial_Script::Exit_Tutorial);

  namespace covering = screens::hooks::tutorial;
  // The first step of every tutorial points at the main screen; the later ones of the others stand on the screen
  // that covers it, and hide by themselves while their target is covered.
  covering::OnCovered.Bind(this, [this] {
    if (Running() && (PointsAtMainScreen(CurrentTutorial_num) || Current_num == 1)) Pause_Tutorial();
  });
  covering::Pause_Tutorial.Bind(this, &Tutorial_Script::Pause_Tutorial);
  covering::Reset_Tutorial.Bind(this, &Tutorial_Script::Reset_Tutorial);
  covering::Set_Tutorial.Bind(this, &Tutorial_Script::Set_Tutorial);
  covering::Move_Tutorial.Bind(this, &Tutorial_Script::Move_Tutorial);
  covering::Exit_Tutorial.Bind(this, &Tutorial_Script::Exit_Tutorial);
  covering::End_Tutorial_Check.Bind(this, &Tutorial_Script::End_Tutorial_Check);
  covering::Running.Bind(this, [this] { return Running() ? CurrentTutorial_num : 0; });
  covering::SetFreezing.Bind(this, [this](bool freezing) { Freezing = freezing; });
  covering::SetOption.Bind(this, [this](bool option) { Option = option; });

  namespace moments = hud::hooks::tutorial;
  moments::ModeChanged.Bind(this, [this] {
    if (!Running()) return;
    Set_Tutorial();
    End_Tutorial_Check();
  });
  moments::GrowthOpened.Bind(this, &Tutorial_Script::GrowthOpened);
  moments::GrowthClosed.Bind(this, &Tutorial_Script::GrowthClosed);
  moments::GrowthTabChanged.Bind(this, &Tutorial_Script::GrowthTabChanged);
  moments::MenuOpened.Bind(this, [this] {
    if (Running() && HidesUnderMenu(CurrentTutorial_num)) Pause_Tutorial();
  });
  moments::MenuClosed.Bind(this, [this] {
    if (Running() && HidesUnderMenu(CurrentTutorial_num)) Set_Tutorial();
  });
  moments::MainQuestShown.Bind(this, &Tutorial_Script::MainQuestShown);
  moments::QuestComplete.Bind(this, &Tutorial_Script::QuestComplete);
  moments::QuestClaimed.Bind(this, [this] {
    if (Running()) End_Tutorial_Check();
  });
}

bool Tutorial_Script::Running() const { return Hub().Tutorial_Progress && CurrentTutorial_num != 0; }

int Tutorial_Script::GrowthTab() const { return hud::hooks::growth::Current_Tab(); }

Node* Tutorial_Script::Root(int num) const {
  for (const Ref<Node>& root : Tutorial_Root) {
    if (root->tag() == std::to_string(num)) return root.get();
  }
  return nullptr;
}

std::vector<TutorialStep*> Tutorial_Script::Steps() const {
  Node* root = Root(CurrentTutorial_num);
  if (!root) return {};
  std::vector<TutorialStep*> steps;
  for (Node* child : root->children()) {
    if (auto* step = child->Get<TutorialStep>()) steps.push_back(step);
  }
  return steps;
}

void Tutorial_Script::HideSteps() const {
  for (TutorialStep* step : Steps()) step->node()->SetActive(false);
}

void Tutorial_Script::Tutorial_Init() {
  if (Pause) return;
  const int main_quest = Store().sQuestData->MainQuestIdx;
  const cTutorial* row = hud::Tables().Tutorial_DataTable.Tutorial.Find(&cTutorial::QuestIDX, main_quest);
  if (!row) return Exit_Tutorial();
  CurrentTutorial_num = row->TutorialIDX;
  if (SaveData_Script::Get_Tutorial(CurrentTutorial_num) || !Root(CurrentTutorial_num)) return Exit_Tutorial();

  Debug::Log(std::to_string(CurrentTutorial_num) + "번째 튜토리얼 시작");
  Current_Quest = main_quest;
  if (MenuOpen()) kHud.CloseMenu();

  Current_num = 1;
  if (GrowthOpen()) {
    Reset = true;
    if (const GrowthSteps* steps = GrowthStepsOf(CurrentTutorial_num)) {
      Current_num = GrowthTab() == steps->tab ? steps->on_tab : std::max(steps->elsewhere, 1);
    }
  }
  Root(CurrentTutorial_num)->SetActive(true);
  Set_Tutorial();
  if (GrowthOpen() && CurrentTutorial_num == 20) End_Tutorial_Check();
}

void Tutorial_Script::Set_Tutorial() {
  if (!Hub().Tutorial_Progress || CurrentTutorial_num == 0) return Exit_Tutorial();
  if (Hub().Powersavemode || !hud::InMainMode()) return Pause_Tutorial();
  if (MenuOpen() && HidesUnderMenu(CurrentTutorial_num)) return Pause_Tutorial();
  if (GrowthOpen()) {
    if (CurrentTutorial_num == kOptionTutorial && Current_num == 2 && GrowthTab() == Tab::kUpgradeItems) return;
    if (CurrentTutorial_num == kDungeonTutorial && Current_num == 1) return Pause_Tutorial();
  }

  const std::vector<TutorialStep*> steps = Steps();
  for (TutorialStep* step : steps) step->node()->SetActive(false);
  if (Current_num < 1 || Current_num > std::ssize(steps)) return;
  Pause = false;
  steps[Current_num - 1]->node()->SetActive(true);
  node()->MoveToLast();
  kHud.ShowHints();
}

void Tutorial_Script::Move_Tutorial(int num) {
  if (!Running()) return;
  // The pet detail freezes its tutorial when it hides; showing a pet again is what brings it back.
  if (CurrentTutorial_num == kPetTutorial && (num == 2 || num == 3) && num != Current_num) Freezing = false;
  if (Freezing) return;
  Current_num = num;
  Set_Tutorial();
}

void Tutorial_Script::OnClick_Next() {
  if (!Running() || Current_num >= std::ssize(Steps())) return;
  ++Current_num;
  Set_Tutorial();
}

void Tutorial_Script::Pause_Tutorial() {
  HideSteps();
  Pause = true;
}

void Tutorial_Script::Reset_Tutorial() {
  if (!Running()) return;
  if (!Reset) {
    Freezing = false;
    Current_num = 1;
  }
  Set_Tutorial();
}

void Tutorial_Script::End_Tutorial_Check() {
  if (!Running()) return;
  const auto quest = Store().FindQuest(Current_Quest);
  if (!quest) return Exit_Tutorial();
  if (Current_Quest == kCrystalQuest) {
    const auto& crystals = Store().sVurAvuriData->Crystal;
    if (std::ranges::any_of(crystals, [](const auto& entry) { return entry.second >= 1; })) return Exit_Tutorial();
  }
  if (quest->State == eQuestStatusType::QST_ActiveQuestAchieve && quest->QuestIdx != kFirstQuest) Exit_Tutorial();
}

void Tutorial_Script::Exit_Tutorial() {
  if (CurrentTutorial_num != 0) {
    Debug::Log(std::to_string(CurrentTutorial_num) + "번째 튜토리얼 끝");
    SaveData_Script::End_Tutorial(CurrentTutorial_num);
  }
  for (const Ref<Node>& root : Tutorial_Root) {
    for (Node* step : root->children()) step->SetActive(false);
    root->SetActive(false);
  }
  Freezing = Reset = Pause = Option = false;
  Current_num = 1;
  CurrentTutorial_num = Current_Quest = 0;
  UI_Manager_Script& hub = Hub();
  hub.Tutorial_Progress = false;
  kHud.ShowHints();

  if (const eKlvModeType dungeon = std::exchange(hub.PendingDungeon, eKlvModeType::KMT_None);
      dungeon != eKlvModeType::KMT_None) {
    openers::Hud.Dungeon_Open_Popup_Init(dungeon);
  }
  if (const eCompanionType companion = std::exchange(hub.PendingComp, eCompanionType::CT_None);
      companion != eCompanionType::CT_None) {
    openers::Companions.Companion_Open_Popup_Init(companion);
  }
  if (hud::NoPopupOpen()) hub.DisturbEffect_ON();
}

void Tutorial_Script::GrowthOpened() {
  if (!Running()) return;
  const int num = CurrentTutorial_num;
  if (num == 1 && Current_num == 3) return End_Tutorial_Check();
  if (num == kDungeonTutorial) {
    Pause_Tutorial();
  } else if (num == kOptionTutorial) {
    Freezing = false;
    Reset = true;
    OptionTabShown(GrowthTab());
  } else if (const GrowthSteps* steps = GrowthStepsOf(num)) {
    Reset = true;
    if (GrowthTab() == steps->tab) {
      Move_Tutorial(steps->on_tab);
    } else if (steps->elsewhere < 0) {
      Pause_Tutorial();
    } else {
      Move_Tutorial(steps->elsewhere);
    }
  }
  End_Tutorial_Check();
}

void Tutorial_Script::GrowthClosed() {
  if (!Running() || (CurrentTutorial_num == 1 && Current_num == 3)) return;
  Reset = false;
  Reset_Tutorial();
}

void Tutorial_Script::GrowthTabChanged(int tab) {
  if (!Running() || !GrowthOpen()) return;
  if (CurrentTutorial_num == 1 && Current_num == 3) return;
  if (CurrentTutorial_num == kOptionTutorial) return OptionTabShown(tab);
  const GrowthSteps* steps = GrowthStepsOf(CurrentTutorial_num);
  if (!steps) return;
  if (tab == steps->tab) return Move_Tutorial(steps->on_tab);
  if (steps->elsewhere < 0) return Pause_Tutorial();
  Move_Tutorial(steps->elsewhere);
}

void Tutorial_Script::OptionTabShown(int tab) {
  if (tab != Tab::kUpgradeItems) return Move_Tutorial(2);
  Option ? Move_Tutorial(3) : Pause_Tutorial();
}

void Tutorial_Script::MainQuestShown() {
  if (Running() && CurrentTutorial_num == 1 && Current_num == 3) {
    Exit_Tutorial();
    Hub().Tutorial_Init();
  } else if (!Running()) {
    Hub().Tutorial_Init();
    if (Running() && CurrentTutorial_num <= 4 && !hud::NoPopupOpen()) Pause_Tutorial();
  }
}

void Tutorial_Script::QuestComplete() {
  if (!Running()) return;
  if (CurrentTutorial_num == 1) return Move_Tutorial(3);
  End_Tutorial_Check();
}

void TutorialStep::Configure(const Attributes& attributes) {
  const std::string targets = attributes.GetString("target");
  for (std::string_view target : Split(targets, '|')) targets_.emplace_back(target);
  side_ = engine::Choice(
      attributes, "side", side_,
      {{"left", Side::kLeft}, {"right", Side::kRight}, {"above", Side::kAbove}, {"below", Side::kBelow}});
  margin_ = attributes.GetVec2("reach", margin_);
  clear_of_ = attributes.GetString("clear-of");
}

void TutorialStep::CopyFrom(const Component& original) {
  const auto& step = static_cast<const TutorialStep&>(original);
  targets_ = step.targets_;
  side_ = step.side_;
  margin_ = step.margin_;
  clear_of_ = step.clear_of_;
}

void TutorialStep::OnCreate() {
  struct Placement {
    Vec2 anchor;
    Vec2 pivot;
    Vec2 outwards;
    std::string_view finger;
  };
  static constexpr std::array<Placement, 4> kPlacements{
      Placement{{0, 0.5f}, {1, 0.5f}, {-1, 0}, "emoji:👉"}, Placement{{1, 0.5f}, {0, 0.5f}, {1, 0}, "emoji:👈"},
      Placement{{0.5f, 0.5f}, {0.5f, 0}, {0, 1}, "emoji:👇"}, Placement{{0.5f, 0.5f}, {0.5f, 1}, {0, -1}, "emoji:👆"}};
  const Placement& place = kPlacements[static_cast<size_t>(side_)];
  constexpr float kGap = 6;
  UiRect& finger = UiRect::Of(*Finger->node());
  finger.SetAnchors(place.anchor, place.anchor);
  finger.SetPivot(place.pivot);
  finger.SetAnchoredPosition(place.outwards * kGap);
  Finger->SetSprite(place.finger);
  UiRect& bubble = UiRect::Of(*Bubble);
  const bool beside = side_ == Side::kLeft || side_ == Side::kRight;
  // A finger above or below touches the middle of the target, so that it covers nothing else, and the advice
  // stands beside the target; see Follow.
  const Vec2 edge = beside ? place.anchor : Vec2{0.5f, 1 - place.pivot.y};
  bubble.SetAnchors(edge, edge);
  bubble.SetPivot(beside ? place.pivot : Vec2{0.5f, place.pivot.y});
  bubble_place_ = beside ? place.outwards * (finger.size() + Vec2{kGap, kGap} * 2) : place.outwards * kGap;
  bubble.SetAnchoredPosition(bubble_place_);
}

void TutorialStep::OnEnable() {
  Pointer->SetActive(false);
  OnLateUpdate();
}

Node* TutorialStep::Target() const {
  const std::vector<Canvas*> canvases = Canvas::InOrder();
  for (const std::string& path : targets_) {
    for (const Canvas* canvas : canvases | std::views::reverse) {
      if (node()->IsWithin(canvas->node())) continue;
      Node* target = FindShown(*canvas->node(), path,
                               [](const Node& node) { return node.rect() && InView(node) && Uncovered(node); });
      if (target) return target;
    }
  }
  return nullptr;
}

const Node* TutorialStep::Shown(std::string_view path) const {
  for (const Canvas* canvas : Canvas::InOrder()) {
    if (node()->IsWithin(canvas->node())) continue;
    if (const Node* found = FindShown(*canvas->node(), path, [](const Node& node) { return node.rect() != nullptr; })) {
      return found;
    }
  }
  return nullptr;
}

void TutorialStep::OnLateUpdate() {
  Node* target = Target();
  Pointer->SetActive(target != nullptr);
  if (target) Follow(*target);
}

void TutorialStep::Follow(const Node& target) const {
  UiRect& own = UiRect::Of(*node());
  const UiRect* parent = node()->parent() ? node()->parent()->rect() : nullptr;
  if (!parent || parent->width() <= 0) return;
  const Rect bounds = target.rect()->ScreenBounds();
  const float pixels_per_unit = parent->ScreenBounds().width / parent->width();
  if (pixels_per_unit <= 0) return;
  own.SetSize(bounds.Size() / pixels_per_unit + margin_ * 2);
  own.SetScreenPoint(bounds.Center());
  UiRect& bubble = UiRect::Of(*Bubble);
  bubble.SetAnchoredPosition(bubble_place_);
  if (side_ == Side::kAbove || side_ == Side::kBelow) {
    // Beside the target on the side of the middle of the screen, level with its edge that the finger comes from.
    const float outer = bounds.Center().x > parent->ScreenBounds().Center().x ? 1.f : 0.f;
    const Vec2 anchor = bubble.anchor_min();
    bubble.SetAnchors({1 - outer, anchor.y}, {1 - outer, anchor.y});
    bubble.SetPivot({outer, bubble.pivot().y});
  }
  // It steps off the panel that it must not hide, to the side where it stands already, and keeps clear of the
  // screen's edges.
  constexpr float kEdge = 12;
  Rect advice = bubble.ScreenBounds();
  float shift = 0;
  if (const Node* panel = clear_of_.empty() ? nullptr : Shown(clear_of_)) {
    const Rect keep = panel->rect()->ScreenBounds();
    const bool overlaps = advice.x < keep.x + keep.width && keep.x < advice.x + advice.width &&
                          advice.y < keep.y + keep.height && keep.y < advice.y + advice.height;
    const float gap = kEdge * pixels_per_unit;
    if (overlaps) {
      shift = advice.Center().x < keep.Center().x ? keep.x - gap - (advice.x + advice.width)
                                                  : keep.x + keep.width + gap - advice.x;
    }
    advice.x += shift;
  }
  const Rect screen = parent->ScreenBounds();
  const float left = screen.x + kEdge * pixels_per_unit - advice.x;
  const float right = screen.x + screen.width - kEdge * pixels_per_unit - (advice.x + advice.width);
  shift += left > 0 ? left : std::min(right, 0.f);
  if (shift != 0) bubble.SetAnchoredPosition(bubble_place_ + Vec2{shift / pixels_per_unit, 0});
}
