/*
 * Shows the ranking popup, with a page of ranked players and a page of daily rewards by stage
 * band. InitRankData puts the first places on cards and the rest in a scroll, and InitPlayerData
 * fills the player's own line. UpdateRewardData finds the band that holds the furthest cleared
 * stage, which decides the reward button and where ShowPage scrolls. A claim sets serverDelay and
 * disables the button until its reply is settled. Opening the popup starts on the ranking page and
 * asks for fresh ranks, and OnRankUpdate fills the lists again.
 */
#include "screens/social/ranking.h"

#include <algorithm>

#include "account/ask.h"
#include "account/data_model_manager.h"
#include "account/guild/guild_model.h"
#include "account/item_model.h"
#include "account/model_support.h"
#include "account/shorthand.h"
#include "account/user/user_model.h"
#include "boot/rankers/ranking_manager.h"
#include "engine/widgets/actions.h"
#include "foundation/localize.h"
#include "foundation/number_text.h"
#include "foundation/tables/data_tables.h"
#include "foundation/text_keys/ui.h"
#include "protocol/messages/battle.h"
#include "rules/stage_progress.h"
#include "ui/popups/popup_manager.h"

REGISTER_COMPONENT(RankerModelUI);
REGISTER_COMPONENT(RankerSlotUI);
REGISTER_COMPONENT(MainStageRewardSlotUI);
REGISTER_COMPONENT(RankScroll);
REGISTER_COMPONENT(StageRewardScroll);
REGISTER_COMPONENT(RankerUIManager);
REGISTER_ACTIONS(&RankerModelUI::OnClickAction, &RankerUIManager::ChangePopup, &RankerUIManager::GetRankReward);

namespace {

constexpr int kLastRank = 200;
constexpr int kMostRankShown = 5000;
constexpr int kStagesPerChapter = 15;

std::string UiText(int key, const auto&... args) { return Localize::Format("UI", key, args...); }

std::optional<BigInteger> PowerOf(const std::string& digits) { return BigInteger::Parse(digits); }
// Digits that do not parse are shown as zero; the cards in RankerModelUI show an empty power
// instead.
std::string PowerText(const std::string& digits) {
  return BigInteger_Script::BigInteger_Text_1(PowerOf(digits).value_or(BigInteger()));
}

// Gives the key of the title's name, or the basic title's when the item has no row.
int TitleOf(eItemType title) {
  const cItem* row = ItemDataModel::ItemTable(title);
  return row ? row->ItemName : UserDataModel::GetBasicTitle();
}

void ShowGuild(const RankingData& entry, Text& name, Image& mark) {
  // An empty guild name means no guild; both nodes are then hidden, since a reused slot may still
  // show another player's.
  const bool in_guild = !entry.GuildName.empty();
  name.node()->SetActive(in_guild);
  mark.node()->SetActive(in_guild);
  if (!in_guild) return;
  name.SetText(UserDataModel::ConvertName(entry.GuildName));
  mark.SetSprite(GuildDataModel::GuildMark(entry.GuildMark));
}

// A band's end: its stage row, or else chapters of fifteen stages counted from one.
std::string BandEnd(int stage_number) {
  if (const cMainStage* stage = Tables().MainStage_DataTable.MainStage.Find(&cMainStage::StageNumber, stage_number)) {
    return UiText(ui_text::kStageText, stage->ChapterIDX, stage->ChapterStageIDX);
  }
  // Rounds up, so the last stage of a chapter stays in it. Stage 30 gives 44 / 15 = 2 and
  // remainder 0, shown as stage 15 of chapter 2; stage 31 gives chapter 3, stage 1.
  const int chapter = (stage_number + kStagesPerChapter - 1) / kStagesPerChapter;
  const int in_chapter = stage_number % kStagesPerChapter;
  return UiText(ui_text::kStageText, chapter, in_chapter == 0 ? kStagesPerChapter : in_chapter);
}

// Both ends belong to the band.
bool InBand(const cStageReward& band, int stage) {
  return band.STAGE_Number_Min <= stage && stage <= band.STAGE_Number_Max;
}

}  // namespace

void RankerModelUI::Initialize(const RankingData& entry, int index) {
  data = entry;
  // The position among the cards, counted from 0 and handed back to the action; the player's real
  // rank is in entry.Rank.
  rank = index;
  titleText->SetText(Localize::Format("ITEM", TitleOf(entry.ProfileTitleType)));
  nameText->SetText(UserDataModel::ConvertName(entry.NickName));
  levelText->SetText(UiText(ui_text::kLevelText, entry.CharacterLevel));
  const auto power = PowerOf(entry.CombatPower);
  powerText->SetText(UiText(ui_text::kPowerText, power ? BigInteger_Script::BigInteger_Text_1(*power) : ""));
  stageText->SetText(screens::StageLabel(entry.PrimePoint));
}

void RankerModelUI::OnClickAction() {
  if (action) action(data, rank);
}

void RankerSlotUI::InitUI() {
  rankText->SetText(std::to_string(data.Rank));
  // The title is kept as a key and not as text, so UpdateUI can look it up again in the current
  // language.
  title = TitleOf(data.ProfileTitleType);
  portrait->Show(data.ProfileImage, data.ProfileFrame);
  nameText->SetText(UserDataModel::ConvertName(data.NickName));
  ShowGuild(data, *guildText, *guildImage);
  stage = screens::StageLabel(data.PrimePoint);
  UpdateUI();
}

void RankerSlotUI::UpdateUI() {
  titleText->SetText(Localize::Format("ITEM", title));
  levelText->SetText(UiText(ui_text::kLevelText, data.CharacterLevel));
  powerText->SetText(UiText(ui_text::kPowerText, PowerText(data.CombatPower)));
  stageText->SetText(stage);
}

void MainStageRewardSlotUI::InitUI() {
  minText->SetText(BandEnd(data.STAGE_Number_Min));
  maxText->SetText(BandEnd(data.STAGE_Number_Max));
  const cFixReward* reward = Tables().Reward_DataTable.FixReward.Find(&cFixReward::RewardIDX, data.RewardIDX);
  // Shows the count of the first reward, or 0 when the reward row is missing.
  rewardText->SetText(std::to_string(reward ? reward->RewardItem[0].Count : 0));
  UpdateUI();
}

// Marks the band that holds the player's furthest cleared stage, so a refresh after a clear can
// move the mark.
void MainStageRewardSlotUI::UpdateUI() { SetActive(InBand(data, Store().MainStageData->MaxClearId)); }

RankerUIManager* RankerUIManager::Open() { return PopupUIManager::OpenUI<RankerUIManager>(PopupEnum::RANK_UI_Panel); }

void RankerUIManager::OnCreate() {
  PopupUIBase::OnCreate();
  rankScroll->SetAction([this](RankingData entry, int index) { OpenPlayerInfo(entry, index); });
  for (const auto& model : rankUI) {
    model->SetAction([this](const RankingData& entry, int index) { OpenPlayerInfo(entry, index); });
  }
  stageScroll->InitData(std::vector(Tables().StageReward_DataTable.StageReward.begin(),
                                    Tables().StageReward_DataTable.StageReward.end()));
  InitRankData();
  InitPlayerData();
  infoButtonText->SetText(UiText(ui_text::kDailyRewardsText));
  // Paired with the removal in OnDestroy, so that the manager does not keep a pointer to a
  // destroyed popup.
  DataModelManager::Instance().AddStageClear(this);
}

void RankerUIManager::OnLanguage() {
  // The cards and slots hold finished text, so they are filled again from the stored data.
  InitRankData();
  InitPlayerData();
  stageScroll->InitView();
  infoButtonText->SetText(UiText(rankPage ? ui_text::kDailyRewardsText : ui_text::kRankingText));
}

void RankerUIManager::OnDestroy() { DataModelManager::Instance().RemoveStageClear(this); }

void RankerUIManager::OpenUI() {
  PopupUIBase::OpenUI();
  rankPage = true;
  ShowPage();
  UserDataModel::instance().UpdateRank(this, kLastRank);
  RankingManager::Instance().SetEnable(true);
  // Stage clears are ignored while the popup is hidden, so the reward data is brought up to date
  // here.
  OnEvent();
}

void RankerUIManager::CloseUI() {
  PopupUIBase::CloseUI();
  RankingManager::Instance().SetEnable(false);
}

void RankerUIManager::OnEvent() {
  if (node()->active_in_hierarchy()) UpdateRewardData();
}

void RankerUIManager::OnRankUpdate() {
  InitRankData();
  InitPlayerData();
}

void RankerUIManager::InitRankData() {
  const auto& ranked = Store().sMainRankData;
  // The smallest of the list's length, the number of cards and three. With two ranked players and
  // three cards it is 2: the third card is hidden and the scroll stays empty.
  const size_t podium = std::min({ranked.size(), rankUI.size(), size_t{3}});
  firstObj->SetActive(!ranked.empty());
  // A place that the list does not reach shows no card, not even one left from a longer list before.
  for (size_t i = 0; i < rankUI.size(); ++i) {
    const bool held = i < podium;
    if (held) rankUI[i]->Initialize(*ranked[i], static_cast<int>(i));
    rankUI[i]->node()->SetActive(held);
    if (i < rankImage.size()) rankImage[i]->SetActive(held);
  }
  std::vector<RankingData> rest;
  // Starts where the cards stop, so nobody appears twice or is left out: with ten players and
  // three cards, the scroll gets the seven from index 3 on.
  for (size_t i = podium; i < ranked.size(); ++i) rest.push_back(*ranked[i]);
  rankScroll->InitData(std::move(rest));
  // Remembered because ShowPage must decide about the empty notice again at each change of page.
  isRankVoid = ranked.empty();
  voidRank->SetActive(isRankVoid && rankPage);
}

void RankerUIManager::InitPlayerData() {
  const RankingData& own = *Store().playerRankData;
  // 5000 itself is still shown as a number; 0, negative ranks and 5001 upward read "+5000".
  rankText->SetText(own.Rank >= 1 && own.Rank <= kMostRankShown ? std::to_string(own.Rank) : "+5000");
  powerText->SetText(UiText(ui_text::kPowerText, PowerText(own.CombatPower)));
  const cMainStage* stage =
      Tables().MainStage_DataTable.MainStage.Find(&cMainStage::StageNumber, Store().MainStageData->MaxClearId);
  // A cleared stage without a table row, such as before any clear if the table has none for it,
  // reads as chapter 0, stage 0.
  stageText->SetText(UiText(ui_text::kStageText, stage ? stage->ChapterIDX : 0, stage ? stage->ChapterStageIDX : 0));
  levelText->SetText(UiText(ui_text::kLevelText, Store().sCharacterData->Level));
}

void RankerUIManager::UpdateRewardData() {
  const auto& bands = Tables().StageReward_DataTable.StageReward;
  const int best = Store().MainStageData->MaxClearId;
  const cStageReward* band = bands.FindIf([best](const cStageReward& row) { return InBand(row, best); });
  stageScroll->UpdateSlot();
  // Two values describe the band: curRewardIdx is its reward id, with 0 for no band, and curReward
  // is a row position for scrolling, which falls back to the first row.
  curRewardIdx = band ? band->RewardIDX : 0;
  curReward = 0;
  for (size_t i = 0; i < bands.size(); ++i) {
    if (bands[i].RewardIDX == curRewardIdx) {
      curReward = static_cast<int>(i);
      break;
    }
  }
  // Offered only when today's reward has not been received and the player's stage lies in a band.
  rewardButton->node()->SetActive(!Store().MainStageData->IsReceivedDailyReward && curRewardIdx != 0);
}

void RankerUIManager::ChangePopup() {
  rankPage = !rankPage;
  ShowPage();
}

void RankerUIManager::ShowPage() {
  rankPanel->SetActive(rankPage);
  rewardPanel->SetActive(!rankPage);
  infoButtonText->SetText(UiText(rankPage ? ui_text::kDailyRewardsText : ui_text::kRankingText));
  voidRank->SetActive(rankPage && isRankVoid);
  if (rankPage) {
    rankScroll->ScrollTop();
  } else {
    // Brings the player's own band into view, using the position that UpdateRewardData found last.
    stageScroll->ScrollIndex(curReward);
  }
}

void RankerUIManager::GetRankReward() {
  // A second press during a pending claim stops here, and a request that is refused at once leaves
  // the button usable.
  if (serverDelay || AskRankReward(this) != ErrorCode::Success) return;
  serverDelay = true;
  rewardButton->SetInteractable(false);
}

ErrorCode RankerUIManager::AskRankReward(Ref<RankerUIManager> view) {
  const auto settled = [view](ErrorCode verdict, const rules::Paid& paid) {
    // The payment and the menu badges do not depend on the popup, so they are handled before the
    // check that it still exists.
    if (verdict == ErrorCode::Success) account::ShowPaid(paid);
    account::hooks::badges::MainMenuVovDot();
    if (!view) return;
    // Runs after a failure too, so the player can try again; after a success UpdateRewardData
    // decides whether the button is still shown.
    view->rewardButton->SetInteractable(true);
    view->serverDelay = false;
    view->UpdateRewardData();
  };
  return account::AskThenApply(ReqMainStageDailyReward{}, settled);
}

void RankerUIManager::OpenPlayerInfo(const RankingData& entry, int /*index*/) {
  UserDataModel::instance().GetUserInfo(entry.AccId, entry.Rank);
}
