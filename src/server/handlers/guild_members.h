// The player's place in a guild, as the guild handlers ask for it.
#pragma once

#include "server/context.h"
#include "server/play/guilds.h"

namespace server {

// The player's guild; null when the player is in none, and then the account says so too.
StoredGuild* OwnGuild(Context& context);
// The player's guild, or the request is refused.
StoredGuild& MembersGuild(Context& context);
// The player's guild, of which the player is the master or the deputy, or the request is refused.
StoredGuild& OfficersGuild(Context& context);

// Tells the other members who are playing that their guild has changed, and `also` (one who has just left it).
void TellGuildMembers(Context& context, const StoredGuild& guild, uint64_t also = 0);

}  // namespace server
