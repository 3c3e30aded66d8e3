// Objects that go away after a time. They count game seconds, and the attribute `seconds` sets the time.
#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/ui_rect.h"

namespace ui {

// Hides its node when the time is up. Hidden earlier, it counts on from there when it is shown again.
class TimedObject : public Component {
 public:
  // Whether the time is up on the frame that reaches it or only on the one that passes it.
  enum class Ends { kReaching, kPassing };

  void Configure(const Attributes& attributes) override;
  // Starts the time afresh.
  void Init() { timer_ = 0; }

  float seconds;

 protected:
  TimedObject(float default_seconds, Ends ends) : seconds(default_seconds), ends_(ends) {}
  // Counts a frame; true, and back at 0, when the time is up.
  bool Count();

 private:
  void OnUpdate() override;

  Ends ends_;
  float timer_ = 0;
};

}  // namespace ui

class GAME_OBJECT_OFF_Script : public ui::TimedObject {
 public:
  GAME_OBJECT_OFF_Script() : TimedObject(5, Ends::kReaching) {}
};

class Temp_OJ_Script : public ui::TimedObject {
 public:
  Temp_OJ_Script() : TimedObject(2, Ends::kReaching) {}
};

namespace mirel {

// Starts afresh whenever it is shown.
class UIEffectObject : public ui::TimedObject {
 public:
  explicit UIEffectObject(float delayTime = 0) : TimedObject(delayTime, Ends::kPassing) {}

 private:
  void OnEnable() override { Init(); }
};

}  // namespace mirel

// Stays on a widget for as long as it shows.
class FollowEffect : public mirel::UIEffectObject {
 public:
  FollowEffect() : UIEffectObject(5) {}

  Ref<UiRect> target;

 private:
  void OnLateUpdate() override;
};

// Switches the image of its node off, and counts only while that is on.
class Temp_Img_Script : public ui::TimedObject {
 public:
  Temp_Img_Script() : TimedObject(2, Ends::kReaching) {}

 private:
  void OnUpdate() override;
};

// Hides its node once the animator beside it has come to the end of its clip.
class Temp_Animation_Script : public Component {
 private:
  void OnUpdate() override;
};

// Destroys its node, counting from its creation whether it shows or not.
class DESTROY_Script : public Component {
 public:
  void Configure(const Attributes& attributes) override;

 private:
  void OnCreate() override { node()->Destroy(Auto_Destroy_Time); }

  float Auto_Destroy_Time = 1;
};
