// What the guild's screens read.
#pragma once

#include "account/guild/guild_model.h"
