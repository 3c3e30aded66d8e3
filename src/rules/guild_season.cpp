/*
 * Finds the reward row for a guild's rank or a member's place, and pays it to the account. Each of
 * the two rewards has its own flag in the standing's row, so claiming one leaves the other open.
 * The flag is set before the payment, and a set flag refuses the claim.
 */
#include "rules/guild_season.h"

#include "foundation/tables/data_tables.h"
#include "protocol/messages/records/social.h"
#include "rules/calendar.h"
#include "rules/request.h"
#include "rules/rewards.h"

namespace rules {
namespace {

ErrorCode Pay(const DataTables& tables, Account& account, int reward_idx, Paid& paid) {
  paid.reward = FixReward(tables, reward_idx);
  paid.credited = CreditReward(tables, account, paid.reward);
  return ErrorCode::Success;
}

}  // namespace

const cGuild_RankingReward* GuildRankingRewardRow(const DataTables& tables, int rank) {
  for (const cGuild_RankingReward& row : tables.GuildSystemTable.Guild_RankingReward) {
    // Both ends of a range belong to it: a row for 2 to 3 serves rank 3. Ranks below 1 match
    // nothing, even if a row began at 0.
    if (rank >= 1 && row.RankMin <= rank && rank <= row.RankMax) return &row;
  }
  return nullptr;
}

const cGuild_MenberRankingGroup* GuildMemberRewardGroup(const DataTables& tables, int members) {
  return tables.GuildSystemTable.Guild_MenberRankingGroup.FindIf([members](const cGuild_MenberRankingGroup& row) {
    return row.GuildMemberMin <= members && members <= row.GuildMemberMax;
  });
}

// Works in two steps: the ranking's size picks a group, then the place picks a row within that
// group. The same place can therefore pay differently in guilds of different sizes.
const cGuild_MenberRankingReward* GuildMemberRewardRow(const DataTables& tables, int members, int place) {
  const cGuild_MenberRankingGroup* group = GuildMemberRewardGroup(tables, members);
  if (!group || place < 1) return nullptr;
  for (const cGuild_MenberRankingReward& row : tables.GuildSystemTable.Guild_MenberRankingReward) {
    if (row.RewardGroupIDX == group->RewardGroupIDX && row.RankMin <= place && place <= row.RankMax) return &row;
  }
  return nullptr;
}

ErrorCode ClaimGuildRankingReward(const DataTables& tables, Account& account, GuildMemberMedalRankData& own, int rank,
                                  Paid& paid) {
  if (own.IsGetGuildReward) return ErrorCode::InvalidRequest;
  // Set before the row is looked up, so a rank without a row still uses up the claim; `paid` is
  // then left as the caller passed it.
  own.IsGetGuildReward = true;
  const cGuild_RankingReward* row = GuildRankingRewardRow(tables, rank);
  return row ? Pay(tables, account, row->FixRewardIDX, paid) : ErrorCode::Success;
}

ErrorCode ClaimGuildMemberReward(const DataTables& tables, Account& account, GuildMemberMedalRankData& own, int members,
                                 int place, Paid& paid) {
  const cGuild_MenberRankingReward* row = GuildMemberRewardRow(tables, members, place);
  // Refused before the flag is touched, which is what keeps the claim open for a member without a
  // row.
  if (own.IsGetMemberReward || !row) return ErrorCode::InvalidRequest;
  own.IsGetMemberReward = true;
  return Pay(tables, account, row->FixRewardIDX, paid);
}

// The comparison is strict: at the very moment that JoinNextMonday gives, the claim is still
// refused.
bool MayClaimGuildSeason(DateTime joined, DateTime now) { return JoinNextMonday(joined) < now; }

}  // namespace rules
