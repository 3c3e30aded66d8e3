#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/format.h"
#include "engine/scene/component.h"
#include "platform/device_language.h"

// Shows one localised entry, with arguments, in the text widget of its node, and shows it again when it is enabled
// in another language. In a template: <text component="Localizer" key="UI:514"/>.
class Localizer : public Component {
 public:
  // A key that binds nothing: every call with it leaves the text as it is.
  static constexpr int32_t kNoKey = -1;

  void Configure(const Attributes& attributes) override;
  void CopyFrom(const Component& original) override;

  void SetLocalize(std::string_view filename, int32_t key);
  void SetLocalizeKey(int32_t key) { SetLocalize(FileName, key); }
  void OnChangeLanguage() { Show(StringArgs); }

  template <class... Args>
  void SetLocalize(std::string_view filename, int32_t key, const Args&... args) {
    if (key == kNoKey) return;
    FileName = filename;
    StringKey = key;
    SetLocalizeParam(args...);
  }

  template <class... Args>
  void SetLocalizeParam(const Args&... args) {
    BindArguments([... kept = Keep(args)](const std::string& entry) { return Format(entry, kept...); });
  }
  void SetLocalizeParam(std::vector<std::string> args);

 private:
  // Fills the placeholders of an entry.
  using Arguments = std::function<std::string(const std::string& entry)>;

  template <class T>
  static auto Keep(const T& argument) {
    return std::conditional_t<std::is_convertible_v<T, std::string_view>, std::string, T>(argument);
  }

  void OnEnable() override;
  void BindArguments(Arguments arguments);
  void Show(const Arguments& arguments);

  std::string FileName;
  int32_t StringKey = kNoKey;
  Arguments StringArgs;
  std::optional<DeviceLanguage> shown_language_;
};

// Hands the template's `params` (words) and `string-key` to the Localizer beside it.
class LocalizerParam : public Component {
 public:
  void Configure(const Attributes& attributes) override;

  void SetKey(int32_t key);
  // These change the arguments without showing them. A list of another length is ignored.
  void SetParam(std::string param);
  void SetParam(std::vector<std::string> array);

 private:
  void OnCreate() override;

  std::vector<std::string> paramArray;
  int32_t stringKey = Localizer::kNoKey;
};
