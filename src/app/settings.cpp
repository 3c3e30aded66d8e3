/*
 * Turns the command line and a JSON settings file into one Launch. Setting options are not applied
 * while parsing: they are collected as changes, the file is read next, and the changes are made
 * last, so an option wins over the same key in the file. Invalid options and invalid file contents
 * are raised as the same family of errors and end in one catch in ReadLaunch, which turns them
 * into an exit code.
 */
#include "app/settings.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <iostream>

#include "base/files.h"
#include "base/json.h"
#include "platform/services.h"

namespace app {
namespace {

constexpr char kFileName[] = "settings.json";
// Counted in hexadecimal digits, two to a byte: 64 digits make 32 bytes, and the vector's 32 make
// 16.
constexpr size_t kKeyDigits = 64;
constexpr size_t kVectorDigits = 32;

// The pointer to member lets one loop in AddSettingOptions serve every switch; a new one needs
// only a row in the table below.
struct Switch {
  const char* names;
  bool ClientBuildSetting::*field;
  const char* help;
};

constexpr Switch kSwitches[] = {
    {"--log,!--no-log", &ClientBuildSetting::isShowDebug, "Write the game's log to standard error"},
    {"--record-requests", &ClientBuildSetting::isRecordServerLog, "Note every game request in Server_Log.json"},
    {"--test-buttons", &ClientBuildSetting::isShowTestButton, "Show the test buttons (Develop only)"},
    {"--battle-test", &ClientBuildSetting::isGameFT, "The battle's functional-test mode (Develop only)"},
    {"--advert-test", &ClientBuildSetting::isAdTest, "Use the advert service (Develop only)"},
};

// The options, as changes to make once the file has been read.
using Overrides = std::vector<std::function<void(ClientSettings&)>>;

// The callbacks refer to overrides, so it must outlive the parse. The changes they store copy
// their values, because they run later.
void AddSettingOptions(CLI::App& command, Overrides& overrides) {
  const auto set_address = [&](const std::string& address) {
    overrides.push_back([address](ClientSettings& settings) { settings.content_address = address; });
  };
  command.add_option_function<std::string>("--content", set_address, "Base address of the boot files and the archive");

  const auto set_type = [&](const std::string& name) {
    // The dereference relies on the IsMember check below, which rejects other names before this
    // callback runs. Its list must stay in step with BuildType.
    overrides.push_back([name](ClientSettings& settings) { settings.build.buildType = *ParseEnum<BuildType>(name); });
  };
  command.add_option_function<std::string>("--build-type", set_type, "Kind of build (default: Release)")
      ->check(CLI::IsMember({"Develop", "Inseption", "Release"}));

  for (const Switch& entry : kSwitches) {
    const auto set_switch = [&overrides, field = entry.field](int64_t count) {
      // The negative form of a flag gives a count below zero and so stores false. A flag not given
      // adds no change, and the file's value stands.
      overrides.push_back([=](ClientSettings& settings) { settings.build.*field = count > 0; });
    };
    command.add_flag_function(entry.names, set_switch, entry.help);
  }
}

void RequireHex(const std::string& name, const std::string& value, size_t digits) {
  if (value.size() == digits && std::ranges::all_of(value, [](unsigned char c) { return std::isxdigit(c); })) return;
  throw CLI::ValidationError(name, "must be " + std::to_string(digits) + " hexadecimal digits");
}

ClientSettings ReadSettingsFile(const std::filesystem::path& file) {
  ClientSettings settings;
  // A missing file is no error and leaves the defaults. A file named with --settings has already
  // been checked for existence.
  if (!std::filesystem::exists(file)) return settings;
  if (const auto fault = ReadJson(ReadFile(file).value_or(""), FieldRef::Of(settings))) {
    throw CLI::ValidationError(file.string(), *fault);
  }
  RequireHex("cipher_key", settings.cipher_key, kKeyDigits);
  RequireHex("cipher_vector", settings.cipher_vector, kVectorDigits);
  return settings;
}

}  // namespace

Launch ReadLaunch(int argc, const char* const* argv) {
  Launch launch{platform::DefaultDataDirectory()};
  std::filesystem::path file;
  Overrides overrides;

  CLI::App command("Kalvoran, an idle role-playing game.");
  command.add_option("--data-dir", launch.data_directory, "Where the save and the cached archive are kept")
      ->capture_default_str();
  command.add_option("--settings", file, "The settings file (default: settings.json in the data directory)")
      ->check(CLI::ExistingFile);
  AddSettingOptions(command, overrides);
  command.add_flag("--first-frame", launch.first_frame_only, "Quit once the first frame has been shown (for timing)");
  const CLI::Option* print_defaults =
      command.add_flag("--print-defaults")->description("Print a settings file with every default");
  command.footer(
      "The settings file is JSON and may leave any key out. It also holds the save's cipher key and vector,\n"
      "the outside addresses and the advert identifiers. Options hold over the file.");
  try {
    command.parse(argc, argv);
    // Comes before the file is read, so a faulty settings file cannot prevent the printing.
    // Throwing Success leaves through the catch below with exit code 0.
    if (*print_defaults) {
      std::cout << ToJson(ClientSettings{}, 2) << '\n';
      throw CLI::Success();
    }
    // Runs after the parse, so --data-dir also moves the default file: with /tmp/a it is
    // /tmp/a/settings.json.
    launch.settings = ReadSettingsFile(file.empty() ? launch.data_directory / kFileName : file);
    for (const auto& apply : overrides) apply(launch.settings);
  } catch (const CLI::ParseError& outcome) {
    // A request for help arrives here as well, since CLI11 raises it as a ParseError; exit prints
    // the text and returns the code.
    launch.exit_code = command.exit(outcome);
  }
  return launch;
}

}  // namespace app
