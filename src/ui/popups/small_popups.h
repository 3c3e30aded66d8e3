#pragma once

#include "account/listeners.h"
#include "engine/widgets/text.h"
#include "engine/widgets/text_input.h"
#include "ui/popups/popup_base.h"

NAMED_ENUM(InfoType, None = 0, DungeonOpen = 1, ArenaOpen = 2, GuildOpen = 3)

// Introduces the dungeons, the arena or the guild while they are locked, and names the stage that opens them.
class InfoNoticeVC : public PopupUIBase {
 public:
  void Configure(const Attributes& attributes) override;
  void OpenUI() override;
  void ShutDown() const;

 private:
  WIDGET(Text, text);
  InfoType type = InfoType::None;
};

// Asks whether to quit the game.
class ExitGameUI : public PopupUIBase {
 public:
  void OnClickExit() const;
};

// Takes a coupon code, typed or pasted.
class CouponVC : public PopupUIBase, public IEnable {
 public:
  void OpenUI() override;
  void UpdateInputField();
  void Paste();
  void UseCoupon();
  // True when the coupon was accepted.
  void OnEnabled(bool accepted) override;

 private:
  WIDGET(Node, confirmBtn);
  WIDGET(TextInput, inputField);
};
