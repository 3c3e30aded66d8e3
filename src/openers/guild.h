// The screens of the guild family.
#pragma once

#include "openers/opener.h"
#include "protocol/messages/records.h"

namespace openers {

struct GuildOpeners {
  // The menu's Guild button and navigation, once guilds are open.
  Opener<void()> Guild{"guild.Guild"};
  // The HUD on leaving the guild boss: the guild on its dungeon page.
  Opener<void()> OpenGuildDungeon{"guild.OpenGuildDungeon"};
  // The account, once the server has sent a guild's information.
  Opener<void(const GuildInfoData&, const Records<GuildMember>&)> ShowGuildInfo{"guild.ShowGuildInfo"};
};

inline GuildOpeners Guild;

}  // namespace openers
