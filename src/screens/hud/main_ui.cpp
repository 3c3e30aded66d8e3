// The main screen's start, its frame step, and what it shows of the account.
#include "screens/hud/main_ui.h"

#include "account/battle_events.h"
#include "battle/hub/gameplay.h"
#include "engine/scene/clock.h"
#include "foundation/number_text.h"
#include "foundation/text_keys/ui.h"
#include "openers/companions.h"
#include "openers/equipment.h"
#include "openers/quests.h"
#include "rules/growth.h"
#include "screens/hud/badges.h"
#include "screens/hud/hooks.h"
#include "screens/hud/shorthand.h"
#include "screens/widgets/effect_text.h"
#include "stats/hero.h"
#include "ui/hooks.h"

using namespace hud;

// Starts the main screen, ties it to the battle and keeps its picture of the account current. The
// start binds hooks and slots first, then raises the battle's opening events, and draws the
// account and the badges last. From then on the frame step follows the experience, counts down the
// companion preset switch, slides the growth panel and runs the speech bubbles. Opening or closing
// the growth panel sets a flag at once, while the frame step moves the panel towards it, so the
// flag and the panel's place may differ for a while.
REGISTER_COMPONENT(MAIN_R_UI_Script);

void MAIN_R_UI_Script::OnCreate() {
  // The hub's pointer is set only by an instance whose claim succeeded.
  if (ClaimInstance(this)) Hub().Main_UI = this;
}

// The battle's first events reach all over the scene, so it starts only when every part has been created.
void MAIN_R_UI_Script::OnStart() {
  // An open menu hides both nodes. When it closes, each comes back by its own condition, read at
  // that moment rather than remembered from before.
  MenuManager->Panel_Shown.Bind(this, [this](bool shown) {
    Support_UI->Devil_OJ_Root->SetActive(!shown && OwnsVovCrystal());
    Dungeon_New_OJ->SetActive(!shown && Dungeon_Open);
  });
  BindHooks();
  Top_UI_Script->Mode_Init(UI_TYPE::UT_NORMAL);
  hooks::growth::UI_Init();
  // The panel's share starts at 0, and PlaceUpgradePanel reports a hidden panel only when the
  // share falls to 0 from above, so the first hiding has to be asked for here.
  hooks::growth::Off_UI();
  Support_UI->UI_Init({.Init_Vuravuri = {this, [this] { Init_Vuravuri(); }},
                       .Init_EXP_Info = {this, [this] { Init_EXP_Info(); }},
                       .New_Dot_Check = {this, [this] { New_Dot_Check(); }}},
                      Speech);
  Hub().Screen_Resolution_Resize();
  Skill_Auto_Select_Img_OJ->SetActive(Hub().Auto_Operation);

  Ref(GAMEPLAY_Script::Instance())->DelegateManager_Init();
  // The screen's slots are bound before the three events below are raised, so that whatever the
  // battle sends to the screen while they run finds a listener.
  DelegateManagerInit();
  Events().OnChange_ChangeBodyCostume();
  Events().OnChange_ChangeWeaponCostume();
  Events().On_Change_Mode_MainStage();

  auto& store = Store();
  // Both conditions must hold before the button goes. With an end day of 7, the 7th attendance
  // still shows it and the 8th may hide it.
  const bool guide_over = SaveData_Script::Return_GuideQuest_Condition() &&
                          SaveData_Script::Return_GuideQuest_EndDay() < store.sAttendanceCount;
  GuideQuest_OJ->SetActive(!guide_over);
  // These checks come before New_Dot_Check, which draws the badges from the store's lists as it
  // finds them.
  store.UAT_Check();
  store.Quest_Clear_Check();
  store.Achievement_Clear_Check();
  DrawAccount();
  New_Dot_Check();
  Buffs->HotTimeCheck();
  ui::hooks::hud::Growth_Dot_Check();
}

void MAIN_R_UI_Script::DrawAccount() {
  Init_Character_Info();
  Init_EXP_Info();
  Init_Portrait();
  Lock_Check();
  Skill_Tap_Initialize(Store().MainStageData->SkillDeckIdx);
  Support_UI->Init_BreakRepeat();
  Buffs->Init_AD_Dot();
  Quest_Bar->Restart();
}

void MAIN_R_UI_Script::Reconnect_Init() {
  MenuManager->CloseMenu();
  // The growth panel is reset before the redraw because Init_EXP_Info adds its pending levels to
  // the account's level.
  hooks::growth::Reconnect_Init();
  DrawAccount();
}

void MAIN_R_UI_Script::Language_Init() {
  Quest_Bar->RestartStartHint();
  Quest_Bar->Mission_Init(false);
  Init_Character_Info();
  Init_EXP_Info();
  Buffs->Buff_Update();
  Support_UI->Language_Init();
  hooks::growth::Language_Reset();
}

void MAIN_R_UI_Script::OnUpdate() {
  // This stands above the battle check so that the level bar follows the account even when there
  // is no player in the battle.
  FollowExperience();
  const GAMEPLAY_Script* battle = GAMEPLAY_Script::Instance();
  if (!battle || !battle->Player_Script) return;
  const float seconds = Clock::Delta();

  // Stopping at 0 matters: OnClick_Companion_Deck_Change refuses while this is above 0, and the
  // fill amount runs from 1 right after a switch down to 0.
  Friend_Global_Cooldown = std::max(Friend_Global_Cooldown - seconds, 0.f);
  Friend_Switch_Img->SetFillAmount(Friend_Global_Cooldown / GameConst::COMPANION_GLOBAL_COOLTIME);
  SlideUpgradePanel(seconds);
  battle->Camera_Move_Script->UI_View_Check = Upgrade_UI_Open_Check;
  Speech.Bubble_Operation(seconds);
  Speech.ConditionBubble_Operation(seconds);
}

void MAIN_R_UI_Script::Init_Character_Info() const {
  const BigInteger& power = New_Attribute_Script::instance().PLS_CombatPower;
  Support_UI->Player_Card->NickName_Text->SetText(Store().NickName);
  Support_UI->CombatPower_Text->SetText(UiText(25, BigInteger_Script::BigInteger_Text_1(power)));
}

void MAIN_R_UI_Script::Init_EXP_Info() const {
  // Levels pressed but not yet held by the account are counted in: level 10 with 2 pending is
  // drawn as 12, with the share worked out from 10 to 12.
  const int level = Level() + hooks::growth::Pending_Levels();
  Show_Level(level, rules::LevelFilled(Tables(), Level(), level, Store().sCharacterData->Exp));
}

void MAIN_R_UI_Script::FollowExperience() {
  // The level tab writes the bar itself while a press takes levels, and what it wrote stays until the experience
  // moves again.
  const int pending = hooks::growth::Pending_Levels();
  const std::pair shown{Level() + pending, Store().sCharacterData->Exp};
  // The pair is stored even while levels are pending, so a change seen during a press is not drawn
  // here afterwards. When the account takes 2 pending levels, 10 + 2 becomes 12 + 0, and only a
  // different experience causes a redraw.
  if (std::exchange(shown_experience_, shown) != shown && pending == 0) Init_EXP_Info();
}

void MAIN_R_UI_Script::Show_Level(int level, float filled, bool pressing) const {
  // Remembering what is drawn here keeps FollowExperience from drawing over it in the next frame.
  shown_experience_ = {level, Store().sCharacterData->Exp};
  Support_UI->Player_Card->SetLevel(level);
  Support_UI->Current_Exp->SetText(
      pressing ? UiText(ui_text::kExperienceText, String_Script::Format(STRING_FORMAT::INTEGER_1, filled * 100))
               : screens::ExperienceText(filled));
  Support_UI->Exp_Gauge->SetFillAmount(filled);
}

void MAIN_R_UI_Script::Init_Vuravuri() const {
  Support_UI->Devil_OJ_Root->Init_Vuravuri();
  // The open menu keeps the gauge hidden until it closes.
  if (MenuManager->Return_MenuStatus()) Support_UI->Devil_OJ_Root->SetActive(false);
  Support_UI->VurAvuri_Init();
}

void MAIN_R_UI_Script::ShowCompanionDot() const {
  // The mode is part of the condition, so UI_Modechange calls this by itself as well.
  Companion_Dot->SetActive(InMainMode() && New_Attribute_Script::instance().Companion_Dot_Check() &&
                           openers::Companions.Companion_Select_Popup_Init.bound());
}

// The lock shows up to level 6 and is gone from level 7.
void MAIN_R_UI_Script::Lock_Check() const { BottomLock->SetActive(Level() < kCompanionLevel); }

void MAIN_R_UI_Script::New_Dot_Check() const {
  const auto& store = Store();
  const auto& hero = New_Attribute_Script::instance();
  const bool title_waits = !store.TitleQuestList.empty();
  UserInfo_Dot_OJ->SetActive(title_waits && openers::Equipment.My_Info_Panel_Init.bound());
  // While Disturb_Progress is set, the effect is left as it is, on or off.
  if (!Hub().Disturb_Progress) Support_UI->Disturb_Effect->SetActive(title_waits);
  Buffs->ShowDot();
  GuideQuest_Dot->SetActive((!store.GuideSerialClearList.empty() || !store.GuideQuestList.empty()) &&
                            openers::Quests.GuideQuest_Popup_Init.bound());
  const cRoulettePublicData* roulette = rules::RouletteRow(Tables(), 1);
  // The null test comes first because the row's opening stage is read right after it. Reaching
  // exactly that stage counts as open.
  Roulette_Dot->SetActive(roulette && BestMainStage() >= roulette->OpenStageIDX && store.Roulette_Dot_Check() &&
                          openers::Quests.Roulette_Popup_Init.bound());
  SetAllActive(Quest_Dot, (!store.Questlist.empty() || !store.Achievementlist.empty() || !store.Adlist.empty()) &&
                              openers::Quests.Quest_Popup_Init.bound());
  Equipment_Dot->SetActive(hero.Equipment_Dot_Check() && openers::Equipment.Equipment_Popup_Init.bound());
  ShowCompanionDot();
  VovDotManager::PassVovDot(!store.PassList.empty());
}

void MAIN_R_UI_Script::Open_Upgrade() {
  Upgrade_UI_Open_Check = true;
  hooks::growth::Opened();
  Upgrade_Close_Button_OJ->SetActive(true);
  // A menu hidden for a look at the battle is shown again when the panel next opens.
  Growth_Menu->SetActive(true);
  Hide_Upgrade_Button->SetActive(true);
  Dungeon_New_OJ->SetActive(false);
  hooks::tutorial::GrowthOpened();
}

void MAIN_R_UI_Script::Close_Upgrade() {
  Upgrade_UI_Open_Check = false;
  hooks::growth::Closed();
  Upgrade_Close_Button_OJ->SetActive(false);
  Hide_Upgrade_Button->SetActive(false);
  Upgrade_Finger_OJ->SetActive(false);
  if (Dungeon_Open) Dungeon_New_OJ->SetActive(true);
  hooks::tutorial::GrowthClosed();
}

void MAIN_R_UI_Script::OnClick_Hide_Upgrade() const { Growth_Menu->SetActive(!Growth_Menu->active()); }

void MAIN_R_UI_Script::OnClick_ShiftCamera() const {
  if (const GAMEPLAY_Script* battle = GAMEPLAY_Script::Instance())
    battle->Camera_Move_Script->Camera_Composition_Init();
}

void MAIN_R_UI_Script::SlideUpgradePanel(float seconds) {
  constexpr float Move_Speed = 5;
  constexpr float kArrived = 0.0005f;
  const float target = Upgrade_UI_Open_Check ? 1 : 0;
  const float gap = target - upgrade_panel_share_;
  // At rest nothing is placed, so the growth hooks are not called again.
  if (gap == 0) return;
  // Each frame closes part of the gap: at 0.02 s the factor is 1 - 0.02 * 5 = 0.9, so an opening
  // panel goes from 0 to 0.1, then 0.19. A frame of 0.2 s or longer gives factor 0 and lands on
  // the target instead of passing it. The last 0.0005 is jumped, since the share must be exactly 0
  // for Off_UI to be called.
  PlaceUpgradePanel(std::abs(gap) < kArrived ? target : target - gap * std::max(1 - seconds * Move_Speed, 0.f));
}

void MAIN_R_UI_Script::PlaceUpgradePanel(float share) {
  // The old share decides which hook is due: On_UI as the panel leaves 0, Off_UI as it returns
  // there. Placing a hidden panel at 0 again, as ClearBattleView may, calls neither.
  const bool was_showing = std::exchange(upgrade_panel_share_, share) > 0;
  Upgrade_UI_Panel->local_position.x = -share * Upgrade_UI_Panel->rect()->width();
  if (share > 0 && !was_showing) hooks::growth::On_UI();
  if (share == 0 && was_showing) hooks::growth::Off_UI();
}
