// What appears over the main screen by itself, takes no taps, and goes again after a moment.
#pragma once

#include "base/delegates.h"
#include "engine/widgets/widgets.h"
#include "foundation/step_order.h"
#include "foundation/tables/enums.h"

// Closes itself when it has been showing for its time.
class Announcement : public Component {
 public:
  virtual void OnClick_Exit() { SetActive(false); }

 protected:
  explicit Announcement(float seconds) : seconds_(seconds) {}
  // Not drawn, and letting taps through, while `covered`; its time runs on all the same.
  void HideWhile(bool covered);

 private:
  void OnEnable() override;

  float seconds_;
};

class CHAPTER_OPEN_UI_Panel_Script : public Announcement {
 public:
  CHAPTER_OPEN_UI_Panel_Script() : Announcement(2.5f) {}
  void UI_Init(int chapter);

 private:
  int StepOrder() const override { return ::StepOrder(SceneStep::kAnnouncements); }
  void OnUpdate() override;

  WIDGET(Text, Chapter_Text);
  WIDGET(Node, Contents);
};

// Also points the player to the dungeon button.
class DUNGEON_OPEN_UI_Panel_Script : public Announcement {
 public:
  DUNGEON_OPEN_UI_Panel_Script() : Announcement(2.5f) {}
  void UI_Init(eKlvModeType type);
  void OnClick_Exit() override;

 private:
  int StepOrder() const override { return ::StepOrder(SceneStep::kAnnouncements); }
  void OnUpdate() override;

  WIDGET(Image, Dungeon_Img);
  WIDGET(Text, Dungeon_Name);
  // Flares behind the banner each time it opens.
  WIDGET(Node, effect);
};

// The new combat power, and by how much it has changed.
class POWER_CHANGE_UI_Panel_Script : public Announcement {
 public:
  POWER_CHANGE_UI_Panel_Script() : Announcement(1) {}
  void UI_Init(const BigInteger& Previous, const BigInteger& Next);

 private:
  int StepOrder() const override { return ::StepOrder(SceneStep::kAnnouncements); }
  void OnUpdate() override;

  WIDGET(Text, CombatPower_Increase);
  WIDGET(Text, CombatPower_Decrease);
};

// A loading cover, which reports and removes itself.
class ROZUVUV_LOADING_Script : public Announcement {
 public:
  ROZUVUV_LOADING_Script() : Announcement(1.5f) {}
  void UI_Init(Delegate_Void done) { Del_void = std::move(done); }
  void OnClick_Exit() override;

 private:
  Delegate_Void Del_void;
};

// Keeps its node in the middle of what the growth panel leaves of the screen. `shift` is how far that is to the left.
class BesideGrowthPanel : public Component {
 public:
  void Configure(const Attributes& attributes) override;

 private:
  void OnEnable() override { Place(); }
  int StepOrder() const override { return ::StepOrder(SceneStep::kLayout); }
  void OnUpdate() override { Place(); }
  void Place() const;

  float shift_ = 0;
};
