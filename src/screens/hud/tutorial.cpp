/*
 * Runs the pointer tutorials as a small state machine driven by hooks and by a per-frame search.
 * Tutorial_Init picks the tutorial from the main quest's table row and starts it,
 * End_Tutorial_Check decides when it is over, and Exit_Tutorial records it and resets the state.
 * Between those, OnLateUpdate alone chooses the step: the hooks merely set or clear Pause, and
 * nothing stores progress from step to step. The hub's Tutorial_Progress flag is raised and
 * dropped together with CurrentTutorial_num.
 */
#include "screens/hud/tutorial.h"

#include <algorithm>
#include <map>

#include "foundation/debug.h"
#include "foundation/save_data.h"
#include "screens/hooks.h"
#include "screens/hud/hooks.h"
#include "screens/hud/shorthand.h"
#include "ui/hooks.h"
#include "ui/popups/popup_manager.h"

using namespace hud;

REGISTER_COMPONENT(Tutorial_Script);

namespace {

// The quest whose tutorial ends as soon as one crystal has a level.
constexpr int kCrystalQuest = 2570;
// The first quest's tutorial goes on to its claim.
constexpr int kFirstQuest = 1;
// Those that point at the HUD, and so hide behind the main menu.
constexpr int kOpenMenuSet[] = {1, 2, 3, 4, 15, 16, 17, 18, 20};

using Step = Tutorial_Script::Step;
constexpr std::string_view kOpenGrowth = "Open_button_OJ";

// Keyed by tutorial number, not by quest. Order within a list matters, since OnLateUpdate searches
// from the back: a later entry wins over an earlier one when both widgets are on screen.
const std::map<int, std::vector<Step>>& AllSteps() {
  static const std::map<int, std::vector<Step>> steps{
      {1, {{kOpenGrowth, 1}, {"Growth_Tab_0", 2}, {"Gold_Row_1/Active_Button", 3}, {"Quest_Reward_Button", 4}}},
      {2, {{kOpenGrowth, 1}, {"Growth_Tab_0", 2}, {"Gold_Row_2/Active_Button", 5}}},
      {3, {{kOpenGrowth, 1}, {"Growth_Tab_1", 6}, {"Level_Up_button", 7}}},
      {4, {{kOpenGrowth, 1}, {"Growth_Tab_1", 6}, {"Stat_Row_1/Active_Button", 8}}},
      {20, {{kOpenGrowth, 1}, {"Growth_Tab_3", 9}, {"Stone_Button", 10}, {"Upgrade_Button", 11}}},
  };
  return steps;
}

const cTutorial* RowOfQuest(int quest) {
  return Tables().Tutorial_DataTable.Tutorial.Find(&cTutorial::QuestIDX, quest);
}

// True as soon as one hub state, another mode or an open screen hides the HUD. It both keeps a
// pause alive in OnLateUpdate and holds back the effect at the end of Exit_Tutorial.
bool Covered() {
  const UI_Manager_Script& hub = Hub();
  return hub.Powersavemode || hub.Resource_On || hub.Enchant_Progress || !InMainMode() ||
         !UI_Manager_Script::NothingCoversMainScreen();
}

}  // namespace

Tutorial_Script* Tutorial_Script::Instance() { return InstanceOf<Tutorial_Script>(); }

const std::vector<Step>& Tutorial_Script::StepsOf(int tutorial) {
  // The empty list is static because the function returns a reference, which must outlive the
  // call.
  static const std::vector<Step> kNone;
  const auto found = AllSteps().find(tutorial);
  return found == AllSteps().end() ? kNone : found->second;
}

void Tutorial_Script::OnCreate() {
  // An instance that fails to claim the slot binds no hooks, so each moment is handled once.
  if (!ClaimInstance(this)) return;
  Pointer->SetActive(false);
  namespace moments = hooks::tutorial;
  namespace screens_tutorial = screens::hooks::tutorial;
  moments::MainQuestShown.Bind(this, [this] { Tutorial_Init(); });
  UI_Manager_Script::Tutorial_Init.Bind(this, [this] { Tutorial_Init(); });
  UI_Manager_Script::Tutorial_Reconnect.Bind(this, [this] { Exit_Tutorial(); });
  for (auto* check : {&moments::QuestComplete, &moments::QuestClaimed, &moments::ModeChanged}) {
    check->Bind(this, [this] { End_Tutorial_Check(); });
  }
  for (auto* shown : {&moments::GrowthOpened, &moments::GrowthClosed, &moments::MenuOpened, &moments::MenuClosed,
                      &screens_tutorial::Set_Tutorial, &screens_tutorial::Reset_Tutorial}) {
    shown->Bind(this, [this] { Set_Tutorial(); });
  }
  for (auto* hidden : {&screens_tutorial::Pause_Tutorial, &screens_tutorial::OnCovered}) {
    hidden->Bind(this, [this] { Pause_Tutorial(); });
  }
}

void Tutorial_Script::OnDestroy() {
  // Dropping the flag here does not record the tutorial as finished, so it can start again later.
  // The check keeps an instance that never held the slot from clearing the flag of the one that
  // does.
  if (Instance() == this) Hub().Tutorial_Progress = false;
}

void Tutorial_Script::Tutorial_Init() {
  const cTutorial* row = RowOfQuest(Store().sQuestData->MainQuestIdx);
  // When the main quest moves from tutorial 1's to tutorial 2's, this ends and records 1,
  // running() turns false, and the same call goes on to start 2. A call for the tutorial already
  // running changes nothing.
  if (running() && (!row || row->TutorialIDX != CurrentTutorial_num)) Exit_Tutorial();
  if (!row || running() || SaveData_Script::Get_Tutorial(row->TutorialIDX)) return;
  // A tutorial whose screens are not in the game yet waits, unrecorded, for a version that has them.
  if (StepsOf(row->TutorialIDX).empty()) return;
  CurrentTutorial_num = row->TutorialIDX;
  Current_num = 0;
  targets_.clear();
  Debug::Log(std::to_string(CurrentTutorial_num) + "번째 튜토리얼 시작");
  Hub().Tutorial_Progress = true;
  if (ui::hooks::hud::Return_MenuStatus()) ui::hooks::hud::CloseMenu();
  Set_Tutorial();
  // The quest may already be achieved when its tutorial starts. Checking at once ends it here
  // instead of waiting for the next quest hook.
  End_Tutorial_Check();
}

// Lifts the pause and no more; the pointer comes back when the next OnLateUpdate finds a target.
void Tutorial_Script::Set_Tutorial() { Pause = false; }

// Hides the pointer at once rather than at the next frame. The pause itself holds only as long as
// Covered() does, because OnLateUpdate clears it otherwise.
void Tutorial_Script::Pause_Tutorial() {
  Pause = true;
  Pointer->SetActive(false);
}

int Tutorial_Script::QuestOfTutorial() const {
  const auto& rows = Tables().Tutorial_DataTable.Tutorial;
  const cTutorial* row = rows.Find(&cTutorial::TutorialIDX, CurrentTutorial_num);
  return row ? row->QuestIDX : 0;
}

void Tutorial_Script::End_Tutorial_Check() {
  if (!running()) return;
  const int quest_idx = QuestOfTutorial();
  const auto quest = Store().FindQuest(quest_idx);
  // A quest that the store does not hold can no longer be achieved, so its tutorial ends and is
  // recorded too.
  if (!quest) return Exit_Tutorial();
  if (quest_idx == kCrystalQuest) {
    for (const auto& [crystal, level] : Store().sVurAvuriData->Crystal) {
      if (level >= 1) return Exit_Tutorial();
    }
  }
  // The first quest is exempt because its last step points at the reward button, which is needed
  // after the goal is achieved. Its tutorial ends when Tutorial_Init sees another main quest.
  if (quest->State == eQuestStatusType::QST_ActiveQuestAchieve && quest_idx != kFirstQuest) Exit_Tutorial();
}

void Tutorial_Script::Exit_Tutorial() {
  if (!running()) return;
  Debug::Log(std::to_string(CurrentTutorial_num) + "번째 튜토리얼 끝");
  // Must come before the number is reset, as the record is kept under it.
  SaveData_Script::End_Tutorial(CurrentTutorial_num);
  CurrentTutorial_num = Current_num = 0;
  Pause = false;
  Pointer->SetActive(false);
  UI_Manager_Script& hub = Hub();
  hub.Tutorial_Progress = false;
  // Each pending popup is taken out of the hub before it is opened, so a nested or later exit
  // cannot open it twice.
  if (const auto dungeon = std::exchange(hub.PendingDungeon, eKlvModeType::KMT_None);
      dungeon != eKlvModeType::KMT_None) {
    UI_Manager_Script::Dungeon_Open_Popup_Init(dungeon);
  }
  if (const auto companion = std::exchange(hub.PendingComp, eCompanionType::CT_None);
      companion != eCompanionType::CT_None) {
    UI_Manager_Script::Companion_Open_Popup_Init(companion);
  }
  if (!Covered()) UI_Manager_Script::DisturbEffect_ON();
}

// Targets are looked up once, as the tree is large; one that is not there yet is looked for again.
Node* Tutorial_Script::Target(int step) {
  // Steps count from 1 and slots from 0. The search starts at the last step, so the first call
  // already makes room for the whole tutorial.
  if (CountOf(targets_) < step) targets_.resize(step);
  Ref<Node>& target = targets_[step - 1];
  if (!target) {
    Node* scene = node();
    while (scene->parent()) scene = scene->parent();
    target = scene->Find(StepsOf(CurrentTutorial_num)[step - 1].target);
  }
  // A node that was found but is inactive, or has no rect, counts as absent for this frame and
  // stays cached for the next.
  return target && target->active_in_hierarchy() && target->rect() ? target.get() : nullptr;
}

void Tutorial_Script::OnLateUpdate() {
  const bool in_menu = ui::hooks::hud::Return_MenuStatus() &&
                       std::ranges::find(kOpenMenuSet, CurrentTutorial_num) != std::end(kOpenMenuSet);
  const std::vector<Step>& steps = StepsOf(CurrentTutorial_num);
  Current_num = 0;
  Node* target = nullptr;
  // A pause lasts only while something covers the main screen, so that a missed uncovering cannot lose the tutorial.
  if (!Covered()) Pause = false;
  if (running() && !Pause && !in_menu) {
    // For tutorial 3 with both "Growth_Tab_1" and "Level_Up_button" visible, step 3 is tried first
    // and wins; once the button goes, step 2 is shown again.
    for (int step = std::ssize(steps); step >= 1 && !target; --step) {
      target = Target(step);
      if (target) Current_num = step;
    }
  }
  Pointer->SetActive(target != nullptr);
  if (!target) return;
  const Rect bounds = target->rect()->ScreenBounds();
  Pointer->rect()->SetScreenPoint({bounds.x, bounds.y + bounds.height / 2});
  // Current_num is at least 1 here, since a target was found. Step 2 of tutorial 3 has text 6, so
  // it reads entry 106.
  Tutorial_Text->SetText(Localize::Format("TUTORIAL", 100 + steps[Current_num - 1].text));
}
