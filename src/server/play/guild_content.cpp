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

int PlacesLeft(const cGuild_DiaDrawReward& prize, const GuildDraws& draws) {
  const auto won = std::ranges::count(draws.draws, prize.RewardIDX, [](const auto& row) { return row->RewardIdx; });
  return std::max(0, prize.RewardCount - static_cast<int>(won));
}

GuildMemberDiaRankData RowOf(const GuildMember& member) {
  return {.AccId = member.AccId,
          .PrimePoint = member.Dia,
          .NickName = member.NickName,
          .Level = member.Level,
          .ProfileFrame = member.ProfileFrame,
          .ProfileImage = member.ProfileImage};
}

}  // namespace

GuildBossDungeon BossRecord(Store& store, const DataTables& tables, const Account& account) {
  const GuildBossClaims* claims = store.Read<GuildBossClaims>(account.id);
  const int passed = rules::GuildBossStepsPassed(tables, account.guild_boss_damage);
  return {.AccId = account.id,
          .MaxStep = passed,
          .TotalDamage = account.guild_boss_damage.ToString(),
          .ReceivedRewardStep = claims ? std::min(claims->received_step, passed) : 0};
}

Records<GuildBossDungeon> MemberBossRecords(Store& store, const DataTables& tables, const StoredGuild& guild,
                                            const Account& own) {
  const auto& steps = tables.KlvDungeon_DataTable.GuildBossRecommendedPower;
  Records<GuildBossDungeon> records;
  for (const auto& member : guild.members) {
    if (member->AccId == own.id) {
      records.push_back(std::make_shared<GuildBossDungeon>(BossRecord(store, tables, own)));
    } else if (IsMadeUp(member->AccId) && !steps.empty()) {
      const uint64_t step = member->AccId * 7 % std::min<uint64_t>(kMadeUpBossSteps, steps.size());
      const BigInteger damage = steps[step].StepDamage_BigInteger() + BigInteger(member->AccId % 1000);
      records.push_back(
          std::make_shared<GuildBossDungeon>(GuildBossDungeon{.AccId = member->AccId,
                                                              .MaxStep = rules::GuildBossStepsPassed(tables, damage),
                                                              .TotalDamage = damage.ToString()}));
    } else if (const Account* other = store.Read<Account>(member->AccId)) {
      records.push_back(std::make_shared<GuildBossDungeon>(BossRecord(store, tables, *other)));
    }
  }
  return records;
}

void SetBossClaimed(Store& store, const Account& account, int step) {
  store.EditOrCreate<GuildBossClaims>(account.id).received_step = step;
}

void CreditGuildMedals(Store& store, const Account& account, int medals) {
  if (medals <= 0) return;
  StoredGuild* guild = EditGuild(store, account.guild_id);
  const auto member = guild ? rules::FindBy(guild->members, &GuildMember::AccId, account.id) : nullptr;
  if (!member) return;
  rules::AddSaturating(member->Medal, medals);
  rules::AddSaturating(guild->info.Medal, medals);
}

GuildDraws& TodaysDraws(Store& store, const DataTables& tables, StoredGuild& guild, DateTime now) {
  GuildDraws& draws = store.EditOrCreate<GuildDraws>(guild.info.GuildId);
  if (draws.day == now.Date()) return draws;
  draws.day = now.Date();
  draws.draws.clear();
  int64_t spent = 0;
  for (const auto& member : guild.members) spent += member->Dia;
  guild.detail.DiaPayback = static_cast<int>(std::min<int64_t>(spent / 10, INT32_MAX));
  if (guild.detail.DiaPayback < GameConst::GUILD_DRAW_ACTIVATION_DIA_COST) return draws;
  // A third of the made-up members draw each day, a different third the next.
  Random random(static_cast<uint64_t>(guild.info.GuildId) * 1'000'003 + static_cast<uint64_t>(now.Date().ticks()));
  const auto day = static_cast<uint64_t>(now.Date().ticks() / TimeSpan::kTicksPerDay);
  for (const auto& member : guild.members) {
    if (!IsMadeUp(member->AccId) || (member->AccId + day) % 3 != 0) continue;
    GuildMemberDiaRankData row = RowOf(*member);
    if (!Draw(tables, guild, draws, random, row)) break;
  }
  return draws;
}

bool Draw(const DataTables& tables, StoredGuild& guild, GuildDraws& draws, Random& random,
          GuildMemberDiaRankData& row) {
  const auto& prizes = tables.GuildSystemTable.Guild_DiaDrawReward;
  int places = 0;
  for (const auto& prize : prizes) places += PlacesLeft(prize, draws);
  if (places == 0) return false;
  int pick = random.Range(0, places);
  for (const auto& prize : prizes) {
    pick -= PlacesLeft(prize, draws);
    if (pick >= 0) continue;
    row.IsGetMemberReward = true;
    row.RewardIdx = prize.RewardIDX;
    row.RewardDia = rules::DrawPrize(prize.DiaProvideRatio, guild.detail.DiaPayback);
    draws.draws.push_back(std::make_shared<GuildMemberDiaRankData>(row));
    return true;
  }
  return false;
}

void ShowDraws(const GuildDraws& draws, Records<GuildMemberDiaRankData>& ranking) {
  for (const auto& drawn : draws.draws) {
    if (const auto row = rules::FindBy(ranking, &GuildMemberDiaRankData::AccId, drawn->AccId)) {
      row->IsGetMemberReward = true;
      row->RewardIdx = drawn->RewardIdx;
      row->RewardDia = drawn->RewardDia;
    }
  }
}

}  // namespace server
