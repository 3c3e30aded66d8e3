#pragma once

#include <filesystem>
#include <optional>

#include "foundation/build_settings.h"

namespace app {

// What the command line and the settings file ask for.
struct Launch {
  std::filesystem::path data_directory;
  ClientSettings settings;
  // Prints a line once the first frame is on the screen, and quits.
  bool first_frame_only = false;
  // Set when the program is to end at once; the help or the complaint has been printed.
  std::optional<int> exit_code;
};

// Options hold over the settings file, and the file over the defaults.
Launch ReadLaunch(int argc, const char* const* argv);

}  // namespace app
