// The pages that level the selected piece or ring: its effect rows, the cost and the button that steps while held,
// or, at a cap, the materials that open the piece's next slot or raise the ring's grade.
#pragma once

#include "account/ask.h"
#include "screens/equipment/gear_selection.h"
#include "screens/widgets/effect_rows.h"

class HoldButton;

// One material of a slot opening or a grade-up.
class GearMaterialRow : public Component {
 public:
  void Show(eItemType item, int64_t held, int64_t needed);

  WIDGET(Image, Icon);
  WIDGET(Image, Frame);
  WIDGET(Text, Grade);
  WIDGET(Text, Amount);
};

// What the two pages share: the press that takes a level a step and sends them all as one request when it ends.
class GearLevelPage : public GearPage {
 public:
  // A press of the level-up button has begun.
  Delegate_Void press_began;
  // A level taken by the press, on the store already.
  Callback<void(int level)> stepped;
  // The levels of a press went out, and the stats have followed them.
  Callback<void(eItemType)> levels_sent;
  // A slot opened or a grade rose, and the stats have followed.
  Delegate_Void raised;

  // Draws the page for the selected item. A page that stays up is not taken down on the way, so that a press on its
  // button goes on through a refresh of the screen.
  void Show();
  // Whether the page's tab is marked: its button can be pressed.
  bool Badge() const { return badge_; }
  // A press has taken levels that are not yet sent.
  bool Pressing() const { return Value_Increase > 0 || HeldPending(); }

  void OnClick_Lack() const;
  void OnClick_GrowthStone() const;
  // A hold on either page goes on from the time that the last hold on the other left towards its next step.
  void ShareHoldTime(const GearLevelPage& other) const;

 protected:
  virtual rules::GearKind Kind() const = 0;
  // Fills the page; it shows the level-up or the material page by `ShowLevelPage` or `ShowMaterialsReady`.
  virtual void Draw() = 0;
  virtual ErrorCode StepHeld(eItemType item) = 0;
  virtual void SendHeld() = 0;
  virtual void DropHeld() = 0;
  virtual bool HeldPending() const = 0;
  // The rows' values at the level that a step has reached.
  virtual void ShowStepLevels(const EquipItemData& owned) = 0;

  // The level-up button and its cost at `level`, usable while the stones are enough.
  void ShowLevelPage(int level);
  // Shows whether what is held covers what is needed, and lets the page's button act only then.
  void ShowMaterialsReady(bool ready);
  void HideMaterials() const;
  GearMaterialRow& Material(size_t index) const { return *Material_Rows.at(index); }
  size_t Materials() const { return Material_Rows.size(); }
  // Opens a slot or raises a grade of the selected piece, when it is owned and of the page's kind, by `ask` and with
  // the sound of that step.
  void Raise(ErrorCode (*ask)(eItemType), std::string_view sound);

  WIDGET_LIST(EFFECT_LIST_Script, Effect_Rows);

 private:
  void OnCreate() override;
  HoldButton& hold() const;
  bool TakeLevelStep();
  void SendLevels();

  WIDGET(Node, LevelUp_Page);
  WIDGET(Button, Upgrade_Button);
  WIDGET(Node, Upgrade_Dot);
  WIDGET(Node, Lack_Button);
  WIDGET(Text, Material_Name);
  WIDGET(Text, Material_Text);
  WIDGET(Node, Material_Page);
  WIDGET_LIST(GearMaterialRow, Material_Rows);
  WIDGET(Button, Material_Button);
  WIDGET(Node, Material_Dot);
  WIDGET(Node, Material_Lack);

  bool badge_ = false;
  // Which of the two pages the drawing under way shows.
  bool level_page_shown_ = false;
  bool material_page_shown_ = false;
  // The levels of the press under way, taken on the store and sent as one request when it ends.
  int Value_Increase = 0;
  eItemType held_item_{};
};

// A page whose press sends its levels as `Request`.
template <class Request, rules::GearKind kKind>
class GearLevelPageOf : public GearLevelPage {
 protected:
  rules::GearKind Kind() const final { return kKind; }

 private:
  ErrorCode StepHeld(eItemType item) final { return held_.Step({.ItemType = item, .Count = 1}); }
  void SendHeld() final { held_.Send(); }
  void DropHeld() final { held_.Drop(); }
  bool HeldPending() const final { return held_.pending().has_value(); }

  account::HeldAsk<Request, &rules::Merge> held_;
};

class EquipmentLevelPage final : public GearLevelPageOf<ReqEquipmentLvUp, rules::GearKind::Equipment> {
 public:
  void OnClick_Material_Upgrade();

 private:
  void Draw() override;
  void ShowStepLevels(const EquipItemData& owned) override;
  void ShowLevels(int level, int next_level) const;
  // The materials that open the piece's waiting option slot, each against what is held.
  void ShowSlotPage();
};

// The set that the selected ring belongs to, and what wearing its rings gives at a grade.
class RingSetPanel : public Component {
 public:
  WIDGET_LIST(Node, GradeStars);
  WIDGET(Text, Set_Name_Text);
  WIDGET_LIST(Text, Set_Piece_text);
  WIDGET_LIST(EFFECT_LIST_Script, Set_Ability_Texts);
};

class RingLevelPage final : public GearLevelPageOf<ReqRingLvUp, rules::GearKind::Ring> {
 public:
  void OnClick_Ring_Material_Upgrade();
  void OnClick_IncreaseCurrentGrade();
  void OnClick_DecreaseCurrentGrade();

 private:
  void Draw() override;
  void ShowStepLevels(const EquipItemData& owned) override;
  // The values at `level` and, unless `next_level` is negative, at `next_level` beside them.
  void ShowLevels(int level, int next_level, int grade, int next_grade) const;
  // The ring's own copies against the cost of its next grade, and what that grade brings.
  void ShowGradePage(const cRingGradeLevel& grade, const cRingGradeLevel& next);
  void Set_Info() const;

  WIDGET(RingSetPanel, Set_OJ);
  WIDGET(Node, Grade_Benefit_OJ);
  WIDGET_LIST(EFFECT_LIST_Script, Benefit_Rows);

  int CurrentGrade = 3;  // the ring grade whose set effects the set panel shows
};
