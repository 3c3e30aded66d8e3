#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/format.h"
#include "platform/device_language.h"

// The texts of all languages. The static side holds the run's language and answers lookups, on the main thread.
class Localize {
 public:
  struct Entry {
    int32_t key = 0;
    std::string text;
  };
  struct cLocalData {
    std::string FileName;         // in lower case
    std::vector<Entry> TextList;  // by ascending key
  };
  struct cLocalizeData {
    DeviceLanguage LangType{};
    std::vector<cLocalData> LocalData;
  };

  std::vector<cLocalizeData> LocalizeData;

  // Null when there is no such text. Table names match in any letter case.
  const std::string* Find(DeviceLanguage language, std::string_view fileName, int32_t key) const;

  // The built-in texts until SetInstance replaces them.
  static const Localize& instance();
  static void SetInstance(std::shared_ptr<const Localize> texts);

  static void SetSupportLangugaList(std::vector<DeviceLanguage> list);
  // A language that is not supported gives English. A supported one without texts stays the language in use and
  // shows the English texts.
  static void SetLanguage(DeviceLanguage type);
  static DeviceLanguage curLanguage();

  static bool Has(std::string_view fileName, int32_t key);

  // A missing text reads "<fileName> - <key>" and is reported as a fault.
  static std::string Format(std::string_view fileName, int32_t key);
  static std::string FormatList(std::string_view fileName, int32_t key, std::span<const FormatArg> args);

  template <class... Args>
  static std::string Format(std::string_view fileName, int32_t key, const Args&... args) {
    return ::Format(Format(fileName, key), args...);
  }
};
