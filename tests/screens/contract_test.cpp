// Every popup keeps the contract of the screens: it is opened, the game is entered again under it and the language
// changes, and nothing goes wrong.
#include <gmock/gmock.h>

#include <regex>
#include <set>

#include "account/model_support.h"
#include "base/files.h"
#include "drive/session.h"
#include "engine/resources.h"
#include "engine/templates/templates.h"
#include "foundation/localize.h"
#include "openers/hud.h"
#include "screens/hud/popups/scene_popups.h"
#include "ui/popups/popup_manager.h"
#include "ui/template_parts.h"

namespace {

using testing::IsEmpty;

// The two lists are kept apart because they are opened differently: a name goes to
// PopupUIManager::OpenPopup, a kind to On_POPUP.
struct PopupTemplates {
  std::vector<std::string> popups;  // of the popup manager
  std::vector<POPUP_ENUM> kinds;    // placed in the game scene
};

// The search runs once, on the first call, and its result serves the later accounts too. Its
// driver ends with the lambda, so the result holds only names and enum values, no nodes.
const PopupTemplates& EveryPopup() {
  static const PopupTemplates found = [] {
    drive::Driver driver({.bare = true});
    const std::set<std::string> included = IncludedTemplates();
    Node* hidden = Node::Create("Hidden");
    hidden->SetActive(false);
    PopupTemplates templates;
    for (const std::string& name : TemplateNames()) {
      // Templates that others include are passed over as parts; ScenePopups goes on to the check
      // below even if it is included.
      if (included.contains(name) && name != "ScenePopups") continue;
      const Node* made = Instantiate(name, hidden);
      if (made && made->Get<PopupUIBase>()) templates.popups.push_back(name);
      // Emptying the parent each round means that the search for ScenePopup after the loop meets
      // only the instance made for it.
      hidden->DestroyChildren();
      driver.Step();
    }
    Instantiate("ScenePopups", hidden);
    for (const ScenePopup* popup : hidden->GetAllBelow<ScenePopup>()) templates.kinds.push_back(popup->kind);
    // The faults are taken and dropped: merely building the templates is not what is under test.
    driver.TakeFaults();
    return templates;
  }();
  return found;
}

void SwitchLanguage(DeviceLanguage language) {
  Localize::SetLanguage(language);
  PopupUIManager::Language();
}

// Opens the popup, enters the game again under it, changes the language and closes everything.
void Exercise(drive::Driver& game, DeviceLanguage& language, const std::string& what,
              const std::function<void()>& open) {
  open();
  game.Wait(0.3);
  drive::Reenter(game);
  // The language belongs to the caller and flips with each popup: the first goes from English to
  // Korean, the second from Korean to English.
  language = language == DeviceLanguage::English ? DeviceLanguage::Korean : DeviceLanguage::English;
  SwitchLanguage(language);
  game.Wait(0.3);
  // A missing text is a fault too, but a key may also come from a table.
  EXPECT_THAT(game.Tree(), testing::Not(testing::ContainsRegex("[A-Z]+ - [0-9]+"))) << what;
  UI_POPUPMANAGER_Script::Instance()->All_Close();
  PopupUIManager::CloseForcePopup();
  UI_POPUPMANAGER_Script::Instance()->Close_All_Force();
  game.Wait(0.2);
  // Faults are read after the closing and its wait, so one raised while closing counts against
  // this popup as well.
  EXPECT_THAT(game.TakeFaults(), IsEmpty()) << what;
}

class EveryPopupKeepsTheContract : public testing::TestWithParam<std::string> {};

TEST_P(EveryPopupKeepsTheContract, OnReenteringAndChangingLanguage) {
  const PopupTemplates& templates = EveryPopup();
  // Without these two checks a search that found nothing would leave the loops below empty, and
  // the test would pass without opening a popup.
  ASSERT_THAT(templates.popups, testing::Contains("Notice_Popup_UI"));
  ASSERT_THAT(templates.kinds, testing::Contains(POPUP_ENUM::PE_STAGEINFO));
  drive::Driver game({.account = GetParam()});
  Localize::SetSupportLangugaList({DeviceLanguage::English, DeviceLanguage::Korean});
  DeviceLanguage language = DeviceLanguage::English;
  drive::Enter(game);
  game.Wait(0.5);
  for (const std::string& name : templates.popups) {
    Exercise(game, language, name, [&] { PopupUIManager::OpenPopup(name); });
  }
  for (const POPUP_ENUM kind : templates.kinds) {
    Exercise(game, language, EnumName(kind),
             [kind] { UI_POPUPMANAGER_Script::Instance()->On_POPUP(kind, {.number = account::BestMainStage()}); });
  }
  // These open through openers::Hud, by neither name nor kind; the text only labels a failure.
  const std::pair<const char*, std::function<void()>> hub_popups[] = {
      {"resources", [] { openers::Hud.Resource_Popup_Init({}); }},
      {"item", [] { openers::Hud.ItemExplanation_Popup_Init(eItemType::IT_Dia); }},
      {"hot time", [] { openers::Hud.Hottime_Popup_Init({}); }},
      {"trial", [] { openers::Hud.Free_Trial_Popup_Init({}); }},
      {"review", [] { openers::Hud.Review_Popup_Init(); }},
  };
  for (const auto& [what, open] : hub_popups) Exercise(game, language, what, open);
  // After an odd number of popups the language would still be Korean, so it is set back
  // explicitly.
  SwitchLanguage(DeviceLanguage::English);
  EXPECT_THAT(drive::AccountDifferences(game), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Accounts, EveryPopupKeepsTheContract, testing::Values("new", "mid", "late"),
                         [](const auto& info) { return info.param; });

}  // namespace
