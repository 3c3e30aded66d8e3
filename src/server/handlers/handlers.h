#pragma once

#include "server/router.h"

namespace server {

// One function a topic, each in its own file of this folder.
void AddCheckHandlers(Router& router);

inline void AddAllHandlers(Router& router) { AddCheckHandlers(router); }

}  // namespace server
