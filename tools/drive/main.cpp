/*
 * Reads the options from the command line and plays a script of commands from a file or standard
 * input, one line at a time. The first failure stops the run, names its line on standard error and
 * gives exit status 1; a script played to its end gives 0.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "drive/commands.h"

namespace {

int Play(const drive::Options& options, std::istream& script) {
  int number = 0;
  try {
    drive::Driver driver(options);
    for (std::string line; std::getline(script, line);) {
      ++number;
      // Flushed at once, so that a program feeding standard input can read each answer before it
      // sends the next line.
      std::cout << drive::RunCommand(driver, line) << std::flush;
    }
    driver.FailOnFaults();
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "line " << number << ": " << error.what() << '\n';
    return 1;
  }
}

}  // namespace

int main(int argc, char** argv) {
  drive::Options options;
  std::string script;
  CLI::App app("Plays Kalvoran from a script, without a window and as fast as it can.");
  app.footer(drive::CommandUsage());
  app.add_option("--account", options.account, "How far the account has come")
      ->check(CLI::IsMember({"new", "mid", "late"}));
  app.add_option("--seed", options.seed, "The seed of all chance");
  app.add_option("--data-dir", options.data_directory, "Where saves are kept (default: a scratch folder)");
  app.add_option("--width", options.screen_size.x, "The screen's width in pixels");
  app.add_option("--height", options.screen_size.y, "The screen's height in pixels");
  app.add_option("--content", options.extra_content, "A folder of further templates and art");
  app.add_flag("--bare", options.bare, "Load no scene");
  app.add_flag_callback(
      "--korean", [&] { options.language = DeviceLanguage::Korean; }, "Play on a Korean device");
  app.add_flag("--verbose", options.verbose, "Print the game's log");
  app.add_option("SCRIPT", script, "A file of commands, or - for standard input")->required();
  // Returns from main by itself after --help or a wrong option.
  CLI11_PARSE(app, argc, argv);

  if (script == "-") return Play(options, std::cin);
  std::ifstream file(script);
  if (file) return Play(options, file);
  std::cerr << "Cannot read " << script << '\n';
  return 1;
}
