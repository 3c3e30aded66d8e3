/*
 * Runs the panel after a lost run by a single timer: the title alone at first, then in the main
 * stage the shortcut buttons, and then it hides itself. UI_Init restarts the timer and sets the
 * locks, OnUpdate moves the panel through its phases, and the shortcuts with a lock ask IsOpen
 * before they open a screen.
 */
#include "screens/hud/results/stage_failed.h"

#include "account/battle_events.h"
#include "account/model_support.h"
#include "foundation/tables/game_const.h"
#include "openers/collection.h"
#include "openers/companions.h"
#include "openers/equipment.h"
#include "screens/hooks.h"
#include "screens/hud/popups/main_screen.h"
#include "ui/back_key.h"

REGISTER_COMPONENT(STAGE_FAILED_UI_Panel);
REGISTER_ACTIONS(&STAGE_FAILED_UI_Panel::OnClick_Leader, &STAGE_FAILED_UI_Panel::OnClick_Equipment,
                 &STAGE_FAILED_UI_Panel::OnClick_SkillUpgrade, &STAGE_FAILED_UI_Panel::OnClick_Companion,
                 &STAGE_FAILED_UI_Panel::OnClick_PetUpgrade, &STAGE_FAILED_UI_Panel::OnClick_Summon,
                 &STAGE_FAILED_UI_Panel::OnClick_Exit);

namespace {

constexpr float kTitleSeconds = 3;
// Both times count from UI_Init, so the buttons stay for 7 - 3 = 4 seconds.
constexpr float kMainStageSeconds = 7;
constexpr int kSkillLevel = 3;
constexpr int kCompanionLevel = 7;

}  // namespace

void STAGE_FAILED_UI_Panel::UI_Init() {
  Timer = 0;
  Button_OJ->SetActive(false);
  const int level = account::Store().sCharacterData->Level;
  // The lock nodes are the only record of what is open, as IsOpen reads them back, so they are set
  // anew at each showing. Their order in the list must match the Shortcut enum. At level 2 the
  // skill lock shows; at level 3 it is gone, since 3 < 3 is false.
  Lock_OJs[kSkill]->SetActive(level < kSkillLevel);
  Lock_OJs[kCompanion]->SetActive(level < kCompanionLevel);
  Lock_OJs[kPet]->SetActive(account::BestMainStage() < GameConst::PET_SYSTEM_OPEN_STAGE);
  Lock_OJs[kSummon]->SetActive(account::BestMainStage() < GameConst::SUMMON_CONTENT_OPEN_STAGE);
  OBJECT_SIBLING_Script::OJ_View(node(), true);
}

void STAGE_FAILED_UI_Panel::OnUpdate() {
  Timer += Clock::Delta();
  if (Timer < kTitleSeconds) return;
  // The mode is read in each frame, so leaving the main stage while the buttons show hides the
  // panel at once. In other modes it goes as soon as the title's time is over.
  if (account::Store().NowDungeonModeType == eKlvModeType::KMT_MainMode && Timer < kMainStageSeconds) {
    Button_OJ->SetActive(true);
  } else {
    SetActive(false);
  }
}

void STAGE_FAILED_UI_Panel::OnClick_Leader() const { screens::Hud()->Open_Upgrade(); }

void STAGE_FAILED_UI_Panel::OnClick_Equipment() const { openers::Equipment.Equipment_Popup_Init({}, true); }

void STAGE_FAILED_UI_Panel::OnClick_SkillUpgrade() const {
  if (IsOpen(kSkill)) openers::Collection.Skills(0);
}

void STAGE_FAILED_UI_Panel::OnClick_Companion() const {
  if (IsOpen(kCompanion)) openers::Companions.Companion_Select_Popup_Init({}, true);
}

void STAGE_FAILED_UI_Panel::OnClick_PetUpgrade() const {
  if (IsOpen(kPet)) openers::Collection.Pets();
}

void STAGE_FAILED_UI_Panel::OnClick_Summon() const {
  if (IsOpen(kSummon)) openers::Collection.Summon(eSummonSystemType::SST_Weapon, {});
}

void STAGE_FAILED_UI_Panel::OnClick_Exit() const {
  SetActive(false);
  DelegateManager_Script::instance().OFF_Death_Popup();
}
