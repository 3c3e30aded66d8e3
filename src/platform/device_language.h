#pragma once

#include "base/named_enum.h"

// The languages a device may be set to. Saves store the names.
NAMED_ENUM(DeviceLanguage, English = 10, Estonian = 11, French = 14, German = 15, Indonesian = 20, Italian = 21,
           Japanese = 22, Korean = 23, Portuguese = 28, Russian = 30, Spanish = 34, Thai = 36, Turkish = 37,
           Vietnamese = 39, ChineseSimplified = 40, ChineseTraditional = 41, Unknown = 42)
