#include "screens/quests/quest_panel.h"

#include <algorithm>
#include <utility>

#include "account/ask.h"
#include "account/data_model_manager.h"
#include "account/server_clock.h"
#include "account/shorthand.h"
#include "engine/widgets/actions.h"
#include "foundation/build_settings.h"
#include "foundation/hooks.h"
#include "foundation/localize.h"
#include "foundation/tables/data_tables.h"
#include "foundation/tables/game_const.h"
#include "foundation/text_keys/ui.h"
#include "openers/hud.h"
#include "rules/calendar.h"
#include "rules/lookup.h"
#include "rules/quest_state.h"
#include "screens/hud/badges.h"
#include "screens/hud/main_screen_calls.h"
#include "screens/hud/popups/scene_popups.h"
#include "screens/quests/advert_wait.h"
#include "screens/widgets/item_display.h"
#include "screens/widgets/stage_gate.h"
#include "ui/back_key.h"
#include "ui/sound_manager.h"

REGISTER_COMPONENT(Quest_UI_Panel_Script);
REGISTER_ACTIONS(&Quest_UI_Panel_Script::OnClick_QuestType, &Quest_UI_Panel_Script::OnClick_AllReward);

namespace {

using enum eQuestStatusType;
using State = Quest_list_Script::State;

constexpr int kFirstAchievementGroup = 1;
// An advert closed unpaid gives the screen back after a moment, or, while the game is being entered again, later.
constexpr double kAdvertRelease = 0.5;
constexpr double kAdvertReleaseUnentered = 3;

bool IsOpen(const cQuestBase& row) { return Store().MainStageData->MaxClearId >= row.OpenStageNumber; }
// An account that skips adverts takes the advert reward of a daily quest without one.
bool SkipsAdverts() { return Store().Return_AD_Package() || Store().Return_CurrentBuff(eItemType::IT_ADRemovalBuff); }

// What a quest's row offers; the advert reward is claimable here only for an account that skips adverts.
// A repeat quest is claimed by its count, and some counting marks it achieved without its leaving that mark on a claim.
State StateOf(const QuestInfo& info, const cQuestBase& row) {
  const bool repeats = row.QuestGroupType == eQuestGroupType::QGT_RepeatQuest;
  if (repeats && (info.State == QST_ActiveQuest || info.State == QST_ActiveQuestAchieve)) {
    return info.Count >= row.RepeatCount ? State::Claimable : State::InProgress;
  }
  switch (info.State) {
    case QST_ActiveQuest:
      return State::InProgress;
    case QST_InactiveQuest:
      return State::Inactive;
    case QST_ActiveQuestAchieve:
      return State::Claimable;
    case QST_AdsActiveQuestAchieve:
      if (row.QuestGroupType == eQuestGroupType::QGT_DailyQuest && SkipsAdverts()) return State::FreeAdvert;
      return row.AdsRewardIDX > 0 ? State::Advert : State::Complete;
    case QST_Questcomplete:
      return State::Complete;
    default:
      return State::None;
  }
}

// The step to reach next, or the last one once all are claimed.
const cAchievementBase* ShownStep(int group) {
  const int claimed = rules::AchievementStep(Store(), group);
  const cAchievementBase* next = rules::AchievementRow(Tables(), group, claimed + 1);
  return next ? next : rules::AchievementRow(Tables(), group, claimed);
}

std::vector<int> ClaimableGroups() {
  return rules::ClaimableAchievements(Tables(), Store(), kFirstAchievementGroup,
                                      GameConst::ACHIEVEMENTS_QUEST_LAST_GROUP_IDX);
}

}  // namespace

void Quest_UI_Panel_Script::OnCreate() {
  BackKey::Listen(this, [this] { OnClick_Exit(); });
}

void Quest_UI_Panel_Script::Open(const PopupRequest&, bool) {
  QuestType_Now = UI_Manager_Script::instance().Selected_Questtype;
  Init_Img_OJ(static_cast<int>(QuestType_Now));
  Init_List(QuestType_Now);
  Store().Quest_Clear_Check();
  Store().Achievement_Clear_Check();
}

void Quest_UI_Panel_Script::OnClick_QuestType(int num) {
  if (num == static_cast<int>(QuestType_Now) || num < 0 || num > 2) return;
  SoundManager::i().Sound_SE_Play("Sound_Button_Touch_Opne");
  Init_Img_OJ(num);
  Init_List(static_cast<QUEST_TYPE>(num));
}

void Quest_UI_Panel_Script::Init_Img_OJ(int num) {
  for (size_t i = 0; i < Menu_Tap_Select_Img_OJ.size(); ++i)
    Menu_Tap_Select_Img_OJ[i]->SetActive(static_cast<int>(i) == num);
}

void Quest_UI_Panel_Script::Init_List(QUEST_TYPE type) {
  QuestType_Now = type;
  UI_Manager_Script::instance().Selected_Questtype = type;
  QuestIdx_List.clear();
  int shown = 0;
  switch (type) {
    case QUEST_TYPE::DAILY:
      shown = FillQuests(eQuestGroupType::QGT_DailyQuest);
      break;
    case QUEST_TYPE::REPEAT:
      shown = FillQuests(eQuestGroupType::QGT_RepeatQuest);
      break;
    case QUEST_TYPE::ACHIEVMENT:
      shown = FillAchievements();
      break;
  }
  listedRows = shown;
  Quest_List.HideFrom(shown);
  Empty_Text->SetActive(shown == 0);
  if (shown == 0 && type != QUEST_TYPE::ACHIEVMENT) {
    ShowWhenQuestsCome(type == QUEST_TYPE::DAILY ? eQuestGroupType::QGT_DailyQuest : eQuestGroupType::QGT_RepeatQuest);
  }
  All_Receive_Button->SetInteractable(!QuestIdx_List.empty());
  Dot_Check();
}

int Quest_UI_Panel_Script::FillQuests(eQuestGroupType group) {
  int shown = 0;
  const auto held = Store().sQuestData->QuestInfo;  // a claim may add to the list
  for (const auto& info : held) {
    const cQuestBase* row = rules::QuestRow(Tables(), info->QuestIdx);
    if (!row || row->QuestGroupType != group || !IsOpen(*row)) continue;
    const State state = StateOf(*info, *row);
    if (state == State::Claimable || state == State::FreeAdvert) QuestIdx_List.push_back(info->QuestIdx);
    Quest_list_Script& view = Quest_List.Show(shown++);
    view.QuestIdx = info->QuestIdx;
    view.ShowGoal(row->QuestExplain, row->PurposeCount, info->Count, row->RepeatCount);
    view.ShowRewards(
        info->State == QST_AdsActiveQuestAchieve && row->AdsRewardIDX > 0 ? row->AdsRewardIDX : row->RewardIDX, false);
    view.ShowState(state);
    view.Move_Button->clicked.Clear();
    view.Move_Button->clicked.Add(this, [this, target = row->NaviPositionType] { OnClick_Move(target); });
    view.Reward_Button->clicked.Clear();
    view.Reward_Button->clicked.Add(this, [this, quest = info->QuestIdx] { OnClick_ReceiveReward(quest); });
    view.ADReward_Button->clicked.Clear();
    view.ADReward_Button->clicked.Add(this, [this, quest = info->QuestIdx] { OnClick_ADReward(quest); });
    view.Free_Reward_Button->clicked.Clear();
    view.Free_Reward_Button->clicked.Add(this, [this, quest = info->QuestIdx] { OnClick_Receive_Free_Reward(quest); });
  }
  return shown;
}

// Between builds the quest rows already listed follow their progress; a quest that comes or opens meanwhile waits for
// the next build. The claim-all list only grows here.
void Quest_UI_Panel_Script::On_Update() {
  if (QuestType_Now == QUEST_TYPE::ACHIEVMENT) return Init_List(QuestType_Now);
  RefreshQuests();
  All_Receive_Button->SetInteractable(!QuestIdx_List.empty());
  Dot_Check();
}

void Quest_UI_Panel_Script::RefreshQuests() {
  for (int i = 0; i < listedRows && i < Quest_List.size(); ++i) {
    Quest_list_Script& view = Quest_List[i];
    const auto info = Store().FindQuest(view.QuestIdx);
    const cQuestBase* row = rules::QuestRow(Tables(), view.QuestIdx);
    if (!info || !row || !IsOpen(*row)) continue;
    const State state = StateOf(*info, *row);
    if ((state == State::Claimable || state == State::FreeAdvert) &&
        std::ranges::count(QuestIdx_List, info->QuestIdx) == 0) {
      QuestIdx_List.push_back(info->QuestIdx);
    }
    view.ShowGoal(row->QuestExplain, row->PurposeCount, info->Count, row->RepeatCount);
    view.ShowState(state);
  }
}

// An empty tab says when it fills: at the stage that opens the first quest held, or else, for daily quests, at the
// next day.
void Quest_UI_Panel_Script::ShowWhenQuestsCome(eQuestGroupType group) {
  int opening = 0;
  for (const auto& info : Store().sQuestData->QuestInfo) {
    const cQuestBase* row = rules::QuestRow(Tables(), info->QuestIdx);
    if (!row || row->QuestGroupType != group || IsOpen(*row)) continue;
    if (opening == 0 || row->OpenStageNumber < opening) opening = row->OpenStageNumber;
  }
  std::string when;
  if (opening > 0) {
    when = screens::StageGateText(ui_text::kQuestsOpenText, opening);
  } else if (group == eQuestGroupType::QGT_DailyQuest) {
    const DateTime now = UpdateInfo::ServerTime();
    const double seconds = (rules::NextDayBoundary(Store().AccId, now) - now).TotalSeconds();
    when =
        Localize::Format("UI", ui_text::kQuestsArriveText, screens::HoursAndMinutes(SaturateCast<int>(seconds) + 59));
  }
  Empty_Text->SetText(Localize::Format("UI", ui_text::kNoQuestsText) + (when.empty() ? "" : " " + when));
}

int Quest_UI_Panel_Script::FillAchievements() {
  int shown = 0;
  for (int group = kFirstAchievementGroup; group <= GameConst::ACHIEVEMENTS_QUEST_LAST_GROUP_IDX; ++group) {
    const cAchievementBase* step = ShownStep(group);
    if (!step) continue;
    const bool done = step->AchievementStep <= rules::AchievementStep(Store(), group);
    const bool claimable = rules::CanClaimAchievement(Tables(), Store(), group);
    if (claimable) QuestIdx_List.push_back(group);
    Quest_list_Script& view = Quest_List.Show(shown++);
    view.QuestIdx = group;
    view.ShowGoal(step->QuestExplain, step->PurposeCount, Store().RDT_Check(step->RecordDataUseType),
                  step->PurposeCount);
    view.ShowRewards(step->RewardIDX, false);
    view.ShowState(done ? State::Finished : claimable ? State::Claimable : State::InProgress);
    view.Move_Button->clicked.Clear();
    view.Move_Button->clicked.Add(this, [this, target = step->NaviPositionType] { OnClick_Move(target); });
    view.Reward_Button->clicked.Clear();
    view.Reward_Button->clicked.Add(this, [this, group] { ClaimAchievements({group}, false); });
  }
  return shown;
}

void Quest_UI_Panel_Script::OnEvent() {
  claiming = false;
  if (std::exchange(claimLeadsBar, false)) {
    Store().Quest_Clear_Check();
    hud::MainScreen().ShowLastClaimableQuest();
  }
  ReportAdvertReward();
  Init_List(QuestType_Now);
  EnableAdvertButtons(true);
}

// Unlocked once a claim's reply has come, whatever its code: a reward may have brought skill books.
void Quest_UI_Panel_Script::OnLock(bool locked) {
  claiming = locked;
  Block(locked);
  if (locked) return;
  Init_List(QuestType_Now);
  VovDotManager::SkillVovDot();
}

// The scene's input blocker covers the screen from a claim's press until its reply has been handled. A claim of the
// quests' own rewards also greys the claim-all button out until the list is built again.
void Quest_UI_Panel_Script::Block(bool on) { UI_POPUPMANAGER_Script::Block_UI(on); }

void Quest_UI_Panel_Script::HoldClaimAll() {
  if (claiming) All_Receive_Button->SetInteractable(false);
}

void Quest_UI_Panel_Script::EnableAdvertButtons(bool on) {
  for (int i = 0; i < Quest_List.size(); ++i) {
    if (Button* button = Quest_List[i].ADReward_Button.get()) button->SetInteractable(on);
  }
}

// A quest's own reward, or its advert reward without an advert; one quest shows in the popup that counts down.
void Quest_UI_Panel_Script::OnClick_ReceiveReward(int quest) {
  if (claiming) return;
  claimLeadsBar = true;
  DataModelManager::Instance().SendQuestReward(quest, this, RewardForm::One);
  HoldClaimAll();
}

void Quest_UI_Panel_Script::OnClick_Receive_Free_Reward(int quest) {
  if (claiming) return;
  claimLeadsBar = false;
  advertQuest = quest;
  DataModelManager::Instance().SendQuestReward(quest, this, RewardForm::One);
}

// The claim carries its own quest, so that nothing that happens meanwhile changes what is paid.
void Quest_UI_Panel_Script::OnClick_ADReward(int quest) {
  if (claiming) return;
  claiming = true;
  claimLeadsBar = false;
  advertQuest = quest;
  EnableAdvertButtons(false);
  Block(true);
  ShowAdvertFor(this,
                {.kind = AD_RECEIVE::QUEST,
                 .paid = [this, quest] { DataModelManager::Instance().SendQuestReward(quest, this, RewardForm::One); },
                 .released =
                     [this] {
                       Block(false);
                       OnEvent();
                     },
                 .release_after = kAdvertRelease,
                 .release_unentered = kAdvertReleaseUnentered});
}

// The list as it stands is what is sent, and what the reply pays. An achievement's claim still out would be asked for
// twice, so claiming all waits for it.
void Quest_UI_Panel_Script::OnClick_AllReward() {
  if (claiming || QuestIdx_List.empty()) return;
  if (QuestType_Now == QUEST_TYPE::ACHIEVMENT) {
    if (askedGroups.empty()) ClaimAchievements(QuestIdx_List, true);
    return;
  }
  claimLeadsBar = true;
  DataModelManager::Instance().SendQuestReward(std::vector<int>(QuestIdx_List), this);
  HoldClaimAll();
}

// Each claim carries its own groups, so that a second one in flight pays what it asked for. One group's claim leaves
// the screen free for the claims of other groups; claiming all holds it under the blocker until the reply.
void Quest_UI_Panel_Script::ClaimAchievements(std::vector<int> groups, bool all) {
  if (claiming || (!all && std::ranges::count(askedGroups, groups.front()) > 0)) return;
  if (all) {
    claiming = true;
    Block(true);
    HoldClaimAll();
  } else {
    askedGroups.push_back(groups.front());
  }
  if (AskAchievements(groups, this, all) != ErrorCode::Success) Settled(groups, all);
}

void Quest_UI_Panel_Script::Settled(const std::vector<int>& groups, bool all) {
  if (all) {
    claiming = false;
    Block(false);
  } else {
    std::erase(askedGroups, groups.front());
  }
}

ErrorCode Quest_UI_Panel_Script::AskAchievements(std::vector<int> groups, Ref<Quest_UI_Panel_Script> panel, bool all) {
  ReqGetAchievementReward request{.GroupIdx = std::move(groups)};
  return account::AskThenApply(request,
                               [panel, all, groups = request.GroupIdx](ErrorCode result, const rules::Paid& paid) {
                                 if (result == ErrorCode::Success) {
                                   Store().Show_Paid(paid, true);
                                   Store().Achievement_Clear_Check();
                                 }
                                 VovDotManager::SkillVovDot();
                                 if (!panel) return;
                                 panel->Settled(groups, all);
                                 panel->Init_List(panel->QuestType_Now);
                               });
}

// Once the advert reward of a daily quest has been paid.
void Quest_UI_Panel_Script::ReportAdvertReward() {
  const auto quest = advertQuest != 0 ? Store().FindQuest(advertQuest) : nullptr;
  if (!quest || quest->State != QST_Questcomplete) return;
  advertQuest = 0;
  const std::string event = "Klv_DailyQuest_Ad_Reward";
  if (ClientBuildSetting::Instance().buildType != BuildType::Develop && SkipsAdverts()) {
    foundation::hooks::analytics::Firebase_LogEvent(event);
  }
  UI_Manager_Script::TE_Event(event);
}

void Quest_UI_Panel_Script::Dot_Check() {
  Accept_Dot->SetActive(!QuestIdx_List.empty());
  bool daily = false, repeat = false;
  for (const auto& info : Store().sQuestData->QuestInfo) {
    const cQuestBase* row = rules::QuestRow(Tables(), info->QuestIdx);
    // A quest that its stage has not opened yet is not listed, and so has nothing to claim.
    if (!row || info->Count < row->RepeatCount || !IsOpen(*row)) continue;
    daily |= row->QuestGroupType == eQuestGroupType::QGT_DailyQuest && info->State != QST_Questcomplete;
    repeat |= row->QuestGroupType == eQuestGroupType::QGT_RepeatQuest;
  }
  const bool achievements = !ClaimableGroups().empty();
  const bool dots[] = {daily, repeat, achievements};
  for (size_t i = 0; i < Menu_Dot_OJ.size() && i < std::size(dots); ++i) Menu_Dot_OJ[i]->SetActive(dots[i]);
}

void Quest_UI_Panel_Script::OnClick_Move(eNaviPositionType naviType) {
  OnClick_Exit();
  openers::Hud.Navigation_Move(naviType);
}
