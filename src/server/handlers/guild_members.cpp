#include "server/handlers/guild_members.h"

#include <algorithm>

#include "rules/guild_management.h"

namespace server {

StoredGuild* OwnGuild(Context& context) {
  StoredGuild* guild = EditGuild(context.store, context.account().guild_id);
  if (guild && std::ranges::find(guild->members, context.account().id, [](const auto& m) { return m->AccId; }) ==
                   guild->members.end()) {
    guild = nullptr;
  }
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
  Require(rules::IsGuildOfficer(rules::GradeOf(guild.members, context.account().id)));
  return guild;
}

}  // namespace server
