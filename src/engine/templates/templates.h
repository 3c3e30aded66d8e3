#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/templates/attributes.h"

// Templates are the XML files below content/templates/. One is known by its file name without folder and ending;
// of a path such as "Popups/Notice" only the last step counts. docs/templates.md describes the format.

// Builds the template under `parent` (null: the scene) as "<name>(Clone)", creating and enabling its components
// unless its root is inactive. A missing or malformed template is a fault and gives null.
Node* Instantiate(std::string_view name, Node* parent = nullptr);
// The same, placed in the world before its components are created.
Node* Instantiate(std::string_view name, Node* parent, Vec3 position, Quat rotation = {});

// The instance's nearest component of that class.
template <class T>
T* Instantiate(std::string_view name, Node* parent = nullptr) {
  const Node* instance = Instantiate(name, parent);
  return instance ? instance->GetBelow<T>() : nullptr;
}

bool TemplateExists(std::string_view name);
std::vector<std::string> TemplateNames();

namespace engine {

// One element of a loaded template, with includes, repeats and styles worked in. It lasts for the run.
struct TemplateElement {
  std::string tag;
  Attributes attributes;
  std::vector<TemplateElement> children;
};

// Gives a new node, which has its parent but no children yet, the components that an element stands for.
using ElementBuilder = void (*)(Node& node, const Attributes& attributes);
// The same for an element whose children are its own data (the keys of a clip, say) and become no nodes.
using DataElementBuilder = void (*)(Node& node, const TemplateElement& element);

bool RegisterElement(std::string_view tag, ElementBuilder build);
bool RegisterElement(std::string_view tag, DataElementBuilder build);

}  // namespace engine

#define REGISTER_ELEMENT(tag, build) \
  [[maybe_unused]] static const bool KALVORAN_UNIQUE_NAME(__COUNTER__) = engine::RegisterElement(tag, build)
