/*
 * Decides whether an account may join, found or leave a guild, and carries out founding, leaving
 * and daily attendance. The functions that change something run their check first, so a refusal
 * leaves the records as they were. Leaving stamps GuildJoinableTime on the account, and the check
 * shared by joining and founding reads it back, which is how the wait is enforced. Attendance
 * works the same way through the member's NextAttendanceTime.
 */
#include "rules/guild.h"

#include "base/strings.h"
#include "foundation/tables/data_tables.h"
#include "foundation/tables/game_const.h"
#include "protocol/messages/guild.h"
#include "rules/amounts.h"
#include "rules/names.h"
#include "rules/request.h"
#include "rules/rewards.h"

namespace rules {
namespace {

bool HasMark(const DataTables& tables, eGuildMarkName mark) {
  return tables.GuildSystemTable.Guild_Mark.Find(&cGuild_Mark::GuildMarkName, mark) != nullptr;
}

// Outside a guild, with its stage cleared and the wait after the last one over.
ErrorCode CheckFree(const Asking& asking, const Account& account) {
  // Having cleared exactly GUILD_CREATE_STAGE_NUMBER is enough, and joining is held to the same
  // stage as founding.
  if (asking.in_guild || account.MainStageData->MaxClearId < GameConst::GUILD_CREATE_STAGE_NUMBER) {
    return ErrorCode::InvalidRequest;
  }
  // The lenience is added to the present, so a request may come early by that much: with five
  // seconds of it, a wait ending at 12:00:00 is over at 11:59:55.
  if (asking.now + asking.lenience < account.sPlayerData->GuildJoinableTime) return ErrorCode::Restriction;
  return ErrorCode::Success;
}

}  // namespace

bool IsGuildNameValid(const DataTables& tables, const std::string& name) {
  return CheckName(tables, name) == NameFault::None;
}

// GuildName is left alone because the name check refuses the invisible characters that are dropped
// here.
void CleanGuildTexts(GuildInfoData& guild) {
  guild.Notice = PlayerText(guild.Notice);
  guild.Introduce = PlayerText(guild.Introduce);
}

// The join type is compared with each accepted value, so a number outside the enum is refused. The
// introduction is counted in UTF-16 units: an emoji beyond the basic plane uses up two.
bool IsGuildSettingValid(const DataTables& tables, const GuildInfoData& guild) {
  return IsGuildNameValid(tables, guild.GuildName) && HasMark(tables, guild.Mark) &&
         (guild.JoinType == eGuildJoinType::GJT_JoinFreedom || guild.JoinType == eGuildJoinType::GJT_JoinApproval ||
          guild.JoinType == eGuildJoinType::GJT_JoinCannot) &&
         guild.LangType != eGuildUserLanguagetype::GULT_None && guild.RequiredLevel >= 0 &&
         guild.RequiredLevel <= GameConst::GUILD_JOIN_LIMIT_PLAYER_LEVEL_MAX &&
         Utf16Length(guild.Introduce) <= GameConst::GUILD_INTRODUCTION_MAX_TEXT_COUNT;
}

ErrorCode Check(const Asking& asking, const Account& account, const ReqGuildJoinRequest&) {
  return CheckFree(asking, account);
}

ErrorCode Check(const Asking& asking, const Account& account, const ReqCreateGuild& request) {
  // The order settles which code a player sees: one who is still waiting gets Restriction even
  // when the settings are bad or the diamonds too few.
  if (const ErrorCode free = CheckFree(asking, account); free != ErrorCode::Success) return free;
  if (!IsGuildSettingValid(asking.tables, request.GuildData)) return ErrorCode::InvalidRequest;
  if (!CanAfford(account, eItemType::IT_Dia, GameConst::GUILD_CREATE_DIA_COST)) return ErrorCode::NotEnoughResource;
  return ErrorCode::Success;
}

ErrorCode Apply(const Asking& asking, Account& account, const ReqCreateGuild& request) {
  if (const ErrorCode checked = Check(asking, account, request); checked != ErrorCode::Success) return checked;
  Consume(account, eItemType::IT_Dia, GameConst::GUILD_CREATE_DIA_COST);
  return ErrorCode::Success;
}

ErrorCode Apply(const Asking& asking, Account& account, const ReqLeaveGuild&) {
  if (!asking.in_guild) return ErrorCode::InvalidRequest;
  account.sPlayerData->GuildJoinableTime = asking.now.AddSeconds(GameConst::GUILD_REJOIN_WAITING_TIME);
  return ErrorCode::Success;
}

}  // namespace rules

namespace rules {

int GuildMemberMax(const DataTables& tables, int level) {
  const auto& levels = tables.GuildSystemTable.Guild_Level;
  const cGuild_Level* row = levels.Find(&cGuild_Level::GuildLevel, level);
  // An unknown level falls back to the first row; only a table without rows gives 0.
  if (!row) row = levels.First();
  return row ? row->GuildMemberMax : 0;
}

namespace {

const cGuild_AttendanceReward* AttendanceRow(const DataTables& tables, int level) {
  return tables.GuildSystemTable.Guild_AttendanceReward.Find(&cGuild_AttendanceReward::GuildLevel, level);
}

}  // namespace

ErrorCode CheckGuildAttendance(const Asking& asking, const GuildMember& member, int level) {
  if (asking.now + asking.lenience < member.NextAttendanceTime) return ErrorCode::InvalidRequest;
  return AttendanceRow(asking.tables, level) ? ErrorCode::Success : ErrorCode::InvalidRequest;
}

ErrorCode AttendGuild(const Asking& asking, Account& account, const GuildAttendance& guild, Paid& paid) {
  // This also proves that the level has a reward row, which is why `row` is used below without a
  // null test.
  if (const ErrorCode refused = CheckGuildAttendance(asking, guild.member, guild.level); refused != ErrorCode::Success)
    return refused;
  const cGuild_AttendanceReward* row = AttendanceRow(asking.tables, guild.level);
  paid.reward = FixReward(asking.tables, row->FixRewardIDX);
  paid.credited = CreditReward(asking.tables, account, paid.reward);
  guild.detail.Exp += row->GuildExpReward;
  // The wait ends at midnight, not after 24 hours: attending at 23:50 allows the next attendance
  // ten minutes later.
  guild.member.NextAttendanceTime = asking.now.Date().AddDays(1);
  return ErrorCode::Success;
}

}  // namespace rules
