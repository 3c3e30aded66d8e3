#pragma once

#include <optional>
#include <vector>

#include "base/random.h"
#include "foundation/step_order.h"
#include "protocol/messages/records/items.h"
#include "screens/widgets/reward_row.h"

// One bare icon of a repeat clear. It hops from the fallen boss to the place that its template gives it.
class RepeatList_Script : public Component {
 public:
  void Position_Init();
  void StopHop() { Operation_X = Operation_Y = false; }

  WIDGET(Image, Reward_Icon);

 private:
  int StepOrder() const override { return ::StepOrder(SceneStep::kResults); }
  void OnUpdate() override;

  std::optional<Vec3> origin_;  // where the template puts it
  float AccelY = 15;
  float Y_Deduct = 28;
  float AccelX = 0;
  bool Operation_X = false;
  bool Operation_Y = false;
  float Operated_X = 0;
  float Operated_Y = 0;
  float UpTime = 0.33f;
  float currentTime = 0;
};

// Shows what a main stage has paid, flies it to the currency bar and hides itself. It also keeps the hub's tallies.
// Everything lies under the menu and every popup.
class BOSS_REWARD_UI_Panel_Script : public Component {
 public:
  // The boss's and the currency bar's places are screen pixels. A first clear shows named rows, a repeat bare icons.
  void UI_Init(const RewardData& reward, Vec2 position, Vec2 TopUI_Position, bool BreakThrough);
  void OnClick_Exit() { SetActive(false); }

 private:
  // A showing row or icon: its position when spread out, and when gathered in the middle of its root.
  struct Piece {
    Ref<Node> node;
    Vec3 rest;
    Vec3 gathered;
  };

  int StepOrder() const override { return ::StepOrder(SceneStep::kResults); }
  void OnUpdate() override;
  void ShowRows(const std::vector<FinanceData>& entries);
  void ShowIcons(const std::vector<FinanceData>& entries);
  void StartFlight();
  void Fly(float seconds);
  // Hidden, and letting taps through, while the menu covers the main screen; the popups are drawn over it.
  void KeepUnderCovers();
  UiRect& Root() const { return *(Breakthrough ? BreakTrough_Root : Repeat_Root)->rect(); }

  WIDGET_LIST(REWARD_LIST_Script, Breakthrough_List);
  WIDGET_LIST(RepeatList_Script, Repeat_List);
  WIDGET(Node, BreakTrough_Root);
  WIDGET(Node, Repeat_Root);
  // Flares behind a first clear's rows.
  WIDGET(Node, Breakthrough_Effect);

  std::vector<Piece> pieces_;
  Random random_;  // for looks only
  float timer = 0;
  bool continuous = false;  // the flight has begun
  bool Breakthrough = false;
  Vec2 Start_pos;  // screen points, where the root stood and where it flies
  Vec2 End_pos;
};
