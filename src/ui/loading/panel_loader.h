#pragma once

#include <string>

#include "ui/loading/spinners.h"
#include "ui/widgets/press_buttons.h"

// Puts the panels that are no popups on the scene's popup canvas.
class Panel_Script {
 public:
  static Panel_Script& i() { return RunLocal<Panel_Script>(); }

  static Node* Network_Error_Panel();
  static Node* Version_Update_Panel();
  static void Scene_Loading_Panel(const std::string& scene);
  void Loading_Rotate(bool show);
  bool Loading_Rotate_Check() const { return Loading_Script != nullptr; }

 private:
  Ref<LOADING_Script> Loading_Script;
};

// Says that the network is down. Its button and the back key run the callback and destroy it.
class NETWORK_ERROR_UI_Script : public Component, public ButtonPanel {
 public:
  void UI_Init(Delegate_Void on_exit);
  void Button_Up_Event(const std::string& name) override;

 private:
  void OnCreate() override;

  Delegate_Void UI_Exit_Void;
};
