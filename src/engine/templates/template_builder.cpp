/*
 * Builds node trees from template elements and copies existing ones. Build furnishes a node from
 * its element and then does the same for the child elements; Copy furnishes a second node from the
 * same element and lays the original's present state over it. Neither activates the tree, so Wake
 * has to follow on its root. Instantiate, Clone and BuildScene join these steps.
 */
#include "engine/templates/template_builder.h"

#include <variant>

#include "base/format.h"
#include "engine/scene/engine.h"

namespace engine {
namespace {

constexpr std::string_view kCloneSuffix = "(Clone)";

auto& ElementBuilders() {
  static std::map<std::string, std::variant<ElementBuilder, DataElementBuilder>, std::less<>> builders;
  return builders;
}

auto& ComponentAdders() {
  static std::map<std::string, Component* (*)(Node&), std::less<>> adders;
  return adders;
}

void AddNamedComponents(Node& node, const Attributes& attributes) {
  for (const std::string_view name : attributes.GetWords("component")) {
    const auto adder = ComponentAdders().find(name);
    if (adder == ComponentAdders().end()) {
      attributes.Fail(Format("no component \"{0}\" is registered", name));
      continue;
    }
    Component* component = adder->second(node);
    component->Configure(attributes);
    component->SetEnabled(attributes.GetBool("enabled", true));
  }
}

Node* BuildInstance(std::string_view name, Node* parent) {
  const TemplateElement* element = TemplateLibrary::Current().Load(name);
  if (!element) return nullptr;
  return TemplateBuilder::Build(*element, parent ? *parent : *Engine::Current().scene_root());
}

// The root keeps its id until its widget fields are bound, so that one of them can be the root itself.
Node* Finish(Node* root, std::string_view name) {
  if (root) TemplateBuilder::Wake(*root, std::string(TemplateLibrary::NameIn(name)).append(kCloneSuffix));
  return root;
}

}  // namespace

// Both kinds of builder share one table. The first registration of a tag stays; a second one
// changes nothing and gives false.
bool RegisterElement(std::string_view tag, ElementBuilder build) {
  return ElementBuilders().emplace(tag, build).second;
}

bool RegisterElement(std::string_view tag, DataElementBuilder build) {
  return ElementBuilders().emplace(tag, build).second;
}

bool RegisterComponent(std::string_view name, Component* (*add)(Node&)) {
  return ComponentAdders().emplace(name, add).second;
}

// The node keeps a pointer to the element, which must therefore outlive it: Copy furnishes from it
// again.
bool TemplateBuilder::Furnish(Node& node, const TemplateElement& element) {
  const Attributes& attributes = element.attributes;
  node.element_ = &element;
  node.name_ = attributes.GetString("id");
  node.tag_ = attributes.GetString("tag");
  node.active_ = attributes.GetBool("active", true);
  node.local_position = attributes.GetVec3("position");
  node.local_scale = attributes.GetVec3("scale", {1, 1, 1});
  if (attributes.Has("angles")) node.local_rotation = Quat::FromAngles(attributes.GetVec3("angles"));

  bool has_nodes_inside = true;
  if (const auto builder = ElementBuilders().find(element.tag); builder != ElementBuilders().end()) {
    // A DataElementBuilder is given the whole element, children included, so Build makes no nodes
    // of them. An unknown tag is reported, but its children are still built.
    has_nodes_inside = std::holds_alternative<ElementBuilder>(builder->second);
    has_nodes_inside ? std::get<ElementBuilder>(builder->second)(node, attributes)
                     : std::get<DataElementBuilder>(builder->second)(node, element);
  } else if (element.tag != "node" && element.tag != "scene") {
    attributes.Fail(Format("unknown element <{0}>", element.tag));
  }
  AddNamedComponents(node, attributes);
  // Build adds the child elements only after this, so the children found here came from the
  // builder or a component. Copy leaves them out, as furnishing the copy makes them anew.
  for (Node* part : node.children_) part->made_by_parent_ = true;
  attributes.ReportUnread();
  return has_nodes_inside;
}

Node* TemplateBuilder::Build(const TemplateElement& element, Node& parent) {
  Node* node = new Node("", &parent);
  if (Furnish(*node, element)) {
    for (const TemplateElement& child : element.children) Build(child, *node);
  }
  return node;
}

Node* TemplateBuilder::Copy(const Node& original, Node& parent) {
  // Listed before the copy exists: if `parent` is the original itself, the copy would otherwise be
  // among the children and be copied in turn.
  const std::vector<Node*> children = original.children_;
  Node* copy = new Node(original.name_, &parent);
  if (original.element_) Furnish(*copy, *original.element_);
  copy->tag_ = original.tag_;
  copy->active_ = original.active_;
  copy->local_position = original.local_position;
  copy->local_rotation = original.local_rotation;
  copy->local_scale = original.local_scale;

  for (const std::unique_ptr<Component>& component : original.components_) {
    const auto is_twin = [&](const std::unique_ptr<Component>& other) { return typeid(*other) == typeid(*component); };
    // A component of a type that Furnish did not add is made by its own factory. Without a factory
    // it is left out of the copy.
    if (std::ranges::none_of(copy->components_, is_twin)) {
      if (!component->make_another_) continue;
      copy->Attach(component->make_another_(), component->make_another_);
    }
    Component& twin = **std::ranges::find_if(copy->components_, is_twin);
    twin.enabled_ = component->enabled_;
    twin.CopyFrom(*component);
  }
  // What an element's builder adds below its node has been added again by now.
  for (const Node* child : children) {
    // Furnish has set the child's name to the id in the template, so the present name is put back.
    if (!child->made_by_parent_) Copy(*child, *copy)->name_ = child->name_;
  }
  return copy;
}

void TemplateBuilder::Wake(Node& root, std::string_view name) {
  // Every component in the tree is bound before RefreshActivity, so none is activated beside one
  // whose fields are still unbound.
  for (const Node* node : root.Subtree()) {
    for (const std::unique_ptr<Component>& component : node->components_) component->BindWidgets();
  }
  root.name_ = name;
  root.RefreshActivity();
}

void TemplateBuilder::BuildScene(const TemplateElement& scene, Node& root) {
  // Furnish replaces the root's name with the element's id, so the name is kept here for Wake to
  // restore.
  const std::string name = root.name_;
  // Inactive while the tree grows. Furnish then only writes `active_`, and Wake puts it into
  // effect.
  root.SetActive(false);
  Furnish(root, scene);
  for (const TemplateElement& child : scene.children) Build(child, root);
  Wake(root, name);
}

}  // namespace engine

Node* Node::Clone(Node* parent) const {
  Node* copy = engine::TemplateBuilder::Copy(*this, parent ? *parent : *Engine::Current().scene_root());
  engine::TemplateBuilder::Wake(*copy, std::string(name_).append(engine::kCloneSuffix));
  return copy;
}

Node* Instantiate(std::string_view name, Node* parent) {
  return engine::Finish(engine::BuildInstance(name, parent), name);
}

Node* Instantiate(std::string_view name, Node* parent, Vec3 position, Quat rotation) {
  Node* root = engine::BuildInstance(name, parent);
  if (root) {
    // Placed before Finish, so that components find the root in its requested place when they are
    // activated.
    root->SetPosition(position);
    root->SetRotation(rotation);
  }
  return engine::Finish(root, name);
}

bool TemplateExists(std::string_view name) {
  // Looks only at the list of files: a malformed template exists too, though Load gives null for
  // it.
  return engine::TemplateLibrary::Current().files().contains(engine::TemplateLibrary::NameIn(name));
}

std::vector<std::string> TemplateNames() {
  std::vector<std::string> names;
  for (const auto& [name, file] : engine::TemplateLibrary::Current().files()) names.push_back(name);
  return names;
}
