/*
 * Runs the components that hide, switch off or destroy something after a time or an animation.
 * Those that share `Count` add each frame's time there and act when it answers true.
 */
#include "ui/widgets/timed_objects.h"

#include "engine/animation/animator.h"
#include "engine/templates/attributes.h"
#include "engine/widgets/image.h"

REGISTER_COMPONENT(GAME_OBJECT_OFF_Script);
REGISTER_COMPONENT(Temp_OJ_Script);
REGISTER_COMPONENT_AS(mirel::UIEffectObject, "UIEffectObject");
REGISTER_COMPONENT(FollowEffect);
REGISTER_COMPONENT(Temp_Img_Script);
REGISTER_COMPONENT(Temp_Animation_Script);
REGISTER_COMPONENT(DESTROY_Script);

void ui::TimedObject::Configure(const Attributes& attributes) { seconds = attributes.GetFloat("seconds", seconds); }

bool ui::TimedObject::Count() {
  timer_ += Clock::Delta();
  // With `seconds` at 2, a timer of exactly 2 is up for `kReaching` but not yet for `kPassing`.
  if (ends_ == Ends::kReaching ? timer_ < seconds : timer_ <= seconds) return false;
  Init();
  return true;
}

void ui::TimedObject::OnUpdate() {
  if (Count()) SetActive(false);
}

void FollowEffect::OnLateUpdate() {
  if (target) UiRect::Of(*node()).SetScreenPoint(target->ScreenPoint());
}

void Temp_Img_Script::OnUpdate() {
  Image* Img = node()->Get<Image>();
  // `Count` must stay last, since calling it adds time.
  if (Img && Img->enabled() && Count()) Img->SetEnabled(false);
}

void Temp_Animation_Script::OnUpdate() {
  const Animator* anim = node()->Get<Animator>();
  // Without an animator the node is hidden on its first update.
  if (!anim || anim->progress() >= 1) SetActive(false);
}

void DESTROY_Script::Configure(const Attributes& attributes) {
  Auto_Destroy_Time = attributes.GetFloat("seconds", Auto_Destroy_Time);
}
