// What an arena battle and the arena's rewards change in the account.
#pragma once

#include "protocol/messages/arena.h"
#include "protocol/messages/ids.h"
#include "protocol/messages/records.h"
#include "rules/account.h"

namespace rules {

struct Asking;
struct Paid;

// Takes an entry ticket and counts the battle. False, with nothing changed, when there is no ticket.
[[nodiscard]] bool StartArenaBattle(const DataTables& tables, Account& account);

// A battle of a difficulty that the arena has, with a ticket, once the main stage that opens the arena is cleared;
// `NotEnoughResource` without a ticket.
ErrorCode Check(const Asking& asking, const Account& account, const ReqArenaBattleStart& request);
ErrorCode Apply(const Asking& asking, Account& account, const ReqArenaBattleStart& request);

// The battle points for taking part, and for a win those of the win on top.
int ArenaPointsFor(const DataTables& tables, eArenaDifficultyLevelType difficulty, bool won);

// The tier of a point total: the first row whose range holds it, else the last row.
eArenaTierType ArenaTierOf(const DataTables& tables, int points);

// The season's two point totals, as both sides keep them.
struct ArenaPoints {
  int& battle_point;
  int& accumulated;
};

// What a battle's result pays: its points on both totals, the best total as a record, and the quests of points and
// tier. Gives the points gained.
int ApplyArenaResult(const DataTables& tables, Account& account, const ArenaPoints& arena,
                     eArenaDifficultyLevelType difficulty, bool won);
// The result of the battle started last, on the totals that `arena` names.
ErrorCode Apply(const Asking& asking, Account& account, const ArenaPoints& arena, const ReqArenaBattleResult& request);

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
