// What a guild member earns beside the guild itself: the boss's step rewards and the diamond draw.
#pragma once

#include "protocol/messages/guild.h"
#include "rules/account.h"
#include "rules/request.h"

namespace rules {

// Pays every step that the boss record has reached and not yet claimed, up to `step`, and marks them claimed. The
// server keeps the record beside the account, the client in its guild, so each side passes its own.
ErrorCode ClaimGuildBossSteps(const DataTables& tables, Account& account, GuildBossDungeon& boss, int step, Paid& paid);

// A member's draw from the guild's diamond payback: the server decides the prize and names it.
ErrorCode Check(const Asking& asking, const Account& account, const ReqGetGuildMemberDiaReward& request);
ErrorCode Apply(const Asking& asking, Account& account, const ReqGetGuildMemberDiaReward& request,
                const RspGetGuildMemberDiaReward& reply, Paid& paid);

// The share of the pool that a prize of the draw pays, as it is shown: whole diamonds, never below 0.
int DrawPrize(float share, int pool);

}  // namespace rules
