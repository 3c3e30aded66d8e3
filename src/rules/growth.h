// The hero's growth: gold upgrades, levels, stat points, crystals and tech research. What they cost, when they are
// open, and what they change. The parts leave quests for the caller to count; the rules of the requests count them.
#pragma once

#include <optional>

#include "base/big_integer.h"
#include "foundation/tables/rows/growth.h"
#include "foundation/tables/rows/research.h"
#include "protocol/messages/growth.h"
#include "rules/account.h"
#include "rules/request.h"

namespace rules {

// The growth requests. A request of `Count` gold levels, character levels or stat points changes the account as
// `Count` requests of one do, so that a held button can take its steps one at a time and send them as one.
ErrorCode Apply(const Asking& asking, Account& account, const ReqGrowthStatusUp& request);
ErrorCode Apply(const Asking& asking, Account& account, const ReqCharLvUp& request);
ErrorCode Apply(const Asking& asking, Account& account, const ReqCharStatusUp& request);
ErrorCode Apply(const Asking& asking, Account& account, const ReqCharStatusReset& request);
ErrorCode Apply(const Asking& asking, Account& account, const ReqTechResearchLvUp& request);
// A held press takes what its steps cost at once and leaves the rest of its change to its end, when the request's
// rule applies the whole press. `Reserve` checks the press as its rule does and takes its price; `GiveBack` returns
// the price of a press that `Reserve` took.
ErrorCode Reserve(const Asking& asking, Account& account, const ReqGrowthStatusUp& press);
ErrorCode Reserve(const Asking& asking, Account& account, const ReqCharLvUp& press);
ErrorCode Reserve(const Asking& asking, Account& account, const ReqCharStatusUp& press);
void GiveBack(const Asking& asking, Account& account, const ReqGrowthStatusUp& press);
void GiveBack(const Asking& asking, Account& account, const ReqCharLvUp& press);
void GiveBack(const Asking& asking, Account& account, const ReqCharStatusUp& press);
// Joins a step onto the request of a press under way; false when it is of another stat.
bool Merge(ReqGrowthStatusUp& into, const ReqGrowthStatusUp& step);
bool Merge(ReqCharLvUp& into, const ReqCharLvUp& step);
bool Merge(ReqCharStatusUp& into, const ReqCharStatusUp& step);
// Whether a crystal rises is the server's word: the checks come first, and the outcome is the reply's.
ErrorCode Check(const Asking& asking, const Account& account, const ReqVurAvuriCrystalLvUp& request);
ErrorCode Apply(const Asking& asking, Account& account, const ReqVurAvuriCrystalLvUp& request,
                const RspVurAvuriCrystalLvUp& outcome);

// One level of a gold upgrade.
struct GoldLevel {
  double value = 0;
  bool is_ratio = false;
  int64_t next_price = 0;
};
// Nothing for a stat that gold does not raise, or a level past its table.
std::optional<GoldLevel> GoldLevelOf(const DataTables& tables, eEffectType stat, int level);
// The condition that still keeps the stat shut; null once it is open.
const cGrowthLvOpen* GoldLock(const DataTables& tables, const Account& account, eEffectType stat);
// The price of `count` levels from `level` on. Nothing when they are not all to be had.
std::optional<BigInteger> GoldPrice(const DataTables& tables, eEffectType stat, int level, int count);
// Adds levels that have been paid for.
void AddGoldLevels(Account& account, eEffectType stat, int count);

// The experience that `count` levels from `level` on take. Nothing when they go past the highest level.
std::optional<int64_t> LevelPrice(const DataTables& tables, int level, int count);
// How many levels the experience held at `level` is worth, with the share of the one it reaches: the experience of
// the levels before is added, and the first level whose cumulative experience covers the sum is where it ends. Past
// the table's end, whole levels only, unless a press is taking levels. 0 from a whole level on once `stored_level` is
// the highest.
float LevelsStored(const DataTables& tables, int stored_level, int level, int64_t experience, bool pressing);
// The share of the level in hand that the experience fills, for the bar at the bottom: full while a level can be
// taken from `stored_level`, and empty at the highest level.
float LevelFilled(const DataTables& tables, int stored_level, int level, int64_t experience);
// Adds levels that have been paid for, each with its stat point.
void AddLevels(Account& account, int count);

enum class StatLock { None, Level, Stage };
StatLock StatPointLock(const Account& account, const cCharacterStatsEffect& row);
bool CanSpendStatPoints(const DataTables& tables, const Account& account, eEffectType stat, int points);
void SpendStatPoints(Account& account, eEffectType stat, int points);
// Gives a stat's points back for diamonds. False, and no change, without points or diamonds.
[[nodiscard]] bool ResetStatPoints(Account& account, eEffectType stat);

// The main stage whose clear opens the crystals.
int CrystalOpenStage(const DataTables& tables);
// Pays for an upgrade that the server has accepted, and applies its outcome: a failed one costs the vov crystal its
// material and raises its correction, and changes nothing of any other crystal.
void SettleCrystalUpgrade(const DataTables& tables, Account& account, eCrystalType crystal, bool promoted);

const cTechResearchAbilityData* TechRow(const DataTables& tables, int node);
bool IsTechOpen(const Account& account);
int TechLevel(const Account& account, int node);
// Whether a prerequisite of the node is short of its highest level.
bool IsTechLocked(const DataTables& tables, const Account& account, int node);
int64_t TechPrice(const cTechResearchAbilityData& row, int level);
// The node is open and not complete. It may still be too dear.
bool CanResearchTech(const DataTables& tables, const Account& account, int node);
// Pays for one level of a node that can be researched. False, and no change, when the material is short.
[[nodiscard]] bool BuyTechLevel(const DataTables& tables, Account& account, int node);

}  // namespace rules
