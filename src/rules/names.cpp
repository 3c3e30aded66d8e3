#include "rules/names.h"

#include <locale.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uspoof.h>
#include <wctype.h>

#include <algorithm>

#include "base/strings.h"
#include "foundation/tables/data_tables.h"

namespace rules {
namespace {

constexpr int kShortestName = 2;
constexpr int kLongestName = 12;

// Draws nothing itself, breaks the line, or turns, hides or sounds the text around it: controls, format characters
// (the direction formatting, zero-width characters), separators, and whatever else Unicode would have a font ignore
// (the Hangul fillers among them).
bool ShowsNothing(char32_t character) {
  const int8_t kind = u_charType(static_cast<UChar32>(character));
  return kind == U_CONTROL_CHAR || kind == U_FORMAT_CHAR || kind == U_LINE_SEPARATOR || kind == U_PARAGRAPH_SEPARATOR ||
         u_hasBinaryProperty(static_cast<UChar32>(character), UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

// Letters of any script count, whatever the locale of the process.
bool IsLetterOrDigit(char32_t character) {
  static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
  return unicode ? iswalnum_l(character, unicode) : iswalnum(character);
}

// A lone consonant is half a syllable.
bool IsHalfHangul(char32_t character) { return character >= U'ㄱ' && character <= U'ㅎ'; }

bool IsNameCharacter(char32_t character) {
  return IsLetterOrDigit(character) && !ShowsNothing(character) && !IsHalfHangul(character);
}

// Enough for the vowel and tone of Vietnamese, the points of Hebrew and the stacks of Tibetan, when taken apart.
constexpr int kMostMarksOnALetter = 3;

bool IsMark(char32_t character) { return (U_GET_GC_MASK(static_cast<UChar32>(character)) & U_GC_M_MASK) != 0; }

bool HasBoundedMarks(const icu::UnicodeString& name) {
  icu::UnicodeString apart;
  UErrorCode status = U_ZERO_ERROR;
  icu::Normalizer2::getNFDInstance(status)->normalize(name, apart, status);
  if (U_FAILURE(status)) return false;
  int marks = 0;
  for (int32_t at = 0; at < apart.length(); at = apart.moveIndex32(at, 1)) {
    marks = IsMark(apart.char32At(at)) ? marks + 1 : 0;
    if (marks > kMostMarksOnALetter) return false;
  }
  return true;
}

// One checker for the whole run: once set up, it is only read, from any thread.
const USpoofChecker* Spoofing() {
  static USpoofChecker* const checker = [] {
    UErrorCode status = U_ZERO_ERROR;
    USpoofChecker* made = uspoof_open(&status);
    uspoof_setChecks(made, USPOOF_RESTRICTION_LEVEL | USPOOF_MIXED_NUMBERS | USPOOF_INVISIBLE, &status);
    uspoof_setRestrictionLevel(made, USPOOF_HIGHLY_RESTRICTIVE);
    return U_SUCCESS(status) ? made : nullptr;
  }();
  return checker;
}

// Scripts mixed only where real names mix them, digits of one system, and no mark stacked twice.
bool MixesHonestly(const icu::UnicodeString& name) {
  const USpoofChecker* checker = Spoofing();
  if (!checker) return false;
  UErrorCode status = U_ZERO_ERROR;
  const int32_t faults = uspoof_check2UnicodeString(checker, name, nullptr, &status);
  return U_SUCCESS(status) && faults == 0;
}

bool IsPicture(char32_t character) { return u_hasBinaryProperty(character, UCHAR_EXTENDED_PICTOGRAPHIC); }
bool IsSelector(char32_t character) { return u_hasBinaryProperty(character, UCHAR_VARIATION_SELECTOR); }
bool IsTag(char32_t character) { return character >= 0xE0020 && character <= 0xE007F; }
bool IsSkinTone(char32_t character) { return character >= 0x1F3FB && character <= 0x1F3FF; }
constexpr char32_t kJoiner = 0x200D;
constexpr char32_t kBlackFlag = 0x1F3F4;

// The picture that ends `kept`, past its selectors and skin tones.
bool EndsInPicture(const std::u32string& kept) {
  const auto last =
      std::ranges::find_if_not(kept.rbegin(), kept.rend(), [](char32_t c) { return IsSelector(c) || IsSkinTone(c); });
  return last != kept.rend() && IsPicture(*last);
}

// Whether an invisible character holds an emoji together where it stands.
bool BuildsEmoji(const std::u32string& kept, char32_t character, char32_t next) {
  if (character == kJoiner) return EndsInPicture(kept) && IsPicture(next);
  if (IsTag(character)) return !kept.empty() && (kept.back() == kBlackFlag || IsTag(kept.back()));
  if (IsSelector(character)) return !kept.empty() && !IsSelector(kept.back()) && !ShowsNothing(kept.back());
  return false;
}

icu::UnicodeString Unicode(std::string_view text) {
  return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

}  // namespace

std::string PlayerText(std::string_view text) {
  const std::u32string sent = DecodeUtf8(text);
  std::u32string kept;
  kept.reserve(sent.size());
  for (size_t at = 0; at < sent.size(); ++at) {
    const char32_t next = at + 1 < sent.size() ? sent[at + 1] : 0;
    if (!ShowsNothing(sent[at]) || BuildsEmoji(kept, sent[at], next)) kept += sent[at];
  }
  return EncodeUtf8(kept);
}

bool HasOnlyNameCharacters(std::string_view name) {
  if (!std::ranges::all_of(DecodeUtf8(name), IsNameCharacter)) return false;
  const icu::UnicodeString unicode = Unicode(name);
  return HasBoundedMarks(unicode) && MixesHonestly(unicode);
}

std::string NameLook(std::string_view name) {
  UErrorCode status = U_ZERO_ERROR;
  icu::UnicodeString folded;
  icu::Normalizer2::getNFKCCasefoldInstance(status)->normalize(Unicode(name), folded, status);
  icu::UnicodeString look;
  if (const USpoofChecker* checker = Spoofing(); checker && U_SUCCESS(status)) {
    uspoof_getSkeletonUnicodeString(checker, 0, folded, look, &status);
  }
  if (U_FAILURE(status)) return std::string(name);
  std::string text;
  look.toUTF8String(text);
  return text;
}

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
