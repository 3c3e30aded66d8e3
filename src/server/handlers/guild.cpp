// Guild membership.

#include "protocol/messages/guild.h"

#include "server/handlers/handlers.h"

namespace server {
namespace {

// A reply without records tells the client that the account is in no guild.
RspGetMyGuildInfo Handle(Context& context, const ReqGetMyGuildInfo&) {
  Require(context.account().guild_id == 0, ErrorCode::NotFound);
  return {};
}

}  // namespace

void AddGuildHandlers(Router& router) { router.Add<ReqGetMyGuildInfo>(Handle); }

}  // namespace server
