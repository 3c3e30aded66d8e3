/*
 * Each test hands LaunchWith the text of a settings file and some options, then checks the
 * settings or the exit code that ReadLaunch makes of them.
 */
#include "app/settings.h"

#include <gtest/gtest.h>

#include "base/files.h"

namespace {

app::Launch LaunchWith(const std::string& file_text, std::vector<const char*> options) {
  const TemporaryDirectory directory;
  WriteFileAtomically(directory.path() / "settings.json", file_text);
  // The program's name must come first, as in any argv. The path's characters belong to
  // `directory`, which lives until ReadLaunch has returned.
  options.insert(options.begin(), {"kalvoran", "--data-dir", directory.path().c_str()});
  return app::ReadLaunch(static_cast<int>(options.size()), options.data());
}

TEST(Settings, OptionsHoldOverTheFileAndTheFileOverTheDefaults) {
  const app::Launch launch =
      LaunchWith(R"({"content_address": "http://file", "build": {"buildType": "Develop", "isShowDebug": true}})",
                 {"--content", "http://option", "--no-log", "--advert-test"});
  ASSERT_FALSE(launch.exit_code);
  EXPECT_EQ(launch.settings.content_address, "http://option");
  EXPECT_EQ(launch.settings.build.buildType, BuildType::Develop);
  EXPECT_FALSE(launch.settings.build.isShowDebug);
  EXPECT_TRUE(launch.settings.build.isAdTest);
  EXPECT_EQ(launch.settings.cipher_key, ClientSettings{}.cipher_key);
}

TEST(Settings, MistakesEndTheProgram) {
  // value_or(0) makes a missing exit code fail the check just as a code of 0 would.
  EXPECT_NE(LaunchWith("{", {}).exit_code.value_or(0), 0);
  EXPECT_NE(LaunchWith(R"({"cipher_key": "abc"})", {}).exit_code.value_or(0), 0);
  EXPECT_NE(LaunchWith("{}", {"--build-type", "Nightly"}).exit_code.value_or(0), 0);
  EXPECT_EQ(LaunchWith("{}", {"--help"}).exit_code, 0);
}

}  // namespace
