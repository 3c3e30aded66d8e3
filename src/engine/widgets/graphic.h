#pragma once

#include "engine/widgets/ui_rect.h"

class DrawList;

// What a graphic needs to know to draw itself.
struct PaintContext {
  DrawList& list;
  // From the box (origin top left, y down) to the screen.
  Affine transform;
  Vec2 size;
  // The groups' alpha and the shade of a pressed button.
  Color tint;
  // Inside a button that is not interactable.
  bool grey;
};

// Whatever is drawn in a node's rectangle; a node has at most one. Disabling it hides it but not the node's children.
class Graphic : public Component {
 public:
  void Configure(const Attributes& attributes) override;
  void CopyFrom(const Component& original) override;

  UiRect* rect() const { return &UiRect::Of(*node()); }

  const Color& color() const { return color_; }
  void SetColor(const Color& color) { color_ = color; }
  float alpha() const { return color_.a; }
  void SetAlpha(float alpha) { color_.a = alpha; }

  // Whether a tap on it stops here instead of reaching what lies below.
  bool blocks() const { return blocks_; }
  void SetBlocks(bool blocks) { blocks_ = blocks; }

  virtual void Paint(const PaintContext& context) const = 0;
  // The room it asks for when its rectangle has no set size.
  virtual float ContentWidth() const { return 0; }
  virtual float ContentHeight(float /*width*/) const { return 0; }

 protected:
  // One of its own colours, as it shows in this context.
  static Color Shown(const Color& color, const PaintContext& context);

 private:
  Color color_{1, 1, 1, 1};
  bool blocks_ = false;
};
