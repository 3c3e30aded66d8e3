#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace platform {

// The key-value store of the installation. A key that is missing, or holds another kind, reads as
// zero or the empty text. The file is written with a copy beside it, which is read when the file itself cannot be.
// Main thread only.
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

  // Replaces the file and then its copy, each in one step, if anything changed. A failure is logged and keeps the
  // old file.
  void Flush();
  // Whether the store was found written but could be read neither from its file nor from the copy, so that what it
  // held is lost. The unreadable file is kept aside, beside it.
  bool damaged() const { return damaged_; }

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
  bool LoadFrom(const std::filesystem::path& file);

  std::filesystem::path file_;
  std::map<std::string, Value> values_;
  bool changed_ = false;
  bool damaged_ = false;
};

}  // namespace platform
