// Slots whose buttons report to the owning screen. A callback reads the slot at the moment of the click, so a slot is
// wired once however often it is rebound, and wiring it again replaces the earlier callbacks.
//
// The buttons are those of the template that have the list's name as their id, in order. A slot that has none and is
// itself a button counts as its own first one.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "foundation/localizer.h"
#include "ui/slots/slot_ui.h"

namespace ui {

using Buttons = std::vector<Ref<Button>>;

// The slot's buttons of that id. There may be none.
Buttons ButtonsNamed(const Component& slot, std::string_view id);
// The same, or else the slot's own button.
Buttons ButtonsOf(const Component& slot, std::string_view id);
// Makes every button call `on_click` with its position, in place of what code attached before; the actions of the
// template stay. There are `count` callbacks: a tap on a button past them calls nothing and is reported as a fault.
void WireButtons(const Component& slot, const Buttons& buttons, size_t count, std::function<void(size_t)> on_click);
// The same for the first button alone; the others keep what they had.
void WireFirstButton(const Component& slot, const Buttons& buttons, std::function<void()> on_click);

// Gives the slot class `Base` send buttons, which report its value of type T and its index.
template <class T, class Base>
class WithSendButtons : public Base {
 public:
  using Action = std::function<void(T, int)>;
  using ValueAction = std::function<void(T)>;

  // One callback for each send button.
  void SetAction(std::vector<Action> actions) {
    Wire(actions.size(), [this, actions](size_t i) { actions[i](this->data, this->idx); });
  }
  void SetAction(std::vector<ValueAction> actions) {
    Wire(actions.size(), [this, actions](size_t i) { actions[i](this->data); });
  }
  // The first send button only.
  void SetAction(Action action) {
    ui::WireFirstButton(*this, sendButton(), [this, action] { action(this->data, this->idx); });
  }
  void SetAction(ValueAction action) {
    ui::WireFirstButton(*this, sendButton(), [this, action] { action(this->data); });
  }
  // The same with the index alone. It has a name of its own because T may be int.
  void SetIndexAction(std::function<void(int)> action) {
    ui::WireFirstButton(*this, sendButton(), [this, action] { action(this->idx); });
  }

  // A button that is switched off ignores taps and looks as before; one that is not interactable turns grey.
  void SendButtonEnable(bool value) {
    for (Button* button : sendButton()) button->SetEnabled(value);
  }
  void SetInteract(bool value) {
    for (Button* button : sendButton()) button->SetInteractable(value);
  }

 protected:
  Buttons sendButton() const { return ButtonsOf(*this, "sendButton"); }

 private:
  void Wire(size_t count, std::function<void(size_t)> on_click) {
    WireButtons(*this, sendButton(), count, std::move(on_click));
  }
};

}  // namespace ui

// A fixed slot with send buttons, and normal buttons that run plain callbacks.
template <class T>
class ButtonSlotUI : public ui::WithSendButtons<T, SlotUI<T>> {
 public:
  using ui::WithSendButtons<T, SlotUI<T>>::SetAction;
  void SetAction(std::vector<std::function<void()>> actions) {
    ui::WireButtons(*this, normalButton(), actions.size(), [actions](size_t i) { actions[i](); });
  }

 protected:
  ui::Buttons normalButton() const { return ui::ButtonsNamed(*this, "normalButton"); }
};

template <class T>
class IconButton : public ButtonSlotUI<T> {
 protected:
  OPTIONAL_WIDGET(Image, iconImage);
  OPTIONAL_WIDGET(Localizer, iconName);
};

// A button slot that shows no value.
class ButtonUI : public ButtonSlotUI<std::nullptr_t> {
 protected:
  void InitUI() override {}
};

// A slot that a list places and rebinds.
template <class T>
class ScrollSlot : public SlotUI<T> {};

template <class T>
class ScrollButtonSlot : public ui::WithSendButtons<T, ScrollSlot<T>> {};

// A list slot whose buttons report a key, which `InitUI` takes from the value.
template <class T, class K>
class KeyScrollSlot : public ScrollSlot<T> {
 public:
  using Action = std::function<void(K)>;

  // One callback for each button, or one for the first.
  void SetAction(std::vector<Action> actions) {
    ui::WireButtons(*this, button(), actions.size(), [this, actions](size_t i) { actions[i](key); });
  }
  void SetAction(Action action) {
    ui::WireFirstButton(*this, button(), [this, action] { action(key); });
  }
  void ButtonEnable(bool value) {
    for (Button* each : button()) each->SetEnabled(value);
  }

  K key{};

 protected:
  ui::Buttons button() const { return ui::ButtonsOf(*this, "button"); }
};
