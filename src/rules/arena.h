// What an arena battle and the arena's rewards change in the account.
#pragma once

#include "protocol/messages/ids.h"
#include "protocol/messages/records.h"
#include "rules/account.h"

namespace rules {

struct Paid;

// Takes an entry ticket and counts the battle. False, with nothing changed, when there is no ticket.
[[nodiscard]] bool StartArenaBattle(const DataTables& tables, Account& account);

// The battle points for taking part, and for a win those of the win on top.
int ArenaPointsFor(const DataTables& tables, eArenaDifficultyLevelType difficulty, bool won);

// The tier of a point total: the first row whose range holds it, else the last row.
eArenaTierType ArenaTierOf(const DataTables& tables, int points);

// The season's points and which of their rewards were taken, as both sides keep them.
struct ArenaRewards {
  int& battle_point;
  Records<ArenaBattlePointRewardData>& claimed;
};

// The battle-point reward `idx`: due once the season's points reach its threshold, and paid once.
ErrorCode ClaimArenaBattlePointReward(const DataTables& tables, Account& account, const ArenaRewards& arena, int idx,
                                      Paid& paid);

// The previous season's points, its tier, and whether its reward was taken.
struct ArenaPrevSeason {
  int battle_point;
  eArenaTierType tier;
  bool& received;
};

// The reward of the previous season's tier, due once when the player fought in that season.
ErrorCode ClaimPrevArenaTierReward(const DataTables& tables, Account& account, const ArenaPrevSeason& season,
                                   Paid& paid);

}  // namespace rules
