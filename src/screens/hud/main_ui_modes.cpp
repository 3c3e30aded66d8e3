// How the main screen follows the battle: its layout in each mode, intros, fades and the ends of stages.
#include "account/dungeon_model.h"
#include "battle/hub/gameplay.h"
#include "boot/services/sdk_events.h"
#include "engine/scene/clock.h"
#include "foundation/text_keys/ui.h"
#include "openers/dungeons.h"
#include "openers/equipment.h"
#include "openers/guild.h"
#include "openers/hud.h"
#include "screens/hud/hooks.h"
#include "screens/hud/main_ui.h"
#include "screens/hud/screen_links.h"
#include "screens/hud/shorthand.h"
#include "stats/hero.h"
#include "ui/popups/popup_manager.h"

using namespace hud;
using enum eKlvModeType;

namespace {

// Whether a won run may start the next by itself.
bool CanRepeatItself(eKlvModeType mode) {
  return mode != KMT_MainMode && mode != KMT_AndroidDungeon && mode != KMT_UpgradeDungeon && mode != KMT_Arena &&
         mode != KMT_GuildBossDungeon;
}

}  // namespace

void MAIN_R_UI_Script::UI_Modechange(eKlvModeType mode) {
  const bool main_stage = mode == KMT_MainMode;
  CloseEverything();
  Speech.Init_SpeechCount();
  Buffs->Buff_Off();
  Main_Decks->ResetGlobalCooldowns();
  Support_UI->Mode_Layout(mode);
  Init_Vuravuri();
  Main_Camera_Button->Init_CameraAngle();
  ShowCompanionDot();
  Auto_Button->SetActive(CanRepeatItself(mode));
  AutoCondition->SetActive(DungeonDataModel::instance().GetDungeonAuto(mode));

  TurnButtons(main_stage);
  TurnArena(mode != KMT_Arena);
  if (mode == KMT_Arena) Arena_UI->UI_Init();
  if (main_stage) ReturnFromDungeon();
  // A main stage's chapter has nothing to say about a dungeon or a duel.
  if (!main_stage) openers::Hud.Chapter_Open_Popup_Close();
}

void MAIN_R_UI_Script::CloseEverything() {
  PopupUIManager::CloseAllPopup();
  MenuManager->CloseMenu();
  PopupUIManager::Instance().serverDelay = false;
  openers::Equipment.Conversion_Close();
  openers::Hud.Hottime_Close();
  hooks::tutorial::ModeChanged();
  ClearBattleView();
}

void MAIN_R_UI_Script::ClearBattleView() {
  Stage_Reward_Effect_Off();
  Close_Upgrade();
  PlaceUpgradePanel(0);
  hooks::panels::Off_Fail();
}

// Takes the player back to the screen from which the last dungeon was entered.
void MAIN_R_UI_Script::ReturnFromDungeon() {
  auto& hub = Hub();
  const eKlvModeType left = hub.LastDungeon;
  if (left == KMT_UpgradeDungeon) {
    Open_Upgrade();
    if (std::exchange(Promotion_Success, false)) {
      openers::Dungeons.UpgradeSuccess();
      if (std::exchange(hub.First_Upgrade, false)) Upgrade_Finger_OJ->SetActive(true);
      hub.DisturbEffect_ON();
    }
  } else if (left != KMT_None && !hub.Powersavemode) {
    if (left == KMT_Arena) {
      Quest_Bar->Quest_Update();
      openers::Dungeons.Arena();
    } else if (left == KMT_GuildBossDungeon) {
      openers::Guild.OpenGuildDungeon();
    } else {
      openers::Dungeons.Dungeons(left);
    }
  }
  hub.LastDungeon = KMT_None;
  // The player who left a fight was told before; one whose fight was torn down is told now, over the guild's page.
  if (std::exchange(GuildBoss_Cut_Short, false))
    PopupUIManager::OpenNotice().Text(ui_text::kGuildBossCutShortText, false);
}

void MAIN_R_UI_Script::TurnButtons(bool turn) const {
  SetAllActive(InactiveWhile_In_Dungeon, turn);
  SetAllActive(activeWhile_In_Dungeon, !turn);
}

void MAIN_R_UI_Script::TurnArena(bool turn) const {
  MenuManager->SetActive(turn);
  Arena_UI->SetActive(!turn);
  if (!turn) return;
  Growth_Menu->SetActive(true);
  Top_UI_Script->SetActive(true);
  Clock::SetScale(1);
}

void MAIN_R_UI_Script::CinematicOn_Off(bool turnOn) {
  if (!turnOn) ClearBattleView();
  Growth_Menu->SetActive(turnOn);
  SetActive(turnOn && !Hub().Powersavemode);
}

void MAIN_R_UI_Script::Fade(float from, float to) {
  fade_.Stop();
  Screen_Change_Effect_Img->SetAlpha(from);
  fade_ = TweenAlpha(Screen_Change_Effect_Img, to, 1);
}

void MAIN_R_UI_Script::Stage_Reward_Effect(const RewardData& reward) const {
  const bool first_clear = Store().lastmode;
  (first_clear ? Break_Clear_Anim : Repeat_Clear_Anim)->Replay();
  hooks::panels::ShowStageReward(reward, GAMEPLAY_Script::Instance()->Boss_Monster_Pos(),
                                 Top_UI_Script->button->rect()->ScreenPoint(), first_clear);
}

void MAIN_R_UI_Script::Stage_Reward_Effect_Off() const {
  Break_Clear_Anim->SetActive(false);
  Repeat_Clear_Anim->SetActive(false);
  hooks::panels::HideStageReward();
}

void MAIN_R_UI_Script::Show_Stage_Fail() const {
  if (InMainMode()) SDKEventManager::MainStageGameOver(Store().NowDungeonID);
  openers::Hud.MainStage_Fail_Panel_Init();
}

void MAIN_R_UI_Script::Main_Fail() const {
  if (BestMainStage() >= GameConst::OFFLINE_REWARD_START_STAGE) Support_UI->LongPopupEffect->Replay();
}

void MAIN_R_UI_Script::Powersave_ON() const { Support_UI->VurAvuri_Init(); }

// Nothing that came up while nobody looked is shown late.
void MAIN_R_UI_Script::Powersave_Off() const {
  Support_UI->VurAvuri_Init();
  Support_UI->PopupEffect->SetActive(false);
  Support_UI->LongPopupEffect->SetActive(false);
  Stage_Reward_Effect_Off();
}
