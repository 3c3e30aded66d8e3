// The guild season's rewards: a guild's by its rank among the guilds, and a member's by the place in the guild's
// own medal ranking. Both ends pay them through these once the server has agreed that they are due.
#pragma once

#include "protocol/messages/ids.h"
#include "rules/account.h"

inline namespace nDataTables {
struct cGuild_RankingReward;
struct cGuild_MenberRankingReward;
}  // namespace nDataTables

namespace rules {

struct Paid;

// The reward row of a guild ranked `rank`; null outside every row.
const cGuild_RankingReward* GuildRankingRewardRow(const DataTables& tables, int rank);
// The reward row of the member at `place`, from 1, of a ranking of `members`; null outside every row.
const cGuild_MenberRankingReward* GuildMemberRewardRow(const DataTables& tables, int members, int place);

// Credit those rewards; InvalidRequest when there is no row.
ErrorCode PayGuildRankingReward(const DataTables& tables, Account& account, int rank, Paid& paid);
ErrorCode PayGuildMemberReward(const DataTables& tables, Account& account, int members, int place, Paid& paid);

// A member may claim the season's rewards from the first Monday after joining: the first season end after it.
bool MayClaimGuildSeason(DateTime joined, DateTime now);

}  // namespace rules
