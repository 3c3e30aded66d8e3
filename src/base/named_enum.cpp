#include "base/named_enum.h"

#include "base/strings.h"

EnumInfo::EnumInfo(std::string_view declaration) {
  int64_t next = 0;
  for (const std::string_view entry : Split(declaration, ',')) {
    const size_t equals = entry.find('=');
    const std::string_view name = Trim(entry.substr(0, equals));
    if (name.empty()) continue;
    if (equals != std::string_view::npos) {
      const std::string_view given = Trim(entry.substr(equals + 1));
      const std::optional<int32_t> alias = ValueOf(given);
      next = alias ? *alias : std::stoll(std::string(given), nullptr, 0);
    }
    const auto value = static_cast<int32_t>(next++);
    members_.push_back({name, value});
    names_.try_emplace(value, name);
    values_.try_emplace(name, value);
  }
}

std::string EnumInfo::NameOf(int32_t value) const {
  const auto found = names_.find(value);
  return found == names_.end() ? std::to_string(value) : std::string(found->second);
}

std::optional<int32_t> EnumInfo::ValueOf(std::string_view name) const {
  const auto found = values_.find(name);
  return found == values_.end() ? std::nullopt : std::optional(found->second);
}
