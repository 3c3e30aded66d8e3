#include "platform/preferences.h"

#include <nlohmann/json.hpp>

#include "base/files.h"
#include "base/log.h"

namespace platform {

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) { Load(); }

Preferences::~Preferences() { Flush(); }

void Preferences::Set(const std::string& key, Value value) {
  const auto found = values_.find(key);
  if (found != values_.end() && found->second == value) return;
  values_[key] = std::move(value);
  changed_ = true;
}

void Preferences::Remove(const std::string& key) {
  if (values_.erase(key) > 0) changed_ = true;
}

void Preferences::Clear() {
  values_.clear();
  changed_ = true;
}

void Preferences::Load() {
  const auto text = ReadFile(file_);
  if (!text) return;
  const auto document = nlohmann::json::parse(*text, nullptr, false);
  if (!document.is_object()) {
    LogError("Ignoring the damaged file " + file_.string());
    return;
  }
  for (const auto& [key, value] : document.items()) {
    if (value.is_string()) values_[key] = value.get<std::string>();
    if (value.is_number_float()) values_[key] = value.get<float>();
    if (value.is_number_integer()) values_[key] = value.get<int32_t>();
  }
}

void Preferences::Flush() {
  if (!changed_) return;
  auto document = nlohmann::json::object();
  for (const auto& [key, value] : values_) {
    std::visit([&, &name = key](const auto& held) { document[name] = held; }, value);
  }
  changed_ = !WriteFileAtomically(file_, document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
  if (changed_) LogError("Cannot write " + file_.string());
}

}  // namespace platform
