// The arena's season.

#include "server/handlers/handlers.h"
#include "server/play/days.h"

namespace server {
namespace {

RspGetArenaInfo Handle(Context& context, const ReqGetArenaInfo&) { return CurrentArena(context); }

}  // namespace

void AddArenaHandlers(Router& router) { router.Add<ReqGetArenaInfo>(Handle); }

}  // namespace server
