#include "engine/world/camera.h"

#include "engine/draw/screen.h"
#include "engine/scene/engine.h"
#include "engine/templates/templates.h"
#include "engine/world/painter.h"
#include "engine/world/visual.h"

REGISTER_ELEMENT(
    "camera", +[](Node& node, const Attributes& attributes) { node.Add<Camera>()->Configure(attributes); });

void Camera::Configure(const Attributes& attributes) {
  field_of_view = attributes.GetFloat("fov", field_of_view);
  background_ = attributes.GetColor("background", background_);
  vignette_ = attributes.GetColor("vignette", vignette_);
}

Projection Camera::projection() const {
  return Projection::Perspective(node()->position(), node()->rotation(), field_of_view, Screen::Get().size);
}

void Camera::OnEnable() {
  Screen::Get().draw_world.Add(this, [this](DrawList& list) { Draw(list); });
}

void Camera::OnDisable() { Screen::Get().draw_world.Remove(this); }

void Camera::Draw(DrawList& list) const {
  const Rect screen{0, 0, list.size().x, list.size().y};
  list.AddRect(screen, background_, background_);
  Painter painter(list, projection());
  Visual::PaintAll(*Engine::Current().root(), painter);
  painter.Finish();
  static const Sprite kVignette = Sprite::Load("fx_vignette");
  list.AddSprite(kVignette, Affine{}, screen, {.tint = vignette_});
}
