/*
 * Turns an image about its z axis in every frame, by an angle scaled with the frame's length.
 */
#include "ui/loading/spinners.h"

#include "engine/templates/attributes.h"

REGISTER_COMPONENT(Delay_UI);
REGISTER_COMPONENT(LOADING_Script);

namespace {

void Turn(Node& node, float degrees) {
  node.local_rotation = Quat::FromAngles({0, 0, node.local_rotation.Angles().z + degrees});
}

}  // namespace

void Delay_UI::Configure(const Attributes& attributes) {
  PopupUIBase::Configure(attributes);
  speed = attributes.GetFloat("speed", speed);
}

void Delay_UI::OpenUI() {
  circleImage->local_rotation = {};
  PopupUIBase::OpenUI();
}

void Delay_UI::OnUpdate() { Turn(*circleImage, speed * Clock::RealDelta()); }

// Runs on the game clock, so unlike `Delay_UI` it stands still at time scale 0.
void LOADING_Script::OnUpdate() { Turn(*Loading_Img, -180 * Clock::Delta()); }
