#include "battle/fighters/speech_bubble.h"

#include "engine/widgets/ui_rect.h"
#include "engine/world/camera.h"
#include "foundation/localize.h"
#include "foundation/tables/game_const.h"

REGISTER_COMPONENT(SPEECH_BUBBLE_Script);

void SPEECH_BUBBLE_Script::Speech_Bubble_Text_Init(Camera* camera) {
  camera_ = camera;
  Speech_Bubble_Text_OJ_Reset();
}

void SPEECH_BUBBLE_Script::Speech_Bubble_Text_View(Node* anchor, int LocalizeNum, float seconds,
                                                   SPEECH_BUBBLE_TEXT_TYPE Text_Type) {
  Speech_Bubble_Text_OJ_Reset();
  Target_Move_OJ = anchor;
  View_Time = seconds == 0 ? GameConst::SPEECHBUBBLE_RETENTION_TIME : seconds;
  Speech_Bubble_OJ.at(ToInt(Text_Type))->SetActive(true);
  Speech_Bubble_Text.at(ToInt(Text_Type))->SetText(Localize::Format("LINES", LocalizeNum));
  Speech_Bubble_Text_Operation();
}

void SPEECH_BUBBLE_Script::Speech_Bubble_Text_OJ_Reset() {
  View_Time = 0;
  for (Node* frame : Speech_Bubble_OJ) frame->SetActive(false);
}

void SPEECH_BUBBLE_Script::OnLateUpdate() {
  if (View_Time <= 0) return;
  Speech_Bubble_Text_Operation();
  View_Time -= Clock::Delta();
  if (View_Time <= 0) Speech_Bubble_Text_OJ_Reset();
}

void SPEECH_BUBBLE_Script::Speech_Bubble_Text_Operation() {
  if (Target_Move_OJ && camera_) node()->rect()->SetScreenPoint(camera_->ToScreen(Target_Move_OJ->position()));
}
