// Logging in, naming the hero and deleting the account.

#include "rules/claims.h"
#include "rules/names.h"
#include "server/accounts/directory.h"
#include "server/accounts/new_player.h"
#include "server/accounts/profiles.h"
#include "server/chat_ticket.h"
#include "server/handlers/handlers.h"

namespace server {
namespace {

RspLogin Ban(const Account& account, DateTime now) {
  const bool indefinite = account.blocked_until == DateTime::Max();
  RspLogin reply;
  reply.Error = ErrorCode::Blocked;
  reply.BlockData = std::make_shared<AccountBlockData>(
      AccountBlockData{account.block_type, indefinite, indefinite ? 0 : (account.blocked_until - now).TotalSeconds()});
  return reply;
}

// Two clients on one account would drift apart, so the newer one ends the older, whose chat ticket dies with it.
void TakeOver(Context& context, Account& account) {
  const uint64_t id = account.id;
  const uint64_t number = ++account.login_number;
  context.session = {
      .service = Service::Game, .account_id = id, .login_number = number, .chat_ticket = NewChatTicket()};
  context.pushes.push_back(Push::Notice({NotiType::Expired, "login"}, [id, number](const Session& other) {
    return other.account_id == id && other.login_number != number;
  }));
}

RspLogin Handle(Context& context, const ReqLogin& request) {
  const Conditions& conditions = context.conditions;
  Require(context.now < conditions.maintenance_start || context.now >= conditions.maintenance_end,
          ErrorCode::IsMaintenance);
  Require(!request.Uid.empty());
  Account* account = FindAccount(context.store, request.Uid);
  if (!account) {
    Require(context.limits.new_accounts.Take(context.session.address, context.now), ErrorCode::Restriction);
    account = &CreateAccount(context.store, request.Uid, NewPlayer(context.tables), context.now);
  }
  if (context.now < account->blocked_until) return Ban(*account, context.now);
  TakeOver(context, *account);

  RspLogin reply;
  reply.AccId = account->id;
  reply.GameChannelId = kGameChannel;
  reply.NickNameRequired = account->nickname.empty();
  reply.NickName = Suffixed(account->nickname);
  reply.ChatTicket = context.session.chat_ticket;
  return reply;
}

// The client's own name rule, which keeps out the marks that divide a name from its suffix and the fields of a chat
// line, and whatever could turn or hide the text around a name.
void Rename(Context& context, const std::string& name) {
  Require(rules::CheckName(context.tables, name) == rules::NameFault::None &&
          HashOfLogin(name) != context.account().login_hash);
  Require(TakeNickname(context.store, context.account(), name), ErrorCode::DuplicatedOrFatal);
}

RspMakeNickName Handle(Context& context, const ReqMakeNickName& request) {
  Account& account = context.account();
  Require(account.nickname.empty());
  // The boot offers the login id, which nobody else may see.
  if (HashOfLogin(request.NickName) == account.login_hash) {
    GenerateNickname(context.store, account);
  } else {
    Rename(context, request.NickName);
  }
  return {{}, Suffixed(account.nickname)};
}

RspChangeNickName Handle(Context& context, const ReqChangeNickName& request) {
  ApplyRule(context, request);
  Rename(context, request.NickName);
  PublishProfile(context.store, context.account(), context.player(), context.now);
  return {{}, Suffixed(request.NickName)};
}

RspAccountUnlink Handle(Context& context, const ReqAccountUnlink&) {
  DeleteAccount(context.store, context.account());
  context.session = {Service::Game};
  return {};
}

}  // namespace

void AddLoginHandlers(Router& router) {
  router.Add<ReqLogin>(Handle, Access::Anyone);
  router.Add<ReqMakeNickName>(Handle);
  router.Add<ReqChangeNickName>(Handle);
  router.Add<ReqAccountUnlink>(Handle);
}

}  // namespace server
