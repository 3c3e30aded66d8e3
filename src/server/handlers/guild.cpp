// Guild membership: the player's guild, finding one, founding, joining and leaving.

#include <algorithm>

#include "base/strings.h"
#include "foundation/tables/game_const.h"
#include "protocol/messages/guild.h"
#include "rules/guild.h"
#include "rules/record_search.h"
#include "rules/request.h"
#include "server/accounts/profiles.h"
#include "server/guild/season.h"
#include "server/handlers/guild_members.h"
#include "server/handlers/handlers.h"
#include "server/play/guild_content.h"
#include "server/play/guild_days.h"
#include "server/play/guilds.h"

namespace server {
namespace {

// Serves the requests about belonging to a guild, from looking one up to founding, joining,
// running its waiting list and leaving. Membership is held twice, as a row in the guild's members
// and as guild_id on the account, and the handlers that add or remove a player change both. The
// player's guild is reached through OwnGuild or OfficersGuild, which check the two against each
// other. Replies are built last, from copies of the guild's info, so ranks and daily counts have
// to be settled before that.
constexpr size_t kListed = 10;

// Copies the info, so a change made to the guild after this call does not show in the reply.
std::shared_ptr<GuildInfoData> Public(const StoredGuild& guild) { return std::make_shared<GuildInfoData>(guild.info); }

std::shared_ptr<GuildBossDungeon> OwnBossRecord(Context& context) {
  return std::make_shared<GuildBossDungeon>(BossRecord(context.store, context.tables, context.account()));
}

GuildMember NewMember(Context& context, eGuildMemberRankType grade) {
  // An account may have no profile yet, in which case the name comes from the account itself.
  const Profile* profile = FindProfile(context.store, context.account().id);
  return {.AccId = context.account().id,
          .MemberGrade = grade,
          .NickName = profile ? profile->info.NickName : context.account().nickname,
          .Level = context.player().sCharacterData->Level,
          .JoinTime = context.now,
          .RecentTime = context.now,
          .IsLive = true};
}

bool IsFull(Context& context, const StoredGuild& guild) {
  // Reaching the maximum is already full: with room for 30, a count of 30 refuses the next player
  // and 29 still takes one.
  return guild.info.MemberCount >= rules::GuildMemberMax(context.tables, guild.info.Level);
}

// Guilds that an applicant may ask to join, the most medals first.
Records<GuildInfoData> Listed(std::vector<const StoredGuild*> guilds) {
  // Stable, so guilds with equal medals keep the order they came in: medals of 5, 9 and 9 give the
  // two nines as they stood, then the 5.
  std::ranges::stable_sort(guilds, std::greater{}, [](const StoredGuild* guild) { return guild->info.Medal; });
  Records<GuildInfoData> listed;
  for (const StoredGuild* guild : guilds) {
    // The cut comes after the sort, so the guilds dropped are those with the fewest medals.
    if (listed.size() == kListed) break;
    listed.push_back(Public(*guild));
  }
  return listed;
}

RspGetMyGuildInfo Handle(Context& context, const ReqGetMyGuildInfo&) {
  SeedGuildWorld(context.store, context.now);
  StoredGuild* guild = OwnGuild(context);
  // Having no guild is a normal answer here, so the reply is empty and not a refusal.
  if (!guild) return {};
  // The result is not needed here. This and the next steps work on the stored guild and must come
  // before the reply, which copies its info and detail.
  TodaysDraws(context.store, context.tables, *guild, context.now);
  CountGuildDay(context.store, *guild, context.now);
  guild->info.Rank = CurrentGuildRank(context.store, guild->info.GuildId);
  SeeMembers(context.store, *guild, context.now);
  return {{}, Public(*guild), std::make_shared<GuildDetail>(guild->detail), guild->members, OwnBossRecord(context)};
}

RspGetGuildMemberRanking Handle(Context& context, const ReqGetGuildMemberRanking&) {
  StoredGuild* guild = OwnGuild(context);
  Require(guild != nullptr);
  RspGetGuildMemberRanking reply;
  // Without a last standing the medal ranking stays empty, and the rest of the reply is still
  // filled in.
  if (const GuildStanding* standing = LastStanding(context.store, guild->info.GuildId)) {
    reply.MedalRanking = standing->members;  // the last season's, which decide its rewards
  }
  for (const auto& member : guild->members) {
    reply.DiaRanking.push_back(
        std::make_shared<GuildMemberDiaRankData>(MemberRankRow<GuildMemberDiaRankData>(*member, &GuildMember::Dia)));
  }
  // Works on the diamond rows, so it has to follow the loop that builds them.
  ShowDraws(TodaysDraws(context.store, context.tables, *guild, context.now), reply.DiaRanking);
  reply.BossDungeon = MemberBossRecords(context.store, context.tables, *guild, context.account());
  return reply;
}

RspGetGuildInfo Handle(Context& context, const ReqGetGuildInfo& request) {
  SeedGuildWorld(context.store, context.now);
  // Looks up whichever guild the request names, so an unknown id is an ordinary NotFound.
  StoredGuild* guild = EditGuild(context.store, request.GuildId);
  Require(guild != nullptr, ErrorCode::NotFound);
  SeeMembers(context.store, *guild, context.now);
  return {{}, Public(*guild), guild->members};
}

RspCreateGuild Handle(Context& context, const ReqCreateGuild& request) {
  SeedGuildWorld(context.store, context.now);
  // Called for its side effect: a guild_id left over from a guild that no longer lists the player
  // is set to 0 before the rule is asked.
  OwnGuild(context);
  Require(rules::Apply(context.asking(), context.player(), request));
  for (const StoredGuild* other : AllGuilds(context.store)) {
    Require(!SameGuildName(other->info.GuildName, request.GuildData.GuildName), ErrorCode::DuplicatedOrFatal);
  }
  // Starts from the record the client sent, so each value that the server decides has to be
  // overwritten before the guild is stored: it begins at level 1 with no medals, ranks or notice.
  GuildInfoData info = request.GuildData;
  rules::CleanGuildTexts(info);
  info.Level = 1;
  info.Medal = info.Rank = info.PrevRank = 0;
  info.Notice.clear();
  // The info is moved away here; from now on only guild.info may be read.
  StoredGuild& guild = AddGuild(context.store, std::move(info), context.now);
  AddMember(guild, NewMember(context, eGuildMemberRankType::GMRT_R1));
  context.account().guild_id = guild.info.GuildId;
  // The rank was zeroed above and can be looked up only now that the guild is stored.
  guild.info.Rank = CurrentGuildRank(context.store, guild.info.GuildId);
  return {{}, Public(guild), std::make_shared<GuildDetail>(guild.detail), guild.members};
}

RspGuildJoinRequest Handle(Context& context, const ReqGuildJoinRequest& request) {
  SeedGuildWorld(context.store, context.now);
  // Clears an outdated guild_id, as in founding, so that it does not stand in the way of joining.
  OwnGuild(context);
  Require(rules::Check(context.asking(), context.player(), request));
  StoredGuild* guild = EditGuild(context.store, request.GuildId);
  // The required level is inclusive: a guild that asks for 20 takes a player of level 20 and
  // refuses one of 19. These conditions hold for joining by approval too.
  Require(guild != nullptr && guild->info.JoinType != eGuildJoinType::GJT_JoinCannot && !IsFull(context, *guild) &&
          context.player().sCharacterData->Level >= guild->info.RequiredLevel);
  const uint64_t id = context.account().id;
  if (guild->info.JoinType == eGuildJoinType::GJT_JoinApproval) {
    // Asking again while a request is waiting adds no second one and gets the same empty reply.
    if (std::ranges::find(guild->requests, id, [](const auto& r) { return r->AccId; }) == guild->requests.end()) {
      const GuildMember applicant = NewMember(context, eGuildMemberRankType::GMRT_R3);
      // The applicant's name and level are stored as they are now; accepting the request later
      // copies them from here. The request number is what officers send back to accept or delete
      // it.
      guild->requests.push_back(
          std::make_shared<GuildJoinRequest>(GuildJoinRequest{.RequestId = context.store.NextNumber("guild_request"),
                                                              .AccId = id,
                                                              .NickName = applicant.NickName,
                                                              .Level = applicant.Level,
                                                              .RequestTime = context.now}));
    }
    // The account's guild_id stays 0 while the request waits, so the player can still ask other
    // guilds.
    return {};
  }
  // Joining at once needs both this row and the guild_id below, since OwnGuild drops a membership
  // that has only one of them.
  AddMember(*guild, NewMember(context, eGuildMemberRankType::GMRT_R3));
  context.account().guild_id = guild->info.GuildId;
  SeeMembers(context.store, *guild, context.now);
  return {{}, Public(*guild), std::make_shared<GuildDetail>(guild->detail), guild->members, OwnBossRecord(context)};
}

RspLeaveGuild Handle(Context& context, const ReqLeaveGuild& request) {
  StoredGuild* guild = OwnGuild(context);
  Require(guild != nullptr);
  // Asked before the member is removed, so a refusal leaves the membership as it was.
  Require(rules::Apply(context.asking(), context.player(), request));
  RemoveMember(*guild, context.account().id);
  // The last member to leave takes the guild along, and nothing may use the guild after this line.
  if (guild->members.empty()) EraseGuild(context.store, guild->info.GuildId);
  context.account().guild_id = 0;
  return {};
}

RspGuildAttendance Handle(Context& context, const ReqGuildAttendance&) {
  StoredGuild* guild = OwnGuild(context);
  Require(guild != nullptr);
  const auto me = rules::FindBy(guild->members, &GuildMember::AccId, context.account().id);
  Require(me != nullptr);
  rules::Paid paid;
  // The rule gets the player's own member row and the guild's detail and level, because attendance
  // concerns the guild as well as the player.
  Require(rules::AttendGuild(context.asking(), context.player(), {*me, guild->detail, guild->info.Level}, paid));
  return {};
}

RspGetGuildJoinRequestList Handle(Context& context, const ReqGetGuildJoinRequestList&) {
  StoredGuild& guild = OfficersGuild(context);
  // Runs before the list is put in the reply, so applicants added by it are shown at once.
  ArriveApplicants(context.store, guild, context.now);
  return {{}, guild.requests};
}

RspAcceptGuildJoinRequest Handle(Context& context, const ReqAcceptGuildJoinRequest& request) {
  StoredGuild& guild = OfficersGuild(context);
  const auto found = rules::FindBy(guild.requests, &GuildJoinRequest::RequestId, request.RequestId);
  Require(found != nullptr && !IsFull(context, guild));
  // Ids from kMadeUpPlayers up have no account to update. A real applicant may have joined another
  // guild while waiting, so the account must still exist and have a guild_id of 0.
  if (found->AccId < kMadeUpPlayers) {
    Account* applicant = context.store.Edit<Account>(found->AccId);
    Require(applicant != nullptr && applicant->guild_id == 0);
    applicant->guild_id = guild.info.GuildId;
  }
  // Built from the request and not from the account, so that made-up applicants work the same way.
  // The last time seen is the time of asking, not of acceptance.
  AddMember(guild, {.AccId = found->AccId,
                    .MemberGrade = eGuildMemberRankType::GMRT_R3,
                    .NickName = found->NickName,
                    .Level = found->Level,
                    .ProfileFrame = found->ProfileFrame,
                    .ProfileImage = found->ProfileImage,
                    .JoinTime = context.now,
                    .RecentTime = found->RequestTime});
  // Only after its fields have been copied into the new member.
  std::erase(guild.requests, found);
  TellGuildMembers(context, guild);
  return {};
}

RspDeleteGuildJoinRequest Handle(Context& context, const ReqDeleteGuildJoinRequest& request) {
  StoredGuild& guild = OfficersGuild(context);
  // Takes several ids at once; those that match no waiting request are ignored.
  std::erase_if(guild.requests, [&](const auto& waiting) {
    return std::ranges::find(request.RequestId, waiting->RequestId) != request.RequestId.end();
  });
  return {};
}

// Takes the guild's own settings from the record sent; its name, language and standing stay the server's.
RspUpdateGuildInfo Handle(Context& context, const ReqUpdateGuildInfo& request) {
  StoredGuild& guild = OfficersGuild(context);
  // Edits a copy, so settings that fail the checks below leave the stored guild untouched.
  GuildInfoData info = guild.info;
  info.Mark = request.GuildData.Mark;
  info.JoinType = request.GuildData.JoinType;
  info.RequiredLevel = request.GuildData.RequiredLevel;
  info.Notice = request.GuildData.Notice;
  info.Introduce = request.GuildData.Introduce;
  // Cleaned before the checks, so that what is checked is exactly what is stored.
  rules::CleanGuildTexts(info);
  Require(rules::IsGuildSettingValid(context.tables, info) &&
          Utf16Length(info.Notice) <= GameConst::GUILD_NOTIFICATION_MAX_TEXT_COUNT);
  guild.info = std::move(info);
  TellGuildMembers(context, guild);
  return {};
}

RspGetRecommendGuildList Handle(Context& context, const ReqGetRecommendGuildList& request) {
  SeedGuildWorld(context.store, context.now);
  std::vector<const StoredGuild*> open;
  for (const StoredGuild* guild : AllGuilds(context.store)) {
    // Guilds that join by approval stay in the list; only closed and full ones are left out.
    if (guild->info.LangType == request.LangType && guild->info.JoinType != eGuildJoinType::GJT_JoinCannot &&
        !IsFull(context, *guild)) {
      open.push_back(guild);
    }
  }
  return {{}, Listed(std::move(open))};
}

RspSearchGuild Handle(Context& context, const ReqSearchGuild& request) {
  SeedGuildWorld(context.store, context.now);
  std::vector<const StoredGuild*> found;
  for (const StoredGuild* guild : AllGuilds(context.store)) {
    // Unlike the recommended list, a search also finds closed and full guilds and those of other
    // languages.
    if (GuildNameContains(guild->info.GuildName, request.GuildName)) found.push_back(guild);
  }
  return {{}, Listed(std::move(found))};
}

}  // namespace

void AddGuildHandlers(Router& router) {
  router.Add<ReqGetMyGuildInfo>(Handle);
  router.Add<ReqGetGuildMemberRanking>(Handle);
  router.Add<ReqGetGuildInfo>(Handle);
  router.Add<ReqCreateGuild>(Handle);
  router.Add<ReqGuildJoinRequest>(Handle);
  router.Add<ReqLeaveGuild>(Handle);
  router.Add<ReqGuildAttendance>(Handle);
  router.Add<ReqGetGuildJoinRequestList>(Handle);
  router.Add<ReqAcceptGuildJoinRequest>(Handle);
  router.Add<ReqDeleteGuildJoinRequest>(Handle);
  router.Add<ReqUpdateGuildInfo>(Handle);
  router.Add<ReqGetRecommendGuildList>(Handle);
  router.Add<ReqSearchGuild>(Handle);
}

}  // namespace server
