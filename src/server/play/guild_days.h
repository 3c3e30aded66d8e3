// What a guild counts by the day.
#pragma once

#include "server/play/guilds.h"

namespace server {

// Starts the guild's count of banished members again on a new day.
void CountGuildDay(Store& store, StoredGuild& guild, DateTime now);

}  // namespace server
