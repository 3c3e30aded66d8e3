#pragma once

#include "rules/account.h"

namespace server {

// Raises relics, crystals, tech and the levels and grades of what the hero owns, in step with the best stage. The later
// stages are balanced for a hero who has them.
void GrowCollections(const DataTables& tables, rules::Account& player);

}  // namespace server
