// The requests that ask after the server itself. They need no login.

#include <algorithm>

#include "base/numbers.h"
#include "server/handlers/handlers.h"

namespace server {
namespace {

RspCheckMaintenance Handle(Context& context, const ReqCheckMaintenance&) {
  const Conditions& conditions = context.conditions;
  RspCheckMaintenance reply;
  // The start belongs to the maintenance and the end does not; outside that span the reply keeps
  // its default values.
  if (conditions.maintenance_start <= context.now && context.now < conditions.maintenance_end) {
    reply.Error = ErrorCode::IsMaintenance;
    // Rounded up, so 0.2 seconds left reads as 1 and the client is never told 0 while maintenance
    // still runs.
    reply.RemainSec = CeilToInt((conditions.maintenance_end - context.now).TotalSeconds());
  }
  return reply;
}

RspVersionCheck Handle(Context& context, const ReqVersionCheck& request) {
  // The version must match an entry exactly, and an empty list refuses every client.
  Require(std::ranges::count(context.conditions.accepted_versions, request.GameVersion) > 0, ErrorCode::InvalidVersion);
  return {};
}

}  // namespace

void AddCheckHandlers(Router& router) {
  router.Add<ReqCheckMaintenance>(Handle, Access::Anyone);
  router.Add<ReqVersionCheck>(Handle, Access::Anyone);
}

}  // namespace server
