/*
 * Reads the country code from the device and looks it up in a fixed list. The codes there are in
 * lower case, so the answer is lowered first: "DE" matches "de", while an empty code matches
 * nothing.
 */
#include "boot/services/device_plugin.h"

#include <algorithm>

#include "base/strings.h"
#include "platform/services.h"

namespace {

constexpr std::string_view EU_Countrys[] = {"gr", "nl", "dk", "de", "lv", "ro", "lu", "lt", "mt", "be", "bg",
                                            "se", "es", "sk", "si", "ie", "ee", "gb", "at", "it", "cz", "hr",
                                            "cy", "pt", "pl", "fr", "fi", "hu", "is", "no", "li"};

}  // namespace

const std::string& HWP_PLUGIN_Script::Get_Country() {
  Country = ToLower(platform::Services::Current().device.country);
  return Country;
}

bool HWP_PLUGIN_Script::GDPR_Country_Check() { return std::ranges::count(EU_Countrys, Get_Country()) > 0; }
