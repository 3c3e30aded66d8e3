#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/ref.h"
#include "engine/math.h"

class Component;
class Engine;
class UiRect;

namespace engine {
class TemplateBuilder;
struct TemplateElement;
}  // namespace engine

// One object of the scene tree: a name, a transform, components and children. The tree owns it. A plain pointer is
// good until the end of the frame; hold a Ref<Node> for longer.
class Node final : public Tracked {
 public:
  // An empty, active node. Here and below, a null parent means the root of the current scene.
  static Node* Create(std::string_view name, Node* parent = nullptr);
  // The parent of everything that outlives a scene.
  static Node* PersistentRoot();
  // The first node with that name or tag that is active in the hierarchy, anywhere in the game.
  static Node* FindActive(std::string_view name);
  static Node* FindActiveWithTag(std::string_view tag);

  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  ~Node();

  // A template's `id` becomes the name.
  const std::string& name() const { return name_; }
  void SetName(std::string_view name) { name_ = name; }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string_view tag) { tag_ = tag; }
  std::string Path() const;

  // The node's own flag, and whether all its ancestors have theirs set too.
  bool active() const { return active_; }
  bool active_in_hierarchy() const { return active_in_hierarchy_; }
  void SetActive(bool active);

  // Takes effect at the end of the frame in which `delay` game seconds have passed. Asking again does no harm.
  void Destroy(float delay = 0);
  void DestroyChildren();
  // Whether this node or an ancestor goes at the end of this frame.
  bool doomed() const { return doomed_ || (parent_ && parent_->doomed()); }
  void KeepAcrossScenes() { SetParent(PersistentRoot()); }
  // A copy named "<name>(Clone)" whose widget fields refer to its own parts.
  Node* Clone(Node* parent = nullptr) const;

  Node* parent() const { return parent_; }
  // Keeps the local transform, or with `keep_world_pose` the place in the world. The node becomes the last child.
  void SetParent(Node* parent, bool keep_world_pose = false);
  bool IsWithin(const Node* ancestor) const { return this == ancestor || (parent_ && parent_->IsWithin(ancestor)); }
  // A walk that may add, move or reorder children goes over a copy.
  const std::vector<Node*>& children() const { return children_; }
  int child_count() const { return static_cast<int>(children_.size()); }
  Node* child(int index) const { return children_.at(index); }
  int sibling_index() const;
  // Later siblings are drawn over earlier ones. The index is clamped.
  void SetSiblingIndex(int index);
  void MoveToFirst() { SetSiblingIndex(0); }
  void MoveToLast() { SetSiblingIndex(parent_->child_count()); }

  // The nearest descendant of that name, hidden or not. In a path "a/b" each step is looked up in the same way.
  Node* Find(std::string_view path) const;
  template <class T>
  T* Find(std::string_view path) const {
    const Node* found = Find(path);
    return found ? found->Get<T>() : nullptr;
  }
  // The nearest of this node and its descendants that satisfies the test.
  Node* FindNearest(const std::function<bool(const Node&)>& test) const;
  // This node and all its descendants, parents first.
  std::vector<Node*> Subtree() const;

  // On an active node the component is created and enabled before this returns.
  template <class T, class... Args>
  T* Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* added = component.get();
    Maker maker = nullptr;
    if constexpr (sizeof...(Args) == 0) maker = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    Attach(std::move(component), maker);
    return added;
  }
  // The first component of that class or interface, or null.
  template <class T>
  T* Get() const {
    for (const std::unique_ptr<Component>& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  template <class T>
  T* GetOrAdd() {
    T* found = Get<T>();
    return found ? found : Add<T>();
  }
  // These three include the node itself and hidden nodes.
  template <class T>
  T* GetAbove() const {
    T* found = Get<T>();
    return found || !parent_ ? found : parent_->GetAbove<T>();
  }
  template <class T>
  T* GetBelow() const {
    const Node* holder = FindNearest([](const Node& node) { return node.Get<T>() != nullptr; });
    return holder ? holder->Get<T>() : nullptr;
  }
  template <class T>
  std::vector<T*> GetAllBelow() const {
    std::vector<T*> found;
    for (const Node* node : Subtree()) {
      if (T* match = node->Get<T>()) found.push_back(match);
    }
    return found;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // The rectangle of a node that is part of the user interface, or null. It registers itself.
  UiRect* rect() const { return rect_; }
  void SetRect(UiRect* rect) { rect_ = rect; }

  // Relative to the parent.
  Vec3 local_position;
  Quat local_rotation;
  Vec3 local_scale{1, 1, 1};

  // In the world.
  Vec3 position() const { return parent_ ? parent_->ToWorld(local_position) : local_position; }
  void SetPosition(Vec3 position) { local_position = parent_ ? parent_->ToLocal(position) : position; }
  Quat rotation() const { return parent_ ? parent_->rotation() * local_rotation : local_rotation; }
  void SetRotation(Quat rotation) { local_rotation = parent_ ? parent_->rotation().Inverse() * rotation : rotation; }
  Vec3 scale() const { return parent_ ? parent_->scale() * local_scale : local_scale; }
  Vec3 forward() const { return rotation() * kForward; }
  void Face(Vec3 point);
  Vec3 ToWorld(Vec3 local_point) const;
  Vec3 ToLocal(Vec3 world_point) const;

  // "file:line" of the template element that the node was made from, or the empty text.
  std::string Origin() const;

 private:
  friend class Engine;
  friend class engine::TemplateBuilder;
  using Maker = std::unique_ptr<Component> (*)();

  // Joins the parent without becoming active in the hierarchy.
  Node(std::string_view name, Node* parent);
  void Attach(std::unique_ptr<Component> component, Maker maker);
  void Erase(Component* component);
  void NotifyParent() const;
  void RefreshActivity();
  void SpreadActivity(bool parent_active, std::vector<Component*>& changed);
  // Gives every component of the subtree its last calls and deletes the nodes.
  void DestroyNow();

  std::string name_;
  std::string tag_;
  Node* parent_ = nullptr;
  std::vector<Node*> children_;  // Owned.
  std::vector<std::unique_ptr<Component>> components_;
  UiRect* rect_ = nullptr;
  const engine::TemplateElement* element_ = nullptr;
  bool active_ = true;
  bool active_in_hierarchy_ = false;
  bool doomed_ = false;
  bool made_by_parent_ = false;
};

namespace engine {
// Called with a node whose children were added, removed, reordered, shown or hidden, so that layout can follow.
inline void (*on_children_changed)(Node& parent) = nullptr;
}  // namespace engine
