#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "base/named_enum.h"
#include "server/play/guilds.h"
#include "server/server.h"

// What an operator, a test or the driver does to accounts from outside the protocol. Each change is committed.
namespace server {

// `Mid` stands at stage 150; `Late` has everything unlocked, with full decks and gear, the antiquity relics open, an
// Antiquity weapon whose first option slot waits to be opened, an Ancient weapon whose last one waits, and a pet one
// grade short of its top.
NAMED_ENUM(Progress, Fresh = 0, Mid = 1, Late = 2)

// Gives the login id a named account in place of any that it has, and returns its id.
uint64_t SeedAccount(Server& server, std::string_view login_id, Progress progress);
// The same with a hero who has cleared `stage`.
uint64_t SeedAccountAtStage(Server& server, std::string_view login_id, int stage);

// The account as it is stored now; nothing when there is none.
std::optional<RspEnterGame> ReadSnapshot(Server& server, uint64_t account_id);

// These throw when there is no such account. A client sees an edit when it next enters the game.
void EditAccount(Server& server, uint64_t account_id, const std::function<void(rules::Account&)>& edit);
void BlockAccount(Server& server, uint64_t account_id, eUserBlockType reason, DateTime until = DateTime::Max());
// Makes the account an ordinary member of that guild of the server's world, which lets it fight the guild boss.
void SetGuild(Server& server, uint64_t account_id, int guild_id);
// Changes a guild's records as they are stored, and commits them.
void EditGuild(Server& server, int guild_id, const std::function<void(StoredGuild&)>& edit);

// Posts a mail and tells the account's client of it.
void SendMail(Server& server, uint64_t account_id, const MailData& mail);

}  // namespace server
