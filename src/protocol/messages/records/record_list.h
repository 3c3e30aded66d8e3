// What records are made of.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/fields.h"
#include "base/ordered_map.h"
#include "foundation/tables/enums.h"

inline namespace ServerCore {

// A list of records that the store, the stat model and open screens may all hold. Decoding leaves no entry null.
template <class Record>
using Records = std::vector<std::shared_ptr<Record>>;

}  // namespace ServerCore
