/*
 * Starts another program with an environment made from this process's own and reads its standard
 * output through a pipe. The parent keeps only the read end, so reading ends once no process holds
 * the write end any more. Output that may be long has to be read before Wait, because a child
 * facing a full pipe stops in its write and never exits.
 */
#include "bench/child.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>

extern char** environ;

namespace bench {
namespace {

std::string NameOf(const std::string& setting) { return setting.substr(0, setting.find('=')); }

std::vector<std::string> Environment(const ChildOptions& options) {
  std::vector<std::string> words;
  for (char** entry = environ; *entry; ++entry) {
    const std::string word = *entry;
    // Overrides are appended at the end, so an inherited entry of the same name is left out here:
    // with the override A=2, an inherited A=1 goes and A stands in the list once.
    const bool replaced = std::ranges::any_of(
        options.overrides, [&](const std::string& setting) { return NameOf(setting) == NameOf(word); });
    if (!replaced) words.push_back(word);
  }
  for (const std::string& setting : options.defaults) {
    if (!getenv(NameOf(setting).c_str())) words.push_back(setting);
  }
  words.insert(words.end(), options.overrides.begin(), options.overrides.end());
  return words;
}

std::vector<char*> Pointers(std::vector<std::string>& words) {
  std::vector<char*> pointers;
  for (std::string& word : words) pointers.push_back(word.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

Child::Child(const std::vector<std::string>& arguments, const ChildOptions& options) {
  std::vector<std::string> words = arguments;
  std::vector<std::string> environment = Environment(options);
  int ends[2];
  // Both ends close by themselves when the child's program starts; the copy that dup2 makes as its
  // standard output does not carry the flag and stays open.
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  if (!options.errors_shown) posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const int failed =
      posix_spawnp(&id_, words[0].c_str(), &actions, nullptr, Pointers(words).data(), Pointers(environment).data());
  posix_spawn_file_actions_destroy(&actions);
  // While this process held a write end, its own reads would never come to the end of the output.
  close(ends[1]);
  if (failed) {
    close(ends[0]);
    throw std::runtime_error("cannot start " + words[0]);
  }
  output_ = ends[0];
}

Child::~Child() {
  if (output_ >= 0) close(output_);
  if (!waited_) {
    kill(id_, SIGKILL);
    Wait();
  }
}

bool Child::ReadLine(std::string& line) {
  line.clear();
  char letter = 0;
  // One byte at a time, so that nothing after the newline is taken from what ReadLine or ReadAll
  // reads next.
  while (read(output_, &letter, 1) == 1) {
    if (letter == '\n') return true;
    line += letter;
  }
  return !line.empty();
}

std::string Child::ReadAll() {
  std::string all;
  char buffer[4096];
  for (ssize_t got; (got = read(output_, buffer, sizeof buffer)) > 0;) all.append(buffer, static_cast<size_t>(got));
  return all;
}

int Child::Wait() {
  if (!waited_) {
    waitpid(id_, &status_, 0);
    waited_ = true;
  }
  return status_;
}

}  // namespace bench
