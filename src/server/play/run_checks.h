#pragma once

#include "protocol/messages/arena.h"
#include "protocol/messages/battle.h"
#include "server/context.h"
#include "stats/core/finals.h"

// The client plays the battles, so the server checks that a reported result could have come from a run it saw begin.
namespace server {

// Call before the start changes the account's current run.
void NoteRunStart(Context& context, eKlvModeType mode, int stage);

// Refuse a won run that did not start, that came sooner than the mode can be won, or whose hero is far too weak for
// the stage. Call before the report changes the account.
void CheckClear(Context& context, const ReqDungeonClear& clear);
// Refuse the kills of an android run that did not start, or more than its time allows.
void CheckKillRecord(Context& context, const ReqAndroidKillRecord& record);

// Refuse the damage of a guild boss run that did not start, that came sooner than the fight lasts, or that is more
// than the hero, as it entered the fight, could deal in the fight's time.
void CheckGuildDamageRecord(Context& context, const ReqGuildDamageRecord& record, const BigInteger& total);
// The most that the hero could deal the guild boss in the fight's time: its very best, with a margin.
BigInteger MostGuildBossDamage(const DataTables& tables, const rules::Account& player, std::optional<int> guild_level,
                               DateTime now);

// Refuse an arena battle while the one started last could still be under way. Call before the start spends.
void CheckArenaStart(Context& context);
// An arena battle's result counts once, and only for the battle that was started last, against the opponent that
// the server offered then.
void NoteArenaStart(Context& context, eArenaDifficultyLevelType difficulty, const BigInteger& foe_power,
                    double shortest_win);
// The soonest, in seconds from its start, that an arena fight could be won over an opponent of `foe`'s final stats
// (`corrected` for a player's, whose hit points and defence the arena corrects): its hit points against the hero's
// very best damage a second with a margin, or else the time limit, after which the fight is decided; and the poses
// after.
double ShortestArenaWin(const DataTables& tables, const rules::Account& hero, const RspGetArenaInfo& arena,
                        DateTime now, const stats::Finals& foe, bool corrected);
// Refuse a result of another battle than the one started, a win that came sooner than that fight could be won, or
// one over an opponent far stronger than the hero. The easiest difficulty is settled without a fight.
void CheckArenaResult(Context& context, const ReqArenaBattleResult& result);

}  // namespace server
