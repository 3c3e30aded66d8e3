/*
 * Seeds, reads, edits and blocks stored accounts, and changes guild records, without a client's
 * request. Both seeding calls build a rules::Account and pass it to Seed, which replaces whatever
 * account the login id had. The editing calls fetch a record for writing, change it and then
 * commit, so a callback that throws leaves before the commit. SendMail goes through EditAccount
 * before it notifies the client.
 */
#include "server/administration.h"

#include <algorithm>
#include <stdexcept>

#include "base/json.h"
#include "base/reflection.h"
#include "foundation/save_data.h"
#include "rules/quest_counting.h"
#include "server/accounts/directory.h"
#include "server/accounts/grown_player.h"
#include "server/accounts/new_player.h"
#include "server/accounts/player.h"
#include "server/play/guilds.h"
#include "server/play/mailbox.h"

namespace server {
namespace {

constexpr int kMidStage = 150;
constexpr int kLateStage = 760;

// Turns a missing account into an exception. The reference is to the store's own record, so a
// caller changes it in place and must commit afterwards.
Account& Existing(Server& server, uint64_t account_id) {
  Account* account = server.store.Edit<Account>(account_id);
  if (!account) throw std::invalid_argument("There is no account " + std::to_string(account_id));
  return *account;
}

uint64_t Seed(Server& server, std::string_view login_id, rules::Account player, bool grown = false) {
  // The old account has to go before the new one is created under the same login id.
  if (const Account* old = FindAccount(server.store, login_id)) DeleteAccount(server.store, *old);
  Account& account = CreateAccount(server.store, login_id, std::move(player), server.Now());
  // One who has played this far has seen the opening story, on whichever device it is next signed in.
  if (grown) account.snapshot.SaveData->ConfigData = ToJson(SaveData_Script::Server_Data{.Show_Title_Intro = true});
  GenerateNickname(server.store, account);
  const uint64_t id = account.id;
  server.store.Commit();
  return id;
}

// Only the Late seed passes `top_branches`; SeedAccountAtStage leaves them out, even for stage
// 760.
rules::Account Grown(const DataTables& tables, int stage, bool top_branches = false) {
  rules::Account player = GrownPlayer(tables, stage);
  if (top_branches) OpenTopBranches(tables, player);
  TrainForNextStages(tables, player);
  FillBag(tables, player);
  SkipPassedMainQuests(tables, player);
  return player;
}

}  // namespace

uint64_t SeedAccount(Server& server, std::string_view login_id, Progress progress) {
  const DataTables& tables = DataTables::BuiltIn();
  // `grown` stays false here, so a fresh account is not marked as having seen the intro.
  if (progress == Progress::Fresh) return Seed(server, login_id, NewPlayer(tables));
  if (progress == Progress::Mid) return SeedAccountAtStage(server, login_id, kMidStage);
  return Seed(server, login_id, Grown(tables, kLateStage, true), true);
}

uint64_t SeedAccountAtStage(Server& server, std::string_view login_id, int stage) {
  return Seed(server, login_id, Grown(DataTables::BuiltIn(), stage), true);
}

std::optional<RspEnterGame> ReadSnapshot(Server& server, uint64_t account_id) {
  const Account* account = server.store.Read<Account>(account_id);
  if (!account) return std::nullopt;
  // The server time is written into a copy, so reading an account does not alter what is stored.
  RspEnterGame snapshot = DeepCopy(account->snapshot);
  snapshot.ServerTime = server.Now();
  return snapshot;
}

void EditAccount(Server& server, uint64_t account_id, const std::function<void(rules::Account&)>& edit) {
  Account& account = Existing(server, account_id);
  // The edit works on a rules::Account made from the record, and Keep writes the result back. If
  // `edit` throws, neither Keep nor the commit is reached.
  rules::Account player = PlayerOf(account);
  edit(player);
  Keep(player, account);
  server.store.Commit();
}

void BlockAccount(Server& server, uint64_t account_id, eUserBlockType reason, DateTime until) {
  Account& account = Existing(server, account_id);
  account.block_type = reason;
  account.blocked_until = until;
  server.store.Commit();
}

void SetGuild(Server& server, uint64_t account_id, int guild_id) {
  Account& account = Existing(server, account_id);
  // The guilds must be in the store before the lookup below can find one.
  SeedGuildWorld(server.store, server.Now());
  StoredGuild* guild = EditGuild(server.store, guild_id);
  if (!guild) throw std::invalid_argument("no guild " + std::to_string(guild_id));
  const auto own = [&](const auto& member) { return member->AccId == account_id; };
  // A second call for the same guild adds no second member row, but still sets the account's guild
  // id.
  if (std::ranges::none_of(guild->members, own)) {
    AddMember(*guild, {.AccId = account_id,
                       .MemberGrade = eGuildMemberRankType::GMRT_R3,
                       .NickName = account.nickname,
                       .Level = account.snapshot.CharacterData->Level,
                       .JoinTime = server.Now(),
                       .RecentTime = server.Now()});
  }
  account.guild_id = guild_id;
  server.store.Commit();
}

void EditGuild(Server& server, int guild_id, const std::function<void(StoredGuild&)>& edit) {
  // This is the overload that looks a guild up in the store. Unlike SetGuild, nothing seeds the
  // guild world first, so the guild must already be stored.
  StoredGuild* guild = EditGuild(server.store, guild_id);
  if (!guild) throw std::invalid_argument("no guild " + std::to_string(guild_id));
  edit(*guild);
  server.store.Commit();
}

void SendMail(Server& server, uint64_t account_id, const MailData& mail) {
  // The mail is committed before the notice goes out, and an unknown account throws before either
  // happens.
  EditAccount(server, account_id, [&](rules::Account& player) { PostMail(server.store, player, mail, server.Now()); });
  server.Send(NewMailNotice(account_id));
}

}  // namespace server
