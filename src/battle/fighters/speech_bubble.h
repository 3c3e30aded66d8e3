#pragma once

#include "account/battle_event_types.h"
#include "battle/step_order.h"
#include "engine/widgets/text.h"

class Camera;

// A line of speech on the battle canvas that stays over its fighter for a few seconds. Its template is SpeechBubble.
class SPEECH_BUBBLE_Script : public Component {
 public:
  int StepOrder() const override { return battle::StepOrder(battle::Step::kSpeech); }

  // Takes the battle's camera and hides the bubble.
  void Speech_Bubble_Text_Init(Camera* camera);
  // Replaces the line that is showing. 0 seconds stand for the usual time.
  void Speech_Bubble_Text_View(Node* anchor, int LocalizeNum, float seconds, SPEECH_BUBBLE_TEXT_TYPE Text_Type);
  void Speech_Bubble_Text_OJ_Reset();

 private:
  // After the fighters and the camera have moved.
  void OnLateUpdate() override;
  void Speech_Bubble_Text_Operation();
  void Keep_Clear_Of_Hud(Node& frame) const;

  // One of each for NORMAL and SPECIAL.
  WIDGET_LIST(Node, Speech_Bubble_OJ);
  WIDGET_LIST(Text, Speech_Bubble_Text);
  Ref<Camera> camera_;
  Ref<Node> Target_Move_OJ;
  float View_Time = 0;
  // Which of the frames is showing.
  size_t Shown_Index = 0;
};
