/*
 * Runs the server as a command-line program. Defaults are filled in first, so that options given
 * on the command line override them, and ServeUntilStopped then polls until SIGINT or SIGTERM
 * arrives. A std::exception on the way is printed and ends the program with exit code 1.
 */
#include <CLI/CLI.hpp>
#include <atomic>
#include <csignal>
#include <iostream>
#include <random>

#include "server/server.h"

namespace {

constexpr std::chrono::milliseconds kPollInterval{100};

// The signal handler does no more than set this flag; the loop looks at it between two polls.
std::atomic<bool> stop_requested = false;

void ServeUntilStopped(server::Options options) {
  for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { stop_requested = true; });
  server::Server server(std::move(options));
  // std::endl flushes, so a program reading through a pipe sees the line at once.
  std::cout << server.ReadyLine() << std::endl;
  while (!stop_requested) {
    server.WaitForRequests(kPollInterval);
    server.Poll();
  }
}

}  // namespace

int main(int argc, char** argv) {
  server::Options options;
  options.data_directory = platform::DefaultDataDirectory() / "server";
  options.seed = std::random_device{}();

  CLI::App command("The local content, game and chat server of Kalvoran. Once it listens, it prints its addresses.");
  command.add_option("--data-dir", options.data_directory, "Where the accounts are kept")->capture_default_str();
  command.add_option("--archive-dir", options.archive_directory,
                     "Where the data archive lies (default: the build's own)");
  command.add_option("--content-port", options.content_port, "HTTP port (default: a free one)");
  command.add_option("--game-port", options.game_port, "Game port (default: a free one)");
  command.add_option("--chat-port", options.chat_port, "Chat port (default: a free one)");
  command.add_option("--seed", options.seed, "Seed of the server's chance (default: random)");
  // Returns from main on --help or a bad option, before any server exists.
  CLI11_PARSE(command, argc, argv);

  try {
    ServeUntilStopped(std::move(options));
  } catch (const std::exception& error) {
    std::cerr << "kalvoran-server: " << error.what() << '\n';
    return 1;
  }
}
