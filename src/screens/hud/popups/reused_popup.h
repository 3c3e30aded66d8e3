#pragma once

#include <string_view>

#include "engine/templates/templates.h"
#include "ui/back_key.h"
#include "ui/hub/ui_manager.h"
#include "ui/popups/screen_contract.h"

// A popup of the hub, made on the scene's canvas when it is first opened and then kept.
template <class T>
class ReusedPopup {
 public:
  // Made on the popups' canvas, or on the canvas named `canvas`.
  explicit ReusedPopup(std::string_view template_path, std::string_view canvas = {})
      : template_path_(template_path), canvas_(canvas) {}

  // Shows it afresh and in front. Null when the scene has no canvas.
  T* Show() {
    if (!popup_) {
      const Node* made = canvas_.empty() ? UI_Manager_Script::Prefab_Load(template_path_) : Make();
      if (!made) return nullptr;
      popup_ = made->Get<T>();
    }
    popup_->SetActive(false);
    popup_->SetActive(true);
    OBJECT_SIBLING_Script::OJ_View(popup_->node(), true);
    return popup_;
  }

  // Null unless it is showing.
  T* showing() const { return popup_ && popup_->node()->active() ? popup_.get() : nullptr; }
  // Null until it has first been shown.
  T* made() const { return popup_.get(); }

  void Close() const {
    if (T* popup = showing()) popup->OnClick_Exit();
  }

 private:
  const Node* Make() const {
    Node* canvas = Node::FindActive(canvas_);
    return canvas ? Instantiate(template_path_, canvas) : nullptr;
  }

  std::string_view template_path_;
  std::string_view canvas_;
  Ref<T> popup_;
};

// The base of those among them that have a close button, which the back key presses too.
class HubDialog : public Component, public ScreenContract {
 public:
  // Hides the dialog, and brings the main screen's effects back if nothing else covers it.
  virtual void OnClick_Exit();

 private:
  void OnCreate() override;
};
