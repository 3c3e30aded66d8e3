// How screens are reached: the openers that nothing answers yet, and the popups placed in the game scene.
#include <gmock/gmock.h>

#include <regex>
#include <set>

#include "base/files.h"
#include "base/paths.h"
#include "base/strings.h"
#include "drive/session.h"
#include "engine/resources.h"
#include "foundation/localize.h"
#include "openers/opener.h"
#include "screens/hud/popups/scene_popups.h"

namespace {

using testing::IsEmpty;

std::set<std::string> ScreensToCome() {
  const std::string list = ReadFile(SourceDirectory() / "tests/screens/screens_to_come.txt").value();
  std::set<std::string> names;
  for (std::string_view line : Split(list, '\n')) {
    if (!line.empty() && !line.starts_with('#')) names.emplace(line);
  }
  return names;
}

std::set<std::string> NeverBoundAfterEntering(const std::string& account) {
  drive::Driver driver({.account = account});
  drive::Enter(driver);
  driver.Wait(0.5);
  const std::vector<std::string> names = HookBase::NeverBound();
  return {names.begin(), names.end()};
}

std::vector<std::string> Without(const std::set<std::string>& names, const std::set<std::string>& taken) {
  std::vector<std::string> left;
  std::ranges::set_difference(names, taken, std::back_inserter(left));
  return left;
}

// What any account leaves unanswered must be on the list, whether or not it names itself on the way in.
TEST(Openers, ThoseUnansweredAreTheScreensToCome) {
  std::set<std::string> unanswered;
  for (const char* account : {"new", "mid", "late"}) unanswered.merge(NeverBoundAfterEntering(account));
  const std::set<std::string> listed = ScreensToCome();
  EXPECT_THAT(Without(unanswered, listed), IsEmpty()) << "unanswered, and not in tests/screens/screens_to_come.txt";
  EXPECT_THAT(Without(listed, unanswered), IsEmpty()) << "answered now: take them off screens_to_come.txt";
}

TEST(Openers, OneThatIsUnansweredSaysItsScreenIsComing) {
  drive::Driver game({.account = "mid"});
  drive::Enter(game);
  game.Wait(0.5);
  Opener<void(int)> coming{"test.Coming"};
  coming(1);
  game.Wait(0.2);
  EXPECT_EQ(game.TextOf("contentText"), Localize::Format("UI", 50200));
  EXPECT_THAT(game.TakeFaults(), IsEmpty());

  // Once its answerer has gone, as when the game scene is left, it is no screen to come.
  game.Wait(5);
  ASSERT_FALSE(game.Find("contentText"));
  int answered = 0;
  {
    const Tracked answerer;
    coming.Bind(&answerer, [&](int) { ++answered; });
    coming(1);
  }
  coming(1);
  game.Wait(0.2);
  EXPECT_EQ(answered, 1);
  EXPECT_FALSE(game.Find("contentText"));
}

// The kinds that the templates name, by their files.
std::set<POPUP_ENUM> TemplateKinds() {
  const std::regex kind(R"re(\bkind="([A-Z_]+)")re");
  std::set<POPUP_ENUM> kinds;
  for (const std::filesystem::path& file : Resources::List("templates", ".xml")) {
    const std::string xml = ReadFile(file).value();
    for (std::sregex_iterator match(xml.begin(), xml.end(), kind), end; match != end; ++match) {
      kinds.insert(ParseEnum<POPUP_ENUM>((*match)[1].str()).value());
    }
  }
  return kinds;
}

// A popup whose kind the scene lacks would open nothing, so the scene places every one.
TEST(ScenePopupKinds, EveryTemplateWithAKindIsPlacedInTheScene) {
  const std::set<POPUP_ENUM> kinds = TemplateKinds();
  ASSERT_THAT(kinds, testing::Contains(POPUP_ENUM::PE_STAGE));
  drive::Driver game({.account = "mid"});
  drive::Enter(game);
  for (const POPUP_ENUM kind : kinds) {
    EXPECT_TRUE(UI_POPUPMANAGER_Script::Instance()->Find(kind)) << EnumName(kind) << " is not placed in ScenePopups";
  }
}

TEST(ScenePopupKinds, AskingForOneThatIsNotPlacedIsAFaultThatNamesIt) {
  drive::Driver game({.account = "mid"});
  drive::Enter(game);
  game.Wait(0.5);
  UI_POPUPMANAGER_Script::Instance()->On_POPUP(
      POPUP_ENUM::PE_FAIL);  // the failed stage's panel stands outside the stack
  EXPECT_THAT(game.TakeFaults(), testing::ElementsAre(testing::HasSubstr("PE_FAIL")));
}

}  // namespace
