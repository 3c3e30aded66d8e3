// The popups that roll a companion's next grade or skill level on the server. They differ only in the terms of
// the roll, its texts and what a success refreshes.
#pragma once

#include "rules/companions.h"
#include "screens/companions/companion_row.h"
#include "screens/hud/popups/scene_popup.h"

class COMPANION_UPGRADE_POPUP_Script : public ScenePopup {
 public:
  void Configure(const Attributes& attributes) override;
  void Open(const PopupRequest& request, bool first) override;
  void On_Update() override { Currency_Init(); }
  void OnLanguage() override { UI_Init(); }
  void OnClick_Exit() override;

  void OnClick_Upgrade();
  // Asks the roll of a companion's next grade or skill level, whose outcome the server draws; `popup` shows it while
  // it is there.
  static ErrorCode AskRoll(rules::CompanionRoll roll, eCompanionType companion,
                           Ref<COMPANION_UPGRADE_POPUP_Script> popup);
  void OnClick_CurrencyInfo() const;
  // Where more stones are to be had.
  void OnClick_Exchange();
  void OnClick_Summon();

 private:
  void UI_Init();
  void Currency_Init() const;
  // The close action of the exchange and the summons: the companion screen, then this popup, come back.
  void Popup_restart();
  // After the server's answer to a roll from step `before`.
  void Settle(int before);
  void Effect_Off();
  void OnUpdate() override;
  std::string ExplainText() const;

  WIDGET(Companion_List_Script, Companion_detail);
  WIDGET(Text, Success_Rate);
  WIDGET(Text, Limit_Now);
  WIDGET(Text, Limit_Then);
  WIDGET(Text, Explain_Text);
  WIDGET(Text, Cost_Text);
  WIDGET(Image, Material_Img);
  WIDGET(Button, GradeUp_Button);
  WIDGET(Node, Confirm_Button);
  WIDGET(Node, Success_Effect);
  WIDGET(Node, Fail_Effect);
  // What the failure added to the next roll's chance.
  WIDGET(Node, Fail_Effect_ADD);
  WIDGET(Text, Fail_Bonus_Text);
  WIDGET(Node, MaxLevel_OJ);
  WIDGET(Text, Maxlevel_Text);
  WIDGET_LIST(Node, Less_OJ);

  rules::CompanionRoll roll_ = rules::CompanionRoll::Grade;
  eCompanionType companion_{};
  // How the companion screen opened this popup, to open it the same way on the way back.
  PopupRequest request_;
  // The terms of the step on show; nothing at the last one.
  std::optional<rules::RollTerms> terms_;
  bool Effect = false;
  float Effect_Timer = 0;
};
