/*
 * Draws another guild's details and member rows, and carries the player's request to join it. Open
 * brings the popup up and hands the server's data to InputData, which fills the texts, keeps the
 * guild's id for the later request and loads the list. OnClickJoin sends that id, and RecvJoin
 * turns the verdict into a notice, a waiting time or a closed popup. The flag serverDelay spans
 * the request from send to verdict and blocks a second join and the opening of a member's profile
 * meanwhile. GuildMemberState and the member slot work without the popup and serve other guild
 * lists too.
 */
#include "screens/guild/guild_info_popup.h"

#include <algorithm>

#include "screens/guild/guild_notices.h"

#include "account/guild/guild_model.h"
#include "account/model_support.h"
#include "account/store.h"
#include "account/user/user_model.h"
#include "engine/widgets/actions.h"
#include "foundation/localize.h"
#include "foundation/tables/data_tables.h"
#include "foundation/tables/game_const.h"
#include "foundation/text_keys/ui.h"
#include "rules/names.h"
#include "ui/popups/notice_popup.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/toast.h"

REGISTER_COMPONENT(GuildInfoMemberSlot);
REGISTER_COMPONENT(GuildInfoMemberScroll);
REGISTER_COMPONENT(GuildInfoVC);
REGISTER_ACTIONS(&GuildInfoVC::OnClickJoin);

namespace {

// The badge of the master and of the deputy; an ordinary member wears none.
const char* GradeSprite(eGuildMemberRankType grade) {
  switch (grade) {
    case eGuildMemberRankType::GMRT_R1:
      return "emoji:👑";
    case eGuildMemberRankType::GMRT_R2:
      return "emoji:🎖";
    default:
      return nullptr;
  }
}

}  // namespace

// The largest unit that fits wins and the remainder is dropped: 90 minutes reads as 1 hour, 30
// hours as 1 day, and anything from 7 days up gives the same text with a 7.
std::string GuildMemberState(const GuildMember& member, DateTime now) {
  constexpr int kOnline = 695, kDays = 592, kHours = 593, kMinutes = 594, kWeekOrMore = 895, kWeek = 7;
  if (member.IsLive) return Localize::Format("UI", kOnline);
  const TimeSpan since = now - member.RecentTime;
  if (since.Days() >= kWeek) return Localize::Format("UI", kWeekOrMore, kWeek);
  if (since.Days() >= 1) return Localize::Format("UI", kDays, since.Days());
  // Whole days are ruled out by now, so the total hours run from 0 to 23 here.
  const int hours = static_cast<int>(since.ticks / TimeSpan::kTicksPerHour);
  if (hours >= 1) return Localize::Format("UI", kHours, hours);
  // RecentTime can lie ahead of the given time, which makes the span negative; the lower bound
  // shows 0 minutes then.
  return Localize::Format("UI", kMinutes, std::max(0, static_cast<int>(since.ticks / TimeSpan::kTicksPerMinute)));
}

void GuildInfoMemberSlot::InitUI() {
  if (!data) return;
  if (state) state->SetText(GuildMemberState(*data, account::ServerNow()));
  if (portrait) portrait->Show(data->ProfileImage, data->ProfileFrame);
  nameText->SetText(UserDataModel::ConvertName(data->NickName));
  levelText->SetText(Localize::Format("UI", ui_text::kLevelText, data->Level));
  const char* badge = GradeSprite(data->MemberGrade);
  // Switched off as well as on, because a slot drawn again for an ordinary member would otherwise
  // keep the badge of the one before.
  gradeImage->node()->SetActive(badge != nullptr);
  if (badge) gradeImage->SetSprite(badge);
}

// Returns null when the popup could not be opened; the data is filled in only after opening, since
// InputData writes straight to the widgets.
GuildInfoVC* GuildInfoVC::Open(const GuildInfoData& data, const Records<GuildMember>& members) {
  GuildInfoVC* popup = PopupUIManager::OpenUI<GuildInfoVC>(PopupEnum::GuildInformation_Popup_UI);
  if (popup) popup->InputData(data, members);
  return popup;
}

void GuildInfoVC::OnCreate() {
  scroll->SetAction(
      ScrollButtonSlot<GuildMemberEntry>::Action([this](GuildMemberEntry member, int) { OpenUserInfo(member); }));
}

void GuildInfoVC::InputData(const GuildInfoData& data, const Records<GuildMember>& members) {
  InitGuildInfo(data);
  // OnClickJoin sends this id, so it has to change together with the guild on display.
  id = data.GuildId;
  scroll->InitData(std::vector<GuildMemberEntry>(members.begin(), members.end()));
  scroll->ScrollIndex(0);
}

void GuildInfoVC::InitGuildInfo(const GuildInfoData& data) {
  curRank->SetText(GuildRankOf(data.Rank));
  prevRank->SetText(GuildRankOf(data.PrevRank));
  guildName->SetText(UserDataModel::ConvertName(data.GuildName));
  guildLevel->SetText(Localize::Format("UI", ui_text::kLevelText, data.Level));
  guildMark->SetSprite(GuildDataModel::GuildMark(data.Mark));
  introduce->SetText(rules::PlayerText(data.Introduce));
  joinType->SetText(GuildDataModel::GuildJoinType(data.JoinType));
  // A required level of 0 means no requirement: it gets its own text, and it also passes the level
  // test for the button below.
  reqLevel->SetText(data.RequiredLevel == 0 ? Localize::Format("UI", ui_text::kNoLevelText)
                                            : Localize::Format("UI", ui_text::kNumberText, data.RequiredLevel));
  // The capacity follows from the guild's level, not from the record; it serves both the fraction
  // shown and the button's test.
  const int cap = GuildDataModel::GuildMember(data.Level);
  memberCount->SetText(Localize::Format("UI", ui_text::kFractionText, data.MemberCount, cap));
  joinText->SetLocalize(
      "UI", data.JoinType == eGuildJoinType::GJT_JoinFreedom ? ui_text::kJoinText : ui_text::kAskToJoinText);
  // Four conditions must hold together: the guild is not closed, it has room, the player is in no
  // guild and has the level. With a capacity of 30, a guild of 29 still offers the button and one
  // of 30 does not.
  joinButton->SetActive(data.JoinType != eGuildJoinType::GJT_JoinCannot && data.MemberCount < cap &&
                        !Server_Data_Info_Script::instance().isGuild &&
                        Server_Data_Info_Script::instance().sCharacterData->Level >= data.RequiredLevel);
}

void GuildInfoVC::OpenUserInfo(const GuildMemberEntry& member) {
  if (member && !serverDelay) UserDataModel::instance().GetUserInfo(member->AccId, -1);
}

void GuildInfoVC::OnClickJoin() {
  // The button was decided when the data was drawn; the player may have entered a guild since, so
  // membership is tested again.
  if (serverDelay || Server_Data_Info_Script::instance().isGuild) return;
  if (!GuildStageReached()) return;
  serverDelay = true;
  // The reply may come after the popup is gone, so the callback holds a Ref and tests it before
  // use.
  const ErrorCode verdict =
      GuildDataModel::instance().SendJoinGuild(id, [popup = Ref<GuildInfoVC>(this)](ErrorCode result) {
        if (popup) popup->RecvJoin(result);
      });
  // A request refused on the spot takes the same path as a reply, which also clears serverDelay;
  // without this the button would stay dead.
  if (verdict != ErrorCode::Success) RecvJoin(verdict);
}

void GuildInfoVC::RecvJoin(ErrorCode verdict) {
  serverDelay = false;
  if (verdict == ErrorCode::Restriction) {
    const TimeSpan wait = Server_Data_Info_Script::instance().sPlayerData->GuildJoinableTime - account::ServerNow();
    // The server refused, yet by the current server time the wait has already run out, so there is
    // no remaining time to show.
    if (wait.ticks <= 0) return PopupUIManager::Notice().Text(ui_text::kWaitOverText);
    return ShowRejoinWait(wait);
  }
  if (verdict == ErrorCode::InvalidRequest) return PopupUIManager::Notice().Text("ERROR", 30);
  if (verdict != ErrorCode::Success) return PopupUIManager::Notice().Text("ERROR", 44);
  // Success alone does not mean membership: where the guild has to approve, the player is still
  // outside and the popup stays open.
  if (Server_Data_Info_Script::instance().isGuild) CloseUI();
}
