/*
 * Shows the player's own guild from the state held in GuildDataModel and opens the popups that act
 * on it. OpenPage sends its requests and then draws at once from what the model already holds;
 * UpdatePage fills the widgets and ends with OnEvent, which sets the badges. The member's grade
 * decides which tabs appear, and several of the open methods test it again. Leaving goes through
 * GuildLeaveVC, which words its question by grade, sends the request and closes when OnEnabled
 * reports the end.
 */
#include "screens/guild/guild_info_page.h"

#include "account/chat/chat_line.h"
#include "account/user/user_model.h"
#include "base/strings.h"
#include "engine/widgets/actions.h"
#include "foundation/localize.h"
#include "foundation/tables/data_tables.h"
#include "foundation/text_keys/error.h"
#include "foundation/text_keys/ui.h"
#include "rules/names.h"
#include "screens/guild/guild_join_requests.h"
#include "screens/guild/guild_level_popups.h"
#include "screens/guild/guild_member_popups.h"
#include "screens/guild/guild_notices.h"
#include "screens/guild/guild_rank_page.h"
#include "screens/guild/shorthand.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/toast.h"

REGISTER_COMPONENT(GuildInfoPage);
REGISTER_COMPONENT(GuildLeaveVC);
REGISTER_ACTIONS(&GuildInfoPage::OnClickLeave, &GuildInfoPage::OpenRequest, &GuildInfoPage::OpenManagement,
                 &GuildInfoPage::OpenGuildName, &GuildInfoPage::OnClicLevelUp, &GuildInfoPage::OpenLevelEffect,
                 &GuildInfoPage::OpenDelegation, &GuildInfoPage::OpenMemberRankPopup, &GuildLeaveVC::OnClickLeave);

void GuildInfoPage::InitPage(IPageable* itr) {
  GuildPage::InitPage(itr);
  using Action = ScrollButtonSlot<GuildMemberEntry>::Action;
  // The two actions are told apart by position alone: the first opens the member's information,
  // the second the deportation popup. Swapping them would swap what the taps do.
  scroll->SetAction(std::vector<Action>{[this](GuildMemberEntry member, int) { OpenUserInfo(member); },
                                        [this](GuildMemberEntry member, int) { OpenDeport(member); }});
}

void GuildInfoPage::OpenPage() {
  GuildPage::OpenPage();
  Model().SendAttandance();
  // Requests are fetched only where joining needs approval, and only for an officer, since
  // OpenRequest turns others away.
  if (Model().IsOfficer() && Model().info->JoinType == eGuildJoinType::GJT_JoinApproval) Model().SendJoinRequest(this);
  UpdatePage();
}

void GuildInfoPage::UpdatePage() {
  const GuildDataModel& model = Model();
  // Without guild data the widgets keep their last content, badges included, as OnEvent is not
  // reached.
  if (!model.info) return;
  const GuildInfoData& info = *model.info;
  guildName->SetText(info.GuildName);
  guildMark->SetSprite(GuildDataModel::GuildMark(info.Mark));
  guildNotice->SetText(CensorMessage(rules::PlayerText(info.Notice)));
  guildIntroduce->SetText(CensorMessage(rules::PlayerText(info.Introduce)));
  joinType->SetText(GuildDataModel::GuildJoinType(info.JoinType));
  // A required level of 0 means there is none and gets its own text instead of a number.
  reqLevel->SetText(info.RequiredLevel != 0 ? Localize::Format("UI", ui_text::kNumberText, info.RequiredLevel)
                                            : Localize::Format("UI", ui_text::kNoLevelText));
  guildRank->SetText(GuildRankOf(info.Rank));
  guildMember->SetText(
      Localize::Format("UI", ui_text::kFractionText, info.MemberCount, GuildDataModel::GuildMember(info.Level)));
  scroll->InitData(std::vector<GuildMemberEntry>(model.memberList.begin(), model.memberList.end()));
  for (Node* each : managerTab) each->SetActive(model.IsOfficer());
  // Narrower than the officer test above: only grade GMRT_R1 counts, and a missing member entry
  // hides the leader tabs.
  const bool master = model.member && model.member->MemberGrade == eGuildMemberRankType::GMRT_R1;
  for (Node* each : leaderTab) each->SetActive(master);
  OnEvent();
}

// The badges of the member reward of the last season, and of what an officer can answer: the join requests.
void GuildInfoPage::OnEvent() {
  const GuildDataModel& model = Model();
  if (!model.member) return;
  const bool reward = model.CanClaimMemberReward();
  const bool requests = model.IsOfficer() && !model.requestList.empty();
  memberRewardVovDot->SetActive(reward);
  requestVovDot->SetActive(requests);
  // This badge sums up the two above. It is the only one tested for null, so the page also works
  // without it.
  if (vovDot) vovDot->SetActive(reward || requests);
}

// The entries that only show the guild open while a request runs; the popups they open ask for themselves.
void GuildInfoPage::OpenMemberRankPopup(int rank) {
  if (auto* popup = PopupUIManager::OpenUI<GuildMemberRankRewardVC>(PopupEnum::GuildMemberRank_Popup_UI)) {
    popup->OnClickTab(rank);
  }
}

void GuildInfoPage::OpenRequest() {
  if (!Model().IsOfficer()) return;
  if (auto* popup = PopupUIManager::OpenUI<GuildJoinRequestVC>(PopupEnum::GuildAwaitingApproval_Popup_UI)) {
    popup->Init(this);
  }
}

void GuildInfoPage::OpenManagement() {
  if (Model().IsOfficer()) PopupUIManager::OpenPopup(PopupEnum::GuildManagement_Popup_UI);
}

void GuildInfoPage::OpenGuildName() {
  if (Model().IsOfficer()) PopupUIManager::OpenPopup(PopupEnum::CHANGE_GUILDNAME_UI_Panel);
}

void GuildInfoPage::OpenLevelEffect() { PopupUIManager::OpenPopup(PopupEnum::GuildLevelEffect_Popup_UI); }

void GuildInfoPage::OpenDelegation(int leader) {
  const GuildDataModel& model = Model();
  if (!model.member || model.member->MemberGrade != eGuildMemberRankType::GMRT_R1) return;
  if (auto* popup = PopupUIManager::OpenUI<GuildDelegationVC>(PopupEnum::GuildDelegation_Popup_UI)) {
    popup->OpenType(leader != 0);
  }
}

void GuildInfoPage::OpenDeport(const GuildMemberEntry& member) {
  if (!member || Busy()) return;
  if (auto* popup = PopupUIManager::OpenUI<GuildDeportVC>(PopupEnum::GuildMemeberDeportation_Popup_UI)) {
    popup->Init(member);
  }
}

void GuildInfoPage::OnClicLevelUp() {
  if (Busy() || !Model().IsOfficer() || Model().CalcServer()) return;
  Delay(true);
  // The level is captured before sending, since the model's info may already hold the new one when
  // the answer arrives. RecvLevelUp shows the step from it: a prev of 4 appears as 4 to 5.
  Model().SendLevelUp([view = Ref(this), prev = Model().info->Level](ErrorCode error) {
    if (view) view->RecvLevelUp(error, prev);
  });
}

void GuildInfoPage::RecvLevelUp(ErrorCode error, int prev) {
  // Comes first because both error branches return early and would otherwise leave the delay on.
  Delay(false);
  if (error == ErrorCode::InvalidRequest) return PopupUIManager::Notice().Text("ERROR", 39);
  if (error != ErrorCode::Success) return PopupUIManager::Notice().Text("ERROR", 35);
  if (auto* popup = PopupUIManager::OpenUI<GuildLevelUPVC>(PopupEnum::GuildLevelUp_Popup_UI)) {
    popup->LevelUP(prev, prev + 1);
  }
  Model().UpdateUI();
}

void GuildInfoPage::OpenUserInfo(const GuildMemberEntry& member) {
  if (member && !Busy()) UserDataModel::instance().GetUserInfo(member->AccId, -1);
}

void GuildInfoPage::OnClickLeave() {
  if (!Busy()) PopupUIManager::OpenPopup(PopupEnum::LeaveGuild_Popup_UI);
}

// The grade selects only the wording; OnClickLeave sends the request whichever text is shown.
void GuildLeaveVC::OpenUI() {
  PopupUIBase::OpenUI();
  const GuildDataModel& model = Model();
  // A missing member entry counts as GMRT_R3 and so gets the ordinary member's text.
  const eGuildMemberRankType grade = model.member ? model.member->MemberGrade : eGuildMemberRankType::GMRT_R3;
  std::string text;
  if (grade == eGuildMemberRankType::GMRT_R2) {
    text = Localize::Format("UI", ui_text::kLeaveAsDeputyText);
  } else if (grade == eGuildMemberRankType::GMRT_R1 && model.memberList.size() < 2) {
    text = Localize::Format("UI", ui_text::kLeaveAloneText);
  } else if (grade == eGuildMemberRankType::GMRT_R1) {
    const bool deputy = std::ranges::any_of(
        model.memberList, [](const auto& member) { return member->MemberGrade == eGuildMemberRankType::GMRT_R2; });
    text = deputy ? Localize::Format("UI", ui_text::kLeaveAsMasterText)
                  : Localize::Format("ERROR", error_text::kLeaveWithoutDeputy);
  } else {
    text = Localize::Format("UI", ui_text::kLeaveAsMemberText);
  }
  // A text may carry its line break as two characters, a backslash and an n; this turns them into
  // a real one.
  contentText->SetText(ReplaceAll(text, "\\n", "\n"));
}

void GuildLeaveVC::OnClickLeave() {
  if (!serverDelay) Model().SendLeaveGuild(this);
}

// True marks the request as running, and OnClickLeave then ignores further taps. False ends it and
// closes the popup whatever the outcome, as no result is passed in.
void GuildLeaveVC::OnEnabled(bool enabled) {
  serverDelay = enabled;
  if (!enabled) CloseUI();
}
