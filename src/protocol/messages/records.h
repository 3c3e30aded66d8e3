// Every record that messages carry.
#pragma once

#include "protocol/messages/records/items.h"
#include "protocol/messages/records/progress.h"
#include "protocol/messages/records/social.h"
