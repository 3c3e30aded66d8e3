#pragma once

#include "battle/step_order.h"
#include "engine/scene/component.h"
#include "engine/world/camera.h"
#include "foundation/tables/rows/columns.h"

class BattleField;

// The rig that carries the battle's camera. It trails the hero along the lane, and glides to its place and zoom.
class CAMERA_MOVE_Script : public Component {
 public:
  int StepOrder() const override { return battle::StepOrder(battle::Step::kCamera); }

  void Move_Target_Init(BattleField* hub) { GamePlay_Script = hub; }
  // Reads the framing of the present mode and stage, and starts again from the origin.
  void Camera_Composition_Init();
  // `size` is in degrees. Replaces a running shake.
  void Shake_Start(float time, float size);

  WIDGET(Camera, GamePlay_Camera);
  // The HUD's growth panel is open, and the battle moves out of its way.
  bool UI_View_Check = false;
  int Pet_StageNumber = 0;
  // By a test button.
  bool forced_off = false;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnLateUpdate() override;

  const MapView* Find_View() const;
  void Camera_Rotation_Init();

  BattleField* GamePlay_Script = nullptr;
  MapView view_;
  Vec3 rig_angles_;  // as last applied
  // From a new composition the rig glides in from the origin; only once it has caught up does it keep close.
  bool gliding_in_ = false;
  // How far the rig is ahead of the hero.
  float Camera_Target_Pos_Value = 0;
  Vec3 Camera_Original_Rotation;
  float Shake_Time = 0;
  float Shake_Size = 0;
};
