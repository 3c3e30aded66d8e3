#pragma once

#include <optional>

#include "base/callback.h"
#include "screens/hud/boss_bar.h"
#include "screens/hud/hud_widgets.h"

class SpeechDirector;

// Draws how the run stands, in every mode but the arena: its title, waves, boss and time, and the hero's gauges.
class Main_Support_UI_Script : public Component {
 public:
  // What a new run has the main screen that holds the panel show again: the transform gauge, the experience line
  // and the badges.
  struct MainScreenCalls {
    Callback<void()> Init_Vuravuri;
    Callback<void()> Init_EXP_Info;
    Callback<void()> New_Dot_Check;
  };

  // `speech` is the main screen's, which says what a stage opens.
  void UI_Init(MainScreenCalls calls, SpeechDirector& speech);
  // Shows the parts that the mode uses, as they are at the start of a run.
  void Mode_Layout(eKlvModeType mode);
  void Language_Init();

  // A run starts. The first counts a boss wave among its `waves`.
  void MainMode_Wave_Maximum_Check(int waves);
  void Dungeon_Wave_Maximum_Check(int waves);

  // `now` is the damage dealt to the wave. The pet dungeon counts its waves from 1, and all others from 0.
  void MainMode_ProgressBar(int index, const BigInteger& now, const BigInteger& max);
  void Dungeon_ProgressBar(int index, const BigInteger& now, const BigInteger& max);
  void Boss_ProgressBar(const BigInteger& now, const BigInteger& max);
  // Here `now` is what the golem has left.
  void Golem_ProgressBar(int monsterId, const BigInteger& now, const BigInteger& max);

  void Android_ProgressBar(int now, int max) const;
  void AndroidKill_Count_Increase(int count) const;
  void Android_Step_Change(int step) const;
  void Android_Achieve(int step) const;
  void GuildDungeon_TotalDamage(const BigInteger& total) const;
  void GuildDungeon_DPS(const BigInteger& dps);

  void VurAvuri_Gauge_Amount(float amount, float maximum, bool filling) const;
  void VurAvuri_Init() const;

  void Init_BreakRepeat() const;
  // The server has accepted a switch between breaking through and repeating.
  void Break_Repeat(bool break_through) const;

  WIDGET(FighterCard, Player_Card);
  WIDGET(Text, CombatPower_Text);
  WIDGET(Text, Current_Exp);
  WIDGET(Image, Exp_Gauge);
  WIDGET(RunTimer, Timer);
  WIDGET(VurAvuriGauge, Devil_OJ_Root);
  WIDGET(Node, Vov_Effect);
  WIDGET(Node, Disturb_Effect);  // says that a title waits
  WIDGET(HudBanner, PopupEffect);
  WIDGET(HudBanner, LongPopupEffect);

 private:
  void ShowModeTitle(eKlvModeType mode) const;
  void ShowWaveBars(int count) const;
  void ShowWave(int wave) const;
  // Gives whether the wave is cleared.
  bool FillWaveBar(int position, const BigInteger& now, const BigInteger& max) const;
  void AnnounceMainStage();
  void ShowBanner(std::string text) const;

  WIDGET(Text, Mode_Text);
  WIDGET(Text, Stage_Text);
  WIDGET(Text, Wave_Text);
  WIDGET(Node, Progress_Slider_Root);
  WIDGET_LIST(Node, Stage_Progress_Root);
  WIDGET_LIST(Image, Stage_Progress_Slider);
  WIDGET_LIST(Node, Stage_Progress_CompleteDot);
  WIDGET_LIST(Node, Stage_Progress_CompleteRoot);  // the joints between the bars
  WIDGET(BossBar, Boss_Slider);
  WIDGET(Node, Stagegauge_Points);
  WIDGET(Node, Boss_Alert);
  WIDGET(Node, Golem_Icon);
  WIDGET(Text, Golem_Text);
  WIDGET(Node, Android_Slider);
  WIDGET(Image, Android_Gauge_Img);
  WIDGET(Node, AndroidCount_OJ);
  WIDGET(Text, Enemy_Count_Text);
  WIDGET(Node, GuildDungeon_OJ);
  WIDGET(Text, GuildDungeon_Total_Dmg_Text);
  WIDGET(Text, GuildDungeon_DPS_Text);
  WIDGET(Node, Break_OJ);
  WIDGET(Node, Repeat_OJ);
  WIDGET(Text, StageEffect_Text);

  MainScreenCalls Main_UI;
  SpeechDirector* Speech = nullptr;
  int max_wave = 0;         // the waves before the boss
  int current_chapter = 0;  // the one last announced
  // The golem last reported, its tint (none for one that is not of the mine's five) and how many are left with it.
  int shown_golem_ = 0;
  std::optional<Color> golem_tint_;
  int golems_left_ = 0;

  std::optional<BigInteger> shown_dps_;
};
