// Announces a companion that can join now, over the main screen, for a few seconds or until a touch or a key cuts it
// short.
#pragma once

#include "engine/widgets/widgets.h"
#include "foundation/tables/enums.h"

class COMPANION_OPEN_UI_Panel_Script : public Component {
 public:
  void UI_Init(eCompanionType type);
  void OnClick_Exit();

 private:
  void OnUpdate() override;

  WIDGET(Image, Companion_Img_1);
  WIDGET(Image, Companion_Img_2);
  WIDGET(Text, Companion_Name_Text);
  float timer = 0;
  bool pop = false;
};
