// The requests of pets, skills, relics, summons and the stone exchange.
#include "server/handlers/handlers.h"

namespace server {

void AddCollectionHandlers(Router& /*router*/) {}

}  // namespace server
