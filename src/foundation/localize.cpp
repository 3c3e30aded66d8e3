#include "foundation/localize.h"

#include <algorithm>

#include "base/log.h"
#include "base/run_local.h"
#include "base/strings.h"
#include "engine/widgets/text.h"
#include "foundation/content_archive.h"
#include "foundation/debug.h"

namespace {

// From the first use of Localize in a run, it also answers for the keys of templates.
struct LanguageState : Tracked {
  LanguageState() {
    engine::hooks::LocalizedText.Bind(this, [](std::string_view table, std::string_view key) {
      return Localize::Format(table, ParseNumber<int32_t>(key).value_or(-1));
    });
  }

  std::shared_ptr<const Localize> texts;
  std::vector<DeviceLanguage> SupportLangList;
  DeviceLanguage curLanguage = DeviceLanguage::Korean;
  // Whose texts are shown: curLanguage, or English while the texts have none of curLanguage's.
  DeviceLanguage textLanguage = DeviceLanguage::Korean;
  bool isSetup = false;
};

LanguageState& State() { return RunLocal<LanguageState>(); }

template <class Range, class Value, class Projection>
auto FindIn(const Range& range, const Value& value, Projection projection) {
  const auto found = std::ranges::find(range, value, projection);
  return found == range.end() ? nullptr : &*found;
}

const std::string* FindInCurrentLanguage(std::string_view fileName, int32_t key) {
  if (!State().isSetup) Localize::SetLanguage(State().curLanguage);
  return Localize::instance().Find(State().textLanguage, fileName, key);
}

}  // namespace

const std::string* Localize::Find(DeviceLanguage language, std::string_view fileName, int32_t key) const {
  const cLocalizeData* tables = FindIn(LocalizeData, language, &cLocalizeData::LangType);
  const cLocalData* table = tables ? FindIn(tables->LocalData, ToLower(fileName), &cLocalData::FileName) : nullptr;
  if (!table) return nullptr;
  const auto entry = std::ranges::lower_bound(table->TextList, key, {}, &Entry::key);
  return entry != table->TextList.end() && entry->key == key ? &entry->text : nullptr;
}

const Localize& Localize::instance() { return State().texts ? *State().texts : *ContentArchive::BuiltIn().texts; }

void Localize::SetInstance(std::shared_ptr<const Localize> texts) {
  State().texts = std::move(texts);
  Text::RefreshKeys();
}

void Localize::SetSupportLangugaList(std::vector<DeviceLanguage> list) { State().SupportLangList = std::move(list); }

void Localize::SetLanguage(DeviceLanguage type) {
  LanguageState& state = State();
  if (!FindIn(state.SupportLangList, type, std::identity())) {
    Debug::LogFormat("[ 로컬라이즈 ] 지원되지 않는 언어입니다. {0}", type);
    type = DeviceLanguage::English;
  }
  // A supported language without texts stays the language in use and shows the English texts.
  state.textLanguage = type;
  if (!FindIn(instance().LocalizeData, type, &cLocalizeData::LangType)) {
    Debug::LogFormat("[ 로컬라이즈 ] 테이블에 없는 언어입니다. {0}", type);
    state.textLanguage = DeviceLanguage::English;
  }
  state.curLanguage = type;
  state.isSetup = true;
  Text::RefreshKeys();
}

DeviceLanguage Localize::curLanguage() { return State().curLanguage; }

bool Localize::Has(std::string_view fileName, int32_t key) { return FindInCurrentLanguage(fileName, key) != nullptr; }

std::string Localize::Format(std::string_view fileName, int32_t key) {
  if (const std::string* text = FindInCurrentLanguage(fileName, key)) return *text;
  const std::string missing = ::Format("{0} - {1}", fileName, key);
  ReportFault("missing text: " + missing);
  return missing;
}

std::string Localize::FormatList(std::string_view fileName, int32_t key, std::span<const FormatArg> args) {
  return ::FormatList(Format(fileName, key), args);
}
