#pragma once

#include "battle/field.h"

namespace battle {

// What the hub needs to start a mode.
struct ModeInfo {
  eKlvModeType type;
  GAMEPLAY_STATE state;
  std::string_view music;
  std::string_view log_line;
  // Only dungeons have these.
  GAMEPLAY_STATE intro_state = GAMEPLAY_STATE::NONE;
  std::string_view intro{};
  std::string_view intro_music{};
};

// Throws for a mode that cannot be played.
const ModeInfo& ModeInfoOf(eKlvModeType type);

}  // namespace battle
