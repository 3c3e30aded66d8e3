// What the gold tab and the level tab share: a list of stats, raised by so many levels a step.
#pragma once

#include <optional>
#include <string>

#include "engine/widgets/widgets.h"
#include "foundation/tables/enums.h"
#include "ui/widgets/hold_button.h"

// One stat with the button that raises it.
class UPGRADE_GOLD_LIST_R_Script : public Component {
 public:
  struct Values {
    int level = 0;
    int max_level = 0;
    std::string value;
    std::string price;
    bool affordable = false;
    std::string requirement;  // empty once the stat is open

    bool operator==(const Values&) const = default;
  };

  void ShowStat(eEffectType stat, std::string_view icon);
  void Show(Values values);
  // Writes the level, the value and the price a step has reached, and leaves the buttons and the badge as they
  // are until the press ends.
  void ShowStep(const Values& values);
  bool can_rise() const { return New_Dot->active(); }
  HoldButton& hold() const { return *Active_Button->Get<HoldButton>(); }

  WIDGET(Node, Effect_OJ);
  OPTIONAL_WIDGET(Button, Reset);
  eEffectType stat{};

 private:
  WIDGET(Image, Icon_Img);
  WIDGET(Text, ET_Name_Text);
  WIDGET(Text, Level_Text);
  WIDGET(Text, Max_Text);
  WIDGET(Text, Value_Text);
  WIDGET(Node, Active_Button);
  // A row priced in gold shows its price, and a lack button while the gold falls short; a stat point row shows a
  // greyed button with no price in place of its upgrade button.
  OPTIONAL_WIDGET(Text, Price_Text);
  OPTIONAL_WIDGET(Node, Lack_OJ);
  OPTIONAL_WIDGET(Text, Lack_Text);
  OPTIONAL_WIDGET(Node, Unable_Button);
  WIDGET(Node, New_Dot);
  WIDGET(Node, MaxLevel_OJ);
  WIDGET(Node, Require_OJ);
  WIDGET(Text, Require_Text);

  std::optional<Values> shown_;  // nothing while a press shows values of its own
};

// The steps of a press show at once, and reach the account and the server together when it ends.
class StatListTab : public Component {
 public:
  // Brings the rows and the badges up to date. A row whose values have not changed is left alone. While a press has
  // steps that are not sent, only its own row moves, and the rest waits for the press to end.
  void Refresh();
  void OnClick_StatValue(int value);
  // Hides the effects of the steps taken before; a press that is taken up starts with it.
  virtual void Effect_Off() const;
  // Scrolls the list to the stat's row, if it has one.
  void Reveal(eEffectType stat) const;
  // Told whether the tab's badge shows, whenever it is brought up to date.
  Callback<void(bool)> badge_changed;

 protected:
  using Row = UPGRADE_GOLD_LIST_R_Script;

  // Makes `count` rows from a template, named `name` and their order.
  void AddRows(int count, std::string_view template_name, std::string_view name);
  Row& RowAt(int order) const { return *rows_.at(order - 1); }
  Row* RowOf(eEffectType stat) const;
  bool AnyRowCanRise() const;

  virtual void Redraw() = 0;
  // Tries to take one step of the row's stat, which the store shows at once.
  virtual bool TakeStep(Row& row) = 0;
  // Sends the steps of the press.
  virtual void Commit(eEffectType stat, int levels) = 0;
  // Forgets them: entering the game again has undone them.
  virtual void Forget() = 0;
  void AddPending(Row& row, int levels);
  void CommitPending();
  int PendingOf(eEffectType stat) const { return stat == pending_stat_ ? pending_levels_ : 0; }
  int pending_levels() const { return pending_levels_; }

  int Value_Selected = 1;

 private:
  WIDGET(Node, Rows);
  WIDGET_LIST(Node, Stat_Value_OJ);  // the picker's marks, each tagged with its multiple

  std::vector<Ref<Row>> rows_;
  eEffectType pending_stat_{};
  int pending_levels_ = 0;
};
