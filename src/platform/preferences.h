#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace platform {

// The key-value store of the installation. A key that is missing, or holds another kind, reads as
// zero or the empty text. Main thread only.
class Preferences {
 public:
  explicit Preferences(std::filesystem::path file);
  ~Preferences();

  bool Contains(const std::string& key) const { return values_.contains(key); }
  int32_t GetInt(const std::string& key) const { return Get<int32_t>(key); }
  float GetFloat(const std::string& key) const { return Get<float>(key); }
  std::string GetString(const std::string& key) const { return Get<std::string>(key); }

  void SetInt(const std::string& key, int32_t value) { Set(key, value); }
  void SetFloat(const std::string& key, float value) { Set(key, value); }
  void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }
  void Remove(const std::string& key);
  void Clear();

  // Replaces the file in one step, if anything changed. A failure is logged and keeps the old file.
  void Flush();

 private:
  using Value = std::variant<int32_t, float, std::string>;

  template <class T>
  T Get(const std::string& key) const {
    const auto found = values_.find(key);
    const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : T{};
  }
  void Set(const std::string& key, Value value);
  void Load();

  std::filesystem::path file_;
  std::map<std::string, Value> values_;
  bool changed_ = false;
};

}  // namespace platform
