#pragma once

#include <cstdint>
#include <string>

#include "base/hook.h"
#include "foundation/tables/enums.h"

// Answered by the game dispatcher.
namespace foundation::hooks::game_network {
// Uploads the configuration record, or drops it while the connection is down.
inline Hook<void(const std::string& savedata)> Send_SaveData{"game_network.Send_SaveData"};
}  // namespace foundation::hooks::game_network

// Answered by Server_Data_Info_Script.
namespace foundation::hooks::store {
inline Hook<int64_t(eItemType)> Get_Currency{"store.Get_Currency"};
}  // namespace foundation::hooks::store

// Answered by the sound manager.
namespace foundation::hooks::sound {
inline Hook<void(float effects, float music)> SetVolumes{"sound.SetVolumes"};
}  // namespace foundation::hooks::sound

// Answered by FIREBASE_SDK_Script.
namespace foundation::hooks::analytics {
inline Hook<void(const std::string& name)> Firebase_LogEvent{"analytics.Firebase_LogEvent"};
}  // namespace foundation::hooks::analytics

// Answered by UI_Manager_Script.
namespace foundation::hooks::ui_hub {
inline Hook<void(const std::string& name)> TE_Event{"ui_hub.TE_Event"};
}  // namespace foundation::hooks::ui_hub
