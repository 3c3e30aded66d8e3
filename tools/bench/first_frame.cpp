#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/files.h"
#include "bench/figures.h"

extern char** environ;

namespace bench {
namespace {

using Steady = std::chrono::steady_clock;

// The environment, with SDL told which video driver to use unless the caller chose one.
std::vector<std::string> ClientEnvironment(const std::string& video) {
  std::vector<std::string> words;
  for (char** entry = environ; *entry; ++entry) words.emplace_back(*entry);
  if (!getenv("SDL_VIDEODRIVER")) words.push_back("SDL_VIDEODRIVER=" + video);
  if (!getenv("SDL_AUDIODRIVER")) words.emplace_back("SDL_AUDIODRIVER=dummy");
  return words;
}

std::vector<char*> Pointers(std::vector<std::string>& words) {
  std::vector<char*> pointers;
  for (std::string& word : words) pointers.push_back(word.data());
  pointers.push_back(nullptr);
  return pointers;
}

// The time to the first frame, or nothing when the client could not show one.
std::optional<double> LaunchOnce(const std::filesystem::path& client, const std::string& video) {
  const TemporaryDirectory data;
  std::vector<std::string> arguments{client.string(), "--data-dir", data.path().string(), "--first-frame"};
  std::vector<std::string> environment = ClientEnvironment(video);
  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("no pipe");

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, ends[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const Steady::time_point start = Steady::now();
  pid_t child = 0;
  const int failed = posix_spawn(&child, arguments[0].c_str(), &actions, nullptr, Pointers(arguments).data(),
                                 Pointers(environment).data());
  posix_spawn_file_actions_destroy(&actions);
  close(ends[1]);
  if (failed) {
    close(ends[0]);
    throw std::runtime_error("cannot start " + client.string());
  }

  std::string printed;
  char letter = 0;
  while (printed.find('\n') == std::string::npos && read(ends[0], &letter, 1) == 1) printed += letter;
  const Steady::time_point shown = Steady::now();
  close(ends[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (printed != "first frame\n") return std::nullopt;
  return std::chrono::duration<double, std::milli>(shown - start).count();
}

}  // namespace

double FirstFrameMilliseconds(const Settings& settings) {
  // A window drawn through a graphics driver without a display, or else drawn in software.
  std::vector<double> times;
  for (const char* video : {"offscreen", "dummy"}) {
    for (int i = 0; i < settings.launches; ++i) {
      if (const auto time = LaunchOnce(settings.client, video)) times.push_back(*time);
    }
    if (!times.empty()) break;
  }
  if (times.empty()) throw std::runtime_error(settings.client.string() + " showed no frame");
  std::ranges::sort(times);
  return times[times.size() / 2];
}

}  // namespace bench
