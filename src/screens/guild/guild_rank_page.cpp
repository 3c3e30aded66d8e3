/*
 * Draws the guild season and claims its two rewards, with data from the guild model and the data
 * tables. The page asks for both rankings when it opens, shows one at a time and redraws when the
 * model reports a change. List slots fill themselves from one entry: a shared ranking row, a table
 * index or a row id. The members' popup counts the ranked members first, as that number picks the
 * reward group it shows. A claim marks its screen busy until the reply, then redraws from the
 * model.
 */
#include "screens/guild/guild_rank_page.h"

#include <fmt/format.h>

#include "account/guild/guild_model.h"
#include "account/model_support.h"
#include "account/store.h"
#include "account/user/user_model.h"
#include "engine/scene/clock.h"
#include "engine/widgets/actions.h"
#include "foundation/debug.h"
#include "foundation/localize.h"
#include "foundation/number_text.h"
#include "foundation/tables/data_tables.h"
#include "foundation/text_keys/ui.h"
#include "rules/guild_season.h"
#include "screens/guild/shorthand.h"
#include "ui/popups/notice_popup.h"
#include "ui/popups/popup_manager.h"

REGISTER_COMPONENT(GuildRankSlot);
REGISTER_COMPONENT(GuildRankScroll);
REGISTER_COMPONENT(GuildRankPage);
REGISTER_COMPONENT(GuildRankRewardSlot);
REGISTER_COMPONENT(GuildRankRewardScroll);
REGISTER_COMPONENT(GuildRankRewardVC);
REGISTER_COMPONENT(GuildMedalRankSlot);
REGISTER_COMPONENT(GuildMedalRankScroll);
REGISTER_COMPONENT(GuildMemberRankRewardSlot);
REGISTER_COMPONENT(GuildMemberRewardScroll);
REGISTER_COMPONENT(GuildMemberRankRewardVC);
REGISTER_ACTIONS(&GuildRankPage::OnClickTab, &GuildRankPage::OnClickGetReward, &GuildRankPage::OpenReward,
                 &GuildMemberRankRewardVC::OnClickTab, &GuildMemberRankRewardVC::OnClickGroup,
                 &GuildMemberRankRewardVC::SendGuildMemberMedalReward);

namespace {

constexpr int kTopPanels = 3;
constexpr int kOpenEnded = 100;  // a band that reaches this far reads "from"

// Shows the panel of a top place, or the last one for the others.
void ShowPlace(const std::vector<Ref<Node>>& panels, int place) {
  // Places 1 to 3 take panels 0 to 2 and anything else takes the last one: place 2 shows panel 1,
  // while place 7, or the 0 passed for a band of several ranks, shows the last.
  const size_t shown = place >= 1 && place <= kTopPanels ? place - 1 : panels.size() - 1;
  for (size_t i = 0; i < panels.size(); ++i) panels[i]->SetActive(i == shown);
}

// Equal ends are tested first, so 100 to 100 reads "100". Otherwise 4 to 10 reads "4 ~ 10" and 51
// to 100 reads "51 ~".
std::string Band(int first, int last) {
  if (first == last) return std::to_string(first);
  return last < kOpenEnded ? fmt::format("{} ~ {}", first, last) : fmt::format("{} ~", first);
}

}  // namespace

std::string GuildRankText(const GuildMedalRankingData* row) {
  // A missing row becomes -1, which keeps it apart from a row whose rank is 0: the first reads 0,
  // the second "+1000".
  const int rank = row ? row->Rank : -1;
  if (rank == 0) return Localize::Format("UI", ui_text::kGuildRankText, "+1000");
  return Localize::Format("UI", ui_text::kGuildRankText, std::max(rank, 0));
}

void GuildRankSlot::InitUI() {
  if (!data) return;
  ShowPlace(rankPanel, data->Rank);
  rank->SetText(std::to_string(data->Rank));
  guildMark->SetSprite(GuildDataModel::GuildMark(data->Mark));
  guildName->SetText(UserDataModel::ConvertName(data->GuildName));
  guildLevel->SetText(Localize::Format("UI", ui_text::kLevelText, data->Level));
  guildMember->SetText(
      Localize::Format("UI", ui_text::kFractionText, data->MemberCount, GuildDataModel::GuildMember(data->Level)));
  medal->SetText(String_Script::Grouped(data->PrimePoint));
}

void GuildRankPage::InitPage(IPageable* itr) {
  GuildPage::InitPage(itr);
  scroll->SetAction(ScrollButtonSlot<GuildRankEntry>::Action([this](GuildRankEntry row, int) { OpenGuildInfo(row); }));
  Model().SetRank(this);
  isCurPage = true;
}

void GuildRankPage::OpenPage() {
  Model().SendCurRank();
  Model().SendPrevRank();
  GuildPage::OpenPage();
  isCurPage = true;
  CurPageUpdate();
  scroll->ScrollTop();
  // Above the limit of 1 in OnUpdate, so the next update writes the countdown without waiting.
  time = 10;
}

void GuildRankPage::UpdatePage() {
  if (!Server_Data_Info_Script::instance().isGuild) return;
  if (isCurPage) return CurPageUpdate();
  PrevPageUpdate();
}

void GuildRankPage::OnRankUpdate() {
  if (enable()) UpdatePage();
}

void GuildRankPage::OnClickTab(int isCur) {
  // A tap on the open tab stops here, which keeps the list's scroll position.
  if (Busy() || (isCur != 0) == isCurPage) return;
  isCurPage = isCur != 0;
  UpdatePage();
  scroll->ScrollTop();
}

void GuildRankPage::CurPageUpdate() {
  const GuildDataModel& model = Model();
  rankTab[0]->SetActive(true);
  rankTab[1]->SetActive(false);
  curRankPanel->SetActive(true);
  prevRankPanel->SetActive(false);
  rankRewardBtn->node()->SetActive(true);
  rewardInfoBtn->SetActive(false);
  curRank->SetText(GuildRankText(model.curGuildRank.get()));
  curMedal->SetText(String_Script::Grouped(model.curGuildRank ? model.curGuildRank->PrimePoint : 0));
  // One answer drives the button and both badges, so a redraw can't leave them in disagreement.
  const bool claimable = model.CanClaimGuildReward();
  rankRewardBtn->SetInteractable(claimable);
  rewardVovDot->SetActive(claimable);
  if (vovDot) vovDot->SetActive(claimable);
  scroll->InitData(std::vector<GuildRankEntry>(model.curRankList.begin(), model.curRankList.end()));
  voidPanel->SetActive(model.curRankList.empty());
  voidText->SetText(Localize::Format("UI", ui_text::kNoSeasonRanksText));
}

void GuildRankPage::PrevPageUpdate() {
  const GuildDataModel& model = Model();
  rankTab[0]->SetActive(false);
  rankTab[1]->SetActive(true);
  curRankPanel->SetActive(false);
  prevRankPanel->SetActive(true);
  rankRewardBtn->node()->SetActive(false);
  rewardInfoBtn->SetActive(true);
  prevRank->SetText(GuildRankText(model.prevGuildRank.get()));
  prevMedal->SetText(String_Script::Grouped(model.prevGuildRank ? model.prevGuildRank->PrimePoint : 0));
  scroll->InitData(std::vector<GuildRankEntry>(model.prevRankList.begin(), model.prevRankList.end()));
  voidPanel->SetActive(model.prevRankList.empty());
  voidText->SetText(Localize::Format("UI", ui_text::kNoLastSeasonRanksText));
}

void GuildRankPage::OnUpdate() {
  time += Clock::RealDelta();
  if (time <= 1) return;
  time = 0;
  TimeSpan left = Model().EndTime - account::ServerNow();
  // A season already over counts as zero left, so the countdown has no negative parts.
  if (left.ticks < 0) left = {};
  seasonText->SetText(Localize::Format("UI", ui_text::kCountdownText, left.ticks / TimeSpan::kTicksPerDay,
                                       fmt::format("{:02}", left.Hours()), fmt::format("{:02}", left.Minutes()),
                                       fmt::format("{:02}", left.Seconds())));
}

void GuildRankPage::OnClickGetReward() {
  // The checks come before Delay(true), because a return after it would leave the busy mark set
  // with no reply to clear it.
  if (Busy() || !Model().CanClaimGuildReward() || Model().CalcServer()) return;
  Delay(true);
  // The reply may come after the page is gone, hence the Ref and its test. Whatever the result,
  // the busy mark is cleared and the page redrawn; a notice opens for InvalidRequest alone.
  Model().SendGuildMedalReward([view = Ref(this)](ErrorCode error) {
    if (!view) return;
    view->Delay(false);
    if (error == ErrorCode::InvalidRequest) PopupUIManager::OpenNotice().InitContent(Localize::Format("ERROR", 3));
    view->UpdatePage();
  });
}

void GuildRankPage::OpenReward() { PopupUIManager::OpenPopup(PopupEnum::SeasonRewardInfo_Popup_UI); }

void GuildRankPage::OpenGuildInfo(const GuildRankEntry& data) {
  if (data && !Busy()) Model().SendGuildInfo(data->GuildId);
}

void GuildRankRewardSlot::InitUI() {
  const auto& rows = DataTables::instance().GuildSystemTable.Guild_RankingReward;
  if (data < 0 || data >= static_cast<int>(rows.size())) return;
  const cGuild_RankingReward& row = rows[data];
  // A band of one rank passes that rank, so 2 to 2 shows the second panel. A wider one such as 4
  // to 10 passes 0 and gets the last.
  ShowPlace(rankPanel, row.RankMin == row.RankMax ? row.RankMin : 0);
  rankText->SetText(Band(row.RankMin, row.RankMax));
  sort->isInfoEnable = true;  // a tap on a reward says what it is
  sort->SortReward(row.FixRewardIDX, RewardType::Fix, true);
}

void GuildRankRewardVC::OnCreate() {
  std::vector<int> rows(DataTables::instance().GuildSystemTable.Guild_RankingReward.size());
  for (size_t i = 0; i < rows.size(); ++i) rows[i] = static_cast<int>(i);
  scroll->InitData(std::move(rows));
}

void GuildRankRewardVC::OpenUI() {
  PopupUIBase::OpenUI();
  scroll->ScrollTop();
}

void GuildMedalRankSlot::InitUI() {
  GuildMemberSlot::InitUI();
  // The place comes from the row's position in the list, so medalRank has to be in ranking order.
  ShowRowPlace(rankObj, *rankText, idx);
}

void GuildMemberRankRewardSlot::InitUI() {
  // Here the entry is a UniqueIDX, not a row index as in GuildRankRewardSlot. An unknown id is
  // logged and the slot's widgets are left untouched.
  const cGuild_MenberRankingReward* row = DataTables::instance().GuildSystemTable.Guild_MenberRankingReward.Find(
      &cGuild_MenberRankingReward::UniqueIDX, data);
  if (!row) return Debug::LogError("테이블 에러 : Guild_MemberRankingReward = " + std::to_string(data));
  ShowPlace(rankPanel, row->RankMin == row->RankMax ? row->RankMin : 0);
  rankText->SetText(Band(row->RankMin, row->RankMax));
  sort->isInfoEnable = true;  // a tap on a reward says what it is
  sort->SortReward(row->FixRewardIDX, RewardType::Fix, true);
}

void GuildMemberRankRewardVC::OnCreate() {
  const auto& tables = DataTables::instance().GuildSystemTable;
  for (const cGuild_MenberRankingGroup& group : tables.Guild_MenberRankingGroup) {
    Data entry{.min = group.GuildMemberMin, .max = group.GuildMemberMax};
    for (const cGuild_MenberRankingReward& row : tables.Guild_MenberRankingReward) {
      if (row.RewardGroupIDX == group.RewardGroupIDX) entry.list.push_back(row.UniqueIDX);
    }
    rewardList.push_back(std::move(entry));
  }
}

void GuildMemberRankRewardVC::BuildRanking() {
  std::vector<GuildMemberEntry> members;
  for (const auto& row : Model().medalRank) members.push_back(GuildDataModel::ConvertData(*row));
  // Counted before the move below, after which the vector's contents can't be relied on.
  memberCount = static_cast<int>(members.size());
  rankScroll->InitData(std::move(members));
  voidPanel->SetActive(memberCount == 0);
}

void GuildMemberRankRewardVC::OpenUI() {
  PopupUIBase::OpenUI();
  BuildRanking();
  const cGuild_MenberRankingGroup* group = rules::GuildMemberRewardGroup(DataTables::instance(), memberCount);
  // Group ids count from 1 and rewardList from 0, so group 3 is entry 2. This needs the groups to
  // stand in the table in id order without gaps. With no group for this member count, the first is
  // shown.
  curIdx = group ? group->RewardGroupIDX - 1 : 0;
  ShowGroup();
  myRank->SetText(Localize::Format("UI", ui_text::kMyPlaceText, Model().prevMyRank));
  ClaimState();
}

void GuildMemberRankRewardVC::ShowGroup() {
  if (rewardList.empty()) return;
  // A step past either end stays on the nearest group: with four groups, index 4 becomes 3 and -1
  // becomes 0.
  curIdx = std::clamp(curIdx, 0, static_cast<int>(rewardList.size()) - 1);
  const Data& group = rewardList[curIdx];
  curGroupText->SetText(Localize::Format("UI", ui_text::kGroupText, group.min, group.max));
  rewardScroll->InitData(group.list);
}

void GuildMemberRankRewardVC::OnClickGroup(int left) {
  curIdx += left ? -1 : 1;
  ShowGroup();
}

void GuildMemberRankRewardVC::ClaimState() {
  const bool claimable = Model().CanClaimMemberReward();
  buttonObj->SetActive(claimable);
  vovDot->SetActive(claimable);
}

void GuildMemberRankRewardVC::OnClickTab(int left) {
  // Entry 0 is lit for a nonzero `left` and the others for zero, in tabs and panels alike.
  for (size_t i = 0; i < tab.size(); ++i) tab[i]->SetActive((i == 0) == (left != 0));
  for (size_t i = 0; i < panel.size(); ++i) panel[i]->SetActive((i == 0) == (left != 0));
  rankScroll->ScrollTop();
  rewardScroll->ScrollTop();
}

void GuildMemberRankRewardVC::SendGuildMemberMedalReward() {
  if (serverDelay || !Model().CanClaimMemberReward() || Model().CalcServer()) return;
  serverDelay = true;
  Model().SendGuildMemberMedalReward([view = Ref(this)](ErrorCode) {
    if (!view) return;
    // Cleared whatever the result; the button then follows the model again, so after an error it
    // stays while the reward can still be claimed.
    view->serverDelay = false;
    view->ClaimState();
  });
}
