#include "rules/names.h"

#include <locale.h>
#include <wctype.h>

#include <algorithm>
#include <array>
#include <utility>

#include "base/strings.h"
#include "foundation/tables/data_tables.h"

namespace rules {
namespace {

constexpr int kShortestName = 2;
constexpr int kLongestName = 12;

using Range = std::pair<char32_t, char32_t>;

// The format characters of Unicode 15, by range.
constexpr std::array kFormat{
    Range{0x00AD, 0x00AD},   Range{0x0600, 0x0605},   Range{0x061C, 0x061C},   Range{0x06DD, 0x06DD},
    Range{0x070F, 0x070F},   Range{0x0890, 0x0891},   Range{0x08E2, 0x08E2},   Range{0x180E, 0x180E},
    Range{0x200B, 0x200F},   Range{0x202A, 0x202E},   Range{0x2060, 0x2064},   Range{0x2066, 0x206F},
    Range{0xFEFF, 0xFEFF},   Range{0xFFF9, 0xFFFB},   Range{0x110BD, 0x110BD}, Range{0x110CD, 0x110CD},
    Range{0x13430, 0x1343F}, Range{0x1BCA0, 0x1BCA3}, Range{0x1D173, 0x1D17A}, Range{0xE0001, 0xE0001},
    Range{0xE0020, 0xE007F},
};

// The direction formatting: the Arabic letter mark, the left-to-right and right-to-left marks, embeddings, overrides
// and isolates.
constexpr std::array kDirection{Range{0x061C, 0x061C}, Range{0x200E, 0x200F}, Range{0x202A, 0x202E},
                                Range{0x2066, 0x2069}};

template <size_t N>
bool InAny(const std::array<Range, N>& ranges, char32_t character) {
  return std::ranges::any_of(ranges,
                             [&](const Range& range) { return range.first <= character && character <= range.second; });
}

bool IsControl(char32_t character) { return character < 0x20 || (character >= 0x7F && character < 0xA0); }

bool IsSeparator(char32_t character) { return character == 0x2028 || character == 0x2029; }

// Letters of any script count, whatever the locale of the process.
bool IsLetterOrDigit(char32_t character) {
  static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
  return unicode ? iswalnum_l(character, unicode) : iswalnum(character);
}

// The Hangul fillers are letters that show nothing, and a lone consonant is half a syllable.
bool IsBlankOrHalfHangul(char32_t character) {
  return character == 0x115F || character == 0x1160 || character == 0x3164 || character == 0xFFA0 ||
         (character >= U'ㄱ' && character <= U'ㅎ');
}

bool IsNameCharacter(char32_t character) {
  return IsLetterOrDigit(character) && !IsHiddenCharacter(character) && !IsBlankOrHalfHangul(character);
}

}  // namespace

bool IsHiddenCharacter(char32_t character) {
  return IsControl(character) || IsSeparator(character) || InAny(kFormat, character);
}

bool BreaksText(char32_t character) {
  return IsControl(character) || IsSeparator(character) || InAny(kDirection, character);
}

std::string WithoutBreakingCharacters(std::string_view text) {
  std::string kept;
  kept.reserve(text.size());
  for (size_t position = 0; position < text.size();) {
    const char32_t character = NextCodePoint(text, position);
    if (!BreaksText(character)) AppendUtf8(kept, character);
  }
  return kept;
}

bool HasOnlyNameCharacters(std::string_view name) { return std::ranges::all_of(DecodeUtf8(name), IsNameCharacter); }

const std::string* ForbiddenWordIn(const DataTables& tables, std::string_view name) {
  const cNameList* row = tables.Abuse_DataTable.NameList.FindIf(
      [name](const cNameList& word) { return Contains(name, word.NickNameUnusable); });
  return row ? &row->NickNameUnusable : nullptr;
}

NameFault CheckName(const DataTables& tables, std::string_view name) {
  const int length = Utf16Length(name);
  if (length == 0) return NameFault::Empty;
  if (length < kShortestName || length > kLongestName) return NameFault::Length;
  if (!HasOnlyNameCharacters(name)) return NameFault::Special;
  return ForbiddenWordIn(tables, name) ? NameFault::Abuse : NameFault::None;
}

}  // namespace rules
