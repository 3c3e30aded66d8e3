// The requests of the allies.
#include "server/handlers/handlers.h"

namespace server {

void AddCompanionHandlers(Router& /*router*/) {}

}  // namespace server
