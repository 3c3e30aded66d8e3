/*
 * Reads the launch options, then builds the game, hands over its settings and runs it in a window;
 * an exception from the game ends the program with code 1.
 */
#include <iostream>
#include <random>

#include "app/settings.h"
#include "app/window_loop.h"

int main(int argc, char** argv) {
  const app::Launch launch = app::ReadLaunch(argc, argv);
  if (launch.exit_code) return *launch.exit_code;
  try {
    Game game(launch.data_directory, {.seed = std::random_device()()});
    ClientSettings::Instance() = launch.settings;
    game.services.device.launches_browser = true;
    game.Start();
    app::RunInWindow(game, {.first_frame_only = launch.first_frame_only});
    return 0;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
