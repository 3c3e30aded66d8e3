/*
 * Loads panels by path through the UI manager. `Panel_Script` holds on to the spinner alone, and
 * that reference doubles as the record of whether it is showing.
 */
#include "ui/loading/panel_loader.h"

#include "ui/back_key.h"
#include "ui/hub/ui_manager.h"
#include "ui/loading/scene_move.h"

REGISTER_COMPONENT(NETWORK_ERROR_UI_Script);

namespace {

constexpr char kOkButton[] = "OK_Button";

template <class T>
T* LoadPanel(std::string_view path) {
  const Node* panel = UI_Manager_Script::Prefab_Load(path);
  return panel ? panel->Get<T>() : nullptr;
}

}  // namespace

Node* Panel_Script::Network_Error_Panel() {
  return UI_Manager_Script::Prefab_Load("10_Panel_Prefab/NETWORK_ERROR_UI_Panel");
}

Node* Panel_Script::Version_Update_Panel() {
  return UI_Manager_Script::Prefab_Load("10_Panel_Prefab/VERSION_UPDATE_POPUP_Panel");
}

void Panel_Script::Scene_Loading_Panel(const std::string& scene) {
  // `Panel_Init` is what starts the load, so without the panel the scene is not loaded either.
  if (auto* panel = LoadPanel<SCENE_MOVE_Script>("90_Common_Prefab/SCENE_MOVE_UI_Panel")) panel->Panel_Init(scene);
}

void Panel_Script::Loading_Rotate(bool show) {
  // A second show would otherwise load another spinner and lose the reference to the first, and a
  // hide with none up would call through null.
  if (show == Loading_Rotate_Check()) return;
  if (show) {
    Loading_Script = LoadPanel<LOADING_Script>("90_Common_Prefab/LOADING_ROTATE_Panel");
  } else {
    std::exchange(Loading_Script, nullptr)->Panel_Destroy();
  }
}

void NETWORK_ERROR_UI_Script::OnCreate() {
  BackKey::Listen(this, [this] { Button_Up_Event(kOkButton); });
}

void NETWORK_ERROR_UI_Script::UI_Init(Delegate_Void on_exit) {
  UI_Exit_Void = std::move(on_exit);
  OBJECT_SIBLING_Script::OJ_View(node(), true);
}

void NETWORK_ERROR_UI_Script::Button_Up_Event(const std::string& name) {
  if (name != kOkButton) return;
  // The callback runs while the panel still exists; the node is destroyed after it.
  UI_Exit_Void();
  node()->Destroy();
}
