// The guild model's requests, and what their replies change. A refusal shows nothing.
#include "account/ask.h"
#include "account/guild/guild_model.h"
#include "account/model_support.h"
#include "account/notifications.h"
#include "account/user/user_model.h"
#include "openers/guild.h"
#include "protocol/messages/guild.h"
#include "rules/calendar.h"
#include "rules/guild.h"
#include "rules/guild_management.h"

using namespace account;

namespace {

constexpr TextKey kJoined{"ERROR", 42};
constexpr TextKey kApplied{"ERROR", 43};
constexpr int kRereadMinutes = 15;

// On the device's clock, like the due times it is compared with; the server's clock would shift
// the wait by the difference between the two.
DateTime NextRankingTime() { return DeviceNow().AddSeconds(GameConst::RANKING_CLIENT_UPDATE_CYCLE_SEC); }

template <class Record>
std::shared_ptr<Record> OwnRow(const Records<Record>& rows) {
  // Gives a blank record when the account is not listed, so that `member`, `myMedalRank` and
  // `myDiaRank` can be dereferenced without a test.
  return OrBlank(rules::FindBy(rows, &Record::AccId, Store().AccId));
}

template <class Record>
void EraseAccount(Records<Record>& rows, uint64_t id) {
  // The row is looked up by account and then erased by its pointer. An id that is not listed
  // leaves the rows as they were.
  std::erase(rows, rules::FindBy(rows, &Record::AccId, id));
}

// Rankings and arena opponents show the player's guild.
void PublishMembership() {
  UserDataModel::UpdateUserInfo();
  notify::MembershipChanged();
}

}  // namespace

void GuildDataModel::EnterGame() {
  // A reply lost with the connection would leave this flag set and the popup locked, and leaving,
  // attendance and guild details would stay blocked. Both are therefore released here.
  isDelay = false;
  LockUI(false);
  AskForApplicants();
}

void GuildDataModel::Update() {
  if (!Store().isGuild || DeviceNow() < UpdateTime) return;
  // Set before the reply, so a failed read also waits: after an opening at 10:00 the next read
  // from here comes at 10:15 at the earliest. Other callers of SendMyGuildData are not held back
  // by it.
  UpdateTime = DeviceNow().AddMinutes(kRereadMinutes);
  SendMyGuildData(false);
  AskForApplicants();
}

void GuildDataModel::AskForApplicants() {
  // The store's flag is tested first because `info` is null outside a guild. With no listener
  // given, the arriving list refreshes the badges.
  if (Store().isGuild && info->JoinType == eGuildJoinType::GJT_JoinApproval) SendJoinRequest(nullptr);
}

void GuildDataModel::LockUI(bool locked) const {
  if (ui) ui->OnLock(locked);
}

void GuildDataModel::Adopt(std::shared_ptr<GuildInfoData> guild, std::shared_ptr<GuildDetail> guild_detail,
                           Records<ServerCore::GuildMember> members, std::shared_ptr<GuildBossDungeon> boss) {
  // The flag and the four records change together here, as they do in ClearGuild. Code that sees
  // the flag set dereferences the records without a test, so nothing may return between this line
  // and the last of them.
  Store().isGuild = true;
  info = std::move(guild);
  info->GuildName = UserDataModel::ConvertName(info->GuildName);
  detail = OrBlank(guild_detail);
  // Without a boss record the player gets a blank one that bears the account id, by which
  // UpdateDungeonData finds or adds the player's row.
  bossDungeon = boss ? boss : std::make_shared<GuildBossDungeon>(GuildBossDungeon{.AccId = Store().AccId});
  memberList = std::move(members);
  // Must follow the move above, since the player's row is looked up in the new list.
  // `joinNextMonday` is in turn worked out from that row.
  member = OwnRow(memberList);
  joinNextMonday = rules::JoinNextMonday(member->JoinTime);
  // A mark that the table lacks leaves `guildImage` as it was.
  if (const auto* mark = Tables().GuildSystemTable.Guild_Mark.Find(&cGuild_Mark::GuildMarkName, info->Mark)) {
    guildImage = mark->GuildMarkimage;
  }
  CalcMemberList();
}

void GuildDataModel::ClearGuild() {
  Store().isGuild = false;
  info.reset();
  detail.reset();
  member.reset();
  bossDungeon.reset();
  memberList.clear();
  prevMyRank = 0;
  guildImage = kNoGuildImage;
}

// Serves both a departure that the player asked for and a read which shows that the guild is gone,
// as after a banishment. The guild is cleared first, so that the stat hooks and the listeners
// below find the player outside one.
void GuildDataModel::LeaveGuild() {
  ClearGuild();
  curGuildRank.reset();
  prevGuildRank.reset();
  // Worked out from the server's time at this moment, not taken from a reply.
  Store().sPlayerData->GuildJoinableTime = ServerNow().AddSeconds(GameConst::GUILD_REJOIN_WAITING_TIME);
  hooks::stats::Get_GuildResearchData();
  hooks::stats::Get_GuildReaserchOptionSlotData();
  hooks::stats::Get_GuildEffectData();
  hooks::stats::SetPLSData();
  notify::GuildLeft();
  PublishMembership();
}

void GuildDataModel::SendMyGuildData(bool rank) {
  if (CalcServer()) return;
  // The popup stays locked through two requests. A failed first reply unlocks it at once;
  // otherwise RecvGuildData unlocks it when there is no guild, or SendMyGuildMember when the
  // rankings have come.
  LockUI(true);
  AskOnly(ReqGetMyGuildInfo{}, {this, [this, rank](const RspGetMyGuildInfo& reply) {
                                  if (!Succeeded(reply)) return LockUI(false);
                                  RecvGuildData(reply);
                                  // Tested after RecvGuildData, which may just have found that the
                                  // player has no guild; the guild rankings are then not read.
                                  if (!rank || !Store().isGuild) return;
                                  SendCurRank();
                                  SendPrevRank();
                                }});
}

void GuildDataModel::RecvGuildData(const RspGetMyGuildInfo& reply) {
  // Read before Adopt sets the flag, as it tells a new membership from a mere refresh: only the
  // former is published.
  const bool was_member = Store().isGuild;
  // A successful reply without a guild means that the player is in none. The leaving steps run
  // only if the account still believed otherwise, so the rejoin wait is not started anew with
  // every read.
  if (!reply.GuildData) {
    if (was_member) LeaveGuild();
    UpdateUI();
    return LockUI(false);
  }
  Adopt(reply.GuildData, reply.GuildDetail, reply.GuildMember, reply.GuildBossDungeon);
  SendMyGuildMember();
  notify::GuildAdopted();
  if (!was_member) PublishMembership();
}

void GuildDataModel::SendMyGuildMember() {
  AskOnly(ReqGetGuildMemberRanking{}, {this, [this](const RspGetGuildMemberRanking& reply) {
                                         if (Succeeded(reply)) RecvGuildMember(reply);
                                         // Runs on a failure too, or the popup would stay locked
                                         // after SendMyGuildData.
                                         LockUI(false);
                                       }});
}

void GuildDataModel::RecvGuildMember(const RspGetGuildMemberRanking& reply) {
  // The boss rows are stored in the server's order and only marked as unsorted, while the two
  // other rankings are sorted at once below.
  isUpdateBoss = true;
  medalRank = reply.MedalRanking;
  diaRank = reply.DiaRanking;
  memberBoss = reply.BossDungeon;
  CalcMemberRank();
  myMedalRank = OwnRow(medalRank);
  myDiaRank = OwnRow(diaRank);
  UpdateUI();
  // Comes last because the badges depend on `prevMyRank` and on the player's own rows, which are
  // set just above.
  VovDot();
}

template <class Request, class Reply>
void GuildDataModel::SendRanking(DateTime& due, Records<GuildMedalRankingData>& list,
                                 std::shared_ptr<GuildMedalRankingData>& own,
                                 Records<GuildMedalRankingData> Reply::*listed,
                                 std::shared_ptr<GuildMedalRankingData> Reply::*mine) {
  // The references are kept until the reply comes, so `due`, `list` and `own` must be fields of
  // this model and never a caller's locals.
  if (DeviceNow() < due || CalcServer()) return;
  AskOnly(Request{}, {this, [this, &due, &list, &own, listed, mine](const Reply& reply) {
                        if (!Succeeded(reply)) return;
                        list = reply.*listed;
                        own = reply.*mine;
                        // Moved on only after a success, so a failed read can be tried again at
                        // once. The current and the previous season each have their own due time.
                        due = NextRankingTime();
                        if (rankUI) rankUI->OnRankUpdate();
                      }});
}

void GuildDataModel::SendCurRank() {
  SendRanking<ReqGetGuildRanking>(curLastTime, curRankList, curGuildRank, &RspGetGuildRanking::GuildRankingData,
                                  &RspGetGuildRanking::MyGuildRankingData);
}

void GuildDataModel::SendPrevRank() {
  SendRanking<ReqGetPrevGuildRanking>(prevLastTime, prevRankList, prevGuildRank,
                                      &RspGetPrevGuildRanking::PrevGuildRankingData,
                                      &RspGetPrevGuildRanking::PrevMyGuildRankingData);
}

void GuildDataModel::SendGuildInfo(int guildId) {
  if (CalcServer() || isDelay) return;
  isDelay = true;
  AskOnly(ReqGetGuildInfo{guildId}, {this, [this](const RspGetGuildInfo& reply) {
                                       // Cleared before the reply is judged, so that a failure
                                       // does not block later requests. The flag is shared with
                                       // attendance and leaving, so only one of the three waits at
                                       // a time.
                                       isDelay = false;
                                       if (Succeeded(reply) && reply.GuildData)
                                         openers::Guild.ShowGuildInfo(*reply.GuildData, reply.GuildMember);
                                     }});
}

// The rule is applied to the guild as it stands when the reply comes, which a read of it in between may have replaced.
void GuildDataModel::SendAttandance() {
  if (isDelay || !Store().isGuild || CalcServer()) return;
  // Comes after the membership test because it dereferences `member` and `info`.
  const ErrorCode checked = rules::CheckGuildAttendance(account::Asking(), *member, info->Level);
  const auto attend = [this](rules::Paid& paid) {
    // The guild may have been left since the request was sent, which would leave the records below
    // null.
    if (!Store().isGuild) return ErrorCode::InvalidRequest;
    return rules::AttendGuild(account::Asking(), Store(), {*member, *detail, info->Level}, paid);
  };
  const auto settled = [this](ErrorCode verdict, const rules::Paid& paid) {
    isDelay = false;
    if (verdict == ErrorCode::Success) Store().Show_Paid(paid, true);
    UpdateUI();
  };
  // The flag is set only if the request went out, since `settled`, which clears it, does not run
  // after a failed check. This counts on the reply arriving after the call has returned; otherwise
  // the flag would be set again and stay so.
  isDelay = account::AskThenApplyBeside(ReqGuildAttendance{}, checked, attend, settled, account::NoRefusal) ==
            ErrorCode::Success;
}

void GuildDataModel::SendLeaveGuild(Ref<IEnable> itr) {
  if (isDelay || CalcServer() || !Store().isGuild) return;
  isDelay = true;
  // `itr` is switched on while the reply is awaited and off again after either verdict.
  if (itr) itr->OnEnabled(true);
  const auto settled = [this, itr](ErrorCode verdict, const rules::Paid&) {
    isDelay = false;
    if (verdict == ErrorCode::Success) {
      LeaveGuild();
      UpdateUI();
    }
    if (itr) itr->OnEnabled(false);
  };
  account::AskThenApply(ReqLeaveGuild{}, settled, account::NoRefusal);
}

ErrorCode GuildDataModel::SendCreateGuild(const GuildInfoData& guild, std::function<void(ErrorCode)> done) {
  const ReqCreateGuild request{guild};
  // A founding whose reply names no guild is not taken.
  const auto found = [request](const RspCreateGuild& reply, rules::Paid&) {
    // Also protects `settled`, where Adopt dereferences the guild: Success reaches it only if the
    // reply named one.
    if (!reply.GuildData) return ErrorCode::ReplyUnreadable;
    return rules::Apply(account::Asking(), Store(), request);
  };
  const auto settled = [this, done](ErrorCode verdict, const rules::Paid&, const RspCreateGuild& reply) {
    if (verdict == ErrorCode::Success) {
      // No boss record is passed for a new guild, so Adopt makes a blank one.
      Adopt(reply.GuildData, reply.GuildDetail, reply.GuildMember, nullptr);
      SendMyGuildMember();
      notify::GuildAdopted();
      PublishMembership();
      UpdateUI();
    }
    if (done) done(verdict);
  };
  // The same rules check the request before it is sent and apply it after the server agrees. A
  // failed check comes back as the return value.
  const ErrorCode checked = rules::Check(account::Asking(), Store(), request);
  return account::AskThenApplyBeside(request, checked, found, settled, account::NoRefusal);
}

void GuildDataModel::SendGuildSettings(GuildInfoData settings, std::function<void(ErrorCode)> done) {
  // Cleaned before sending, so that the server and the copy kept here get the same texts.
  rules::CleanGuildTexts(settings);
  AskOnly(ReqUpdateGuildInfo{settings}, {this, [this, settings, done](const RspUpdateGuildInfo& reply) {
                                           if (reply.Error == ErrorCode::Success && info) {
                                             // Replaces `info` whole, so `settings` must start as
                                             // a full copy, such as InfoDeepCopy gives; a field
                                             // left unset would lose its value here. Whoever still
                                             // holds the old record keeps the old settings.
                                             info = std::make_shared<GuildInfoData>(settings);
                                             UpdateUI();
                                           }
                                           if (done) done(reply.Error);
                                         }});
}

ErrorCode GuildDataModel::SendJoinGuild(int guildId, std::function<void(ErrorCode)> done) {
  return AskOnly(ReqGuildJoinRequest{guildId}, {this, [this, done](const RspGuildJoinRequest& reply) {
                                                  // The guild is adopted before `done` is called, so a
                                                  // screen that hears Success can already read it from
                                                  // the model.
                                                  if (Succeeded(reply)) JoinGuild(reply);
                                                  if (done) done(reply.Error);
                                                }});
}

void GuildDataModel::SendRecommendedGuilds(eGuildUserLanguagetype language,
                                           std::function<void(const RspGetRecommendGuildList&)> found) {
  // `found` gets the reply as it came, refusals included, so it has to look at the error itself.
  AskOnly(ReqGetRecommendGuildList{language}, {this, std::move(found)});
}

void GuildDataModel::SendSearchGuild(const std::string& name, std::function<void(const RspSearchGuild&)> found) {
  AskOnly(ReqSearchGuild{name}, {this, std::move(found)});
}

ErrorCode GuildDataModel::SendAcceptJoin(uint64_t requestId, std::function<void(ErrorCode)> done) {
  const auto heard = [done](const RspAcceptGuildJoinRequest& reply) {
    if (done) done(reply.Error);
  };
  // The officer check reads the grade from `memberList`. The reply changes nothing in the model:
  // after Success the screen calls AddMember with the request it holds.
  return AskOnly(ReqAcceptGuildJoinRequest{requestId}, rules::CheckGuildOfficer(memberList, Store().AccId),
                 {this, heard});
}

ErrorCode GuildDataModel::SendDeclineJoin(uint64_t requestId, std::function<void(ErrorCode)> done) {
  const auto heard = [done](const RspDeleteGuildJoinRequest& reply) {
    if (done) done(reply.Error);
  };
  // As with accepting, the answered request stays in `requestList` until the list is read again or
  // a screen removes it.
  return AskOnly(ReqDeleteGuildJoinRequest{{requestId}}, rules::CheckGuildOfficer(memberList, Store().AccId),
                 {this, heard});
}

void GuildDataModel::SendJoinRequest(Ref<IEvent> itr) {
  // The badges' reads and the screens' share one wait, so a call with `itr` soon after another is
  // dropped and `itr` gets no event.
  if (!IsOfficer() || DeviceNow() < requestTime || CalcServer()) return;
  requestTime = DeviceNow().AddMinutes(kRereadMinutes);
  AskOnly(ReqGetGuildJoinRequestList{}, {this, [this, itr](const RspGetGuildJoinRequestList& reply) {
                                           if (!Succeeded(reply)) return;
                                           requestList = reply.GuildJoinRequest;
                                           if (!itr) return VovDot();
                                           itr->OnEvent();
                                         }});
}

void GuildDataModel::JoinGuild(const RspGuildJoinRequest& data) {
  // A successful reply without a guild means that the application waits for approval, so nothing
  // is adopted.
  if (!data.GuildData) return ShowToast(kApplied);
  Adopt(data.GuildData, data.GuildDetail, data.GuildMember, data.GuildBossDungeon);
  SendMyGuildData(true);
  ShowToast(kJoined);
}

void GuildDataModel::AddMember(const GuildJoinRequest& request) {
  memberList.push_back(std::make_shared<ServerCore::GuildMember>(ServerCore::GuildMember{
      .AccId = request.AccId,
      .MemberGrade = eGuildMemberRankType::GMRT_R3,
      .NickName = request.NickName,
      .Level = request.Level,
      .ProfileFrame = request.ProfileFrame,
      .ProfileImage = request.ProfileImage,
      .JoinTime = ServerNow(),
      .RecentTime = request.RequestTime,
  }));
  // Counted from the list instead of adding one, so the number cannot drift from the rows. The new
  // member stands last until the next sort, and is in no ranking before the next read.
  if (info) info->MemberCount = static_cast<int>(memberList.size());
  UpdateUI();
}

void GuildDataModel::DeportAccId(uint64_t accId) {
  // Erasing an absent account does nothing, so this may follow a rule that has already taken the
  // member off the list.
  EraseAccount(memberList, accId);
  EraseAccount(diaRank, accId);
  EraseAccount(medalRank, accId);
  if (info) info->MemberCount = static_cast<int>(memberList.size());
  UpdateUI();
}
