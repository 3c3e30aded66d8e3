// The template elements of the user interface. docs/templates.md describes them.

#include "engine/widgets/elements.h"

#include "engine/templates/template_builder.h"
#include "engine/widgets/widgets.h"

namespace {

using Kind = Layout::Kind;

constexpr float kCaptionGap = 10;
constexpr float kIconSize = 44;

// Configure comes after Add because it may need the node, as Button's does to find its label.
template <class T>
T& AddConfigured(Node& node, const Attributes& attributes) {
  T& component = *node.Add<T>();
  component.Configure(attributes);
  return component;
}

void AddRect(Node& node, const Attributes& attributes, const Layout& layout = {}) {
  engine::AddPlace(node, attributes).ReadLayout(attributes, layout);
}

// The kind is a template argument because an ElementBuilder is a plain function pointer and cannot
// carry a captured value.
template <Kind kKind>
void BuildBox(Node& node, const Attributes& attributes) {
  AddRect(node, attributes, {.kind = kKind});
}

void BuildCanvas(Node& node, const Attributes& attributes) {
  AddConfigured<Canvas>(node, attributes);
  AddRect(node, attributes);
}

void BuildText(Node& node, const Attributes& attributes) {
  AddRect(node, attributes);
  AddConfigured<Text>(node, attributes);
}

void BuildImage(Node& node, const Attributes& attributes) {
  AddRect(node, attributes);
  AddConfigured<Image>(node, attributes);
}

void AddIcon(Node& parent, const Attributes& attributes) {
  // Button::Configure looks the icon up by this same attribute and default, so the two must stay
  // alike; the same goes for "label-id" in AddLabel.
  Node& node = *Node::Create(attributes.GetString("icon-id", "Icon"), &parent);
  UiRect::Of(node).SetSize(attributes.GetVec2("icon-size", {kIconSize, kIconSize}));
  Image& image = *node.Add<Image>();
  image.SetSprite(attributes.GetString("icon"));
  image.SetColor(attributes.GetColor("icon-color"));
}

void AddLabel(Node& parent, const Attributes& attributes) {
  Node& node = *Node::Create(attributes.GetString("label-id", "Label"), &parent);
  // Called for its effect: painting and hit testing pass over a child without a rectangle.
  UiRect::Of(node);
  Text& text = *node.Add<Text>();
  text.SetAlignment({0.5f, 0.5f});
  text.ReadAsLabel(attributes);
}

// An image that can carry an icon and a label. It is a centred row if it does.
Image& AddPanel(Node& node, const Attributes& attributes) {
  // An id alone is enough to make the child, which code can then fill.
  const bool has_icon = attributes.Has("icon") || attributes.Has("icon-id");
  const bool has_label = attributes.Has("key") || attributes.Has("text") || attributes.Has("label-id");
  // With icon="Coin" and text="Buy" the row holds a 44 by 44 icon, a gap of 10 and the label,
  // centred as a whole.
  const Layout caption{.kind = Kind::Row, .gap = {kCaptionGap, kCaptionGap}, .justify = 0.5f};
  AddRect(node, attributes, has_icon || has_label ? caption : Layout());
  Image& image = AddConfigured<Image>(node, attributes);
  // The icon is created first and so comes before the label in the row.
  if (has_icon) AddIcon(node, attributes);
  if (has_label) AddLabel(node, attributes);
  return image;
}

void BuildPanel(Node& node, const Attributes& attributes) {
  // Runs after the image is configured, so this default has the last word: a panel with a fill
  // stops taps unless it says blocks="false".
  AddPanel(node, attributes).SetBlocks(attributes.GetBool("blocks", attributes.Has("fill")));
}

void BuildTrigger(Node& node, const Attributes& attributes) {
  AddPanel(node, attributes);
  AddConfigured<Trigger>(node, attributes);
}

void BuildButton(Node& node, const Attributes& attributes) {
  // Has to come before the Button, whose Configure searches for the icon and label made here.
  AddPanel(node, attributes);
  AddConfigured<Button>(node, attributes);
  // One of these attributes brings a Trigger along. trigger="true" adds one without them, for
  // listeners in code, and trigger="false" leaves it out despite them.
  const bool wired = attributes.Has("press") || attributes.Has("release") || attributes.Has("exit");
  if (attributes.GetBool("trigger", wired)) AddConfigured<Trigger>(node, attributes);
}

void BuildSlider(Node& node, const Attributes& attributes) {
  AddRect(node, attributes);
  AddConfigured<Slider>(node, attributes);
}

void BuildInput(Node& node, const Attributes& attributes) {
  // The input sits on the same node as the image that forms its background.
  BuildImage(node, attributes);
  AddConfigured<TextInput>(node, attributes);
}

void BuildScroll(Node& node, const engine::TemplateElement& element) {
  // Clipping keeps content beyond the edge from being drawn there, and from taking taps there.
  engine::AddPlace(node, element.attributes).SetClips(true);
  // The children belong below the view's content node rather than this one. That is why the
  // builder takes the whole element and builds them itself.
  Node& content = *AddConfigured<ScrollView>(node, element.attributes).content()->node();
  for (const engine::TemplateElement& child : element.children) engine::TemplateBuilder::Build(child, content);
}

REGISTER_ELEMENT("box", BuildBox<Kind::Stack>);
REGISTER_ELEMENT("row", BuildBox<Kind::Row>);
REGISTER_ELEMENT("column", BuildBox<Kind::Column>);
REGISTER_ELEMENT("grid", BuildBox<Kind::Grid>);
REGISTER_ELEMENT("canvas", BuildCanvas);
REGISTER_ELEMENT("text", BuildText);
REGISTER_ELEMENT("image", BuildImage);
REGISTER_ELEMENT("panel", BuildPanel);
REGISTER_ELEMENT("trigger", BuildTrigger);
REGISTER_ELEMENT("button", BuildButton);
REGISTER_ELEMENT("slider", BuildSlider);
REGISTER_ELEMENT("input", BuildInput);
// BuildScroll's parameter selects the DataElementBuilder overload, so its children are not made
// into nodes a second time.
REGISTER_ELEMENT("scroll", BuildScroll);

}  // namespace

UiRect& engine::AddPlace(Node& node, const Attributes& attributes) {
  UiRect& rect = UiRect::Of(node);
  rect.ReadPlace(attributes);
  // An alpha needs a Group to hold it, so alpha="0.5" adds one even without group="true".
  if (attributes.GetBool("group") || attributes.Has("alpha")) AddConfigured<Group>(node, attributes);
  return rect;
}
