#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "drive/driver.h"

namespace drive {

// What follows a command's name, taken from left to right. A missing or malformed argument is a Failure.
class Arguments {
 public:
  explicit Arguments(std::string_view text) : rest_(text) {}

  std::string Word();
  double Number(std::optional<double> fallback = std::nullopt);
  std::string Rest();
  bool empty() const { return rest_.empty(); }

  // What the command prints.
  std::string output;

 private:
  std::string_view rest_;
};

// Declared at namespace scope in any file of the driver: adds a command. `usage` starts with its name, which no
// other command has.
struct Command {
  using Function = std::function<void(Driver&, Arguments&)>;
  Command(std::string_view usage, Function run);
};

// Runs one line and returns what it prints. Blank lines and those that start with '#' do nothing.
std::string RunCommand(Driver& driver, std::string_view line);
std::string CommandUsage();

}  // namespace drive
