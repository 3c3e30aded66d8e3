#include "drive/commands.h"

#include <map>

#include "base/hook.h"
#include "base/strings.h"

namespace drive {
namespace {

struct Entry {
  std::string usage;
  Command::Function run;
};

std::map<std::string, Entry>& Table() {
  static std::map<std::string, Entry> table;
  return table;
}

const Command kCommands[] = {
    {"wait SECONDS", [](Driver& driver, Arguments& args) { driver.Wait(args.Number()); }},
    {"until NODE [SECONDS]",
     [](Driver& driver, Arguments& args) {
       const std::string node = args.Word();
       driver.Until(node, args.Number(30));
     }},
    {"tap NODE", [](Driver& driver, Arguments& args) { driver.Tap(args.Word()); }},
    {"hold NODE SECONDS",
     [](Driver& driver, Arguments& args) {
       const std::string node = args.Word();
       driver.Hold(node, args.Number());
     }},
    {"drag NODE DX DY",
     [](Driver& driver, Arguments& args) {
       const std::string node = args.Word();
       driver.Drag(node, {static_cast<float>(args.Number()), static_cast<float>(args.Number())});
     }},
    {"type TEXT", [](Driver& driver, Arguments& args) { driver.Type(args.Rest()); }},
    {"enter", [](Driver& driver, Arguments&) { driver.Press(InputKey::Enter); }},
    {"back", [](Driver& driver, Arguments&) { driver.Back(); }},
    {"open TEMPLATE", [](Driver& driver, Arguments& args) { driver.Open(args.Word()); }},
    {"shot FILE.png", [](Driver& driver, Arguments& args) { driver.Shot(args.Rest()); }},
    {"tree", [](Driver& driver, Arguments& args) { args.output = driver.Tree(); }},
    {"hooks",
     [](Driver&, Arguments& args) {
       for (const std::string& name : HookBase::NeverBound()) args.output += name + '\n';
     }},
};

}  // namespace

std::string Arguments::Word() {
  if (rest_.empty()) throw Failure("an argument is missing");
  const std::string word(rest_.substr(0, rest_.find(' ')));
  rest_ = Trim(rest_.substr(word.size()));
  return word;
}

double Arguments::Number(std::optional<double> fallback) {
  if (rest_.empty() && fallback) return *fallback;
  const std::string word = Word();
  const std::optional<double> number = ParseNumber<double>(word);
  if (!number) throw Failure(word + " is not a number");
  return *number;
}

std::string Arguments::Rest() { return std::string(std::exchange(rest_, {})); }

Command::Command(std::string_view usage, Function run) {
  Table()[Arguments(usage).Word()] = {std::string(usage), std::move(run)};
}

std::string RunCommand(Driver& driver, std::string_view line) {
  line = Trim(line);
  if (line.empty() || line.starts_with('#')) return {};
  try {
    Arguments args(line);
    const auto found = Table().find(args.Word());
    if (found == Table().end()) throw Failure("no such command");
    found->second.run(driver, args);
    if (!args.empty()) throw Failure("too many arguments for " + found->second.usage);
    driver.FailOnFaults();
    return args.output;
  } catch (const std::exception& error) {
    throw Failure(std::string(line) + ": " + error.what());
  }
}

std::string CommandUsage() {
  std::string usage = "Commands, one a line:\n";
  for (const auto& [name, entry] : Table()) usage += "  " + entry.usage + '\n';
  return usage;
}

}  // namespace drive
