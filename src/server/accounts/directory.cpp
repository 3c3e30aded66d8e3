/*
 * Keeps the records that lead to an account: a login record under the hash of the login id, and a
 * NameLook record under the form in which a nickname reads. Both hold the account id, so creating,
 * renaming and deleting an account must change them along with it. IndexNames moves older Nickname
 * records over to NameLook and commits; the other functions don't call Commit themselves.
 */
#include "server/accounts/directory.h"

#include <openssl/sha.h>

#include <array>

#include "base/strings.h"
#include "foundation/tables/data_tables.h"
#include "rules/calendar.h"
#include "rules/names.h"
#include "server/accounts/name_records.h"
#include "server/accounts/new_player.h"
#include "server/accounts/player.h"
#include "server/accounts/profiles.h"
#include "server/play/mailbox.h"

namespace server {
namespace {

// Stored under the hash of a login id.
struct Login {
  static constexpr char kKind[] = "login";
  uint64_t account_id = 0;
  FIELDS(account_id)
};

// The account's name is free again for others.
void ReleaseName(Store& store, const Account& account) {
  if (account.nickname.empty()) return;
  const std::string look = rules::NameLook(account.nickname);
  const NameLook* held = store.Read<NameLook>(look);
  // The look may belong to another account, as when two older names read alike, so it is erased
  // only if this account holds it.
  if (held && held->account_id == account.id) store.Erase<NameLook>(look);
}

}  // namespace

void IndexNames(Store& store) {
  const std::vector<const Nickname*> older = store.ReadAll<Nickname>();
  if (older.empty()) return;
  for (const Nickname* name : older) {
    const Account* account = store.Read<Account>(name->account_id);
    if (!account) continue;
    const std::string look = rules::NameLook(account->nickname);
    // Of two older names that read alike, the first holds the look; the other keeps its name.
    if (!store.Read<NameLook>(look)) store.EditOrCreate<NameLook>(look).account_id = account->id;
    store.Erase<Nickname>(ToLower(account->nickname));
  }
  store.Commit();
}

std::string HashOfLogin(std::string_view login_id) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::array<unsigned char, SHA256_DIGEST_LENGTH> hash;
  SHA256(reinterpret_cast<const unsigned char*>(login_id.data()), login_id.size(), hash.data());
  std::string text;
  // Writes each byte as two digits, high half first: 175 gives 10 and 15, hence "af". The 32 bytes
  // make 64 characters.
  for (const unsigned char byte : hash) text += {kDigits[byte >> 4], kDigits[byte & 15]};
  return text;
}

Account* FindAccount(Store& store, std::string_view login_id) {
  const Login* login = store.Read<Login>(HashOfLogin(login_id));
  return login ? store.Edit<Account>(login->account_id) : nullptr;
}

Account& CreateAccount(Store& store, std::string_view login_id, rules::Account player, DateTime now) {
  const DataTables& tables = DataTables::BuiltIn();
  const uint64_t id = store.NextNumber("account");
  Account& account = store.EditOrCreate<Account>(id);
  account.id = id;
  account.login_hash = HashOfLogin(login_id);
  store.EditOrCreate<Login>(account.login_hash).account_id = id;

  account.day = now.Date();
  account.last_seen = now;
  // The arena starts with the same decks as the main stage.
  account.arena.SkillDeck = player.MainStageData->SkillDeck;
  account.arena.CompanionDeck = player.MainStageData->CompanionDeck;
  OpenStandingQuests(tables, player);
  rules::ResetDay(tables, player, now);
  PostWelcomeMail(store, player, now);
  Keep(player, account);
  return account;
}

// The account itself goes last, because the steps before it still read its fields.
void DeleteAccount(Store& store, const Account& account) {
  store.Erase<Login>(account.login_hash);
  ReleaseName(store, account);
  ErasePublishedProfile(store, account.id);
  store.Erase<Account>(account.id);
}

// A refusal changes nothing. An account that already holds the look, for instance when it takes
// its own name again, keeps the record and just stores the new spelling.
bool TakeNickname(Store& store, Account& account, const std::string& name) {
  const std::string look = rules::NameLook(name);
  const NameLook* held = store.Read<NameLook>(look);
  if ((held && held->account_id != account.id) || IsRivalName(name)) return false;
  if (!held) {
    // Must run before the nickname is overwritten, since the old look is worked out from it.
    ReleaseName(store, account);
    store.EditOrCreate<NameLook>(look).account_id = account.id;
  }
  account.nickname = name;
  return true;
}

// Account 7 tries Hero1007 first, then Hero1008 and so on until a name is accepted.
void GenerateNickname(Store& store, Account& account) {
  constexpr uint64_t kFirstNumber = 1000;
  uint64_t number = kFirstNumber + account.id;
  while (!TakeNickname(store, account, "Hero" + std::to_string(number))) ++number;
}

}  // namespace server
