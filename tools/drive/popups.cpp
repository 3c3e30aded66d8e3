// Lets the driver open a popup through the popup manager, and load a scene.
#include "drive/commands.h"
#include "drive/driver.h"
#include "engine/templates/templates.h"
#include "ui/hub/ui_manager.h"
#include "ui/popups/popup_manager.h"

namespace drive {
namespace {

// Builds the template under an inactive node and looks for the popup base on the instance's root
// alone, so a template that merely contains a popup deeper down does not count.
bool IsPopup(std::string_view name) {
  Node* hidden = Node::Create("Probe");
  hidden->SetActive(false);
  hidden->Destroy();
  const Node* instance = Instantiate(name, hidden);
  return instance && instance->Get<PopupUIBase>();
}

bool OpenPopup(std::string_view name) {
  // The existence test comes first, so that only known names are instantiated by the probe.
  if (!TemplateExists(name) || !IsPopup(name)) return false;
  // Adds this canvas only when no camera-type transform is there yet, so repeated calls reuse the
  // existing one.
  if (!UI_Manager_Script::Camera_Type_Transform()) Node::Create("Canvas_Camera_Type")->Add<Canvas>();
  return PopupUIManager::OpenPopup(name) != nullptr;
}

const Preparation kPopups{[](Driver& driver) { driver.open_popup.Bind(&driver, &OpenPopup); }};

const Command kScene{"scene NAME", [](Driver& driver, Arguments& arguments) {
                       driver.game().engine.LoadScene(arguments.Word());
                       driver.Step(2);
                     }};

}  // namespace
}  // namespace drive
