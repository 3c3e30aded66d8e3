#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/big_integer.h"
#include "protocol/messages/account.h"
#include "protocol/messages/arena.h"

namespace server {

// All that the server knows of one player, stored under the account id. New fields go last.
struct Account {
  static constexpr char kKind[] = "account";

  RspEnterGame snapshot;
  int play_time_count = 0;  // whole minutes played today
  TimeSpan play_time_rest;

  uint64_t id = 0;
  std::string login_hash;
  uint64_t login_number = 0;  // of the one session that may act for the account
  std::string nickname;       // without its suffix; empty until it is chosen
  eUserBlockType block_type{};
  DateTime blocked_until;

  DateTime day;  // the date to which the day was last turned
  DateTime last_seen;
  DateTime last_ping;
  TimeSpan unpaid_absence;
  DateTime mail_delivered_until;
  eKlvModeType run_mode{};
  int run_stage = 0;

  std::vector<std::string> used_coupons;
  RspGetArenaInfo arena;
  int guild_id = 0;
  BigInteger guild_boss_damage;                           // the best total of one attempt
  std::optional<eArenaDifficultyLevelType> arena_battle;  // started, and its result not yet in
  bool run_open = false;    // the run in `run_mode` and `run_stage` has started, and its report is still to come
  DateTime paced_until;     // the won runs so far could not have been played before then
  bool kills_due = false;   // an android run has started, and its kills are still to come
  int android_cleared = 0;  // the steps that it has won
  std::optional<DateTime> guild_boss_started;  // the guild boss run under way, whose damage is still to come
  DateTime arena_started;                      // of the battle in `arena_battle`
  BigInteger arena_foe_power;                  // of its opponent, as the server offered it
  double arena_shortest_win = 0;               // seconds from its start to the soonest that it could be won
  BigInteger guild_boss_bound;  // the most that the run in `guild_boss_started` could deal, as at its start

  FIELDS(snapshot, play_time_count, play_time_rest, id, login_hash, login_number, nickname, block_type, blocked_until,
         day, last_seen, last_ping, unpaid_absence, mail_delivered_until, run_mode, run_stage, used_coupons, arena,
         guild_id, guild_boss_damage, arena_battle, run_open, paced_until, kills_due, android_cleared,
         guild_boss_started, arena_started, arena_foe_power, arena_shortest_win, guild_boss_bound)
};

}  // namespace server
