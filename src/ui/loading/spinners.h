#pragma once

#include "ui/popups/popup_base.h"

// Covers the wait for a reply. It turns in real time, so also while the game is frozen.
class Delay_UI : public PopupUIBase {
 public:
  void Configure(const Attributes& attributes) override;
  void OpenUI() override;

 private:
  void OnUpdate() override;

  WIDGET(Node, circleImage);
  float speed = -360;  // degrees a second
};

// A spinner that is no popup.
class LOADING_Script : public Component {
 public:
  void Panel_Destroy() const { node()->Destroy(); }

 private:
  void OnCreate() override { node()->MoveToLast(); }
  void OnUpdate() override;

  WIDGET(Node, Loading_Img);
};
