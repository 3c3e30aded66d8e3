/*
 * Shows one quest on the HUD, claims its reward and moves on to the next. Mission_Init settles
 * which quest is shown and draws it, while Quest_Update rechecks progress and either holds a
 * finished main quest or looks for another. QuestIdx is the quest on the bar and Origin_QuestIdx
 * the main quest last loaded, so the two are equal while the main quest shows. OnClick_Reward sets
 * Quest_Rewarding and raises the blocker until the claim is settled, and updates are skipped
 * meanwhile.
 */
#include "screens/hud/quest_bar.h"

#include "account/ask.h"
#include "account/item_model.h"
#include "foundation/debug.h"
#include "openers/hud.h"
#include "openers/shop.h"
#include "screens/hooks.h"
#include "screens/hud/badges.h"
#include "screens/hud/hooks.h"
#include "screens/hud/shorthand.h"
#include "screens/widgets/timed_reward_popup.h"
#include "ui/hooks.h"
#include "ui/popups/popup_manager.h"

using namespace hud;
using enum eQuestGroupType;

REGISTER_COMPONENT(QuestBar);
REGISTER_ACTIONS(&QuestBar::OnClick_Reward, &QuestBar::OnClick_Navigation);

namespace {

// Whether the quest's own reward waits. Its advert reward is not for the bar to claim.
bool IsComplete(int quest_idx) {
  // The order matters: the quest's entry is read only after CanClaimQuest has said yes, so a
  // claimable quest must have one.
  return rules::CanClaimQuest(Tables(), Store(), quest_idx) &&
         Store().FindQuest(quest_idx)->State != eQuestStatusType::QST_AdsActiveQuestAchieve;
}

std::string AmountText(const ItemCount& reward) {
  using enum eItemType;
  const bool in_full = reward.Item == IT_Dia || reward.Item == IT_Mileage || reward.Item == IT_FreeCoin;
  return in_full ? UiText(239, reward.Count) : BigInteger_Script::BigInteger_Text_1(reward.Count);
}

void RecheckQuests() {
  Store().UAT_Check();
  Store().Quest_Clear_Check();
}

// The review prompt and the offers that come with a finished main quest.
void FollowUpMainQuest(const cQuestBase& quest) {
  if (quest.AdsRewardIDX < 1 && quest.QuestIDX == GameConst::GAME_REVIEW_OPEN_QUESTNUMBER) {
    openers::Hud.Review_Popup_Init();
  }
  const auto* goods = Tables().Shop_DataTable.ShopGoods.Find(&cShopGoods::QuestOpenNumber, quest.QuestIDX);
  // A quest with no successor, NextIDX 0, opens no offer even when a goods row names it.
  if (goods && quest.NextIDX > 0) openers::Shop.OpenOffer(*goods);
}

}  // namespace

void QuestBar::Restart() {
  // Lowered only if a claim of this bar was pending, so that a blocker raised for something else
  // stays up.
  if (Quest_Rewarding) ui::hooks::scene_popups::Block_UI_OFF();
  Quest_Rewarding = mainQuestFlow = false;
  Mission_Init(true);
}

void QuestBar::Mission_Init(bool init) {
  const int main_quest = Store().sQuestData->MainQuestIdx;
  // Below this stage the bar returns to the main quest on every call. From it on, a QuestIdx
  // chosen by the caller is kept unless `init` is set.
  if (init || BestMainStage() < GameConst::REPEAT_N_ACHIEVEMENT_QUEST_OPNE_STAGE) {
    // After the final main quest the index becomes 0, meaning no quest, and the tutorial is not
    // told.
    QuestIdx = Origin_QuestIdx = main_quest == GameConst::MAINQUEST_FINAL_QUEST_IDX ? 0 : main_quest;
    if (QuestIdx != 0) hooks::tutorial::MainQuestShown();
  }
  ShowStartHint();

  // The quest needs both the player's entry and a table row; without either the bar hides.
  const cQuestBase* quest = Store().FindQuest(QuestIdx) ? rules::QuestRow(Tables(), QuestIdx) : nullptr;
  SetActive(quest != nullptr);
  if (!quest) return;
  ShowWording(*quest);
  if (ShowProgress(*quest)) hooks::tutorial::QuestComplete();
}

void QuestBar::ShowWording(const cQuestBase& quest) const {
  const cFixReward* reward = rules::FixRewardRow(Tables(), quest.RewardIDX);
  if (!reward) return Debug::Log("리워드 비어있음");
  const ItemCount& first = reward->RewardItem.front();
  Quest_Text->SetText(Localize::Format("QUEST", quest.QuestExplain, quest.PurposeCount));
  Quest_Reward_Amount->SetText(AmountText(first));
  if (const cItem* item = ItemDataModel::ItemTable(first.Item)) Quest_Reward_Icon->SetSprite(item->ItemImg);
}

bool QuestBar::ShowProgress(const cQuestBase& quest) const {
  const auto progress = Store().FindQuest(quest.QuestIDX);
  const int count = progress ? progress->Count : 0;
  const bool complete = IsComplete(quest.QuestIDX);
  Quest_Progress_amount->SetText(UiText(234, count, quest.RepeatCount));
  // A count of 3 out of 10 fills 0.3. The lower bound of 1 avoids dividing by zero when
  // RepeatCount is 0.
  Quest_Progress_Img->SetFillAmount(static_cast<float>(count) / static_cast<float>(std::max(quest.RepeatCount, 1)));
  Quest_Navi_Button->SetActive(!complete);
  // The first button stays visible and only stops responding, while the second appears only for a
  // complete quest.
  Quest_Reward_Button.at(0)->SetInteractable(complete);
  Quest_Reward_Button.at(1)->SetActive(complete);
  Quest_Clear_Effect->SetActive(complete);
  return complete;
}

void QuestBar::ShowNextQuest() {
  const std::vector<int>& claimable = Store().Questlist;
  QuestIdx = claimable.empty() ? 0 : claimable.front();
  // With 12 and 30 claimable, 12 is passed on. With none, `init` is true and Mission_Init replaces
  // the 0 with the main quest.
  Mission_Init(claimable.empty());
}

void QuestBar::ShowLastClaimable() {
  // A finished main quest that waits for its claim is not pushed off the bar.
  if (mainQuestFlow) return;
  const std::vector<int>& claimable = Store().Questlist;
  if (!claimable.empty()) QuestIdx = claimable.back();
  Mission_Init(claimable.empty());
}

void QuestBar::Quest_Update() {
  // During a claim there is no need to recheck here, as RewardProcess does so once it is paid.
  if (Quest_Rewarding || InArena()) return;
  RecheckQuests();

  const cQuestBase* quest = rules::QuestRow(Tables(), QuestIdx);
  // ShowProgress redraws the bar as well as answering. An incomplete quest gives way to the next,
  // a complete main quest is held, and any other complete quest simply stays.
  if (!quest || !ShowProgress(*quest)) {
    // A quest that is not complete does not wait for its claim, as when another screen has claimed it.
    mainQuestFlow = false;
    ShowNextQuest();
  } else if (QuestIdx == Origin_QuestIdx) {
    mainQuestFlow = true;
    hooks::tutorial::QuestComplete();
  }
}

void QuestBar::ShowStartHint() const { Main_Process->SetActive(Store().sQuestData->MainQuestIdx == 1); }

void QuestBar::RestartStartHint() const {
  if (!Main_Process->active()) return;
  Main_Process->SetActive(false);
  Main_Process->SetActive(true);
}

void QuestBar::OnClick_Navigation() const {
  const cQuestBase* quest = rules::QuestRow(Tables(), QuestIdx);
  if (!quest) return;
  openers::Hud.Navigation_Move(quest->NaviPositionType);
  if (quest->EffectType != eEffectType::ET_None) screens::hooks::growth::Reveal_Stat(quest->EffectType);
}

void QuestBar::OnClick_Reward() {
  if (Quest_Rewarding || !IsComplete(QuestIdx)) return;
  Quest_Rewarding = true;
  hooks::panels::Block_UI_ON();
  Debug::Log("수령받을 퀘스트 인덱스 : " + std::to_string(QuestIdx));

  // The index is captured because QuestIdx may have changed when the reply comes. Show_Paid does
  // not need the bar, so it runs before the test for whether the bar still exists.
  const auto settled = [bar = Ref(this), claimed = QuestIdx](ErrorCode verdict, const rules::Paid& paid) {
    const bool paid_out = verdict == ErrorCode::Success;
    if (paid_out) Store().Show_Paid(paid, false);
    if (!bar) return;
    if (paid_out) bar->RewardProcess(claimed, paid.reward);
    ui::hooks::scene_popups::Block_UI_OFF();
    ui::hooks::hud::New_Dot_Check();
    // Cleared after RewardProcess, so that a Quest_Update set off in the meantime returns early.
    bar->Quest_Rewarding = false;
    VovDotManager::SkillVovDot();
  };
  if (const ErrorCode verdict = account::AskThenApply(ReqGetQuestReward{QuestIdx}, settled);
      verdict != ErrorCode::Success) {
    // A request that fails at once is settled here with an empty payment, or the blocker and
    // Quest_Rewarding would stay set.
    settled(verdict, {});
  }
}

// The claim has been credited, as on the server: the reward may be what completes the next quest.
void QuestBar::RewardProcess(int quest_idx, const RewardData& reward) {
  const cQuestBase& quest = *rules::QuestRow(Tables(), quest_idx);
  if (quest.QuestGroupType == QGT_MainQuest) FollowUpMainQuest(quest);
  RecheckQuests();
  hooks::tutorial::QuestClaimed();
  // Lets ShowLastClaimable change the bar again.
  mainQuestFlow = false;
  ShowNextQuest();
  REWARD_POPUP_UI_Script::ShowOne(reward);
}
