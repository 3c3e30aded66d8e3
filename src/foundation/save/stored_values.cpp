/*
 * Passes texts and flags through to the platform's preference store, where SaveData sets a value
 * and SaveData_Record flushes it.
 */
#include "foundation/save/stored_values.h"

#include "base/strings.h"
#include "platform/services.h"

namespace SAVE_Script {

platform::Preferences& Preferences() { return platform::Services::Current().preferences; }

void SaveData(const std::string& Key, const std::string& Value) { Preferences().SetString(Key, Value); }

void SaveData_Record() { Preferences().Flush(); }

void LoadData(const std::string& Key, std::string& Value) {
  if (Preferences().Contains(Key)) Value = Preferences().GetString(Key);
}

// Case is ignored, since flags are stored as "True" and "False"; other text counts as false.
bool LoadData_Get_Bool(const std::string& Key) { return ToLower(Preferences().GetString(Key)) == "true"; }

}  // namespace SAVE_Script
