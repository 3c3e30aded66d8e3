/*
 * Keeps the tree of nodes: ownership, activity and poses. A parent holds its children by plain
 * pointers, and changes to that list are reported to the layout hook through NotifyParent. A
 * change of activity first spreads down the subtree and only then reaches the components. Destroy
 * merely queues a node with the engine, which later calls DestroyNow. Poses are stored relative to
 * the parent, so world values are worked out through the ancestors.
 */
#include "engine/scene/node.h"

#include <stdexcept>

#include "engine/scene/component.h"
#include "engine/scene/engine.h"
#include "engine/templates/template_library.h"

namespace {

Node* OrSceneRoot(Node* parent) { return parent ? parent : Engine::Current().scene_root(); }

float DivideUnlessZero(float value, float divisor) { return divisor == 0 ? 0 : value / divisor; }

// An axis with scale 0 gives 0 instead of infinity: (4, 6, 5) by (2, 0, 1) becomes (2, 0, 5).
Vec3 Unscaled(Vec3 value, Vec3 scale) {
  return {DivideUnlessZero(value.x, scale.x), DivideUnlessZero(value.y, scale.y), DivideUnlessZero(value.z, scale.z)};
}

}  // namespace

Node::Node(std::string_view name, Node* parent) : name_(name), parent_(parent) {
  if (parent_) parent_->children_.push_back(this);
}

// Each child's destructor takes it out of children_ in its last line, which is what ends the first
// loop.
Node::~Node() {
  Expire();
  while (!children_.empty()) delete children_.back();
  while (!components_.empty()) Erase(components_.back().get());
  if (parent_) std::erase(parent_->children_, this);
}

Node* Node::Create(std::string_view name, Node* parent) {
  Node* node = new Node(name, OrSceneRoot(parent));
  node->RefreshActivity();
  return node;
}

Node* Node::PersistentRoot() { return Engine::Current().persistent_root(); }

Node* Node::FindActive(std::string_view name) {
  return Engine::Current().root()->FindNearest(
      [name](const Node& node) { return node.active_in_hierarchy_ && node.name_ == name; });
}

Node* Node::FindActiveWithTag(std::string_view tag) {
  return Engine::Current().root()->FindNearest(
      [tag](const Node& node) { return node.active_in_hierarchy_ && node.tag_ == tag; });
}

std::string Node::Path() const {
  std::string path = name_;
  for (const Node* above = parent_; above; above = above->parent_) {
    // Unnamed nodes such as the engine's root are left out, so "icon" below "button" in the scene
    // "menu" gives "menu/button/icon" without a leading slash.
    if (!above->name_.empty()) path = path.empty() ? above->name_ : above->name_ + "/" + path;
  }
  return path;
}

std::string Node::Origin() const { return element_ ? element_->attributes.where() : ""; }

void Node::SetActive(bool active) {
  if (std::exchange(active_, active) != active) RefreshActivity();
}

void Node::NotifyParent() const {
  if (parent_ && engine::on_children_changed) engine::on_children_changed(*parent_);
}

// The whole subtree has its new state before any component hears of it.
void Node::RefreshActivity() {
  NotifyParent();
  std::vector<Component*> changed;
  SpreadActivity(!parent_ || parent_->active_in_hierarchy_, changed);
  for (Component* component : changed) component->Refresh();
}

void Node::SpreadActivity(bool parent_active, std::vector<Component*>& changed) {
  const bool active = parent_active && active_;
  // A node whose state stays the same cannot change its descendants either, so the walk stops
  // here. A child with its own flag off thus stays off when its parent is shown.
  if (std::exchange(active_in_hierarchy_, active) == active) return;
  for (const std::unique_ptr<Component>& component : components_) {
    if (!active) component->StopAllRoutines();
    changed.push_back(component.get());
  }
  for (Node* child : children_) child->SpreadActivity(active, changed);
}

void Node::Destroy(float delay) {
  // A delayed request leaves doomed_ unset, since the node does not go in this frame.
  if (delay <= 0) doomed_ = true;
  Engine::Current().destructions_.push_back({this, Clock::Now() + delay});
}

void Node::DestroyChildren() {
  for (Node* child : children_) child->Destroy();
}

// Components are first disabled, then retired, and only then deleted, so their last calls still
// find the whole subtree. The walk uses a copy, because those calls may change the tree; a node
// that they move out of the subtree is spared.
void Node::DestroyNow() {
  doomed_ = true;
  SetActive(false);
  for (const Node* node : Subtree()) {
    for (size_t i = 0; i < node->components_.size() && node->IsWithin(this); ++i) node->components_[i]->Retire();
  }
  // SetActive reports nothing for a node that was already switched off, so the parent is told
  // here.
  NotifyParent();
  delete this;
}

void Node::SetParent(Node* parent, bool keep_world_pose) {
  parent = OrSceneRoot(parent);
  if (parent == parent_) return;
  // IsWithin also holds for the node itself, so this refuses both a node under itself and one
  // under its descendant.
  if (parent->IsWithin(this)) throw std::logic_error(Path() + " cannot become its own descendant");
  // The world pose has to be read while the old parent is still in place. A node at 2 below a
  // parent at 10 stands at 12; below an unrotated, unscaled parent at 5 it gets 7.
  if (keep_world_pose) {
    local_position = parent->ToLocal(position());
    local_rotation = parent->rotation().Inverse() * rotation();
    local_scale = Unscaled(scale(), parent->scale());
  }
  std::erase(parent_->children_, this);
  // Tells the old parent; RefreshActivity below tells the new one.
  NotifyParent();
  parent_ = parent;
  parent_->children_.push_back(this);
  RefreshActivity();
}

int Node::sibling_index() const {
  return parent_ ? static_cast<int>(std::ranges::find(parent_->children_, this) - parent_->children_.begin()) : 0;
}

void Node::SetSiblingIndex(int index) {
  std::vector<Node*>& siblings = parent_->children_;
  // The node is taken out before the index is clamped, so the index counts places among the
  // others: moving a to 2 in a, b, c gives b, c, a.
  std::erase(siblings, this);
  siblings.insert(siblings.begin() + std::clamp(index, 0, parent_->child_count()), this);
  NotifyParent();
}

Node* Node::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view name = path.substr(0, slash);
  // The search settles on the nearest match for each step. If that "a" has no "b" below it, "a/b"
  // gives null even when a farther "a" has one.
  Node* found = FindNearest([&](const Node& node) { return &node != this && node.name_ == name; });
  return found && slash != std::string_view::npos ? found->Find(path.substr(slash + 1)) : found;
}

Node* Node::FindNearest(const std::function<bool(const Node&)>& test) const {
  // The queue makes the search go level by level, and among siblings in their order. Positions are
  // used because the queue grows during the walk.
  std::vector<Node*> queue{const_cast<Node*>(this)};
  for (size_t next = 0; next < queue.size(); ++next) {
    Node* node = queue[next];
    if (test(*node)) return node;
    queue.insert(queue.end(), node->children_.begin(), node->children_.end());
  }
  return nullptr;
}

std::vector<Node*> Node::Subtree() const {
  std::vector<Node*> nodes;
  for (std::vector<Node*> stack{const_cast<Node*>(this)}; !stack.empty();) {
    Node* node = nodes.emplace_back(stack.back());
    stack.pop_back();
    // Children are pushed in reverse so that the first is taken next: a node with children a and
    // b, where a has c, gives the node, a, c, b.
    stack.insert(stack.end(), node->children_.rbegin(), node->children_.rend());
  }
  return nodes;
}

void Node::Attach(std::unique_ptr<Component> component, Maker maker) {
  Component* attached = components_.emplace_back(std::move(component)).get();
  // Refresh may run the component's own code, so its node has to be set before.
  attached->node_ = this;
  attached->make_another_ = maker;
  attached->Refresh();
}

// The component must be on this node. It is moved out first and deleted at the end of the
// function, when the list no longer holds it.
void Node::Erase(Component* component) {
  const auto place = std::ranges::find(components_, component, &std::unique_ptr<Component>::get);
  const std::unique_ptr<Component> erased = std::move(*place);
  components_.erase(place);
}

void Node::Face(Vec3 point) {
  const Vec3 direction = point - position();
  // A point at the node's own position gives no direction, so the rotation stays.
  if (direction != Vec3{}) SetRotation(Quat::Facing(direction));
}

// Each level scales, then rotates, then moves. With scale 2 and position 5 on an axis and no
// rotation, 1 becomes 7.
Vec3 Node::ToWorld(Vec3 point) const {
  for (const Node* node = this; node; node = node->parent_) {
    point = point * node->local_scale;
    // A unit quaternion with w = 1 is no rotation, so the product can be skipped.
    if (node->local_rotation.w != 1) point = node->local_rotation * point;
    point += node->local_position;
  }
  return point;
}

Vec3 Node::ToLocal(Vec3 point) const {
  // The outermost ancestor is undone first, and each level reverses ToWorld: 7 - 5 = 2, and 2 / 2
  // = 1.
  if (parent_) point = parent_->ToLocal(point);
  return Unscaled(local_rotation.Inverse() * (point - local_position), local_scale);
}
