/*
 * Finds nodes by path and lists what is on screen by walking the engine's node trees. Each walk
 * starts at canvases or their popups and stops at a hidden node, so a hidden parent hides all
 * below it. Path lookup tries layers from the top down, so a match in a popup wins over one
 * beneath it. The listings go through the canvases in Canvas::InOrder() order instead.
 */
#include "drive/node_search.h"

#include <ranges>
#include <span>

#include "base/strings.h"
#include "engine/widgets/widgets.h"

namespace drive {
namespace {

// Looks at the node's own state only; hidden ancestors count because the walkers never go below a
// hidden node.
bool IsShown(const Node& node) {
  const Group* group = node.Get<Group>();
  return node.active() && (!group || group->alpha() > 0);
}

// "Item" matches "Item" and "Item(Clone)", but not "Item2".
bool IsNamed(const Node& node, std::string_view name) {
  const std::string_view own = node.name();
  return own.starts_with(name) && (own.size() == name.size() || own.substr(name.size()) == "(Clone)");
}

void Collect(Node& node, std::string_view name, std::vector<Node*>& matches) {
  if (!IsShown(node)) return;
  if (IsNamed(node, name)) matches.push_back(&node);
  for (Node* child : node.children()) Collect(*child, name, matches);
}

// Each step may match at any depth below the previous one, parents before their children. If the
// rest of the path fails under one match, the next is tried.
Node* Descend(std::span<Node* const> roots, std::span<const std::string_view> steps) {
  const std::string_view step = steps.front();
  const size_t bracket = step.find('[');
  std::vector<Node*> matches;
  for (Node* root : roots) Collect(*root, step.substr(0, bracket), matches);
  if (bracket != std::string_view::npos) {
    // The index is zero-based and counts matches under the given roots: in "Item[2]" the bracket
    // is at 4, so one character from 5 is parsed, "2", the third match.
    const auto index = ParseNumber<size_t>(step.substr(bracket + 1, step.size() - bracket - 2));
    if (!index || *index >= matches.size()) return nullptr;
    matches = {matches[*index]};
  }
  for (Node* match : matches) {
    if (Node* found = steps.size() == 1 ? match : Descend(match->children(), steps.subspan(1))) return found;
  }
  return nullptr;
}

// The popups of a canvas, and the canvases themselves, are searched from the top down.
std::vector<Node*> LayersFromTop() {
  std::vector<Node*> layers;
  const std::vector<Canvas*> canvases = Canvas::InOrder();
  for (const Canvas* canvas : canvases | std::views::reverse) {
    for (Node* child : canvas->node()->children() | std::views::reverse) {
      // The canvas is tested here because a popup is searched as a root of its own, without
      // passing its parent.
      if (child->name().ends_with("(Clone)") && IsShown(*canvas->node())) layers.push_back(child);
    }
    layers.push_back(canvas->node());
  }
  return layers;
}

std::string Details(const Node& node) {
  std::string details;
  if (const Text* text = node.Get<Text>(); text && text->enabled() && !text->text().empty()) {
    details += " \"" + ReplaceAll(text->text(), "\n", "\\n") + '"';
    if (text->Overflows()) details += " [overflows]";
  }
  if (const Button* button = node.Get<Button>()) details += button->interactable() ? " [button]" : " [button, off]";
  return details;
}

void ReadTexts(const Node& node) {
  if (!IsShown(node)) return;
  if (const Text* text = node.Get<Text>(); text && text->enabled()) text->text();
  for (const Node* child : node.children()) ReadTexts(*child);
}

void Describe(const Node& node, int depth, std::string& out) {
  if (!IsShown(node)) return;
  const std::string line = node.name() + Details(node);
  // A node with no name or details prints nothing and adds no indent, so its children take its
  // level.
  if (!line.empty()) out += std::string(2 * depth++, ' ') + line + '\n';
  for (const Node* child : node.children()) {
    // Child canvases are left to the caller's loop over canvases, which keeps them from being
    // listed twice.
    if (!child->Get<Canvas>()) Describe(*child, depth, out);
  }
}

void CollectControls(Node& node, std::vector<Node*>& controls) {
  if (!IsShown(node)) return;
  if (node.Get<Control>()) controls.push_back(&node);
  for (Node* child : node.children()) {
    if (!child->Get<Canvas>()) CollectControls(*child, controls);
  }
}

}  // namespace

Node* FindVisible(std::string_view path) {
  const std::vector<std::string_view> steps = Split(path, '/');
  for (Node* layer : LayersFromTop()) {
    if (Node* found = Descend({&layer, 1}, steps)) return found;
  }
  return nullptr;
}

const Text* FirstText(const Node& node) {
  if (const Text* text = node.Get<Text>()) return text;
  for (const Node* child : node.children()) {
    if (const Text* text = IsShown(*child) ? FirstText(*child) : nullptr) return text;
  }
  return nullptr;
}

void ReadVisibleTexts() {
  for (const Canvas* canvas : Canvas::InOrder()) ReadTexts(*canvas->node());
}

std::string DescribeVisibleNodes() {
  std::string out;
  for (const Canvas* canvas : Canvas::InOrder()) Describe(*canvas->node(), 0, out);
  return out;
}

std::vector<Node*> VisibleControls() {
  std::vector<Node*> controls;
  for (const Canvas* canvas : Canvas::InOrder()) CollectControls(*canvas->node(), controls);
  return controls;
}

std::vector<std::string> ShownPopups() {
  std::vector<std::string> names;
  for (const Node* layer : LayersFromTop()) {
    // Drops the canvas layers, leaving popups, topmost first, with "(Clone)" still in their names.
    if (!layer->Get<Canvas>() && IsShown(*layer)) names.push_back(layer->name());
  }
  return names;
}

}  // namespace drive
