/*
 * Finds screens by looking through node trees for components that implement the screen contract,
 * and gives each a name that can later be used to open it. One path builds the templates under a
 * hidden node to list what exists; another walks the canvases and keeps what is visible. Both
 * return sorted sets without duplicates, and the opening routine takes such a set and chooses a
 * way to open each name.
 */
#include "drive/screens.h"

#include <functional>
#include <map>
#include <optional>
#include <regex>

#include "account/model_support.h"
#include "base/files.h"
#include "drive/commands.h"
#include "drive/driver.h"
#include "engine/resources.h"
#include "engine/templates/templates.h"
#include "engine/widgets/widgets.h"
#include "openers/hud.h"
#include "screens/hud/popups/scene_popup.h"
#include "screens/hud/popups/scene_popups.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/screen_contract.h"

namespace drive {
namespace {

bool IsScreen(const Node& node) {
  return std::ranges::any_of(node.components(), [](const std::unique_ptr<Component>& component) {
    return dynamic_cast<const ScreenContract*>(component.get()) != nullptr;
  });
}

// A scene popup takes the name of its enum kind, which OpenEveryScreen parses back into that kind.
// Other nodes use their own name without the instance suffix, so "CDN_Popup_UI(Clone)" gives
// "CDN_Popup_UI", which can be looked up as a template.
std::string ScreenName(const Node& node) {
  if (const ScenePopup* popup = node.Get<ScenePopup>()) return std::string(EnumName(popup->kind));
  std::string name = node.name();
  if (name.ends_with("(Clone)")) name.resize(name.size() - std::string_view("(Clone)").size());
  return name;
}

// A node without a group is judged by its active flag alone; with one, an alpha of 0 also hides
// it.
bool IsShown(const Node& node) {
  const Group* group = node.Get<Group>();
  return node.active() && (!group || group->alpha() > 0);
}

void CollectShown(const Node& node, std::set<std::string>& screens) {
  // A hidden node ends the descent, so screens below it are left out even if they are active
  // themselves.
  if (!IsShown(node)) return;
  if (IsScreen(node)) screens.insert(ScreenName(node));
  for (const Node* child : node.children()) CollectShown(*child, screens);
}

// Templates that others include are screens only as parts of those, except the scene's popups, which hold the kinds.
std::set<std::string> IncludedTemplates() {
  const std::regex include("template=\"([^\"]+)\"");
  std::set<std::string> names;
  for (const std::filesystem::path& file : Resources::List("templates", ".xml")) {
    // A file that cannot be read counts as empty and adds no names.
    const std::string xml = ReadFile(file).value_or("");
    for (std::sregex_iterator match(xml.begin(), xml.end(), include), end; match != end; ++match) {
      names.insert((*match)[1]);
    }
  }
  names.erase("ScenePopups");
  return names;
}

// On a bare driver, every screen there is; otherwise those shown.
const Command kScreens{"screens", [](Driver& driver, Arguments& arguments) {
                         const std::set<std::string> screens =
                             driver.options().bare ? EveryScreen(driver) : ShownScreens();
                         for (const std::string& screen : screens) arguments.output += screen + '\n';
                       }};

}  // namespace

std::set<std::string> EveryScreen(Driver& bare) {
  if (!bare.options().bare) throw Failure("the screens are listed on a bare driver");
  const std::set<std::string> included = IncludedTemplates();
  Node* hidden = Node::Create("Hidden");
  // Deactivated before anything is built, so the templates are made under an inactive parent.
  hidden->SetActive(false);
  std::set<std::string> screens;
  for (const std::string& name : TemplateNames()) {
    if (included.contains(name)) continue;
    if (const Node* made = Instantiate(name, hidden)) {
      for (const Node* node : made->Subtree()) {
        if (IsScreen(*node)) screens.insert(ScreenName(*node));
      }
    }
    // Clears each template and steps the driver before the next is built, so instances do not pile
    // up.
    hidden->DestroyChildren();
    bare.Step();
  }
  hidden->Destroy();
  bare.TakeFaults();
  return screens;
}

void OpenEveryScreen(Driver& game, const std::set<std::string>& screens) {
  // The main screen's dialogs are opened by their openers, with what they show.
  const std::map<std::string, std::function<void()>, std::less<>> dialogs = {
      {"RESOURCE_POPUP_UI_Panel", [] { openers::Hud.Resource_Popup_Init({}); }},
      {"ItemExplanation_Popup_UI", [] { openers::Hud.ItemExplanation_Popup_Init(eItemType::IT_Dia); }},
      {"HOTTIME_UI_Panel", [] { openers::Hud.Hottime_Popup_Init({}); }},
      {"FREE_AD_REMOVAL_POPUP_UI_Panel", [] { openers::Hud.Free_Trial_Popup_Init({}); }},
      {"GAME_REVIEW_UI_Panel", [] { openers::Hud.Review_Popup_Init(); }},
  };
  for (const std::string& screen : screens) {
    // The order matters: the listed dialogs come first, then names that parse as a popup kind, and
    // only then plain templates.
    if (const auto dialog = dialogs.find(screen); dialog != dialogs.end()) {
      dialog->second();
    } else if (const std::optional<POPUP_ENUM> kind = ParseEnum<POPUP_ENUM>(screen)) {
      UI_POPUPMANAGER_Script::Instance()->On_POPUP(*kind, {.number = account::BestMainStage()});
    } else if (TemplateExists(screen)) {
      PopupUIManager::OpenPopup(screen);
    } else {
      // A name that fits none of the three is skipped silently, without the waits and closing
      // below.
      continue;
    }
    game.Wait(0.3);
    // Closing goes through both managers whichever way the screen was opened, and the wait after
    // it lets the game run on before the next one.
    UI_POPUPMANAGER_Script::Instance()->All_Close();
    PopupUIManager::CloseForcePopup();
    UI_POPUPMANAGER_Script::Instance()->Close_All_Force();
    game.Wait(0.2);
  }
}

std::set<std::string> ShownScreens() {
  std::set<std::string> screens;
  for (const Canvas* canvas : Canvas::InOrder()) {
    if (IsShown(*canvas->node())) CollectShown(*canvas->node(), screens);
  }
  return screens;
}

}  // namespace drive
