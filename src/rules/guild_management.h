// Running a guild: its name, its level, its members' ranks and comments, and banishing. The guild's own records are
// the server's, and the client keeps a copy of them; both change them through these functions, once the server has
// agreed. Each gives Success or the code of the first check that failed, having changed nothing.
#pragma once

#include <string>

#include "protocol/messages/ids.h"
#include "protocol/messages/records.h"
#include "rules/account.h"

inline namespace ServerCore {
struct ReqUpdateGuildName;
}  // namespace ServerCore

namespace rules {

struct Asking;

// The records of one guild, as either end keeps them.
struct GuildRecords {
  GuildInfoData& info;
  GuildDetail& detail;
  Records<GuildMember>& members;
};

// The master and the deputy run a guild; ordinary members do not.
bool IsGuildOfficer(eGuildMemberRankType grade);
// The member's rank; an ordinary member's for one who is not in the guild.
eGuildMemberRankType GradeOf(const Records<GuildMember>& members, uint64_t account_id);
// Success where `by` is an officer of the guild: what the server asks of one who sets the guild's settings, reads its
// join requests or answers them.
ErrorCode CheckGuildOfficer(const Records<GuildMember>& members, uint64_t by);

// What a new name asks of the player's own account: a guild, a well-formed name and the price in diamonds, which
// it takes.
ErrorCode Check(const Asking& asking, const Account& account, const ReqUpdateGuildName& request);
ErrorCode Apply(const Asking& asking, Account& account, const ReqUpdateGuildName& request);

// An officer names the guild anew once the wait since the last name is over, and the next wait starts. Whether
// another guild bears the name is the server's to say.
ErrorCode RenameGuild(const Asking& asking, GuildRecords guild, uint64_t by, const std::string& name);
// An officer spends the experience of the guild's level on the next one, while there is one.
ErrorCode LevelUpGuild(const DataTables& tables, GuildRecords guild, uint64_t by);
// The rise of a level-up that the server has granted. Whether the experience sufficed is the server's to judge: a copy
// of the guild read before other members brought theirs holds less, and spends what it holds.
void RaiseGuildLevel(const DataTables& tables, GuildRecords guild);
// The master makes an ordinary member the deputy, while the guild has none.
ErrorCode PromoteGuildMember(GuildRecords guild, uint64_t by, uint64_t member);
// The master makes the deputy an ordinary member again.
ErrorCode RelegateGuildDeputy(GuildRecords guild, uint64_t by);
// The master hands the guild to another member, and takes that member's former rank.
ErrorCode ChangeGuildMaster(GuildRecords guild, uint64_t by, uint64_t member);
// An officer sends away a member of a lower rank, a few a day.
ErrorCode BanishGuildMember(GuildRecords guild, uint64_t by, uint64_t member);
// A member's own words on the member list.
ErrorCode SetGuildMemberComment(GuildRecords guild, uint64_t by, const std::string& comment);

}  // namespace rules
