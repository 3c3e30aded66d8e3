/*
 * Shows the guide quests of one chosen day together with a separate panel for the overall steps,
 * which reward the number of guides completed. Open collects the steps and picks the starting day
 * and step; after that Fill rebuilds the day's rows and ends by redrawing the step panel and the
 * dots. Claims go out through DataModelManager with this panel as the receiver: OnLock brackets
 * the request, and OnEvent redraws from the store. QuestDay_Now and TotalDay_Now both count from 1
 * and move independently of each other.
 */
#include "screens/quests/guide_board.h"

#include <algorithm>

#include "account/data_model_manager.h"
#include "account/shorthand.h"
#include "engine/widgets/actions.h"
#include "foundation/localize.h"
#include "foundation/save_data.h"
#include "foundation/tables/data_tables.h"
#include "foundation/text_keys/ui.h"
#include "openers/hud.h"
#include "rules/lookup.h"
#include "screens/hud/badges.h"
#include "screens/hud/popups/scene_popups.h"
#include "ui/back_key.h"

REGISTER_COMPONENT(GUIDEQUEST_UI_Panel_Script);
REGISTER_ACTIONS(&GUIDEQUEST_UI_Panel_Script::OnClick_QuestDay,
                 &GUIDEQUEST_UI_Panel_Script::OnClick_Decrease_Total_Receive_Count,
                 &GUIDEQUEST_UI_Panel_Script::OnClick_Increase_Total_Receive_Count,
                 &GUIDEQUEST_UI_Panel_Script::OnClick_ReceiveTotalReward,
                 &GUIDEQUEST_UI_Panel_Script::OnClick_AllReward);

namespace {

using enum eQuestStatusType;
using State = Quest_list_Script::State;

constexpr int kDays = 7;

// Tells the overall steps from a day's ordinary quests: Open collects the rows that pass, and Fill
// leaves them out of the daily list.
bool CountsGuides(const cQuestBase& row) { return row.UserActionType == eUserActionType::UAT_GuideQuestCompleteCount; }

State StateOf(eQuestStatusType state) {
  switch (state) {
    case QST_ActiveQuest:
      return State::InProgress;
    case QST_InactiveQuest:
      return State::Inactive;
    case QST_ActiveQuestAchieve:
      return State::Claimable;
    case QST_Questcomplete:
      return State::Complete;
    default:
      return State::None;
  }
}

}  // namespace

void GUIDEQUEST_UI_Panel_Script::OnCreate() {
  // The back key is ignored during a claim, so the panel is still there to receive the reply.
  BackKey::Listen(this, [this] {
    if (!claiming) OnClick_Exit();
  });
}

int GUIDEQUEST_UI_Panel_Script::OpenDays() const { return std::min(Store().sAttendanceCount, kDays); }

// Looks no further than the days opened so far, and falls back to the latest of them. With an
// attendance of 3 and nothing to claim it gives 3; with an attendance of 0 it still gives 1, so
// the result can be used as a step number.
int GUIDEQUEST_UI_Panel_Script::FirstClaimableStep() const {
  for (int step = 1; step <= OpenDays() && step <= std::ssize(TotalDayList); ++step) {
    if (Store().Return_Total_Guide_Clear_Check_By_Step(TotalDayList[static_cast<size_t>(step - 1)]->QuestIDX)) {
      return step;
    }
  }
  return std::max(1, OpenDays());
}

void GUIDEQUEST_UI_Panel_Script::Open(const PopupRequest&, bool) {
  // Step n is entry n - 1, in the order of the quest table. The entries point into the table's own
  // rows, so they hold only as long as the table does.
  TotalDayList.clear();
  for (const cQuestBase& row : Tables().Quest_DataTable.QuestBase) {
    if (CountsGuides(row)) TotalDayList.push_back(&row);
  }
  const int open = OpenDays();
  // Starts from the latest open day, then prefers the earliest one that the store reports as
  // clear. With 5 open days and days 2 and 4 reported, day 2 is shown.
  QuestDay_Now = std::max(1, open);
  for (int day = 1; day <= open; ++day) {
    if (Store().Return_Guide_Clear(day)) {
      QuestDay_Now = day;
      break;
    }
  }
  TotalDay_Now = FirstClaimableStep();
  for (size_t j = 0; j < Days_Shade.size() && j < Days_Selected.size(); ++j) {
    const std::string label = Localize::Format("UI", ui_text::kDayText, j + 1);
    Days_Shade[j]->SetText(label);
    Days_Selected[j]->SetText(label);
  }
  Store().Quest_Clear_Check();
  OnClick_QuestDay(QuestDay_Now);
}

void GUIDEQUEST_UI_Panel_Script::OnClick_QuestDay(int num) {
  // Switching days is refused during a claim, because Fill would rebuild the claim list and the
  // buttons under it.
  if (claiming || num < 1 || num > kDays) return;
  for (size_t i = 0; i < Menu_Tap_Select_Img_OJ.size(); ++i) {
    Menu_Tap_Select_Img_OJ[i]->SetActive(static_cast<int>(i) == num - 1);
  }
  Init_List(num);
}

// A locked day shows its quests without progress; the server opens a day's quests when the day comes.
void GUIDEQUEST_UI_Panel_Script::Init_List(int day) {
  // Stops a scroll still in motion before going back to the top, so that it cannot carry the new
  // list away. The horizontal offset is kept.
  List_ScrollRect->StopMovement();
  List_ScrollRect->SetOffset({List_ScrollRect->offset().x, 0});
  Fill(day);
}

// Refreshes through Fill, not Init_List, so the player's scroll position survives. A locked day
// has no progress to refresh.
void GUIDEQUEST_UI_Panel_Script::On_Update() {
  if (Store().sAttendanceCount < QuestDay_Now) return;
  Fill(QuestDay_Now);
}

void GUIDEQUEST_UI_Panel_Script::Fill(int day) {
  QuestDay_Now = day;
  // Rebuilt on every fill, so it holds exactly the claimable quests of the day on show, which is
  // what OnClick_AllReward sends.
  QuestIdx_List.clear();
  const bool locked = Store().sAttendanceCount < day;
  int shown = 0;
  for (const cGuideQuestBase& guide : Tables().Quest_DataTable.GuideQuestBase) {
    if (guide.GuideQuestDays != day) continue;
    const cQuestBase* row = rules::QuestRow(Tables(), guide.QuestIDX);
    if (!row || CountsGuides(*row)) continue;
    const auto held = locked ? nullptr : Store().FindQuest(guide.QuestIDX);
    // A quest that the store does not hold still gets a row: inactive on a locked day, active with
    // a count of 0 on an open one.
    const QuestInfo info =
        held ? *held
             : QuestInfo{.QuestIdx = guide.QuestIDX, .Count = 0, .State = locked ? QST_InactiveQuest : QST_ActiveQuest};
    if (info.State == QST_ActiveQuestAchieve) QuestIdx_List.push_back(info.QuestIdx);
    Quest_list_Script& view = Quest_List.Show(shown++);
    view.QuestIdx = info.QuestIdx;
    // A goal of a state (a level reached) names its level; one of a count, the count.
    const int figure = row->PurposeCount > 1 ? row->PurposeCount : row->RepeatCount;
    view.ShowGoal(row->QuestExplain, figure, info.Count, row->RepeatCount);
    view.ShowRewards(row->RewardIDX, false);
    view.ShowState(locked ? State::Locked : StateOf(info.State));
    if (view.Effect_OJ) view.Effect_OJ->SetActive(!locked && info.State == QST_ActiveQuestAchieve);
    // Rows are reused between fills. Without clearing, one click would also run the handlers of
    // quests shown there earlier. Locked rows are left with none.
    view.Move_Button->clicked.Clear();
    view.Reward_Button->clicked.Clear();
    if (locked) continue;
    view.Move_Button->clicked.Add(this, [this, target = row->NaviPositionType] { OnClick_Move(target); });
    view.Reward_Button->clicked.Add(this, [this, quest = info.QuestIdx] { Claim(quest); });
  }
  // Hides rows left over from a day with more quests.
  Quest_List.HideFrom(shown);
  All_Receive_Button->SetInteractable(!QuestIdx_List.empty() && !claiming);
  Init_Total_Reward();
  Dot_Check();
}

void GUIDEQUEST_UI_Panel_Script::Init_Total_Reward() {
  if (TotalDay_Now < 1 || TotalDay_Now > std::ssize(TotalDayList)) return;
  const cQuestBase& step = *TotalDayList[static_cast<size_t>(TotalDay_Now - 1)];
  // Progress is read from the last step's quest, whichever step is on show. If its count is 6, a
  // step that needs 10 shows 6 of 10 and a gauge of 0.6; if the store does not hold that quest,
  // the count is 0.
  const auto last = TotalDayList.empty() ? nullptr : Store().FindQuest(TotalDayList.back()->QuestIDX);
  const int claimed = last ? last->Count : 0;
  Total_Text->SetText(Localize::Format("UI", ui_text::kFractionText, claimed, step.RepeatCount));
  // The lower bound of 1 avoids dividing by zero for a row without a repeat count.
  Total_Slider->SetFillAmount(static_cast<float>(claimed) / static_cast<float>(std::max(step.RepeatCount, 1)));
  Total_Now_Text->SetText(Localize::Format("UI", ui_text::kStepText, TotalDay_Now));
  const cFixReward* reward = rules::FixRewardRow(Tables(), step.RewardIDX);
  if (reward) Total_Reward->Show(reward->RewardItem[0].Item, reward->RewardItem[0].Count);
  const bool claimable = Store().Return_Total_Guide_Clear_Check_By_Step(step.QuestIDX);
  Total_Dot->SetActive(claimable);
  Total_Effect->SetActive(claimable);
  Total_Button->SetInteractable(claimable && !claiming);
  // The step's reward explains its item only while it cannot be claimed.
  if (Total_Reward->Action_Button) Total_Reward->Action_Button->SetInteractable(!claimable);
}

void GUIDEQUEST_UI_Panel_Script::Dot_Check() {
  Accept_Dot->SetActive(!QuestIdx_List.empty());
  for (size_t i = 0; i < Menu_Dot_OJ.size(); ++i) {
    Menu_Dot_OJ[i]->SetActive(Store().Return_Guide_Clear(static_cast<int>(i) + 1));
  }
}

void GUIDEQUEST_UI_Panel_Script::OnClick_Decrease_Total_Receive_Count() {
  // Browsing stops at step 1 here and at the smaller of 7 and the list's size in the other
  // direction. Steps of days not yet open can be viewed too.
  if (TotalDay_Now <= 1) return;
  --TotalDay_Now;
  Init_Total_Reward();
}

void GUIDEQUEST_UI_Panel_Script::OnClick_Increase_Total_Receive_Count() {
  if (TotalDay_Now >= std::min<int>(kDays, static_cast<int>(TotalDayList.size()))) return;
  ++TotalDay_Now;
  Init_Total_Reward();
}

void GUIDEQUEST_UI_Panel_Script::OnClick_ReceiveTotalReward() {
  // The dot doubles as the claimable flag, set by the last Init_Total_Reward, so a step that was
  // not claimable when drawn is not sent.
  if (!Total_Dot->active() || TotalDay_Now > std::ssize(TotalDayList)) return;
  Claim(TotalDayList[static_cast<size_t>(TotalDay_Now - 1)]->QuestIDX);
}

void GUIDEQUEST_UI_Panel_Script::Claim(int quest_idx) {
  if (claiming) return;
  // Set before sending, so that OnEvent can tell a single claim from claiming all, which leaves 0
  // here.
  claimedQuest = quest_idx;
  DataModelManager::Instance().SendQuestReward(quest_idx, this, RewardForm::One);
}

// The list as shown is what is claimed.
void GUIDEQUEST_UI_Panel_Script::OnClick_AllReward() {
  if (claiming || QuestIdx_List.empty()) return;
  All_Receive_Button->SetInteractable(false);
  claimedQuest = 0;
  // Sends a copy, since a refresh may clear and refill the member list while the request is under
  // way.
  DataModelManager::Instance().SendQuestReward(std::vector<int>(QuestIdx_List), this);
}

// Unlocked once a claim's reply has come, whatever its code: a reward may have brought skill books.
void GUIDEQUEST_UI_Panel_Script::OnLock(bool locked) {
  claiming = locked;
  UI_POPUPMANAGER_Script::Block_UI(locked);
  if (!locked) VovDotManager::SkillVovDot();
}

// The last step ends the board, from the day after. A single claim moves the step panel on to the first step that
// waits; claiming all leaves it where it is.
void GUIDEQUEST_UI_Panel_Script::OnEvent() {
  // The size check comes before the seventh entry is read, so a table with fewer steps never ends
  // the board here.
  if (claimedQuest != 0 && TotalDayList.size() >= kDays && claimedQuest == TotalDayList[kDays - 1]->QuestIDX) {
    SaveData_Script::End_GuideQuest(Store().sAttendanceCount);
  }
  // After step 2 is claimed with step 3 open and claimable, the panel moves to 3. This runs before
  // Init_List, whose Fill draws the step panel from TotalDay_Now.
  if (claimedQuest != 0 && OpenDays() >= 1) TotalDay_Now = FirstClaimableStep();
  claimedQuest = 0;
  Init_List(QuestDay_Now);
}

void GUIDEQUEST_UI_Panel_Script::OnClick_Move(eNaviPositionType naviType) {
  // The panel closes first, so the navigation starts from the screen beneath it.
  OnClick_Exit();
  openers::Hud.Navigation_Move(naviType);
}
