#pragma once

#include "battle/fighters/core/fighter_types.h"
#include "engine/scene/component.h"
#include "foundation/tables/enums.h"

// Dresses and poses the figure of its node, outside the battle. With `ranker-place` (0 to 2) it is the model of that
// top ranker for as long as it is the last such one shown, and `RankingManager` dresses it.
class COSTUME_PLAYER_Script : public Component {
 public:
  void Configure(const Attributes& attributes) override;

  // `weapon` is a weapon costume or a plain weapon. A type without a skin leaves that part empty.
  void Costume_Skin_Settting(ANI_TYPE pose, eItemType body, eItemType weapon) const;

 private:
  void OnEnable() override;

  int ranker_place_ = -1;
};
