#include "server/play/run_checks.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "foundation/tables/game_const.h"
#include "rules/lookup.h"
#include "server/play/guilds.h"
#include "stats/best_damage.h"
#include "stats/core/combat_power.h"
#include "stats/core/fixed_point.h"
#include "stats/core/recommended_power.h"

namespace server {
namespace {

using enum eKlvModeType;

// The boss fight always runs its whole time; its start and its record may wait a little behind other requests.
constexpr double kRecordTransitSeconds = 5;
// The room left above the hero's very best, for what the reckoning of it leaves out.
constexpr float kBestDamageMargin = 1.5f;
// The guild boss's bound already counts the luckiest honest run of its criticals, so it needs less room.
constexpr float kGuildBossMargin = 1.2f;
constexpr double kBossFightSeconds = GameConst::GUILDBOSSDUNGEON_CLEAR_TIME_LIMIT;

// A run is won no sooner than its stage's row says, nor sooner than this.
constexpr double kFastestWinSeconds = 1;
// Reports wait behind other requests and arrive in bunches, so the pace is kept over a while.
constexpr double kPaceAllowanceSeconds = 60;

// Both sides hold their poses for two seconds before an arena result goes out.
constexpr double kArenaPoseSeconds = 2;
// A battle runs out of time after its limit, then the poses, and its result may wait behind other requests.
constexpr double kLongestArenaSeconds = GameConst::ARENA_TIME_LIMIT + kArenaPoseSeconds + kRecordTransitSeconds;

// The boss's attacks and its skills together land no more often than twice each of its attack delays.
double BossHitsASecond(const cMonsterStatBase* boss) {
  return boss && boss->AttackDelay > 0 ? 2 / boss->AttackDelay : 2;
}

// The least of the factors of a correction column, of which 0 leaves the value as it is.
template <class Column>
BigInteger LeastCorrection(const DataTables& tables, Column column) {
  std::optional<BigInteger> least;
  for (const cPVP_correction& band : tables.Arena_DataTable.PVP_correction) {
    BigInteger factor = (band.*column)();
    if (factor.IsZero()) factor = BigInteger(1);
    if (!least || factor < *least) least = factor;
  }
  return least.value_or(BigInteger(1));
}

// The hero's very best damage a second on the opposing hero of an arena fight.
BigInteger BestArenaDamage(const DataTables& tables, const rules::Account& hero, const RspGetArenaInfo& arena,
                           DateTime now, const stats::Foe& foe) {
  stats::Situation in_arena{.tables = tables, .account = hero, .now = now, .mode = KMT_Arena};
  if (!arena.SkillDeck.empty()) in_arena.arena_skills = arena.SkillDeck.front();
  if (!arena.CompanionDeck.empty()) in_arena.arena_companions = arena.CompanionDeck.front();
  // Against a computer opponent the hero fights as it stood before, under the main stage's rules.
  const stats::Situation before{.tables = tables, .account = hero, .now = now};
  const stats::BestDamage arena_rules = stats::BestDamageOf(in_arena, foe);
  const stats::BestDamage main_rules = stats::BestDamageOf(before, foe);
  return std::max(arena_rules.hero, main_rules.hero) + std::max(arena_rules.skills, main_rules.skills) +
         std::max(arena_rules.companions, main_rules.companions);
}

// The current run as the account has it: the latest start that has not been reported.
std::optional<int> GuildLevel(Context& context) {
  const int guild_id = context.account().guild_id;
  const StoredGuild* guild = guild_id != 0 ? context.store.Read<StoredGuild>(guild_id) : nullptr;
  return guild ? std::optional(guild->info.Level) : std::nullopt;
}

bool IsOpenRun(Context& context, eKlvModeType mode, int stage) {
  const Account& account = context.account();
  return account.run_open && account.run_mode == mode && account.run_stage == stage;
}

double FastestWin(Context& context, eKlvModeType mode, int stage) {
  const auto from_row = [](const auto* row) { return row ? static_cast<double>(row->ImpossibleClearTime) : 0.0; };
  const auto& dungeons = context.tables.KlvDungeon_DataTable;
  double seconds = 0;
  switch (mode) {
    case KMT_MainMode:
      seconds = from_row(rules::MainStageRow(context.tables, stage));
      break;
    case KMT_VovMineDungeon:
      seconds = from_row(dungeons.VovMineDungeon.Find(&cVovMineDungeon::StageNumber, stage));
      break;
    case KMT_MachineDungeon:
      seconds = from_row(dungeons.MachineDungeon.Find(&cMachineDungeon::StageNumber, stage));
      break;
    case KMT_PetDungeon:
      seconds = from_row(dungeons.PetDungeon.Find(&cPetDungeon::StageNumber, stage));
      break;
    case KMT_ResearchCenterDungeon:
      seconds = from_row(dungeons.ResearchCenterDungeon.Find(&cResearchCenterDungeon::StageNumber, stage));
      break;
    case KMT_UnjuHeavyIndustryDungeon:
      seconds = from_row(dungeons.UnjuHeavyIndustryDungeon.Find(&cUnjuHeavyIndustryDungeon::StageNumber, stage));
      break;
    case KMT_UpgradeDungeon:
      seconds = from_row(dungeons.UpgradeDungeon.Find(&cUpgradeDungeon::StageNumber, stage));
      break;
    default:
      break;
  }
  return std::max(seconds, kFastestWinSeconds);
}

// One hero plays one run at a time, so all its wins together take at least the sum of their fastest times.
void KeepPace(Context& context, double seconds) {
  Account& account = context.account();
  const DateTime from = std::max(account.paced_until, context.now);
  Require((from - context.now).TotalSeconds() <= kPaceAllowanceSeconds);
  account.paced_until = from.AddSeconds(seconds);
}

}  // namespace

// Each step of an android run starts under its own number, and its kills are due once, when the run ends.
void NoteRunStart(Context& context, eKlvModeType mode, int) {
  Account& account = context.account();
  // A guild boss run starts at the best step reached and reports each further step as a start of that step, so a
  // start opens a run only when no other could still be under way.
  const bool fighting_boss = account.guild_boss_started && (context.now - *account.guild_boss_started).TotalSeconds() <
                                                               kBossFightSeconds + kRecordTransitSeconds;
  // What the hero could deal is worked out as it enters the fight: what it buys during the fight does not count.
  if (mode == KMT_GuildBossDungeon && !fighting_boss) {
    account.guild_boss_started = context.now;
    account.guild_boss_bound = MostGuildBossDamage(context.tables, context.player(), GuildLevel(context), context.now);
  }
  const bool is_android = mode == KMT_AndroidDungeon;
  if (!is_android || !account.kills_due) account.android_cleared = 0;
  account.run_open = true;
  account.kills_due = is_android;
}

void CheckClear(Context& context, const ReqDungeonClear& clear) {
  Require(IsOpenRun(context, clear.ModeType, clear.DungeonId));
  KeepPace(context, FastestWin(context, clear.ModeType, clear.DungeonId));
  if (context.conditions.refuses_overwhelmed_wins) {
    const BigInteger power = stats::CombatPowerOf({context.tables, context.player(), context.now});
    Require(!stats::IsOverwhelming(context.tables, clear.ModeType, clear.DungeonId, power));
  }
  context.account().run_open = false;
  if (clear.ModeType == KMT_AndroidDungeon) ++context.account().android_cleared;
}

// The record names the step that the run reached, the one it started last. A step ends at its kill count, so a run
// that ended in it, or won it as the last, has killed no more than that; each step it passed was a won run that kept
// the pace.
void CheckKillRecord(Context& context, const ReqAndroidKillRecord& record) {
  Account& account = context.account();
  Require(account.kills_due && account.run_mode == KMT_AndroidDungeon && account.run_stage == record.DungeonId);
  const cAndroidDungeon* reached = rules::AndroidRow(context.tables, record.DungeonId);
  Require(reached && record.AndroidKillMax <= reached->ClearConditionKill);
  account.run_open = account.kills_due = false;
}

void CheckGuildDamageRecord(Context& context, const ReqGuildDamageRecord&, const BigInteger& total) {
  Account& account = context.account();
  const std::optional<DateTime> started = std::exchange(account.guild_boss_started, std::nullopt);
  Require(started && (context.now - *started).TotalSeconds() >= kBossFightSeconds - kRecordTransitSeconds);
  Require(total <= account.guild_boss_bound);
}

BigInteger MostGuildBossDamage(const DataTables& tables, const rules::Account& player, std::optional<int> guild_level,
                               DateTime now) {
  const cMonsterStatBase* boss = tables.MonsterStatBase_DataTable.MonsterStatBase.Find(
      &cMonsterStatBase::MonsterIDX, GameConst::GUILDBOSSDUNGEON_MONSTER_IDX);
  const stats::Situation situation{
      .tables = tables, .account = player, .now = now, .mode = KMT_GuildBossDungeon, .guild_level = guild_level};
  const stats::Foe foe{.defense = BigInteger(boss ? boss->MonsterDef : 0),
                       .armor = static_cast<float>(boss ? boss->ArmorValue : 0),
                       .attacks_a_second = BossHitsASecond(boss),
                       .seconds = kBossFightSeconds};
  const BigInteger per_second = stats::BestDamageOf(situation, foe).PerSecond();
  return stats::Multiply_Solution(per_second, kGuildBossMargin * static_cast<float>(kBossFightSeconds));
}

double ShortestArenaWin(const DataTables& tables, const rules::Account& hero, const RspGetArenaInfo& arena,
                        DateTime now, const stats::Finals& foe, bool corrected) {
  BigInteger hit_points = foe.PLS_FinalHitPoint;
  BigInteger defense = foe.PLS_FinalDefense;
  if (corrected) {
    hit_points = stats::Multiply_Solution(hit_points, LeastCorrection(tables, &cPVP_correction::HP_value_BigInteger));
    defense = stats::Multiply_Solution(defense, LeastCorrection(tables, &cPVP_correction::DF_value_BigInteger));
  }
  // Its hits on the hero are not reckoned: the hero may spend the whole fight in its stronger form.
  const stats::Foe against{.defense = defense,
                           .armor = foe.Return_PLS_Attribute(eEffectType::ET_ArmorPiercing),
                           .attacks_a_second = std::numeric_limits<double>::infinity(),
                           .arena_hero = true};
  const BigInteger best =
      stats::Multiply_Solution(BestArenaDamage(tables, hero, arena, now, against), kBestDamageMargin);
  // A fight that the hero cannot end sooner is won, if at all, when its time runs out.
  const BigInteger limit = BigInteger(static_cast<int64_t>(GameConst::ARENA_TIME_LIMIT));
  if (hit_points >= best * limit) return kArenaPoseSeconds + GameConst::ARENA_TIME_LIMIT;
  constexpr int64_t kMilliseconds = 1000;
  return kArenaPoseSeconds + static_cast<double>((hit_points * BigInteger(kMilliseconds) / best).ToInt64()) /
                                 static_cast<double>(kMilliseconds);
}

// A fight that the player leaves sends no result, so an open battle holds only for as long as it could last.
void CheckArenaStart(Context& context) {
  const Account& account = context.account();
  Require(!account.arena_battle || (context.now - account.arena_started).TotalSeconds() > kLongestArenaSeconds);
}

void NoteArenaStart(Context& context, eArenaDifficultyLevelType difficulty, const BigInteger& foe_power,
                    double shortest_win) {
  Account& account = context.account();
  account.arena_battle = difficulty;
  account.arena_started = context.now;
  account.arena_foe_power = foe_power;
  account.arena_shortest_win = shortest_win;
}

void CheckArenaResult(Context& context, const ReqArenaBattleResult& result) {
  Account& account = context.account();
  Require(std::exchange(account.arena_battle, std::nullopt) == result.DifficultyType);
  if (!result.bWin || result.DifficultyType == eArenaDifficultyLevelType::ADLT_Normal) return;
  Require((context.now - account.arena_started).TotalSeconds() >= account.arena_shortest_win);
  KeepPace(context, kFastestWinSeconds);
  const BigInteger power = stats::CombatPowerOf({context.tables, context.player(), context.now});
  Require(!stats::IsOutmatched(account.arena_foe_power, power));
}

}  // namespace server
