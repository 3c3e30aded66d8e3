#pragma once

#include "server/context.h"

// What goes by the server's calendar.
namespace server {

// Starts the account's new day, once for each date. Returns whether it did.
bool TurnDay(Context& context);

// Starts finished attendance boards again, or stops them at their last day. A running client would not
// learn of it, so this waits for a day that is turned by entering.
void RenewAttendanceBoards(Context& context);

// Arena seasons last from one Wednesday to the next, and are numbered from 1.
int ArenaSeason(DateTime now);
// The account's arena state, moved on to the present season.
RspGetArenaInfo& CurrentArena(Context& context);

}  // namespace server
