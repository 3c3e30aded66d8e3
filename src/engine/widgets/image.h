#pragma once

#include <string_view>

#include "engine/draw/panel_painter.h"
#include "engine/draw/sprite.h"
#include "engine/widgets/graphic.h"

// A rounded panel, a sprite, or a sprite on a panel. Its colour multiplies both.
class Image : public Graphic {
 public:
  // The side from which a partly filled image grows.
  enum class FillFrom { Left, Right, Bottom, Top, Clock };

  void Configure(const Attributes& attributes) override;
  void CopyFrom(const Component& original) override;

  Sprite sprite() const { return sprite_; }
  void SetSprite(Sprite sprite);
  void SetSprite(std::string_view name) { SetSprite(Sprite::Load(name)); }

  // The share that is shown, from 0 to 1.
  float fill_amount() const { return fill_amount_; }
  void SetFillAmount(float amount) { fill_amount_ = amount > 0 ? std::min(amount, 1.f) : 0; }

  bool grey() const { return grey_; }
  void SetGrey(bool grey) { grey_ = grey; }

  PanelStyle& panel() { return panel_; }
  // Takes the panel of a style of the theme, such as "tab-on" or "danger".
  void SetStyle(std::string_view style);

  void Paint(const PaintContext& context) const override;
  float ContentWidth() const override;
  float ContentHeight(float width) const override;

 private:
  Rect FilledPart() const;
  void PaintPanel(const PaintContext& context) const;
  void PaintSprite(const PaintContext& context) const;

  PanelStyle panel_;
  Sprite sprite_;
  float fill_amount_ = 1;
  FillFrom fill_from_ = FillFrom::Left;
  // The rim that a nine-slice sprite keeps; 0 for a plain one.
  float slice_ = 0;
  enum class Scaling { Contain, Cover, Stretch } scaling_ = Scaling::Contain;
  Blend blend_ = Blend::Normal;
  bool grey_ = false;
};
