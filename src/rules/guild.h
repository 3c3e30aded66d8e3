// Founding, joining and leaving a guild: what they ask of the player's own account.
#pragma once

#include "protocol/messages/ids.h"
#include "rules/account.h"

inline namespace ServerCore {
struct GuildDetail;
struct GuildInfoData;
struct GuildMember;
struct ReqCreateGuild;
struct ReqGuildJoinRequest;
struct ReqLeaveGuild;
}  // namespace ServerCore

namespace rules {

struct Asking;

// A guild is named by the rule of the players' names; its introduction is at most 70 characters.
bool IsGuildNameValid(const DataTables& tables, const std::string& name);
// The notice and introduction as other members may read them (`PlayerText`).
void CleanGuildTexts(GuildInfoData& guild);
// What a new guild's own settings must hold.
bool IsGuildSettingValid(const DataTables& tables, const GuildInfoData& guild);

// Outside a guild, past the guild's stage and the wait after leaving one.
ErrorCode Check(const Asking& asking, const Account& account, const ReqGuildJoinRequest& request);
// The same, with settings that are acceptable and the price in diamonds, which `Apply` takes.
ErrorCode Check(const Asking& asking, const Account& account, const ReqCreateGuild& request);
ErrorCode Apply(const Asking& asking, Account& account, const ReqCreateGuild& request);
// Starts the wait before another guild may be joined.
ErrorCode Apply(const Asking& asking, Account& account, const ReqLeaveGuild& request);

}  // namespace rules

namespace rules {

struct Paid;

// How many members a guild of that level may have; the first level's count for an unknown level.
int GuildMemberMax(const DataTables& tables, int level);

// The guild's side of a member's attendance, as each side keeps it: the server its stored guild, the client the
// guild that it last read.
struct GuildAttendance {
  GuildMember& member;
  GuildDetail& detail;
  int level = 0;
};

// The day's attendance of a member, due from the member's next attendance time on in a guild of a level that the
// table rewards: credits the reward of the guild's level, raises the guild's experience by that level's share and
// puts the next attendance at the next day's start.
ErrorCode CheckGuildAttendance(const Asking& asking, const GuildMember& member, int level);
ErrorCode AttendGuild(const Asking& asking, Account& account, const GuildAttendance& guild, Paid& paid);

}  // namespace rules
