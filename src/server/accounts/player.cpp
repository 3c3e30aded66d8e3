/*
 * Turns a stored account into the form the rules work on and back again, carrying the current run
 * alongside the snapshot, and computes the hero's stats from that form.
 */
#include "server/accounts/player.h"

#include "stats/core/combat_power.h"

namespace server {

rules::Account PlayerOf(const Account& account) {
  rules::Account player(account.snapshot);
  player.NowDungeonModeType = account.run_mode;
  player.NowDungeonID = account.run_stage;
  return player;
}

void Keep(const rules::Account& player, Account& account) {
  // Held across the assignment below, which replaces the whole snapshot: the account's own
  // settings stay, whatever the player form carries.
  const auto settings = account.snapshot.SaveData;
  account.snapshot = player.Snapshot();
  account.snapshot.SaveData = settings;
  account.run_mode = player.NowDungeonModeType;
  account.run_stage = player.NowDungeonID;
}

stats::Finals StatsOf(const DataTables& tables, const rules::Account& player, DateTime now) {
  const stats::Situation situation{tables, player, now};
  const stats::SourceRules hero_rules;
  return stats::HeroFinals(situation, stats::Baseline(tables), stats::SourceBuilder(situation, hero_rules).BuildAll());
}

}  // namespace server
