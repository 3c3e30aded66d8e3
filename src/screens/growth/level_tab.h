#pragma once

#include "account/ask.h"
#include "rules/growth.h"
#include "screens/growth/stat_list.h"

inline namespace nDataTables {
struct cCharacterStatsEffect;
}

// Turns experience into levels, and the points that they bring into stats.
class Upgrade_LevelUp_UI_Script : public StatListTab {
 public:
  void UI_Init_Base();
  // The rows' icons and names.
  void Basic_Set() const;
  void Effect_Off() const override;

  // Taken in the press that is under way, and not yet in the account.
  int Pending_Levels() const { return Level_Increase; }

  // Asks the points of a stat back, which reaches the account at once.
  static ErrorCode AskReset(eEffectType stat);

 private:
  // A level takes its experience at once, and reaches the account when the press ends.
  bool Level_Up_Check();
  void Level_Up_Success();
  void Check_EXP() const;
  int ShownLevel() const;
  bool CanLevelUp() const;
  // The experience in store, in levels.
  float Return_Full_Percentage() const;

  void Redraw() override;
  bool TakeStep(Row& row) override;
  void Commit(eEffectType stat, int points) override;
  void Forget() override;
  Row::Values RowValues(const cCharacterStatsEffect& effect) const;
  int ShownPoints(eEffectType stat) const;
  int UnspentPoints() const;
  void Status_Reset(eEffectType stat);
  void ResetAction(eEffectType stat);

  WIDGET(Text, User_Level);
  WIDGET(Image, EXP_Gauge);
  WIDGET(Text, EXP_Percentage);
  WIDGET(Button, Level_Up_button);
  WIDGET(Node, Level_Dot);
  // Played at each level taken, and once more when the press ends.
  WIDGET(Node, Character_LevelUp_Effect);
  WIDGET(Node, Character_LevelUp_Finish_Effect);
  WIDGET(Text, Stat_Point_Text);

  int Level_Increase = 0;
  account::HeldAsk<ReqCharLvUp, &rules::Merge> held_levels_;
  account::HeldAsk<ReqCharStatusUp, &rules::Merge> held_points_;
};
