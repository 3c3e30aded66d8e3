#pragma once

#include <type_traits>
#include <vector>

#include "base/ref.h"
#include "engine/scene/node.h"

// A component declares the parts of its template that it needs, and gets them by id before anything calls it. `Type`
// is a component class or Node, and must be complete where the component's constructor is defined.
//
// The nearest node of that id and type at or below the component's own. A missing one is a fault.
#define WIDGET(Type, id) \
  engine::WidgetRef<Type> id { this, #id, engine::WidgetField::Search::kBelow }
// The same, but null when the template has none.
#define OPTIONAL_WIDGET(Type, id) \
  engine::WidgetRef<Type> id { this, #id, engine::WidgetField::Search::kOptional }
// The same, but looked for below each ancestor in turn: a link to another part of the scene.
#define LINKED_WIDGET(Type, id) \
  engine::WidgetRef<Type> id { this, #id, engine::WidgetField::Search::kOutwards }
// Every node of that id and type at or below the component's own, in template order, as a vector of Refs.
#define WIDGET_LIST(Type, id) \
  engine::WidgetList<Type> id { this, #id, engine::WidgetField::Search::kAll }

namespace engine {

class WidgetField {
 public:
  enum class Search { kBelow, kOptional, kOutwards, kAll };

  WidgetField(Component* owner, const char* id, Search search);
  WidgetField(const WidgetField&) = delete;
  WidgetField& operator=(const WidgetField&) = delete;

  void Bind(const Component& owner);

 protected:
  ~WidgetField() = default;

  template <class T>
  static T* PartOf(const Node& node) {
    if constexpr (std::is_same_v<T, Node>) {
      return const_cast<Node*>(&node);
    } else {
      return node.Get<T>();
    }
  }

 private:
  // Keeps the node's part if it has one of the right type.
  virtual bool Take(const Node& node) = 0;

  const char* id_;
  Search search_;
};

template <class T>
class WidgetRef final : public Ref<T>, private WidgetField {
 public:
  WidgetRef(Component* owner, const char* id, Search search) : WidgetField(owner, id, search) {}
  WidgetRef& operator=(T* target) {
    Ref<T>::operator=(target);
    return *this;
  }

 private:
  bool Take(const Node& node) override { return (*this = PartOf<T>(node)).get() != nullptr; }
};

template <class T>
class WidgetList final : public std::vector<Ref<T>>, private WidgetField {
 public:
  WidgetList(Component* owner, const char* id, Search search) : WidgetField(owner, id, search) {}

 private:
  bool Take(const Node& node) override {
    T* part = PartOf<T>(node);
    if (part) this->emplace_back(part);
    return part != nullptr;
  }
};

}  // namespace engine
