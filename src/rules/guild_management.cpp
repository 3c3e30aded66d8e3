/*
 * Changes a guild's name, level, grades, member list and comments once the acting member's grade
 * allows it. GuildRecords is passed by value but holds references, so writes reach the caller's
 * own records. A rename has two separate halves: Check and Apply deal with the player's diamonds,
 * RenameGuild with the grade, the wait and the name. Neither half calls the other, so a caller
 * needs both.
 */
#include "rules/guild_management.h"

#include <algorithm>

#include "base/strings.h"
#include "foundation/tables/data_tables.h"
#include "foundation/tables/game_const.h"
#include "protocol/messages/guild.h"
#include "rules/amounts.h"
#include "rules/guild.h"
#include "rules/names.h"
#include "rules/record_search.h"
#include "rules/request.h"

namespace rules {
namespace {

using Grade = eGuildMemberRankType;

// Null when the account is not on the list. Changes made through the result reach the listed
// member, which the grade and comment functions rely on.
std::shared_ptr<GuildMember> Member(const GuildRecords& guild, uint64_t account_id) {
  return FindBy(guild.members, &GuildMember::AccId, account_id);
}

// Someone absent has no grade here, whereas GradeOf reports GMRT_R3 for them. Use this one where
// membership itself matters.
bool IsGrade(const GuildRecords& guild, uint64_t account_id, Grade grade) {
  const auto found = Member(guild, account_id);
  return found && found->MemberGrade == grade;
}

bool HasDeputy(const GuildRecords& guild) {
  return std::ranges::any_of(guild.members, [](const auto& m) { return m->MemberGrade == Grade::GMRT_R2; });
}

}  // namespace

bool IsGuildOfficer(eGuildMemberRankType grade) { return grade == Grade::GMRT_R1 || grade == Grade::GMRT_R2; }

eGuildMemberRankType GradeOf(const Records<GuildMember>& members, uint64_t account_id) {
  const auto found = FindBy(members, &GuildMember::AccId, account_id);
  return found ? found->MemberGrade : Grade::GMRT_R3;
}

ErrorCode CheckGuildOfficer(const Records<GuildMember>& members, uint64_t by) {
  return IsGuildOfficer(GradeOf(members, by)) ? ErrorCode::Success : ErrorCode::InvalidRequest;
}

ErrorCode Check(const Asking& asking, const Account& account, const ReqUpdateGuildName& request) {
  if (!asking.in_guild || !IsGuildNameValid(asking.tables, request.GuildName)) return ErrorCode::InvalidRequest;
  if (Currency(account, eItemType::IT_Dia) < GameConst::GUILD_NAME_CHANGE_DIA_COST) {
    return ErrorCode::NotEnoughResource;
  }
  return ErrorCode::Success;
}

ErrorCode Apply(const Asking& asking, Account& account, const ReqUpdateGuildName& request) {
  if (const ErrorCode verdict = Check(asking, account, request); verdict != ErrorCode::Success) return verdict;
  return Spend(account, eItemType::IT_Dia, GameConst::GUILD_NAME_CHANGE_DIA_COST) ? ErrorCode::Success
                                                                                  : ErrorCode::NotEnoughResource;
}

ErrorCode RenameGuild(const Asking& asking, GuildRecords guild, uint64_t by, const std::string& name) {
  if (!IsGuildOfficer(GradeOf(guild.members, by)) || !IsGuildNameValid(asking.tables, name))
    return ErrorCode::InvalidRequest;
  // The same lenience as for other waits: a rename may come that much before NameChangeableTime.
  if (asking.now + asking.lenience < guild.detail.NameChangeableTime) return ErrorCode::Restriction;
  guild.info.GuildName = name;
  guild.detail.NameChangeableTime = asking.now.AddSeconds(GameConst::GUILD_NAME_CHANGE_WAITING_TIME);
  return ErrorCode::Success;
}

ErrorCode LevelUpGuild(const DataTables& tables, GuildRecords guild, uint64_t by) {
  const auto& levels = tables.GuildSystemTable.Guild_Level;
  const cGuild_Level* row = levels.Find(&cGuild_Level::GuildLevel, guild.info.Level);
  // Two rows are needed: the current level's for the price, and the next level's to show that
  // there is one. At the last level the second lookup fails.
  if (!IsGuildOfficer(GradeOf(guild.members, by)) || !row ||
      !levels.Find(&cGuild_Level::GuildLevel, guild.info.Level + 1)) {
    return ErrorCode::InvalidRequest;
  }
  if (guild.detail.Exp < row->GuildExp) return ErrorCode::NotEnoughResource;
  RaiseGuildLevel(tables, guild);
  return ErrorCode::Success;
}

void RaiseGuildLevel(const DataTables& tables, GuildRecords guild) {
  // Read before the level rises, because the price is that of the level being left.
  const cGuild_Level* row = tables.GuildSystemTable.Guild_Level.Find(&cGuild_Level::GuildLevel, guild.info.Level);
  // With a price of 100, 120 experience leaves 20, while 80 leaves 0 rather than -20. A level
  // without a row costs nothing.
  guild.detail.Exp = std::max(0, guild.detail.Exp - (row ? row->GuildExp : 0));
  guild.info.Level += 1;
  // The level is stored in both records, so they have to move together.
  guild.detail.Level = guild.info.Level;
}

ErrorCode PromoteGuildMember(GuildRecords guild, uint64_t by, uint64_t member) {
  // Asking IsGrade about the target also proves membership, so the dereference below has a member
  // to work on. GradeOf would let a stranger through as GMRT_R3.
  if (!IsGrade(guild, by, Grade::GMRT_R1) || !IsGrade(guild, member, Grade::GMRT_R3) || HasDeputy(guild)) {
    return ErrorCode::InvalidRequest;
  }
  Member(guild, member)->MemberGrade = Grade::GMRT_R2;
  return ErrorCode::Success;
}

ErrorCode RelegateGuildDeputy(GuildRecords guild, uint64_t by) {
  const auto deputy = std::ranges::find(guild.members, Grade::GMRT_R2, [](const auto& m) { return m->MemberGrade; });
  // The search result is compared with the end before it is dereferenced; a guild without a deputy
  // is refused here.
  if (!IsGrade(guild, by, Grade::GMRT_R1) || deputy == guild.members.end()) return ErrorCode::InvalidRequest;
  (*deputy)->MemberGrade = Grade::GMRT_R3;
  return ErrorCode::Success;
}

ErrorCode ChangeGuildMaster(GuildRecords guild, uint64_t by, uint64_t member) {
  const auto heir = Member(guild, member);
  if (!IsGrade(guild, by, Grade::GMRT_R1) || !heir || member == by) return ErrorCode::InvalidRequest;
  // The old master must take the heir's grade before it is overwritten; in the other order both
  // would end as GMRT_R1. If the heir was the deputy, the old master becomes the deputy, so there
  // is still at most one.
  Member(guild, by)->MemberGrade = heir->MemberGrade;
  heir->MemberGrade = Grade::GMRT_R1;
  return ErrorCode::Success;
}

ErrorCode BanishGuildMember(GuildRecords guild, uint64_t by, uint64_t member) {
  const Grade grade = GradeOf(guild.members, by);
  const auto target = Member(guild, member);
  // This relies on higher ranks having smaller enum values: the master may banish the deputy and
  // ordinary members, the deputy only ordinary members, and nobody an equal.
  if (!IsGuildOfficer(grade) || !target || member == by || target->MemberGrade <= grade) {
    return ErrorCode::InvalidRequest;
  }
  if (guild.detail.BanishCount >= GameConst::GUILD_MEMBER_EXPEL_LIMIT) return ErrorCode::Restriction;
  std::erase(guild.members, target);
  // Taken from the list's size after the removal, so the count cannot drift from the list.
  guild.info.MemberCount = static_cast<int>(guild.members.size());
  guild.detail.BanishCount += 1;
  return ErrorCode::Success;
}

ErrorCode SetGuildMemberComment(GuildRecords guild, uint64_t by, const std::string& comment) {
  const auto own = Member(guild, by);
  // Cleaned before it is measured, so the limit applies to the text that is stored and dropped
  // characters do not count. An empty comment is accepted.
  std::string shown = PlayerText(comment);
  if (!own || Utf16Length(shown) > GameConst::GUILD_MEMBER_INTRODUCTION_MAX_TEXT_COUNT) {
    return ErrorCode::InvalidRequest;
  }
  own->MemberComment = std::move(shown);
  return ErrorCode::Success;
}

}  // namespace rules
