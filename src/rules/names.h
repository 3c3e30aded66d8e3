// What a player may call a hero or a guild, and what of a player's text may reach another player's screen.
#pragma once

#include <string>
#include <string_view>

struct DataTables;

namespace rules {

enum class NameFault { None, Empty, Length, Special, Abuse };

// The one rule for whatever one player writes and another reads (chat lines, guild notices and introductions, member
// comments, names): controls (NUL, ESC, line feeds...), the line and paragraph separators, the direction formatting
// and every character that shows nothing are taken out. What emoji are built of stays: a joiner between two pictures,
// the tags of a flag, and the variation selectors.
std::string PlayerText(std::string_view text);

// Letters and digits of any script alone, with nothing hidden and no Hangul filler or lone consonant, in scripts
// that a real name mixes (Korean or Japanese with Latin, say, but not Latin with Cyrillic, nor digits of two
// systems), and no more than a few marks on one letter.
bool HasOnlyNameCharacters(std::string_view name);
// The first fault of a name: it must be 2 to 12 UTF-16 units of such characters, holding none of the forbidden words
// of the abuse table (in the same letter case).
NameFault CheckName(const DataTables& tables, std::string_view name);
// What a name looks like: two names with one look read as the same name. Compatibility forms (fullwidth,
// mathematical letters) and letter case are folded, Hangul jamo are taken together, and letters that pass for
// another script's are mapped to one of them.
std::string NameLook(std::string_view name);
// The forbidden word that `name` holds, or null.
const std::string* ForbiddenWordIn(const DataTables& tables, std::string_view name);

}  // namespace rules
