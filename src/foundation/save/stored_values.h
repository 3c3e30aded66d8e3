#pragma once

#include <string>

namespace platform {
class Preferences;
}  // namespace platform

// Texts and flags in the preference store.
namespace SAVE_Script {

// The store itself.
platform::Preferences& Preferences();

void SaveData(const std::string& Key, const std::string& Value);
// A template, so that a string literal is never taken for a flag.
void SaveData(const std::string& Key, std::same_as<bool> auto Value) { SaveData(Key, Value ? "True" : "False"); }
// Writes the store to disk.
void SaveData_Record();

// A missing key leaves `Value` as it is.
void LoadData(const std::string& Key, std::string& Value);
bool LoadData_Get_Bool(const std::string& Key);

}  // namespace SAVE_Script
