#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/numbers.h"
#include "engine/templates/templates.h"

// The widgets of class T under one parent, which lays them out. It starts with those that the parent's template has
// placed, makes more from a template as they are asked for, and never shrinks.
template <class T>
class WidgetPool {
 public:
  // Under a widget of the owner.
  WidgetPool(const Ref<Node>& parent, std::string template_name)
      : template_name(std::move(template_name)), parent_([&parent] { return parent.get(); }) {}
  // Under the owner's own node.
  WidgetPool(const Component* owner, std::string template_name)
      : template_name(std::move(template_name)), parent_([owner] { return owner->node(); }) {}

  // A new widget is hidden.
  T& operator[](int index) {
    while (size() <= index) {
      Node* made = Instantiate(template_name, parent_());
      made->SetActive(false);
      widgets_.emplace_back(made->GetBelow<T>());
    }
    return *widgets_[index];
  }

  T& Show(int index) {
    T& widget = (*this)[index];
    widget.node()->SetActive(true);
    return widget;
  }

  void HideFrom(int index) {
    for (; index < size(); ++index) widgets_[index]->node()->SetActive(false);
  }

  int size() {
    if (widgets_.empty()) {
      for (T* placed : parent_()->template GetAllBelow<T>()) widgets_.emplace_back(placed);
    }
    return CountOf(widgets_);
  }

  std::string template_name;

 private:
  std::function<Node*()> parent_;  // not known yet when the owner is constructed
  std::vector<Ref<T>> widgets_;
};
