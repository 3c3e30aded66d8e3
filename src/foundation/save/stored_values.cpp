#include "foundation/save/stored_values.h"

#include "base/strings.h"
#include "platform/services.h"

namespace SAVE_Script {
namespace {

platform::Preferences& Store() { return platform::Services::Current().preferences; }

}  // namespace

void SaveData(const std::string& Key, const std::string& Value) { Store().SetString(Key, Value); }

void SaveData_Record() { Store().Flush(); }

void LoadData(const std::string& Key, std::string& Value) {
  if (Store().Contains(Key)) Value = Store().GetString(Key);
}

bool LoadData_Get_Bool(const std::string& Key) { return ToLower(Store().GetString(Key)) == "true"; }

}  // namespace SAVE_Script
