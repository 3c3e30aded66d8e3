#pragma once

#include "rules/account.h"
#include "server/account.h"
#include "stats/core/finals.h"

// Between the stored account and the form that the shared rules and the stat core take.
namespace server {

// Shares the account's records.
rules::Account PlayerOf(const Account& account);
void Keep(const rules::Account& player, Account& account);

// The hero's stats on the main stages.
stats::Finals StatsOf(const DataTables& tables, const rules::Account& player, DateTime now);

}  // namespace server
