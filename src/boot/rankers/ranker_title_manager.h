#pragma once

#include "base/callback.h"
#include "boot/rankers/ranking_manager.h"
#include "engine/widgets/widgets.h"

// The top rankers of the title screen, who step onto their places one after another.
class RankerTitleManager : public Component {
 public:
  // `action` runs at the reply. After a refusal there are no rankers to show.
  void GetRanking(Callback<void()> action);
  void ShowRanking() { StartRoutine(ShowInTurn()); }
  // Every ranker is on screen.
  bool isDone() const { return done_; }

 private:
  void OnStart() override;
  Routine ShowInTurn();

  WIDGET_LIST(Node, rankerUI);
  WIDGET_LIST(Text, rankerName);
  Records<RankingData> rankers_;
  bool done_ = false;
};
