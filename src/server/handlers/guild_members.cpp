/*
 * Finds the player's guild for the handlers and tells its members of changes. Each lookup builds
 * on the one before: OwnGuild checks the account against the member list, MembersGuild refuses a
 * null, OfficersGuild adds the rank. An outdated guild_id is reset on the way.
 */
#include "server/handlers/guild_members.h"

#include <algorithm>

#include "protocol/messages/account.h"
#include "rules/guild_management.h"
#include "rules/record_search.h"

namespace server {

StoredGuild* OwnGuild(Context& context) {
  StoredGuild* guild = EditGuild(context.store, context.account().guild_id);
  if (guild && !rules::FindBy(guild->members, &GuildMember::AccId, context.account().id)) guild = nullptr;
  if (!guild && context.account().guild_id != 0) context.account().guild_id = 0;
  return guild;
}

StoredGuild& MembersGuild(Context& context) {
  StoredGuild* guild = OwnGuild(context);
  Require(guild != nullptr);
  return *guild;
}

StoredGuild& OfficersGuild(Context& context) {
  StoredGuild& guild = MembersGuild(context);
  Require(rules::CheckGuildOfficer(guild.members, context.account().id));
  return guild;
}

void TellGuildMembers(Context& context, const StoredGuild& guild, uint64_t also) {
  // The default of 0 reaches nobody, because the filter below skips sessions without an account.
  std::vector<uint64_t> told{also};
  for (const auto& member : guild.members) {
    if (member->AccId != context.account().id && member->AccId < kMadeUpPlayers) told.push_back(member->AccId);
  }
  context.pushes.push_back(Push::Notice({NotiType::ChangeGuildInfo}, [told](const Session& to) {
    return to.service == Service::Game && to.account_id != 0 && std::ranges::find(told, to.account_id) != told.end();
  }));
}

}  // namespace server
