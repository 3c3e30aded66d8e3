#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "rules/account.h"
#include "server/account.h"
#include "server/accounts/names.h"
#include "server/storage/store.h"

// Finding, creating and naming accounts. The login id is the only credential, so only its hash is kept.
namespace server {

std::string HashOfLogin(std::string_view login_id);

// Null when the login id has no account.
Account* FindAccount(Store& store, std::string_view login_id);
// Gives the login id an account that starts as `player`, on its first day.
Account& CreateAccount(Store& store, std::string_view login_id, rules::Account player, DateTime now);
void DeleteAccount(Store& store, const Account& account);

// Gives the names that older servers kept by letter case their looks, once.
void IndexNames(Store& store);
// False when somebody else has a name that reads alike (`rules::NameLook`).
[[nodiscard]] bool TakeNickname(Store& store, Account& account, const std::string& name);
void GenerateNickname(Store& store, Account& account);

}  // namespace server
