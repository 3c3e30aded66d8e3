#pragma once

#include "engine/scene/component.h"

// What all slots share: an active marker and a badge dot, both optional parts of the template.
class SlotBase : public Component {
 public:
  // Redraws what can change while the binding stays.
  virtual void UpdateUI() {}

  // Shows or hides the marker. The slot itself is hidden through its node.
  virtual void SetActive(bool isActive) { Show(activeObj, isActive); }
  virtual bool GetSlotActive() const { return IsShown(activeObj); }
  virtual void SetVovDot(bool isActive) { Show(vovDotImage, isActive); }
  virtual bool GetVovDot() const { return IsShown(vovDotImage); }

  // The index under which the value was bound.
  int idx = 0;

 protected:
  static void Show(Node* decoration, bool shown) {
    if (decoration) decoration->SetActive(shown);
  }
  static bool IsShown(const Node* decoration) { return decoration && decoration->active(); }

  OPTIONAL_WIDGET(Node, activeObj);
  OPTIONAL_WIDGET(Node, vovDotImage);
};

// A widget that holds one value and draws itself from it.
template <class T>
class SlotUI : public SlotBase {
 public:
  void Initialize(T value, int index) {
    data = std::move(value);
    idx = index;
    InitUI();
  }

  T data{};

 protected:
  // Draws everything that depends on `data` and `idx`.
  virtual void InitUI() = 0;
};

// A slot that can show a lock.
template <class T>
class ImageSlotUI : public SlotUI<T> {
 public:
  void SetLock(bool value) { SlotBase::Show(lockImage, value); }
  bool GetLock() const { return SlotBase::IsShown(lockImage); }

 protected:
  OPTIONAL_WIDGET(Node, lockImage);
};
