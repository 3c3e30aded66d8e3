// The requests of profiles, rankings, attendance, the bag and the settings.
#include "server/handlers/handlers.h"

namespace server {

void AddSocialHandlers(Router& /*router*/) {}

}  // namespace server
