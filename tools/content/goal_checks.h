#pragma once

#include "content/import.h"

// Reports the quests and achievements whose target no account can reach with these tables: a stage past the last, a
// level or grade past the top, a count past all that its counter can ever gather.
void CheckGoals(Content& content);
