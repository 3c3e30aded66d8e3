// The choices that founding a guild and changing its settings share: how it is joined and the level it asks for.
#pragma once

#include <optional>
#include <string>

#include "engine/widgets/text.h"
#include "engine/widgets/text_input.h"
#include "protocol/messages/records.h"

// Through free, by approval and closed, wrapping at both ends.
eGuildJoinType StepJoinType(eGuildJoinType type, bool left);

// The required level is chosen from no level (0), the rows of the level table after its first, and a typed level
// (`count`, one past the last row), wrapping at both ends.
int StepLevelChoice(int choice, int count, bool left);
// The choice that stands for a required level: no level for 0, a row's own, or else the typed one.
int LevelChoiceOf(int level, int count);
// Shows a choice: a text for no level or a row's, the input for a typed one. Gives the level chosen; nothing for a
// typed level, which the input reports as it changes.
std::optional<int> ShowLevelChoice(int choice, int count, Text& shown, TextInput& typed);
// The level in a typed text, at most the highest that a guild may ask for; the input is rewritten to the digits
// kept. Nothing when the text holds no digits.
std::optional<int> ReadTypedLevel(const std::string& text, TextInput& typed);

// "{0} / {1}": the length of a typed text and its limit.
std::string Counted(const std::string& text, int most);
