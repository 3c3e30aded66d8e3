#pragma once

#include <string_view>

#include "base/delegates.h"
#include "base/named_enum.h"
#include "engine/scene/component.h"
#include "ui/popups/screen_contract.h"

// Which canvas and which open list a popup belongs to. The system layer lies in front and outlasts a scene.
NAMED_ENUM(PopupLayer, Popup = 0, System = 1)
// How a closed popup is put away: made transparent, destroyed or deactivated.
NAMED_ENUM(PopupType, CanvasGroup = 0, Destory = 1, OnOff = 2)

// The base of every popup that `PopupUIManager` opens. The template's root sets the flags: `popup-type`,
// `popup-layer`, `duplicate`, `lock`, `silent`, `static`, `shop` and `low-toasts`. Buttons close it with
// click="CloseUI".
class PopupUIBase : public Component, public ScreenContract {
 public:
  void Configure(const Attributes& attributes) override;

  // Called at every opening, once the popup is showing.
  virtual void OpenUI();
  // Does nothing while `serverDelay` is set.
  virtual void CloseUI();
  // Shows or hides a popup of type `CanvasGroup`.
  virtual void Enable(bool value);
  // For the next `CloseUI` only.
  virtual void SetCloseAction(Delegate_Void action) { closeAction = std::move(action); }
  // Called on the open popups of the popup layer whenever any popup opens or closes.
  virtual void UpdateUI() {}

  // Whether this is an instance of the template of that name.
  bool Compare(std::string_view name) const;

  bool isDuplicate = false;  // as the top popup, it lets those below stay visible
  bool isLock = false;       // the back key does not close it
  bool isNotSound = false;
  bool isStatic = false;  // always visible, and in front of the others
  bool isShopUI = false;
  bool isToastLow = false;  // its heading lies where toasts show, so while it is open they show lower down
  PopupType popupType = PopupType::OnOff;
  PopupLayer popupLayer = PopupLayer::Popup;
  bool serverDelay = false;  // waiting for a reply

 protected:
  Delegate_Void closeAction;
};

// The base of the panels placed in the game scene that the popup manager refreshes.
class BasicUIBase : public Component {
 public:
  virtual void OpenUI() {}
  virtual void UpdateUI(bool first) = 0;
  virtual void CloseUI() {}
  virtual void InitUI() {}

  bool serverDelay = false;
};
