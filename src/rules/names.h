// What a player may call a hero or a guild, and what of a player's text may reach another player's screen.
#pragma once

#include <string>
#include <string_view>

struct DataTables;

namespace rules {

enum class NameFault { None, Empty, Length, Special, Abuse };

// Controls, format characters (direction marks, overrides and isolates, zero-width characters) and the line and
// paragraph separators: they draw nothing themselves, but can break a line, sound, or turn the text around them.
bool IsHiddenCharacter(char32_t character);
// Of these, what can change how text around it is laid out or heard: controls, separators and the direction
// formatting. Joiners and the other zero-width characters are left, as emoji are made of them.
bool BreaksText(char32_t character);
// `text` without what `BreaksText`.
std::string WithoutBreakingCharacters(std::string_view text);

// Letters and digits of any script alone, with nothing hidden and no Hangul filler or lone consonant.
bool HasOnlyNameCharacters(std::string_view name);
// The first fault of a name: it must be 2 to 12 UTF-16 units of such characters, holding none of the forbidden words
// of the abuse table (in the same letter case).
NameFault CheckName(const DataTables& tables, std::string_view name);
// The forbidden word that `name` holds, or null.
const std::string* ForbiddenWordIn(const DataTables& tables, std::string_view name);

}  // namespace rules
