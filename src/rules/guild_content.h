// What a guild member earns beside the guild itself: the boss's step rewards, and the diamond draw from the payback
// that the members' spending fills.
#pragma once

#include <algorithm>
#include <cstdint>

#include "base/big_integer.h"
#include "protocol/messages/guild.h"
#include "rules/account.h"
#include "rules/request.h"

namespace rules {

inline constexpr int64_t kPaybackShare = 10;  // one diamond of the pool for so many spent

// Pays every step that the boss record has reached and not yet claimed, up to `step`, and marks them claimed. The
// server keeps the record beside the account, the client in its guild, so each side passes its own.
ErrorCode ClaimGuildBossSteps(const DataTables& tables, Account& account, GuildBossDungeon& boss, int step, Paid& paid);

// A member's draw from the guild's diamond payback: the server decides the prize and names it.
ErrorCode Check(const Asking& asking, const Account& account, const ReqGetGuildMemberDiaReward& request);
ErrorCode Apply(const Asking& asking, Account& account, const ReqGetGuildMemberDiaReward& request,
                const RspGetGuildMemberDiaReward& reply, Paid& paid);

// The share of the pool that a prize of the draw pays, as it is shown: whole diamonds, never below 0.
int DrawPrize(float share, int pool);

// Diamonds that a member spends raise its score in the guild's diamond ranking.
void SpendGuildDiamonds(int& score, int64_t diamonds);
// The guild's payback pool: a tenth of the diamonds that its members have spent, from their rows and the field that
// holds each one's score.
template <class Rows, class Score>
int GuildPaybackPool(const Rows& rows, Score score) {
  int64_t spent = 0;
  for (const auto& row : rows) spent += std::max(0, (*row).*score);
  return static_cast<int>(std::min<int64_t>(spent / kPaybackShare, INT32_MAX));
}

// A boss attempt's damage counts when it beats the best; true then.
bool RecordGuildBossAttempt(BigInteger& best, const BigInteger& attempt);

}  // namespace rules
