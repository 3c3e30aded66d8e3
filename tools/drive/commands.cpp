/*
 * Turns lines of text into calls on a Driver. A table maps each command's name to its usage and
 * its function; RunCommand looks up the first word, runs the function on the rest and hands back
 * what the command printed. The basic commands stand here in an array, and Command objects
 * elsewhere enter the same table through their constructor. Arguments eats the line from the left,
 * so a function has to take its arguments in the order in which they are written.
 */
#include "drive/commands.h"

#include <cmath>
#include <map>
#include <stdexcept>

#include "base/format.h"
#include "base/hook.h"
#include "base/strings.h"
#include "engine/draw/screen.h"

namespace drive {
namespace {

struct Entry {
  std::string usage;
  Command::Function run;
};

// Made on first use, so a Command in another file can register before this file's own statics are
// set up.
std::map<std::string, Entry>& Table() {
  static std::map<std::string, Entry> table;
  return table;
}

const Command kCommands[] = {
    {"wait SECONDS", [](Driver& driver, Arguments& args) { driver.Wait(args.Number()); }},
    {"until NODE [SECONDS]",
     [](Driver& driver, Arguments& args) {
       // Taken in a statement of its own: the order in which a call's arguments are evaluated is
       // not fixed, and the number could otherwise be read first.
       const std::string node = args.Word();
       driver.Until(node, args.Number(30));
     }},
    {"tap NODE", [](Driver& driver, Arguments& args) { driver.Tap(args.Word()); }},
    {"where NODE",
     [](Driver& driver, Arguments& args) {
       // In the window's own pixels, where a click from outside lands, whatever the screen quality draws the game at.
       const Screen& screen = Screen::Get();
       const Vec2 point = driver.Aim(args.Word());
       // With a game drawn 1280 wide in a display 1920 wide, an aim at x = 640 becomes 960.
       const Vec2 shown{point.x * screen.display.x / screen.size.x, point.y * screen.display.y / screen.size.y};
       args.output = Format("{0} {1}\n", std::lround(shown.x), std::lround(shown.y));
     }},
    {"hold NODE SECONDS",
     [](Driver& driver, Arguments& args) {
       const std::string node = args.Word();
       driver.Hold(node, args.Number());
     }},
    {"drag NODE DX DY",
     [](Driver& driver, Arguments& args) {
       const std::string node = args.Word();
       // Braces evaluate from left to right, so DX is read before DY.
       driver.Drag(node, {static_cast<float>(args.Number()), static_cast<float>(args.Number())});
     }},
    {"type TEXT", [](Driver& driver, Arguments& args) { driver.Type(args.Rest()); }},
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
  // Without a space, find gives npos and the whole rest is the word.
  const std::string word(rest_.substr(0, rest_.find(' ')));
  rest_ = Trim(rest_.substr(word.size()));
  return word;
}

double Arguments::Number(std::optional<double> fallback) {
  // The fallback serves only an absent argument; a malformed one still fails below.
  if (rest_.empty() && fallback) return *fallback;
  const std::string word = Word();
  const std::optional<double> number = ParseNumber<double>(word);
  if (!number) throw Failure(word + " is not a number");
  return *number;
}

// Leaves nothing behind, so RunCommand does not complain of too many arguments.
std::string Arguments::Rest() { return std::string(std::exchange(rest_, {})); }

// Commands register from static initialisers, whose order is the linker's: a second one of a name would replace the
// first by chance.
Command::Command(std::string_view usage, Function run) {
  // The key is the usage's first word: "wait SECONDS" is filed under "wait".
  const auto [entry, added] = Table().try_emplace(Arguments(usage).Word(), std::string(usage), std::move(run));
  if (!added) throw std::logic_error("two driver commands are called " + entry->first);
}

std::string RunCommand(Driver& driver, std::string_view line) {
  line = Trim(line);
  if (line.empty() || line.starts_with('#')) return {};
  try {
    Arguments args(line);
    const auto found = Table().find(args.Word());
    if (found == Table().end()) throw Failure("no such command");
    found->second.run(driver, args);
    // Checked after the run, as only the function knows how many words it takes: "back now"
    // presses back and then fails.
    if (!args.empty()) throw Failure("too many arguments for " + found->second.usage);
    driver.FailOnFaults();
    return args.output;
  } catch (const std::exception& error) {
    // Whatever was thrown leaves as a Failure that begins with the line itself.
    throw Failure(std::string(line) + ": " + error.what());
  }
}

std::string CommandUsage() {
  std::string usage = "Commands, one a line:\n";
  for (const auto& [name, entry] : Table()) usage += "  " + entry.usage + '\n';
  return usage;
}

}  // namespace drive
