// What the guild's screens read.
#pragma once

#include "account/guild/guild_model.h"

inline GuildDataModel& Model() { return GuildDataModel::instance(); }
