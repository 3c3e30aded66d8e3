// Comparing the client's copy of an account with the server's.
#pragma once

#include <string>
#include <vector>

#include "rules/account.h"

namespace rules {

// One line for each field that entering the game again would change, such as
// "FinanceData[IT_Gold].Amount: client 5, server 7". Nothing should be under way between the two.
//
// What the player cannot see is no difference: the order of records, blank records left by reads, times that have
// passed or lie a clock's drift apart, the ranking row, and mail that is done with or not fetched yet.
std::vector<std::string> ListDifferences(const DataTables& tables, const Account& client, const RspEnterGame& snapshot);

}  // namespace rules
