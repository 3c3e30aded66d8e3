// Guild membership.

#include "protocol/messages/guild.h"

#include "server/handlers/handlers.h"

namespace server {
namespace {

// A reply without records tells the client that the account is in no guild.
RspGetMyGuildInfo Handle(Context&, const ReqGetMyGuildInfo&) { return {}; }

}  // namespace

void AddGuildHandlers(Router& router) { router.Add<ReqGetMyGuildInfo>(Handle); }

}  // namespace server
