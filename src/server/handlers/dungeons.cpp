// The requests of the dungeon lobby and the upgrade dungeon.
#include "server/handlers/handlers.h"

namespace server {

void AddDungeonHandlers(Router& /*router*/) {}

}  // namespace server
