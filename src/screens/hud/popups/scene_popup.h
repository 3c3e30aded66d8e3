#pragma once

#include "base/delegates.h"
#include "base/named_enum.h"
#include "engine/scene/component.h"
#include "foundation/tables/enums.h"
#include "ui/popups/screen_contract.h"

// The popups that are placed in the game scene.
NAMED_ENUM(POPUP_ENUM, PE_FAIL = 0, PE_EQUIPMENT = 1, PE_MERGEALL = 2, PE_COMPANION_SELECT = 3, PE_COMPANION = 4,
           PE_COMPANION_GRADE = 5, PE_COMPANION_SKILL_INFO = 6, PE_COMPANION_SKILL = 7, PE_COMPANION_PROFILE = 8,
           PE_COMPANION_TOTAL = 9, PE_MYINFO = 10, PE_ONLINEREWARD = 11, PE_QUEST = 12, PE_STAGE = 13,
           PE_STAGEINFO = 14, PE_AD = 15, PE_COMPANION_GRADE_INFO = 16, PE_VOVINFO = 17, PE_VOVDETAIL = 18,
           PE_GUIDEQUEST = 19, PE_DUNGEONCLEAR = 20, PE_ANDROIDCLEAR = 21, PE_GUILDCLEAR = 22, PE_ROULETTE = 23,
           PE_TECHINFO = 24)

// What a scene popup is opened with. Each kind reads the fields that concern it.
struct PopupRequest {
  Delegate_Void close{};  // the manager runs it when the popup is closed without force
  bool sound = true;
  int number = 0;  // a stage or a skill level
  eCompanionType companion = eCompanionType::CT_None;
  Delegate_Void popup{};                                   // for the companion screens
  eNaviPositionType target = eNaviPositionType::QGT_None;  // the page that navigation asks for
  bool newcomer = false;                                   // the advert buffs' first showing
};

// The base of the popups on the scene manager's stack. The template's root names its `kind`, and stands hidden in
// "ScenePopups". A page that only shows its template needs no class of its own.
class ScenePopup : public Component, public ScreenContract {
 public:
  void Configure(const Attributes& attributes) override;

  // Called at every opening, once the popup is showing. `first` is set for the scene's first one.
  virtual void Open(const PopupRequest& /*request*/, bool /*first*/) {}
  // While it is showing: the player's portrait has changed.
  virtual void Init_ProfileImg() {}
  // Whenever any scene popup closes, once this one has been opened.
  virtual void OnExit_Check() {}

  // The close button and the back key.
  virtual void OnClick_Exit();

  POPUP_ENUM kind{};
  // False for a screen that brings its own currency bar, which hides the HUD's while it is open
  // (`currency-bar="false"`).
  bool currency_bar = true;
};
