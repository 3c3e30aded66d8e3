#pragma once

#include <array>
#include <string_view>

#include "engine/scene/node.h"
#include "foundation/tables/rows/columns.h"

// The background of a run: two pieces of ground, which can leapfrog along the lane as the hero advances.
class MapScroller {
 public:
  // Replaces whatever is below `holder` by the map of that name. It stands still, as its template has it.
  void Load(Node* holder, std::string_view name, const MapView& view);
  // Lays the pieces out from so far behind the origin, and has them follow the hero from now on.
  void Scroll(float offset);

  void Map_Move_Operation(float hero_z);

 private:
  Ref<Node> Map_Prefab;
  std::array<Ref<Node>, 2> Map_Order_OJ;
  int Map_Order_Index = 0;  // the rear piece
  float Map_OJ_Size = 0;
  float Map_Offset_Distance = 0;
  Vec3 scale_{1, 1, 1};
  bool scrolls_ = false;
};
