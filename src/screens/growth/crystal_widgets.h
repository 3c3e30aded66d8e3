// The parts of the crystal tab.
#pragma once

#include "screens/widgets/effect_rows.h"

// The vov crystal's chances are kept in hundred-thousandths of a percent.
inline constexpr int kChancePerPercent = 100'000;

// One crystal as a button: its level, its badge, and a glow while it is ready for the vov crystal's upgrade.
class CrystalStone : public Component {
 public:
  void Configure(const Attributes& attributes) override;
  // `playing`: the glows play; the vov crystal's own plays while its detail is open, whatever that says.
  void Show(eCrystalType selected, bool enabled, bool playing) const;

 private:
  WIDGET(Button, Stone_Button);
  WIDGET(Text, Current_Crystal_Level_Text);
  WIDGET(Node, Active_Effect);
  WIDGET(Image, Active_Gauge);
  WIDGET(Node, Button_On_OJ);
  WIDGET(Node, VovDot);

  eCrystalType crystal_{};
};

// One crystal's effects at any of its levels, and the offer of its next level.
class CrystalDetail : public Component {
 public:
  // Shows the crystal at the level it has.
  void Open(eCrystalType shown);
  void Refresh() const;
  void SetButtonsEnabled(bool enabled) const;

  void OnClick_Increase() { Page(+1); }
  void OnClick_Decrease() { Page(-1); }
  void OnClick_Less_Level() const;
  void OnClick_Less_Cost() const;
  void OnClick_MaterialExplain_Popup() const;

  // The level after which the crystal has no row.
  static int TopLevel(eCrystalType crystal);

  eCrystalType crystal() const { return CurrentCrystal; }

  // The back key, pressed while the detail is in front.
  Callback<void()> back_pressed;

 private:
  void OnCreate() override;
  bool is_vov() const { return CurrentCrystal == eCrystalType::PCT_VovCrystal; }
  void Page(int step);
  void ShowColouredEffects(bool has_next) const;
  void ShowVovEffects(bool has_next) const;
  void ShowOffer() const;

  WIDGET(Image, Material_Img);
  WIDGET(Text, Material_Name);
  WIDGET(Text, Level_Text);
  WIDGET(Button, Previous_Button);
  WIDGET(Button, Next_Button);
  WIDGET_LIST(EFFECT_LIST_Script, Effect_List);
  WIDGET(Node, Offer);
  WIDGET(Node, Complete_OJ);
  WIDGET(Text, Pristine_Cost_Probability);
  WIDGET(Image, Material_Cost_Img);
  WIDGET(Text, Material_Cost_Text);
  // One of these three shows.
  WIDGET(Button, Upgrade_Button);
  WIDGET(Button, Less_Cost_Button_OJ);
  WIDGET(Button, Less_Level_Button_OJ);

  eCrystalType CurrentCrystal{};
  int current_detail_Level = 0;
};
