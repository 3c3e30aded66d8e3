#pragma once

#include <string>

#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/popups/popup_base.h"

// The loading screen, "Loading_UI": a title with running dots, and on request a progress bar and a series of tips.
class LoadingUI : public PopupUIBase {
 public:
  void OpenUI() override;
  // Starts the tips.
  void TextOn();
  void LoadingEnable(bool shown);
  void LoadingPercent(int value);

 private:
  void OnUpdate() override;
  void StepDots();
  void InputContent();

  WIDGET(Text, moveText);
  WIDGET(Text, contentText);
  WIDGET(Node, loadingSlider);
  WIDGET(Image, Bar);
  WIDGET(Text, loadingText);

  std::string text;
  float time = 0;  // since the last dot
  bool isContent = false;
  float cTime = 0;  // since the last tip
  int strIdx = 0;   // the next tip
};
