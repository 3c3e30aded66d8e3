// The requests of gear, rings, costumes, the player's info and the option re-roll.
#include "server/handlers/handlers.h"

namespace server {

void AddEquipmentHandlers(Router& /*router*/) {}

}  // namespace server
