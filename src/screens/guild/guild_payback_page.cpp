/*
 * Shows the guild's diamond pool, the prizes drawn from it, and a list that switches between the
 * winners and the diamond ranking. UpdatePage reads the guild model and rebuilds two row lists,
 * rankData and lottoData, which share one scroll; isLottoTab says which of them it holds. CalcRank
 * and CalcLottery each finish by showing their list again if its tab is open, because the scroll
 * is only given new rows through OnClickTab. A draw runs through OnClickDiaReward, whose answer
 * rebuilds the winners and rechecks the button.
 */
#include "screens/guild/guild_payback_page.h"

#include "screens/guild/guild_places.h"
#include "screens/guild/shorthand.h"

#include <algorithm>

#include "account/guild/guild_content.h"
#include "account/model_support.h"
#include "account/store.h"
#include "account/user/user_model.h"
#include "engine/widgets/actions.h"
#include "foundation/localize.h"
#include "foundation/number_text.h"
#include "foundation/tables/data_tables.h"
#include "foundation/tables/game_const.h"
#include "foundation/text_keys/error.h"
#include "foundation/text_keys/ui.h"
#include "rules/guild_content.h"
#include "ui/popups/notice_popup.h"
#include "ui/popups/popup_manager.h"

using namespace account;

REGISTER_COMPONENT(GuildDiaRankSlot);
REGISTER_COMPONENT(GuildDiaRankScroll);
REGISTER_COMPONENT(GuildLotterySlot);
REGISTER_COMPONENT(GuildPaybackPage);
REGISTER_ACTIONS(&GuildPaybackPage::OnClickTab, &GuildPaybackPage::OnClickDiaReward, &GuildPaybackPage::OnClickHelp);

namespace {

const cGuild_DiaDrawReward* PrizeRow(int tier) {
  return DataTables::instance().GuildSystemTable.Guild_DiaDrawReward.Find(&cGuild_DiaDrawReward::RewardIDX, tier);
}

}  // namespace

void GuildDiaRankSlot::InitUI() {
  const bool top = ShowPlaceMark(rankPanel, data.rank);
  // The text list starts with the plain one, so place 2 writes on text 2, while place 7 falls back
  // to text 0.
  Text& place = *rank.at(top ? data.rank : 0);
  if (data.isPrize) {
    const cGuild_DiaDrawReward* prize = PrizeRow(data.rewardIdx);
    // The ratio is a fraction and the cast cuts the decimals: 0.25 reads 25%, 0.125 reads 12%. A
    // tier without a prize row reads 0%.
    place.SetText(Format("{0}%", prize ? static_cast<int>(prize->DiaProvideRatio * 100.0f) : 0));
  } else {
    place.SetText(std::to_string(data.rank));
  }
  portrait->Show(data.profile, data.frame);
  nickName->SetText(UserDataModel::ConvertName(data.nickName));
  level->SetText(Localize::Format("UI", ui_text::kLevelText, data.level));
  diaAmount->SetText(String_Script::Grouped(data.paybackDia));
  guildMaster->SetActive(data.grade == eGuildMemberRankType::GMRT_R1);
  subMaster->SetActive(data.grade == eGuildMemberRankType::GMRT_R2);
}

void GuildLotterySlot::Initialize(const cGuild_DiaDrawReward& row) {
  // Only the address is kept, so the table row must outlive the slot. Until this is set, UpdateUI
  // returns without touching anything.
  prize = &row;
  ShowPlaceMark(rankObj, row.RewardIDX);
}

void GuildLotterySlot::UpdateUI() {
  const GuildDataModel& model = Model();
  if (!prize || !Server_Data_Info_Script::instance().isGuild) return;
  // A tier without an entry has no winners yet and counts as 0.
  const auto* winners = model.lottoDic.Find(prize->RewardIDX);
  const int count = winners ? static_cast<int>(winners->size()) : 0;
  maxPersons->SetText(Localize::Format("UI", ui_text::kWinnersText, count, prize->RewardCount));
  const bool mine = winners && std::ranges::count(*winners, Store().AccId, &GuildDataModel::LottoData::accId) > 0;
  lottery->SetActive(mine);
  // The cover is for other players once the places are gone: at 5 of 5 a winner sees the own mark
  // and no cover, anyone else sees the cover.
  cover->SetActive(winners && !mine && count >= prize->RewardCount);
  ratio->SetText(Localize::Format("UI", ui_text::kShareText, prize->DiaProvideRatio * 100.0f));
  // The amount is worked out from the pool's current size, so it changes as the pool does.
  diaAmount->SetText(String_Script::Grouped(rules::DrawPrize(prize->DiaProvideRatio, model.detail->DiaPayback)));
}

void GuildPaybackPage::InitPage(IPageable* itr) {
  GuildPage::InitPage(itr);
  const auto& prizes = DataTables::instance().GuildSystemTable.Guild_DiaDrawReward;
  const int count = CountOf(prizes);
  // One slot is shown for each prize row and bound to it; slots beyond the table's length are
  // hidden.
  for (int i = 0; i < count; ++i) lotteryList.Show(i).Initialize(prizes[static_cast<size_t>(i)]);
  lotteryList.HideFrom(count);
  rankScroll->SetAction(GuildDiaRankScroll::Action([this](GuildDiaRankData row, int) { OpenUserInfo(row.data); }));
  lockText->SetText(Localize::Format("UI", ui_text::kPaybackDrawLockText, GameConst::GUILD_DRAW_ACTIVATION_DIA_COST));
  rankScroll->InitData(lottoData);
}

void GuildPaybackPage::OpenPage() {
  GuildPage::OpenPage();
  UpdatePage();
  // The page opens on the winners' tab whichever one was open before.
  OnClickTab(true);
}

void GuildPaybackPage::OnClickTab(bool left) {
  isLottoTab = left;
  lottoTab->SetActive(left);
  rankTab->SetActive(!left);
  rankScroll->InitData(left ? lottoData : rankData);
  rankScroll->ScrollTop();
  // Each empty notice belongs to its own tab, so at most one shows.
  voidResult->SetActive(left && lottoData.empty());
  voidList->SetActive(!left && rankData.empty());
}

void GuildPaybackPage::UpdatePage() {
  const GuildDataModel& model = Model();
  if (!Server_Data_Info_Script::instance().isGuild) return;
  // A pool exactly at the activation cost is unlocked; CheckButton uses the same limit.
  lockObj->SetActive(model.detail->DiaPayback < GameConst::GUILD_DRAW_ACTIVATION_DIA_COST);
  diaAmount->SetText(String_Script::Grouped(model.detail->DiaPayback));
  CalcRank();
  CalcLottery();
  CheckButton();
}

GuildDiaRankData GuildPaybackPage::RowOf(const GuildMemberDiaRankData& entry, int position) const {
  // The ranking entry carries no grade here, so it is taken from the member list. An account not
  // found there gets the zero value of the grade.
  const auto member = rules::FindBy(Model().memberList, &ServerCore::GuildMember::AccId, entry.AccId);
  return {.data = entry.AccId,
          .rank = position,
          .profile = entry.ProfileImage,
          .frame = entry.ProfileFrame,
          .nickName = entry.NickName,
          .level = entry.Level,
          .paybackDia = entry.PrimePoint,
          .grade = member ? member->MemberGrade : eGuildMemberRankType{}};
}

void GuildPaybackPage::CalcRank() {
  rankData.clear();
  // Places follow the order of the model's ranking, which is not sorted here; the size before each
  // insert plus one gives 1, 2, 3.
  for (const auto& entry : Model().diaRank) rankData.push_back(RowOf(*entry, static_cast<int>(rankData.size()) + 1));
  // The scroll is refilled only if the ranking is on show, or it would replace the winners.
  if (!isLottoTab) OnClickTab(false);
}

void GuildPaybackPage::CalcLottery() {
  lottoData.clear();
  const GuildDataModel& model = Model();
  for (const auto& [tier, winners] : model.lottoDic) {
    for (const GuildDataModel::LottoData& winner : winners) {
      const auto entry = rules::FindBy(model.diaRank, &GuildMemberDiaRankData::AccId, winner.accId);
      // A winner without a ranking entry, or whose entry does not have the reward marked as
      // received, is left out. The prize slots count all winners of the model, so their totals can
      // be higher than this list's length.
      if (!entry || !entry->IsGetMemberReward) continue;
      GuildDiaRankData row = RowOf(*entry, static_cast<int>(lottoData.size()) + 1);
      // RowOf filled in the entry's PrimePoint; a winner's row shows the diamonds won instead.
      row.paybackDia = entry->RewardDia;
      row.isPrize = true;
      row.rewardIdx = entry->RewardIdx;
      lottoData.push_back(row);
    }
  }
  // The prize slots read the same winners, so they are refreshed together with the list.
  for (int i = 0; i < lotteryList.size(); ++i) lotteryList[i].UpdateUI();
  if (isLottoTab) OnClickTab(true);
}

void GuildPaybackPage::CheckButton() {
  const GuildDataModel& model = Model();
  if (!Server_Data_Info_Script::instance().isGuild || !model.myDiaRank) return;
  const bool listed = rules::FindBy(model.diaRank, &GuildMemberDiaRankData::AccId, Store().AccId) != nullptr;
  // Drawing needs a place in the ranking, a reward not yet received and a pool that has reached
  // the activation cost. The button and the tab's dot follow the same answer.
  const bool can = listed && !model.myDiaRank->IsGetMemberReward &&
                   model.detail->DiaPayback >= GameConst::GUILD_DRAW_ACTIVATION_DIA_COST;
  lottoButton->SetActive(can);
  if (vovDot) vovDot->SetActive(can);
}

void GuildPaybackPage::OnClickDiaReward() {
  if (Busy() || Model().CalcServer()) return;
  // The page stays locked until the answer arrives. Both outcomes below must reach Delay(false),
  // or it would remain locked.
  Delay(true);
  account::AskDiaDraw([page = Ref(this)](ErrorCode verdict) {
    // The page may be gone by the time the answer comes, so its reference is tested before any
    // use.
    if (!page) return;
    if (verdict != ErrorCode::Success) {
      NoticePopup& notice = PopupUIManager::OpenNotice();
      notice.InitContent(Localize::Format("ERROR", error_text::kNoSummonOptionText));
      notice.ButtonMode(false);
    } else {
      page->CalcLottery();
    }
    // This runs after a failure too, so the button again matches the model's state.
    page->CheckButton();
    page->Delay(false);
  });
}

void GuildPaybackPage::OnClickHelp() { PopupUIManager::OpenPopup(PopupEnum::GuildDiaPaybackNotice_Popup_UI); }

void GuildPaybackPage::OpenUserInfo(uint64_t accId) {
  if (!Busy()) UserDataModel::instance().GetUserInfo(accId, -1);
}
