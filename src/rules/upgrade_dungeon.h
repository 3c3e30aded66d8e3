// The upgrade dungeon's items: one won at each stage of its ladder, worn in a slot of their own.
#pragma once

#include "protocol/messages/equipment.h"
#include "rules/account.h"
#include "rules/request.h"

namespace rules {

// Wearing an upgrade-dungeon item that the account has won. The server's answer settles it.
ErrorCode Check(const Asking& asking, const Account& account, const ReqUpgradeDungeonItemMount& request);
ErrorCode Apply(const Asking& asking, Account& account, const ReqUpgradeDungeonItemMount& request);

}  // namespace rules
