#pragma once

#include "foundation/step_order.h"
#include "protocol/messages/ids.h"
#include "screens/hud/arena_hud.h"
#include "screens/hud/buff_bar.h"
#include "screens/hud/currency_bar.h"
#include "screens/hud/main_menu.h"
#include "screens/hud/quest_bar.h"
#include "screens/hud/speech.h"
#include "screens/hud/support_ui.h"

// The main screen. It starts the battle, hands the battle's events to the parts that draw them, lays itself out for
// each mode and answers the buttons that belong to none of its parts.
class MAIN_R_UI_Script : public Component {
 public:
  // Null outside the game scene.
  static MAIN_R_UI_Script* Instance() { return InstanceOf<MAIN_R_UI_Script>(); }

  // Redrawing, after the game has been entered again or the language has changed.
  void Reconnect_Init();
  void Language_Init();

  // The hero.
  void Init_Character_Info() const;
  void Init_EXP_Info() const;
  // `levels` is the experience in store, in levels: a level and a half is 150 %. The level may be one that the
  // account does not hold yet. A level press under way writes its share in whole percents.
  void Show_Level(int level, float filled, bool pressing = false) const;
  void Init_Portrait() const { Support_UI->Player_Card->SetOwnPortrait(); }
  void Init_Vuravuri() const;
  // After a crystal upgrade, which may have been the first.
  void First_Vov() const { Init_Vuravuri(); }
  void Lock_Check() const;
  void ShowCompanionDot() const;
  void New_Dot_Check() const;

  // The growth panel.
  void Open_Upgrade();
  void Close_Upgrade();
  // Hides the growth menu, for a look at the battle behind the open panel, or shows it again.
  void OnClick_Hide_Upgrade() const;
  // Frames the battle afresh, as the stage's view has it.
  void OnClick_ShiftCamera() const;

  // How a stage ended.
  void Stage_Reward_Effect(const RewardData& reward) const;
  void Stage_Reward_Effect_Off() const;
  void Main_Fail() const;

  void Powersave_ON() const;
  void Powersave_Off() const;

  // Buttons. Most do nothing while a popup is open.
  void OnClick_Dungeon();
  void OnClick_Exit_Dungeon();
  void OnClick_AutoCheck() const;
  void OnClick_MyInfo() const;
  void OnClick_Equipment_Popup() const;
  void OnClick_Companion_Popup() const;
  void OnClick_Mainstage_UI() const;
  void OnClick_Quest() const;
  void OnClick_GuideQuest() const;
  void OnClick_Roulette();
  void OnClick_Online_Reward() const;
  void OnClick_PowersaveMode() const;
  void OnClick_Breakthrough_Repeat();
  // Asks to go on to the next stage after a clear, or not, which the account takes once the server agrees; `hud`
  // shows it while it is there.
  static ErrorCode AskBreakThrough(bool wanted, Ref<MAIN_R_UI_Script> hud);

  // The decks.
  void OnClick_Skill_Deck_Change(int idx);
  // Asks to switch to another skill preset, at once; `hud` hears of the reply while it is there.
  static ErrorCode AskSkillDeck(int idx, Ref<MAIN_R_UI_Script> hud);
  void OnClick_Companion_Deck_Change();
  void OnClick_Active_Skill(int idx) const;
  void OnClick_Companion_Icon(int idx) const;
  void OnClick_Auto() const;

  WIDGET(Main_Support_UI_Script, Support_UI);
  WIDGET(Arena_UI_Script, Arena_UI);
  WIDGET(TOP_UI_Script, Top_UI_Script);
  WIDGET(MainMenuManager, MenuManager);
  WIDGET(QuestBar, Quest_Bar);
  WIDGET(BuffBar, Buffs);
  SpeechDirector Speech;

  WIDGET(Node, Upgrade_Dot);
  WIDGET(Node, Upgrade_Finger_OJ);
  WIDGET(Node, GuideQuest_OJ);
  WIDGET(Node, Dungeon_Open_OJ);
  WIDGET(Node, Dungeon_New_OJ);
  bool Dungeon_Open = false;           // a dungeon has opened, and has not been looked at
  bool Upgrade_UI_Open_Check = false;  // the growth panel is open, or on its way there
  bool Promotion_Success = false;      // the upgrade dungeon has been won since the main stage last showed
  bool GuildBoss_Cut_Short = false;    // a guild boss fight ended unasked, its damage unrecorded
  int Mainstage_Kill_Count = 0;

 private:
  void OnCreate() override;
  void OnStart() override;
  int StepOrder() const override { return ::StepOrder(SceneStep::kMainScreen); }
  void OnUpdate() override;
  void DrawAccount();
  // Draws the level and experience whenever they have changed, whatever changed them.
  void FollowExperience();
  // The level and the experience as the bar last showed them.
  mutable std::pair<int, int64_t> shown_experience_{-1, -1};

  void BindHooks();
  void DelegateManagerInit();
  void BindRunSlots();
  void BindHeroSlots();
  void BindDeckSlots();

  void UI_Modechange(eKlvModeType mode);
  void CloseEverything();
  void ClearBattleView();
  void ReturnFromDungeon();
  void TurnButtons(bool turn) const;
  void TurnArena(bool turn) const;
  void CinematicOn_Off(bool turnOn);
  void Fade(float from, float to);
  void Show_Stage_Fail() const;

  void SlideUpgradePanel(float seconds);
  void PlaceUpgradePanel(float share);

  DeckBar& DecksInView() const;
  void UI_SkillDeck_Change(const SkillSet& skills) const;
  void UI_CompanionDeck_Change(const CompanionSet& companions) const;
  void Skill_Tap_Initialize(int idx) const;
  void SetAutoSkills(bool on) const;

  LINKED_WIDGET(Image, Screen_Change_Effect_Img);
  WIDGET_LIST(Node, InactiveWhile_In_Dungeon);
  WIDGET_LIST(Node, activeWhile_In_Dungeon);
  WIDGET(Node, Auto_Button);
  WIDGET(Node, AutoCondition);
  WIDGET(CameraButton, Main_Camera_Button);
  WIDGET(HudBanner, Break_Clear_Anim);
  WIDGET(HudBanner, Repeat_Clear_Anim);

  WIDGET(Node, Upgrade_UI_Panel);
  WIDGET(Node, Growth_Menu);
  WIDGET(Node, Hide_Upgrade_Button);
  WIDGET(Node, Upgrade_Close_Button_OJ);

  WIDGET(DeckBar, Main_Decks);
  WIDGET_LIST(Node, Skill_Tap_Select_Img_OJ);
  WIDGET(Node, Skill_Auto_Select_Img_OJ);
  WIDGET(Image, Friend_Switch_Img);
  WIDGET(Text, Friend_Deck_Text);

  WIDGET(Node, BottomLock);
  WIDGET(Node, UserInfo_Dot_OJ);
  WIDGET(Node, GuideQuest_Dot);
  WIDGET(Node, Roulette_Dot);
  WIDGET_LIST(Node, Quest_Dot);
  WIDGET(Node, Equipment_Dot);
  WIDGET(Node, Companion_Dot);

  TweenHandle fade_;
  float upgrade_panel_share_ = 0;    // how much of the growth panel is on the screen
  float Friend_Global_Cooldown = 0;  // until the companion preset may be switched again
};

namespace hud {
// The level at which companions join.
inline constexpr int kCompanionLevel = 7;
}  // namespace hud
