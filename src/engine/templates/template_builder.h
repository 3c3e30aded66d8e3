#pragma once

#include "engine/templates/template_library.h"

namespace engine {

// Turns template elements into nodes. A tree is built whole, and its widget fields are bound, before any of its
// components is created.
class TemplateBuilder {
 public:
  // Builds the tree without waking it.
  static Node* Build(const TemplateElement& element, Node& parent);
  static Node* Copy(const Node& original, Node& parent);
  // Binds the widget fields, names the root and activates the tree.
  static void Wake(Node& root, std::string_view name);
  // Makes `root` the scene's own element.
  static void BuildScene(const TemplateElement& scene, Node& root);

 private:
  // Says whether the element's children become nodes.
  static bool Furnish(Node& node, const TemplateElement& element);
};

}  // namespace engine
