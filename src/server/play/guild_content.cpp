/*
 * Keeps what a guild's members share: their boss records, the medals and diamonds credited to the
 * guild, and the daily prize draw. Made-up members have no accounts, so their attempts and draws
 * are worked out from their ids and the date, and the results are stored under the guild id.
 * Diamonds spent by members feed the payback pool, which must reach a threshold before made-up
 * members draw and from which Draw sizes each prize.
 */
#include "server/play/guild_content.h"

#include <algorithm>

#include "base/random.h"
#include "foundation/tables/game_const.h"
#include "rules/amounts.h"
#include "rules/guild_content.h"
#include "rules/record_search.h"
#include "rules/stage_progress.h"

namespace server {
namespace {

// How many of the boss's steps a made-up member has passed at most.
constexpr uint64_t kMadeUpBossSteps = 12;

bool IsMadeUp(uint64_t id) { return id >= kMadeUpPlayers; }

// A prize with 3 places and 1 winner has 2 left. Should the table offer fewer places than were
// already won, the result is 0, so that Draw never adds up a negative number.
int PlacesLeft(const cGuild_DiaDrawReward& prize, const GuildDraws& draws) {
  const auto won = std::ranges::count(draws.draws, prize.RewardIDX, [](const auto& row) { return row->RewardIdx; });
  return std::max(0, prize.RewardCount - static_cast<int>(won));
}

// The best boss attempts of a guild's made-up members, under the guild id; a member without one has not fought
// since the world was made. New fields go last.
struct MadeUpBossRecords {
  static constexpr char kKind[] = "guild_made_up_boss";
  Records<GuildBossDungeon> members;
  FIELDS(members)
};

// What a made-up member had reached when the world was made.
BigInteger FirstMadeUpBest(const DataTables& tables, uint64_t id) {
  const auto& steps = tables.KlvDungeon_DataTable.GuildBossRecommendedPower;
  // An empty table would make the modulus below zero.
  if (steps.empty()) return {};
  // The result depends on the id alone, so it need not be stored. With 12 or more steps, an id
  // that leaves 5 when divided by 12 gives 35 % 12 = 11, the twelfth row; the last three digits of
  // the id then set apart members on the same step.
  const uint64_t step = id * 7 % std::min<uint64_t>(kMadeUpBossSteps, steps.size());
  return steps[step].StepDamage_BigInteger() + BigInteger(static_cast<int64_t>(id % 1000));
}

std::shared_ptr<GuildBossDungeon> MadeUpRecord(const DataTables& tables, uint64_t id, const BigInteger& damage) {
  return std::make_shared<GuildBossDungeon>(GuildBossDungeon{
      .AccId = id, .MaxStep = rules::GuildBossStepsPassed(tables, damage), .TotalDamage = damage.ToString()});
}

}  // namespace

// The claimed step is capped by the steps passed: 9 claimed with 7 passed shows 7. Without stored
// claims it is 0.
GuildBossDungeon BossRecord(Store& store, const DataTables& tables, const Account& account) {
  const GuildBossClaims* claims = store.Read<GuildBossClaims>(account.id);
  const int passed = rules::GuildBossStepsPassed(tables, account.guild_boss_damage);
  return {.AccId = account.id,
          .MaxStep = passed,
          .TotalDamage = account.guild_boss_damage.ToString(),
          .ReceivedRewardStep = claims ? std::min(claims->received_step, passed) : 0};
}

// Only reads the store, and keeps the order of the guild's members. The caller's own account is
// used as handed in, and a member whose account cannot be read is left out.
Records<GuildBossDungeon> MemberBossRecords(Store& store, const DataTables& tables, const StoredGuild& guild,
                                            const Account& own) {
  const auto* made_up = store.Read<MadeUpBossRecords>(guild.info.GuildId);
  Records<GuildBossDungeon> records;
  for (const auto& member : guild.members) {
    if (member->AccId == own.id) {
      records.push_back(std::make_shared<GuildBossDungeon>(BossRecord(store, tables, own)));
    } else if (IsMadeUp(member->AccId)) {
      const auto kept = made_up ? rules::FindBy(made_up->members, &GuildBossDungeon::AccId, member->AccId) : nullptr;
      const BigInteger damage = kept ? BigNumberOf(kept->TotalDamage) : FirstMadeUpBest(tables, member->AccId);
      // A made-up member without damage gets no row, as when the step table is empty, whereas
      // accounts are listed even at zero.
      if (damage > BigInteger()) records.push_back(MadeUpRecord(tables, member->AccId, damage));
    } else if (const Account* other = store.Read<Account>(member->AccId)) {
      records.push_back(std::make_shared<GuildBossDungeon>(BossRecord(store, tables, *other)));
    }
  }
  return records;
}

// Each made-up member fights in one hour of the day, so a call for every hour gives it one attempt
// a day. As 5 and 24 share no factor, neighbouring ids fall into different hours: remainder 1
// fights at 5, remainder 2 at 10.
void FightMadeUpBossAttempts(Store& store, const DataTables& tables, const StoredGuild& guild, DateTime hour) {
  const auto& steps = tables.KlvDungeon_DataTable.GuildBossRecommendedPower;
  if (steps.empty()) return;
  const auto day = static_cast<uint64_t>(hour.Date().ticks() / TimeSpan::kTicksPerDay);
  MadeUpBossRecords* kept = nullptr;
  for (const auto& member : guild.members) {
    if (!IsMadeUp(member->AccId) || member->AccId * 5 % 24 != static_cast<uint64_t>(hour.Hour())) continue;
    // Created only once a member is due, so an hour without fights leaves the store untouched.
    if (!kept) kept = &store.EditOrCreate<MadeUpBossRecords>(guild.info.GuildId);
    auto record = rules::FindBy(kept->members, &GuildBossDungeon::AccId, member->AccId);
    if (!record) {
      record = MadeUpRecord(tables, member->AccId, FirstMadeUpBest(tables, member->AccId));
      kept->members.push_back(record);
    }
    // Each attempt comes near the next step, and now and then passes it.
    BigInteger best = BigNumberOf(record->TotalDamage);
    // With n steps passed, index n is the next one; whoever has passed them all keeps fighting the
    // last.
    const auto next =
        std::min<size_t>(static_cast<size_t>(rules::GuildBossStepsPassed(tables, best)), steps.size() - 1);
    // Runs from 88 to 114 and rises by one each day until it wraps, so it reaches 100 or more on
    // 15 of every 27 days.
    const uint64_t percent = 88 + (member->AccId * 3 + day) % 27;
    const BigInteger attempt =
        steps[next].StepDamage_BigInteger() * BigInteger(static_cast<int64_t>(percent)) / BigInteger(int64_t{100});
    // The record is shared with the kept list, so writing through the pointer updates the stored
    // one.
    if (rules::RecordGuildBossAttempt(best, attempt)) *record = *MadeUpRecord(tables, member->AccId, best);
  }
}

void SetBossClaimed(Store& store, const Account& account, int step) {
  store.EditOrCreate<GuildBossClaims>(account.id).received_step = step;
}

// Medals go to both the member and the guild. Nothing is credited when the account has no guild or
// is not in its member list.
void CreditGuildMedals(Store& store, const Account& account, int medals) {
  if (medals <= 0) return;
  StoredGuild* guild = EditGuild(store, account.guild_id);
  const auto member = guild ? rules::FindBy(guild->members, &GuildMember::AccId, account.id) : nullptr;
  if (!member) return;
  rules::AddSaturating(member->Medal, medals);
  rules::AddSaturating(guild->info.Medal, medals);
}

void CreditGuildDiamonds(Store& store, const Account& account, int64_t diamonds) {
  if (diamonds <= 0) return;
  StoredGuild* guild = EditGuild(store, account.guild_id);
  const auto member = guild ? rules::FindBy(guild->members, &GuildMember::AccId, account.id) : nullptr;
  if (member) SpendGuildDiamonds(*guild, *member, diamonds);
}

void SpendGuildDiamonds(StoredGuild& guild, GuildMember& member, int64_t diamonds) {
  rules::SpendGuildDiamonds(member.Dia, diamonds);
  // The pool is worked out from all members' Dia, so it has to follow the change to this member,
  // who must belong to this guild.
  guild.detail.DiaPayback = rules::GuildPaybackPool(guild.members, &GuildMember::Dia);
}

// The first call of a date clears the old draws and lets the made-up members draw; later calls
// return the same list. The seed comes from the guild id and the date, so equal members and tables
// lead to equal draws.
GuildDraws& TodaysDraws(Store& store, const DataTables& tables, StoredGuild& guild, DateTime now) {
  GuildDraws& draws = store.EditOrCreate<GuildDraws>(guild.info.GuildId);
  if (draws.day == now.Date()) return draws;
  draws.day = now.Date();
  draws.draws.clear();
  guild.detail.DiaPayback = rules::GuildPaybackPool(guild.members, &GuildMember::Dia);
  // The date is already stored, so if the pool is too small now, no made-up member draws until the
  // next day.
  if (guild.detail.DiaPayback < GameConst::GUILD_DRAW_ACTIVATION_DIA_COST) return draws;
  // A third of the made-up members draw each day, a different third the next.
  Random random(static_cast<uint64_t>(guild.info.GuildId) * 1'000'003 + static_cast<uint64_t>(now.Date().ticks()));
  const auto day = static_cast<uint64_t>(now.Date().ticks() / TimeSpan::kTicksPerDay);
  for (const auto& member : guild.members) {
    // An id with remainder 1 draws on days with remainder 2, since 1 + 2 is divisible by 3.
    if (!IsMadeUp(member->AccId) || (member->AccId + day) % 3 != 0) continue;
    GuildMemberDiaRankData row = MemberRankRow<GuildMemberDiaRankData>(*member, &GuildMember::Dia);
    // Draw fails when no places are left, which would hold for the remaining members too.
    if (!Draw(tables, guild, draws, random, row)) break;
  }
  return draws;
}

// Each free place is equally likely, so a prize's chance follows its places left. Returns false,
// with `row` unchanged, if nothing was drawn.
bool Draw(const DataTables& tables, StoredGuild& guild, GuildDraws& draws, Random& random,
          GuildMemberDiaRankData& row) {
  const auto& prizes = tables.GuildSystemTable.Guild_DiaDrawReward;
  int places = 0;
  for (const auto& prize : prizes) places += PlacesLeft(prize, draws);
  if (places == 0) return false;
  int pick = random.Range(0, places);
  for (const auto& prize : prizes) {
    // With 1, 2 and 3 places left, a pick of 2 becomes 1 after the first prize and -1 after the
    // second, which wins. A prize without places takes nothing off and cannot be chosen.
    pick -= PlacesLeft(prize, draws);
    if (pick >= 0) continue;
    row.IsGetMemberReward = true;
    row.RewardIdx = prize.RewardIDX;
    // The amount is fixed from the pool as it stands now and kept with the draw, so later spending
    // does not alter it.
    row.RewardDia = rules::DrawPrize(prize.DiaProvideRatio, guild.detail.DiaPayback);
    draws.draws.push_back(std::make_shared<GuildMemberDiaRankData>(row));
    return true;
  }
  return false;
}

void ShowDraws(const GuildDraws& draws, Records<GuildMemberDiaRankData>& ranking) {
  for (const auto& drawn : draws.draws) {
    // A winner who is not in the ranking is skipped, and rows of members who have not drawn stay
    // as they are.
    if (const auto row = rules::FindBy(ranking, &GuildMemberDiaRankData::AccId, drawn->AccId)) {
      row->IsGetMemberReward = true;
      row->RewardIdx = drawn->RewardIdx;
      row->RewardDia = drawn->RewardDia;
    }
  }
}

}  // namespace server
