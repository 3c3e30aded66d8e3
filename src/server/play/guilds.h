// The guilds that the server keeps: the player's own and a world of made-up ones beside them.
#pragma once

#include <string>
#include <vector>

#include "protocol/messages/records.h"
#include "server/storage/store.h"

namespace server {

// One guild, stored under its id. New fields go last.
struct StoredGuild {
  static constexpr char kKind[] = "guild";

  GuildInfoData info;
  GuildDetail detail;
  Records<GuildMember> members;  // `info.MemberCount` is their number
  Records<GuildJoinRequest> requests;
  DateTime next_applicant;  // when a made-up player next asks to join; never yet while unset

  FIELDS(info, detail, members, requests, next_applicant)
};

// Made-up players have ids from here on, above those of any real account and below the rivals'. Some requests carry
// an account's id in 32 bits, so these fit in them. What the made-up guilds look like is drawn from their members'
// ids, and this start gives the same draws as the one before it (2^48), to which it is equal modulo 18,000.
inline constexpr uint64_t kMadeUpPlayers = 2'999'990'656;

// Makes the made-up guilds once, on the first use of a server's data.
void SeedGuildWorld(Store& store, DateTime now);

// Null when there is none.
StoredGuild* EditGuild(Store& store, int guild_id);
std::vector<const StoredGuild*> AllGuilds(Store& store);
// Makes a guild with the next id.
StoredGuild& AddGuild(Store& store, GuildInfoData info, DateTime now);
void EraseGuild(Store& store, int guild_id);

// Compares names as a player would read them: by their looks (`rules::NameLook`).
bool SameGuildName(const std::string& a, const std::string& b);
bool GuildNameContains(const std::string& name, const std::string& part);

// Brings the members' last-seen times up to `now`: a real player's from its account, and a made-up one's from the
// visits that its guild's introduction leads one to expect.
void SeeMembers(Store& store, StoredGuild& guild, DateTime now);

// Made-up players ask to join a guild by approval at a steady pace, while few requests wait.
void ArriveApplicants(Store& store, StoredGuild& guild, DateTime now);

// A member's row in one of the members' rankings, by its medals or its diamonds.
template <class Row>
Row MemberRankRow(const GuildMember& member, int GuildMember::*points) {
  return {.AccId = member.AccId,
          .PrimePoint = member.*points,
          .NickName = member.NickName,
          .Level = member.Level,
          .ProfileFrame = member.ProfileFrame,
          .ProfileImage = member.ProfileImage};
}

// Adds a member and counts it. Returns the new record.
GuildMember& AddMember(StoredGuild& guild, GuildMember member);
// Removes a member and counts the rest; a leaving master hands the guild to the deputy, or else to the member
// with the most medals.
void RemoveMember(StoredGuild& guild, uint64_t account_id);

}  // namespace server
