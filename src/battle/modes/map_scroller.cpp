/*
 * Keeps a run's map under the hero with two pieces of ground, moving the rear one ahead once the
 * hero has left it behind. Load has to come before Scroll, as it fills in the pieces and their
 * length and switches scrolling off again.
 */
#include "battle/modes/map_scroller.h"

#include "battle/hub/lookups.h"
#include "engine/templates/templates.h"
#include "foundation/save_data.h"

void MapScroller::Load(Node* holder, std::string_view name, const MapView& view) {
  holder->DestroyChildren();
  Map_Prefab = Instantiate("4_BG_Prefab/" + std::string(name), holder);
  Map_Prefab->local_position = {view.MapPositionX, 0, 0};
  Map_Prefab->local_scale = scale_ = {view.MapScaleX, view.MapScaleY, 1};
  Map_Order_OJ = {Map_Prefab->child(0), Map_Prefab->child(1)};
  Map_OJ_Size = static_cast<float>(MAPPING_INIT_Script::Map_OJ_Size(name));
  scrolls_ = false;
}

void MapScroller::Scroll(float offset) {
  Map_Offset_Distance = offset;
  Map_Order_Index = 0;
  Map_Order_OJ[0]->local_position.z = -offset;
  Map_Order_OJ[1]->local_position.z = Map_OJ_Size - offset;
  scrolls_ = true;
}

void MapScroller::Map_Move_Operation(float hero_z) {
  if (!Map_Prefab) return;
  Map_Prefab->local_scale = SaveData_Script::Save_Data().Show_Cammera_Basic ? Vec3{1, 1, 1} : scale_;

  float& rear = Map_Order_OJ[Map_Order_Index]->local_position.z;
  // With pieces 100 long and an offset of 30, they start at -30 and 70. At hero z 100 the rear one
  // goes to 170, and the next move is due at 200.
  if (!scrolls_ || hero_z < rear + Map_OJ_Size + Map_Offset_Distance) return;
  Map_Order_Index = 1 - Map_Order_Index;
  // `rear` still refers to the piece that was at the back, not to the one now indexed.
  rear = Map_Order_OJ[Map_Order_Index]->local_position.z + Map_OJ_Size;
}
