#include "boot/popups/nickname_checker.h"

#include <locale.h>
#include <wctype.h>

#include <algorithm>

#include "base/strings.h"
#include "foundation/debug.h"
#include "foundation/tables/data_tables.h"

namespace {

constexpr int kShortestName = 2;
constexpr int kLongestName = 12;
constexpr char32_t kHangulFiller = 0x3164;

// Letters of any script count, whatever the player's locale.
bool IsLetterOrDigit(char32_t character) {
  static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
  return unicode ? iswalnum_l(character, unicode) : iswalnum(character);
}

bool IsSpecial(char32_t character) {
  const bool lone_consonant = character >= U'ㄱ' && character <= U'ㅎ';
  return character == kHangulFiller || lone_consonant || !IsLetterOrDigit(character);
}

}  // namespace

NickNameChecker::ErroType NickNameChecker::CheckNickName(std::string_view name) {
  const int length = Utf16Length(name);
  if (length == 0) return ErroType::Void;
  if (length < kShortestName || length > kLongestName) return ErroType::OverLength;
  if (CheckSpecial(name)) return ErroType::SpecialCharacter;
  return CheckAbuse(name) ? ErroType::AbuseName : ErroType::Wait;
}

bool NickNameChecker::CheckSpecial(std::string_view name) { return std::ranges::any_of(DecodeUtf8(name), IsSpecial); }

bool NickNameChecker::CheckAbuse(std::string_view name) {
  const cNameList* word = DataTables::instance().Abuse_DataTable.NameList.FindIf(
      [name](const cNameList& row) { return Contains(name, row.NickNameUnusable); });
  if (word) Debug::Log("[ 닉네임 체크 ] 닉네임 금지어가 포함되어 있습니다. " + word->NickNameUnusable);
  return word != nullptr;
}
