#include "foundation/localizer.h"

#include "base/strings.h"
#include "engine/templates/attributes.h"
#include "engine/widgets/text.h"
#include "foundation/localize.h"

REGISTER_COMPONENT(Localizer);
REGISTER_COMPONENT(LocalizerParam);

void Localizer::Configure(const Attributes& attributes) {
  const std::vector<std::string_view> parts = Split(attributes.Find("key").value_or(""), ':');
  if (parts.size() != 2) return;
  FileName = parts[0];
  StringKey = ParseNumber<int32_t>(parts[1]).value_or(kNoKey);
}

void Localizer::CopyFrom(const Component& original) {
  const auto& other = static_cast<const Localizer&>(original);
  FileName = other.FileName;
  StringKey = other.StringKey;
  StringArgs = other.StringArgs;
}

void Localizer::SetLocalize(std::string_view filename, int32_t key) {
  if (key == kNoKey) return;
  FileName = filename;
  StringKey = key;
  Show(nullptr);
}

void Localizer::SetLocalizeParam(std::vector<std::string> args) {
  BindArguments([args = std::move(args)](const std::string& entry) {
    return FormatList(entry, std::vector<FormatArg>(args.begin(), args.end()));
  });
}

void Localizer::OnEnable() {
  if (shown_language_ != Localize::curLanguage()) Show(StringArgs);
}

void Localizer::BindArguments(Arguments arguments) {
  if (StringKey == kNoKey) return;
  StringArgs = std::move(arguments);
  Show(StringArgs);
}

void Localizer::Show(const Arguments& arguments) {
  if (StringKey == kNoKey) return;
  const std::string entry = Localize::Format(FileName, StringKey);
  node()->GetOrAdd<Text>()->SetText(arguments ? arguments(entry) : entry);
  shown_language_ = Localize::curLanguage();
}

void LocalizerParam::Configure(const Attributes& attributes) {
  for (const std::string_view word : attributes.GetWords("params")) paramArray.emplace_back(word);
  stringKey = attributes.GetInt("string-key", Localizer::kNoKey);
}

void LocalizerParam::SetKey(int32_t key) {
  stringKey = key;
  node()->GetOrAdd<Localizer>()->SetLocalizeKey(key);
}

void LocalizerParam::SetParam(std::string param) {
  if (!paramArray.empty()) paramArray.front() = std::move(param);
}

void LocalizerParam::SetParam(std::vector<std::string> array) {
  if (array.size() == paramArray.size()) paramArray = std::move(array);
}

void LocalizerParam::OnCreate() {
  node()->GetOrAdd<Localizer>()->SetLocalizeParam(paramArray);
  SetKey(stringKey);
}
