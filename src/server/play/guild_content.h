// What the server keeps of a guild's content beside the guild: its members' boss records and step claims, the
// medals they earn, and the day's diamond draws.
#pragma once

#include "base/random.h"
#include "foundation/tables/data_tables.h"
#include "protocol/messages/records.h"
#include "server/account.h"
#include "server/play/guilds.h"

namespace server {

// The guild boss steps that a player has claimed, under the account id. New fields go last.
struct GuildBossClaims {
  static constexpr char kKind[] = "guild_boss_claims";
  int received_step = 0;
  FIELDS(received_step)
};

// A guild's diamond draws of one day, under the guild id. New fields go last.
struct GuildDraws {
  static constexpr char kKind[] = "guild_draws";
  DateTime day;
  Records<GuildMemberDiaRankData> draws;  // one for each member who has drawn, in the order of the draws
  FIELDS(day, draws)
};

// The player's own boss record: the best damage, the steps that it passes and those claimed.
GuildBossDungeon BossRecord(Store& store, const DataTables& tables, const Account& account);
// The boss records of a guild's members; the made-up ones fight at a pace of their own.
Records<GuildBossDungeon> MemberBossRecords(Store& store, const DataTables& tables, const StoredGuild& guild,
                                            const Account& own);
void SetBossClaimed(Store& store, const Account& account, int step);

// Medals that a member has earned count for the member and for the guild. Nothing outside a guild.
void CreditGuildMedals(Store& store, const Account& account, int medals);

// Diamonds that a member has spent raise its diamond score and the guild's payback. Nothing outside a guild.
void CreditGuildDiamonds(Store& store, const Account& account, int64_t diamonds);
// The same for any member, the made-up ones too.
void SpendGuildDiamonds(StoredGuild& guild, GuildMember& member, int64_t diamonds);

// An hour of the made-up members' boss fights: those whose hour it is make an attempt, and a better one is kept.
void FightMadeUpBossAttempts(Store& store, const DataTables& tables, const StoredGuild& guild, DateTime hour);

// The guild's draws of today. The first look of a day clears yesterday's and lets some of the made-up members draw.
GuildDraws& TodaysDraws(Store& store, const DataTables& tables, StoredGuild& guild, DateTime now);
// Draws a prize for a member from the tiers with places left; false when every place is taken.
bool Draw(const DataTables& tables, StoredGuild& guild, GuildDraws& draws, Random& random, GuildMemberDiaRankData& row);
// Marks in the members' diamond ranking who has drawn what today.
void ShowDraws(const GuildDraws& draws, Records<GuildMemberDiaRankData>& ranking);

}  // namespace server
