/*
 * Fills the panel of main stages and sends the hero to a chosen one. GoToStage builds the strip of
 * a chapter and selects a stage in it, and OnClick_StageList then redraws the marks, the details
 * and the rewards. A move button carries its stage and whether the move breaks through;
 * OnClick_StageMove asks for confirmation, and OnClick_Move carries it out. BestMainStage is the
 * measure throughout: stages up to it are cleared, and the one after it is the next goal.
 * Init_Shortcuts has to run before a stage is selected, because Init_Basics reads Repeat_list.
 */
#include "screens/hud/stages/stage_list.h"

#include <algorithm>

#include "account/ask.h"
#include "account/battle_events.h"
#include "account/item_model.h"
#include "account/model_support.h"
#include "account/shorthand.h"
#include "foundation/number_text.h"
#include "openers/hud.h"
#include "protocol/messages/battle.h"
#include "rules/lookup.h"
#include "rules/stage_progress.h"
#include "screens/hud/stages/stage_info.h"
#include "ui/hub/ui_manager.h"
#include "ui/popups/popup_manager.h"

REGISTER_COMPONENT(Stage_List_Script);
REGISTER_COMPONENT(Stage_UI_Panel_Script);
REGISTER_ACTIONS(&Stage_UI_Panel_Script::OnClick_Decrease, &Stage_UI_Panel_Script::OnClick_Increase,
                 &Stage_UI_Panel_Script::OnClick_Info, &Stage_UI_Panel_Script::OnClick_RepeatInfo);

using enum eItemType;
using enum eMainStageType;
using account::BestMainStage;

namespace {

const Table<cMainStage>& AllStages() { return Tables().MainStage_DataTable.MainStage; }
// The default row matters after the last stage: Init_Shortcuts makes a label for the next stage
// even when there is none and its button is hidden.
const cMainStage& StageRow(int stage) { return AllStages().FindOrDefault(&cMainStage::StageNumber, stage); }
std::vector<const cMainStage*> StagesOf(int chapter) { return AllStages().FindAll(&cMainStage::ChapterIDX, chapter); }

std::string StageLabel(int stage) {
  return Localize::Format("UI", 208, StageRow(stage).ChapterIDX, StageRow(stage).ChapterStageIDX);
}

// Within the chapter that the list shows.
std::string NumberInChapter(int stage) { return Localize::Format("UI", 491, StageRow(stage).ChapterStageIDX); }

// Until it is cleared, a repeat stage counts as a first clear, in its rewards as in their title.
bool IsClearedRepeatStage(const cMainStage& stage) {
  return stage.MainStageType == MST_NomalRepeatStage && stage.StageNumber <= BestMainStage();
}

// What a clear of the stage pays. What it only may drop has the amount 0.
std::vector<FinanceData> RewardsOf(const cMainStage& stage) {
  constexpr int kShownDrops = 10;
  const cReward_DataTable& tables = Tables().Reward_DataTable;
  std::vector<FinanceData> rewards;
  // Zero amounts are left out here, because an amount of 0 marks a possible drop.
  const auto pays = [&](eItemType item, int amount) {
    if (amount > 0) rewards.push_back({item, amount});
  };
  // Adds an entry for each filled column. A key of 0 or less stands for no row, and a key that is
  // not found adds nothing either.
  const auto drops = [&](const Table<cRandomReward>& table, int key, int columns) {
    const cRandomReward* row = key > 0 ? table.Find(&cRandomReward::RewardIDX, key) : nullptr;
    for (int i = 0; row && i < columns; ++i) {
      if (row->RewardItem[i].Item != IT_None) rewards.push_back({row->RewardItem[i].Item, 0});
    }
  };

  // The order of these calls is the order of the tiles in the panel.
  if (IsClearedRepeatStage(stage)) {
    pays(IT_Gold, stage.RepeatFixGoldReward);
    pays(IT_Exp, stage.RepeatFixExpReward);
    pays(IT_Growthstone, stage.RepeatFixGrowthstoneReward);
    drops(tables.RandomReward, stage.RepeatRewardItemIDX, kShownDrops);
    // Of the rows for these two rewards only the first column is read.
    drops(tables.RandomFixReward, stage.RepeatRewardIAccDX, 1);
    drops(tables.RandomFixReward, stage.RepeatRewardSkillbookDX, 1);
  } else {
    pays(IT_Dia, stage.FirstClearFixDiaReward);
    pays(IT_Gold, stage.FirstClearFixGoldReward);
    pays(IT_Exp, stage.FirstClearFixExpReward);
    pays(IT_Growthstone, stage.FirstClearFixGrowthstoneReward);
    drops(tables.RandomReward, stage.FirstClearRewardItemIDX, kShownDrops);
  }
  return rewards;
}

// 0 is easy, 1 normal and 2 hard.
int DifficultyOf(const cMainStageRecommendedPower& stage) {
  // An estimate equal to a criterion takes the harder grade here, whereas screens::ClearGrade
  // gives it the easier one. The result is also the index into Difficulty_InfoButton.
  const double estimate = screens::ClearEstimate(stage);
  if (estimate > GameConst::DIFFICULTY_CRITERIA_EASY) return 0;
  return estimate > GameConst::DIFFICULTY_CRITERIA_BAD ? 1 : 2;
}

}  // namespace

void Stage_List_Script::Show(const cMainStage& stage) {
  const eMainStageType type = stage.MainStageType;
  Current_Stage = stage.StageNumber;
  Stage_Number_Text->SetText(NumberInChapter(stage.StageNumber));
  Bonus_OJ->SetActive(type == MST_DiaBouns || type == MST_GoldBouns || type == MST_GrowthStone);
  Repeat_OJ->SetActive(type == MST_NomalRepeatStage);
  // Reads the two flags set just above, so it must come after them. Exactly one of the three
  // images shows.
  Normal_OJ->SetActive(!Bonus_OJ->node()->active() && !Repeat_OJ->node()->active());
}

void Stage_UI_Panel_Script::UI_Init() {
  const MainStageData& progress = *Store().MainStageData;
  // Set before the list is built, since the mark for the hero's place is drawn from it.
  progress_stage_ = progress.LastPlayId;
  Init_Shortcuts();
  // While breaking through, the panel opens on the next goal: with 200 stages and a best of 200,
  // it stays on 200. Taking the count as the last number needs stages numbered from 1 without
  // gaps. While repeating, it opens on the stage last played.
  GoToStage(progress.IsBreakThrough ? std::min(BestMainStage() + 1, CountOf(AllStages())) : progress_stage_);
}

void Stage_UI_Panel_Script::On_Update() {
  const MainStageData& progress = *Store().MainStageData;
  if (!progress.IsBreakThrough) return;
  // The exchange stores the new place while it compares the old one, so each advance is noticed
  // once.
  const bool advanced = std::exchange(progress_stage_, progress.LastPlayId) != progress.LastPlayId;
  // The stage that the confirmation names is no longer the next one.
  if (advanced && std::exchange(asks_breakthrough_, false)) PopupUIManager::ClosePopup(PopupEnum::Notice_Popup_UI);
  // The chapter and the selection stay as the player left them. The shortcuts, marks and details
  // are drawn again around them.
  Init_Shortcuts();
  OnClick_StageList(CurrentStage);
}

void Stage_UI_Panel_Script::Init_Shortcuts() {
  const int next = BestMainStage() + 1;
  // Once the last stage is cleared there is nothing to break through to.
  breakthrough_Button->SetActive(rules::MainStageRow(Tables(), next) != nullptr);
  breakthrough_Button->label()->SetText(StageLabel(next));
  Offer(*breakthrough_Button, next, true);

  Repeat_list.clear();
  for (const cMainStage& stage : AllStages()) {
    // Keeps the cleared repeat stages that are not too far back: with a best of 120 and an
    // interval of 50, those from 70 to 120.
    if (IsClearedRepeatStage(stage) && stage.StageNumber >= BestMainStage() - GameConst::MAIN_STAGE_INTERVAL_ROCK) {
      Repeat_list.push_back(stage.StageNumber);
    }
  }
  // The buttons take the end of the list. Five stages and three buttons start at index 2; two
  // stages start at index 0 and leave the third button hidden.
  int candidate = std::max(CountOf(Repeat_list) - CountOf(repeat_Button), 0);
  for (Button* button : repeat_Button) {
    button->SetActive(candidate < CountOf(Repeat_list));
    if (!button->node()->active()) continue;
    button->label()->SetText(StageLabel(Repeat_list[candidate]));
    Offer(*button, Repeat_list[candidate++], false);
  }
}

void Stage_UI_Panel_Script::Offer(Button& button, int stage, bool breakthrough) {
  // The same button is offered again on later updates, so without the clearing one click would
  // also run the handlers of earlier stages. Stage and flag are copied into the handler, which a
  // later selection therefore does not change.
  button.clicked.Clear();
  button.clicked.Add(this, [=, this] { OnClick_StageMove(stage, breakthrough); });
}

void Stage_UI_Panel_Script::TurnToChapter(int chapter) {
  const std::vector<const cMainStage*> stages = StagesOf(chapter);
  // Selects the next goal if it lies in the chapter, otherwise the nearer end. For stages 21 to
  // 40, a best of 25 gives 26, 60 gives 40 and 10 gives 21. The clamp needs the chapter's rows in
  // rising order. A chapter without stages leaves the panel as it is.
  if (!stages.empty())
    GoToStage(std::clamp(BestMainStage() + 1, stages.front()->StageNumber, stages.back()->StageNumber));
}

void Stage_UI_Panel_Script::GoToStage(int stage) {
  // An unknown stage changes nothing. This check also lets Init_StageList read the chapter's first
  // stage without asking whether there is one.
  if (!rules::MainStageRow(Tables(), stage)) return;
  CurrentChapter = StageRow(stage).ChapterIDX;
  Init_StageList();
  // Must come before ScrollMove, which reads CurrentStage.
  OnClick_StageList(stage);
  ScrollMove();
}

void Stage_UI_Panel_Script::Init_StageList() {
  const std::vector<const cMainStage*> stages = StagesOf(CurrentChapter);
  for (int i = 0; i < CountOf(stages); ++i) {
    Stage_List_Script& entry = Stage_List.Show(i);
    entry.Show(*stages[i]);
    // Entries are reused from chapter to chapter, so the handler of the stage shown before has to
    // go. The new one keeps the stage's number, not the entry.
    entry.Stage_Button->clicked.Clear();
    entry.Stage_Button->clicked.Add(this, [this, stage = entry.Current_Stage] { OnClick_StageList(stage); });
  }
  Stage_List.HideFrom(CountOf(stages));

  Chapter_Text->SetText(Localize::Format("UI", 370, CurrentChapter));
  Chapter_Img->SetSprite(stages.front()->ChapterImage);
  Chapter_Name->SetText(Localize::Format("Name", stages.front()->ChapterName));
  Previous_Arrow->SetActive(!StagesOf(CurrentChapter - 1).empty());
  Next_Arrow->SetActive(!StagesOf(CurrentChapter + 1).empty());
}

// The selected entry comes to the strip's left edge, but one of the chapter's last six stands four and a half entries
// and 20 units in, so that the chapter's end shows beside it. Entries stand 4 apart behind a margin of 8, and the
// strip goes no further than the chapter's end.
void Stage_UI_Panel_Script::ScrollMove() {
  const std::vector<const cMainStage*> stages = StagesOf(CurrentChapter);
  const float w = Stage_List[0].node()->rect()->width();
  const int n = StageRow(CurrentStage).ChapterStageIDX;
  // The sixth stage from the end, or the first one in a chapter with fewer than six.
  const int t = stages[std::max(CountOf(stages) - 6, 0)]->ChapterStageIDX;
  // With entries 100 wide and 20 stages, t is 15. Stage 3 gives 200 + 12 + 4 = 216, its own left
  // edge. Stage 20 gives 50 + 1400 + 80 - 16 = 1514, while its left edge is at 1984, so it stands
  // 470 in.
  const float x = n < t ? w * (n - 1) + 4 * n + 4 : w / 2 + w * (n - 6) + 4 * n - 16;
  Stage_Scroll->StopMovement();
  Stage_Scroll->SetOffset({-std::min(x, Stage_Scroll->content()->width()), 0});
}

void Stage_UI_Panel_Script::OnClick_StageList(int stage) {
  // Set first, because the marks, Init_Basics and Init_RewardList all read it.
  CurrentStage = stage;
  for (int i = 0; i < Stage_List.size(); ++i) {
    Stage_List_Script& entry = Stage_List[i];
    entry.Select_OJ->SetActive(entry.Current_Stage == CurrentStage);
    entry.Progress_OJ->SetActive(entry.Current_Stage == progress_stage_);
  }
  Init_Basics();
  Init_RewardList();
}

void Stage_UI_Panel_Script::Init_Basics() {
  const cMainStageRecommendedPower& recommended = screens::RecommendedFor(CurrentStage);
  Chapter_Idx->SetText(NumberInChapter(CurrentStage));
  RecommendPower_Text->SetText(
      Localize::Format("UI", 185, BigInteger_Script::BigInteger_Text_1(recommended.RecommendedPower_BigInteger())));
  const int difficulty = DifficultyOf(recommended);
  for (int i = 0; i < CountOf(Difficulty_InfoButton); ++i) Difficulty_InfoButton[i]->SetActive(i == difficulty);

  const bool cleared = CurrentStage <= BestMainStage();
  // Cleared stages outside Repeat_list offer no move; Clear_OJ takes the button's place.
  const bool done_with = cleared && std::ranges::count(Repeat_list, CurrentStage) == 0;
  Clear_OJ->SetActive(done_with);
  Move_Button->SetActive(!done_with);
  // With a best of 25, stage 26 can be entered and 27 cannot.
  Move_Button->SetInteractable(CurrentStage <= BestMainStage() + 1);
  // A move to a cleared stage repeats it, and a move to the next one breaks through.
  Offer(*Move_Button, CurrentStage, !cleared);
}

void Stage_UI_Panel_Script::Init_RewardList() {
  const cMainStage& stage = StageRow(CurrentStage);
  Reward_Title->SetKey(IsClearedRepeatStage(stage) ? "UI:9327" : "UI:9326");
  int used = 0;
  for (const auto& [item, amount] : RewardsOf(stage)) {
    REWARD_LIST_Script& slot = Reward_List[used++];
    slot.Show(item);
    // The list names what a clear gives, not its grade.
    if (slot.Reward_Grade_Text) slot.Reward_Grade_Text->SetText("");
    if (amount > 0) slot.Set_RewardAmount(amount);
    // Experience is ruled out by name, so its tile cannot be pressed whatever IsFinance says of
    // it.
    slot.Action_Button->SetInteractable(item != IT_Exp && ItemDataModel::IsFinance(item));
  }
  Reward_List.HideFrom(used);
}

void Stage_UI_Panel_Script::OnClick_Info() const { openers::Hud.Stage_Info_Popup_Init(CurrentStage); }

void Stage_UI_Panel_Script::OnClick_RepeatInfo() const {
  PopupUIManager::OpenNotice().InitContent(NoticePopup::kTitleText, 752);
}

void Stage_UI_Panel_Script::OnClick_StageMove(int stage, bool breakthrough) {
  // Lets On_Update close the notice when the hero moves on and the stage it names is out of date.
  asks_breakthrough_ = breakthrough;
  NoticePopup& notice = PopupUIManager::OpenNotice();
  notice.InitContent(NoticePopup::kTitleText, breakthrough ? 492 : 493, StageRow(stage).ChapterIDX,
                     StageRow(stage).ChapterStageIDX);
  notice.ButtonMode(true);
  notice.InitAction({}, {this, [=, this] { OnClick_Move(stage, breakthrough); }});
  // Without this the flag would outlast the notice, and On_Update could later close another one
  // opened under the same popup.
  notice.SetCloseAction({this, [this] { asks_breakthrough_ = false; }});
}

ErrorCode Stage_UI_Panel_Script::AskBreakThrough(bool breakthrough) {
  return account::Ask(ReqSetBreakThrough{breakthrough});
}

void Stage_UI_Panel_Script::OnClick_Move(int stage, bool breakthrough) {
  const DelegateManager_Script& events = DelegateManager_Script::instance();
  // The choice to break through or repeat is sent before the events that set the repeat mode and
  // start the move.
  AskBreakThrough(breakthrough);
  events.Repeat_Set();
  events.On_Move_MainStage(stage);
  OnClick_Exit();
}
