#pragma once

#include <functional>

#include "engine/widgets/image.h"

// The part of `PrivSlotUI` that its template's buttons call: click="OnClickMainAction" and "OnClickSubAction".
class PrivSlotBase : public Component {
 public:
  virtual void OnClickMainAction() = 0;
  virtual void OnClickSubAction() = 0;
  // Redraws what can change while the binding stays.
  virtual void UpdateSlot() {}
  // Shows the place as empty.
  virtual void SetVoid(bool value);

  int slotNum = 0;

 protected:
  OPTIONAL_WIDGET(Image, iconImage);
};

// A slot that its screen makes and fills itself, with a main and a sub callback.
template <class T>
class PrivSlotUI : public PrivSlotBase {
 public:
  using Action = std::function<void(T, int)>;

  // An override draws the slot after calling this.
  virtual void Initialize(T value, int num) {
    data = std::move(value);
    slotNum = num;
  }
  virtual void SetAction(Action main, Action sub = nullptr) {
    mainAction = std::move(main);
    subAction = std::move(sub);
  }
  void OnClickMainAction() override { Report(mainAction); }
  void OnClickSubAction() override { Report(subAction); }

  T data{};

 private:
  // By value: the callback may wire the slot anew.
  void Report(Action action) const {
    if (action) action(data, slotNum);
  }

  Action mainAction;
  Action subAction;
};
