// The guild season's rewards: a guild's by its rank among the guilds, and a member's by the place in the guild's
// own medal ranking. Both ends claim them through these: the server on its standing, the client once the server has
// agreed, on the row that it last read.
#pragma once

#include "protocol/messages/ids.h"
#include "rules/account.h"

inline namespace nDataTables {
struct cGuild_RankingReward;
struct cGuild_MenberRankingGroup;
struct cGuild_MenberRankingReward;
}  // namespace nDataTables

inline namespace ServerCore {
struct GuildMemberMedalRankData;
}  // namespace ServerCore

namespace rules {

struct Paid;

// The reward row of a guild ranked `rank`; null outside every row.
const cGuild_RankingReward* GuildRankingRewardRow(const DataTables& tables, int rank);
// The first member-reward group whose sizes hold a ranking of `members`; null when none does.
const cGuild_MenberRankingGroup* GuildMemberRewardGroup(const DataTables& tables, int members);
// The reward row of the member at `place`, from 1, of a ranking of `members`; null outside every row.
const cGuild_MenberRankingReward* GuildMemberRewardRow(const DataTables& tables, int members, int place);

// Credit those rewards once to the player of the standing's row `own`, and mark them taken there; InvalidRequest when
// they were taken before. A guild ranked beyond every reward row takes its reward too, and is paid nothing; a member
// outside every row is refused with InvalidRequest and may claim again.
ErrorCode ClaimGuildRankingReward(const DataTables& tables, Account& account, GuildMemberMedalRankData& own, int rank,
                                  Paid& paid);
ErrorCode ClaimGuildMemberReward(const DataTables& tables, Account& account, GuildMemberMedalRankData& own, int members,
                                 int place, Paid& paid);

// A member may claim the season's rewards from the first Monday after joining: the first season end after it.
bool MayClaimGuildSeason(DateTime joined, DateTime now);

}  // namespace rules
