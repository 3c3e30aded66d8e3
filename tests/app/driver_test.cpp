/*
 * Drives the app through text commands and checks their output, their failures and the picture
 * drawn. Each test writes XML templates into a temporary directory, which the driver takes as
 * extra content, and opens them by file name. Run takes several commands separated by newlines and
 * returns what they print; a command that fails throws drive::Failure with the reason. Two small
 * components exist only to ask for a widget or a sound that a template may lack.
 */
#include <gmock/gmock.h>

#include "drive/commands.h"
#include "engine/templates/attributes.h"
#include "ui/sound_manager.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class NeedsTitle : public Component {
 public:
  WIDGET(Text, Title);
};
REGISTER_COMPONENT(NeedsTitle);

class PlaysSound : public Component {
 public:
  void Configure(const Attributes& attributes) override { sound_ = attributes.GetString("sound"); }

 private:
  // Played on start, not in Configure, so a wrong name comes to light only when the component is
  // shown.
  void OnStart() override { SoundManager::i().Sound_SE_Play(sound_); }
  std::string sound_;
};
REGISTER_COMPONENT(PlaysSound);

class DriverTest : public testing::Test {
 protected:
  void Write(const std::string& name, std::string_view xml) {
    WriteFileAtomically(content_.path() / "templates" / (name + ".xml"), xml);
  }

  // Declared before the driver and so destroyed after it: the directory outlasts the driver that
  // uses it.
  TemporaryDirectory content_;
  std::unique_ptr<drive::Driver> driver_;
  drive::Driver& driver() {
    // Made on first use, which lets a test write its templates beforehand; after a reset the next
    // call makes a new one.
    if (!driver_)
      driver_ = std::make_unique<drive::Driver>(drive::Options{.bare = true, .extra_content = content_.path()});
    return *driver_;
  }
};

TEST_F(DriverTest, AMissingWidgetSoundOrTextFailsTheCommandThatShowsIt) {
  struct Case {
    const char* xml;
    const char* reason;
  };
  const Case cases[] = {
      {R"(<canvas><box component="NeedsTitle"/></canvas>)", "finds no widget \"Title\""},
      {R"(<canvas><box component="PlaysSound" sound="No_Such_Sound"/></canvas>)", "No_Such_Sound"},
      {R"(<canvas><panel size="300 100"><text key="UI:987654"/></panel></canvas>)", "missing text: UI - 987654"},
  };
  for (size_t i = 0; i < std::size(cases); ++i) Write("Faulty" + std::to_string(i), cases[i].xml);
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].xml);
    EXPECT_THAT([&] { driver().Run("open Faulty" + std::to_string(i)); },
                ThrowsMessage<drive::Failure>(HasSubstr(cases[i].reason)));
    // The next case gets a fresh driver, untouched by the failure before it.
    driver_.reset();
  }
}

TEST_F(DriverTest, TheTreeListsVisibleNodesWithTheirTexts) {
  Write("Shown", R"(<canvas><column id="Menu" anchor="center" size="400 300">
  <button id="Play" height="80" text="Play"/><text id="Secret" text="hidden" active="false"/>
</column></canvas>)");
  const std::string tree = driver().Run("open Shown\ntree");
  EXPECT_THAT(tree, HasSubstr("Play [button]"));
  EXPECT_THAT(tree, HasSubstr("\"Play\""));
  // The text node is inactive, so neither it nor its words may appear in the tree.
  EXPECT_THAT(tree, testing::Not(HasSubstr("hidden")));
  // A node can be named by its path, as in Menu/Play, or by its id alone.
  EXPECT_NO_THROW(driver().Run("tap Menu/Play\nwait 0.5\nuntil Play 0.1"));
}

TEST_F(DriverTest, AShotIsAPictureOfTheScreenAndHooksListsThoseNeverBound) {
  Write("Shown", R"(<canvas><panel anchor="fill" fill="#ff0000"/></canvas>)");
  const std::filesystem::path file = content_.path() / "shot.png";
  const std::string hooks = driver().Run("open Shown\nshot " + file.string() + "\nhooks");
  EXPECT_GT(std::filesystem::file_size(file), 0u);
  // The panel fills the screen with #ff0000, so the pixel is pure red at full opacity.
  EXPECT_EQ(driver().Picture().At(960, 540), (engine::Pixel{255, 0, 0, 255}));
  // The match is anchored at the start, so open and shot must print nothing ahead of the hook
  // names.
  EXPECT_THAT(hooks, testing::ContainsRegex("^[a-z]+\\.[A-Za-z_]+\n"));
  // The parent directories do not exist, so the picture cannot be written and the command has to
  // say so.
  EXPECT_THAT([&] { driver().Run("shot " + (content_.path() / "absent/dir/shot.png").string()); },
              ThrowsMessage<drive::Failure>(HasSubstr("cannot write")));
}

TEST_F(DriverTest, ACommandNameCannotBeTakenTwice) {
  // Only the first word is the name: "tap SOMETHING" clashes with the existing "tap NODE" although
  // their arguments differ.
  EXPECT_THROW(drive::Command("tap SOMETHING", [](drive::Driver&, drive::Arguments&) {}), std::logic_error);
  EXPECT_THAT(drive::CommandUsage(), HasSubstr("  tap NODE\n"));
}

}  // namespace
