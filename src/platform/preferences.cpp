/*
 * Keeps the values in memory, read once at construction, and writes them as one JSON object on
 * `Flush` or destruction. The setters only mark the store as changed.
 */
#include "platform/preferences.h"

#include <nlohmann/json.hpp>

#include "base/files.h"
#include "base/log.h"

namespace platform {
namespace {

std::filesystem::path CopyOf(const std::filesystem::path& file) { return std::filesystem::path(file) += ".last"; }

}  // namespace

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) { Load(); }

Preferences::~Preferences() { Flush(); }

// The comparison covers the kind as well, so an integer 1 replaced by a float 1 counts as a
// change.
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
  const bool written = std::filesystem::exists(file_);
  if (LoadFrom(file_)) return;
  const bool copied = std::filesystem::exists(CopyOf(file_));
  if (copied && LoadFrom(CopyOf(file_))) {
    // The next flush mends the file from it.
    if (written) LogError("Read the copy of the damaged file " + file_.string());
    changed_ = true;
    return;
  }
  if (!written && !copied) return;
  damaged_ = true;
  std::error_code error;
  // Moved aside because the next flush would otherwise overwrite it.
  if (written) std::filesystem::rename(file_, std::filesystem::path(file_) += ".damaged", error);
  LogError("Ignoring the damaged file " + file_.string() + " and its copy");
}

bool Preferences::LoadFrom(const std::filesystem::path& file) {
  const auto text = ReadFile(file);
  if (!text) return false;
  // Without exceptions, malformed text parses to a discarded value, which is not an object.
  const auto document = nlohmann::json::parse(*text, nullptr, false);
  if (!document.is_object()) return false;
  for (const auto& [key, value] : document.items()) {
    // The JSON type picks the kind. A float of 2 is written as 2.0, so it comes back as a float.
    if (value.is_string()) values_[key] = value.get<std::string>();
    if (value.is_number_float()) values_[key] = value.get<float>();
    if (value.is_number_integer()) values_[key] = value.get<int32_t>();
  }
  return true;
}

void Preferences::Flush() {
  if (!changed_) return;
  auto document = nlohmann::json::object();
  for (const auto& [key, value] : values_) {
    std::visit([&, &name = key](const auto& held) { document[name] = held; }, value);
  }
  // Invalid UTF-8 is replaced, since throwing here would end the process when the destructor
  // flushes.
  const std::string text = document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
  // The copy is not touched unless the file was written, so a failure spoils at most one of them.
  // The store then stays changed and the next flush tries again.
  changed_ = !WriteFileAtomically(file_, text) || !WriteFileAtomically(CopyOf(file_), text);
  if (changed_) LogError("Cannot write " + file_.string());
}

}  // namespace platform
