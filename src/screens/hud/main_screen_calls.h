// What the screen families may ask of the main screen, without reaching into its parts.
#pragma once

class BigInteger;

namespace hud {

// Each call does nothing outside the game scene, where there is no main screen.
class MainScreen {
 public:
  // The menu's badges and the lock of its bottom buttons, after the account has changed.
  void New_Dot_Check() const;
  void Lock_Check() const;
  // The hero's level and experience bar, for a level that the account does not hold yet. `levels` is the
  // experience in store, counted in levels. A level press under way writes its share in whole percents.
  void Show_Level(int level, float filled, bool pressing = false) const;
  // After a crystal upgrade, which may have been the first.
  void First_Vov() const;
  // Gold that the growth panel has just spent rises from the currency bar.
  void Gold_Deduct(const BigInteger& amount) const;
  // The badge of the button that opens the growth panel.
  void Upgrade_Dot(bool on) const;

  // Whether the growth panel is open, or on its way there.
  bool Upgrade_UI_Open_Check() const;
  // The player is on the main stage with nothing over it: no popup, result, growth panel or power saving. A popup
  // that comes by itself opens only then, so that the player meets one dialog at a time.
  bool MainStageIsBare() const;
  // The menu panel at the bottom right.
  bool Return_MenuStatus() const;
  void CloseMenu() const;

  // The quest bar, after a claim of the quest panel's own: see QuestBar::ShowLastClaimable.
  void ShowLastClaimableQuest() const;

  // The main screen's own hints give way while a tutorial shows a step, and come back once it has ended.
  void ShowHints() const;
  // Selects a skill preset of the main stage, as the main screen's own preset tabs do.
  void Skill_Deck_Change(int idx) const;
};

}  // namespace hud
