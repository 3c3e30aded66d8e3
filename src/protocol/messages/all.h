// Every message. Code that deals with one topic includes that topic's header instead.
#pragma once

#include "protocol/messages/account.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/chat.h"
#include "protocol/messages/companions.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/growth.h"
#include "protocol/messages/guild.h"
#include "protocol/messages/players.h"
#include "protocol/messages/quests.h"
#include "protocol/messages/shop.h"
