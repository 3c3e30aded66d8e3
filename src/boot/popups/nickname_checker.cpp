/*
 * Sorts a proposed name into the error types that the popups understand, by asking the shared
 * rules and the data tables. The tables have to be installed before a name is checked.
 */
#include "boot/popups/nickname_checker.h"

#include "foundation/debug.h"
#include "foundation/tables/data_tables.h"
#include "rules/names.h"

NickNameChecker::ErroType NickNameChecker::CheckNickName(std::string_view name) {
  switch (rules::CheckName(DataTables::instance(), name)) {
    case rules::NameFault::Empty:
      return ErroType::Void;
    case rules::NameFault::Length:
      return ErroType::OverLength;
    case rules::NameFault::Special:
      return ErroType::SpecialCharacter;
    case rules::NameFault::Abuse:
      // The verdict is already known; this call is made for its log line, which names the
      // forbidden word.
      CheckAbuse(name);
      return ErroType::AbuseName;
    case rules::NameFault::None:
      break;
  }
  // No fault was found locally, but whether the name is taken is not known here, so the result is
  // Wait and not Success.
  return ErroType::Wait;
}

bool NickNameChecker::CheckSpecial(std::string_view name) { return !rules::HasOnlyNameCharacters(name); }

bool NickNameChecker::CheckAbuse(std::string_view name) {
  const std::string* word = rules::ForbiddenWordIn(DataTables::instance(), name);
  if (word) Debug::Log("[ 닉네임 체크 ] 닉네임 금지어가 포함되어 있습니다. " + *word);
  return word != nullptr;
}
