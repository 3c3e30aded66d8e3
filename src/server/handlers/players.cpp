// Profiles, the rankings and reports of other players.

#include "protocol/messages/players.h"

#include <algorithm>

#include "base/log.h"
#include "base/numbers.h"
#include "rules/claims.h"
#include "rules/record_search.h"
#include "server/accounts/new_player.h"
#include "server/accounts/profiles.h"
#include "server/handlers/handlers.h"
#include "server/play/days.h"
#include "server/play/guilds.h"

namespace server {
namespace {

// Answers requests for rankings, player pages and reports. Other players are seen through the
// profiles held in the store, while the asking player's own row goes through OwnProfile, which
// publishes a profile first if none is stored. Requests that change what others see end in
// Publish, so the stored profile follows the account. Made-up guild members have no profile, and
// InfoOf builds one for them on the spot. No ranking page reaches past the rank set here.
constexpr int kLastListedRank = 200;

// The rows from `top` to `bottom` of a ranking.
template <class MakeRow>
auto Page(const std::vector<const Profile*>& ranking, int top, int bottom, MakeRow make_row) {
  using Row = decltype(make_row(*ranking.front(), 1));
  // A `top` of 0 would read before the first entry. An empty ranking passes and yields no rows,
  // since the front() above is only inspected for its type.
  Require(top >= 1 && top <= bottom);
  Records<Row> rows;
  // The smallest of the three limits ends the page: asked for 190 to 250 among 1000 profiles, it
  // gives the 11 rows 190 to 200, and from 201 on it gives none.
  for (int rank = top; rank <= std::min({bottom, kLastListedRank, CountOf(ranking)}); ++rank) {
    rows.push_back(std::make_shared<Row>(make_row(*ranking[rank - 1], rank)));
  }
  return rows;
}

void Publish(Context& context) { PublishProfile(context.store, context.account(), context.player(), context.now); }

// Depends on Publish storing the profile under the session's account id, because the second lookup
// is dereferenced.
const Profile& OwnProfile(Context& context) {
  if (!FindProfile(context.store, context.session.account_id)) Publish(context);
  return *FindProfile(context.store, context.session.account_id);
}

// Refuses with NotFound where no profile is stored, also for made-up members, which only InfoOf
// can stand in for.
const Profile& ProfileOf(Context& context, uint64_t account_id) {
  const Profile* profile = FindProfile(context.store, account_id);
  Require(profile != nullptr, ErrorCode::NotFound);
  return *profile;
}

// The made-up guilds' members are no accounts, so one who has played as far as their level stands in for each, in
// their guild and at their level.
ArenaPlayerInfoData InfoOf(Context& context, uint64_t account_id) {
  if (const Profile* profile = FindProfile(context.store, account_id)) return profile->info;
  // Ids below kMadeUpPlayers belong to accounts, so without a profile there is no point in
  // searching the guilds.
  if (account_id < kMadeUpPlayers) throw Refusal{ErrorCode::NotFound};
  for (const StoredGuild* guild : AllGuilds(context.store)) {
    const auto member = rules::FindBy(guild->members, &GuildMember::AccId, account_id);
    if (!member) continue;
    ArenaPlayerInfoData info = GrownProfile(account_id, member->NickName, member->Level).info;
    info.CharacterLevel = member->Level;
    info.GuildName = guild->info.GuildName;
    info.GuildMark = guild->info.Mark;
    return info;
  }
  throw Refusal{ErrorCode::NotFound};
}

std::shared_ptr<RankingData> OwnStageRow(Context& context) {
  const Profile& profile = OwnProfile(context);
  return std::make_shared<RankingData>(profile.StageRow(StageRankOf(context.store, profile.info.AccId)));
}

std::shared_ptr<ArenaRankingData> OwnArenaRow(Context& context) {
  const Profile& profile = OwnProfile(context);
  const int season = ArenaSeason(context.now);
  // The rank and the row must use the same season, so it is worked out once.
  const int rank = ArenaRankOf(context.store, profile.info.AccId, season);
  return std::make_shared<ArenaRankingData>(profile.ArenaRow(rank, season));
}

RspGetMainStageRanking Handle(Context& context, const ReqGetMainStageRanking& request) {
  const auto row = [](const Profile& profile, int rank) { return profile.StageRow(rank); };
  // Braces evaluate from left to right: a bad range is refused before OwnStageRow can publish
  // anything, and the page is built before a first profile is added.
  return {{}, Page(StageRanking(context.store), request.Top, request.Bottom, row), OwnStageRow(context)};
}

RspGetArenaRanking Handle(Context& context, const ReqGetArenaRanking& request) {
  const int season = ArenaSeason(context.now);
  const auto row = [season](const Profile& profile, int rank) { return profile.ArenaRow(rank, season); };
  return {{}, Page(ArenaRanking(context.store, season), request.Top, request.Bottom, row), OwnArenaRow(context)};
}

RspGetMyMainStageRanking Handle(Context& context, const ReqGetMyMainStageRanking&) {
  return {{}, OwnStageRow(context)};
}

RspGetMyArenaRanking Handle(Context& context, const ReqGetMyArenaRanking&) { return {{}, OwnArenaRow(context)}; }

template <class Request>
typename Request::Reply Republish(Context& context, const Request&) {
  // Nothing is taken from the request; the profile is built from the account the server holds.
  Publish(context);
  return {};
}

RspGetPlayerInfo Handle(Context& context, const ReqGetPlayerInfo& request) {
  return {{}, std::make_shared<PlayerInfoData>(InfoOf(context, request.AccId))};
}

RspGetArenaPlayerInfo Handle(Context& context, const ReqGetArenaPlayerInfo& request) {
  return {{}, std::make_shared<ArenaPlayerInfoData>(InfoOf(context, request.AccId))};
}

template <class Request>
typename Request::Reply MountProfileItem(Context& context, const Request& request) {
  // The rule has to come before Publish, or the stored profile would still show the item mounted
  // before.
  ApplyRule(context, request);
  Publish(context);
  return {};
}

RspCheatReport Handle(Context& context, const ReqCheatReport& request) {
  // ProfileOf runs while the message is put together, so a report about an account without a
  // profile is refused and leaves no line in the log.
  LogWarning("Server: account " + std::to_string(context.account().id) + " reports account " +
             std::to_string(ProfileOf(context, request.AccId).info.AccId));
  return {};
}

}  // namespace

void AddPlayerHandlers(Router& router) {
  router.Add<ReqGetMainStageRanking>(Handle);
  router.Add<ReqGetArenaRanking>(Handle);
  router.Add<ReqGetMyMainStageRanking>(Handle);
  router.Add<ReqGetMyArenaRanking>(Handle);
  router.Add<ReqUpdatePlayerInfo>(Republish);
  router.Add<ReqUpdateArenaPlayerInfo>(Republish);
  router.Add<ReqGetPlayerInfo>(Handle);
  router.Add<ReqGetArenaPlayerInfo>(Handle);
  router.Add<ReqProfileTitleMount>(MountProfileItem);
  router.Add<ReqProfileImageMount>(MountProfileItem);
  router.Add<ReqProfileFrameMount>(MountProfileItem);
  router.Add<ReqCheatReport>(Handle);
}

}  // namespace server
