/*
 * Frames the battle. A rig node trails the hero along z and turns to the angles of a view, while
 * the camera it carries takes the zoom and the shake. A new composition copies the view out of the
 * tables; the late update then works from that copy, or for angles and offsets from the basic
 * framing when the save data asks for it. The hub has to be set before a composition, since the
 * lookup reads its state unchecked. Shakes turn the camera's own node and not the rig, so
 * following and shaking do not overwrite each other.
 */
#include "battle/view/camera_move.h"

#include <cmath>

#include "account/store.h"
#include "base/random.h"
#include "battle/field.h"
#include "battle/fighters/core/fighter_core.h"
#include "rules/lookup.h"
#include "ui/hub/ui_manager.h"

REGISTER_COMPONENT(CAMERA_MOVE_Script);

using enum GAMEPLAY_STATE;

namespace {

// The framing of the basic camera, which is the same on every map. It also serves a mode that has no row.
constexpr MapView kBasicView{.MapCameraRotationX = -10.92f,
                             .MapCameraRotationY = 0.107f,
                             .MapCameraRotationZ = -3.791f,
                             .FOV1 = 10.5f,
                             .FOV2 = 9,
                             .FOV3 = 12,
                             .PlayerPositionValue = 2,
                             .FovX = 5.56f,
                             .FovY = 2.91f,
                             .FovZ = 10.5f};
constexpr Vec3 kBasicArenaAngles{-8.58f, -13.474f, -4.252f};

// The share of the way that is left which the rig and the zoom cover in a second.
constexpr float kGlideRate = 3;
constexpr float kZoomRate = 3.5f;
// How far the rig may trail the hero along the lane, so that a dash never takes him to the edge of the screen.
constexpr float kLongestLag = 3;

bool UsesBasicCamera() { return SaveData_Script::Save_Data().Show_Cammera_Basic; }

template <class Row>
const MapView* ViewOf(const Row* row) {
  return row ? &row->View : nullptr;
}

}  // namespace

void CAMERA_MOVE_Script::OnCreate() {
  Camera_Original_Rotation = GamePlay_Camera->node()->local_rotation.Angles();
  view_ = kBasicView;
}

// Null when a row on the way is absent; the caller then falls back to the basic view. Main and pet
// stages are looked up through their chapter, so Pet_StageNumber has to be set before a pet stage
// is composed.
const MapView* CAMERA_MOVE_Script::Find_View() const {
  const DataTables& tables = DataTables::instance();
  const auto& store = Server_Data_Info_Script::instance();
  if (GamePlay_Script->GamePlay_State == MAINSTAGE_MODE) {
    const cMainStage* stage = rules::MainStageRow(tables, store.NowDungeonID);
    return stage ? ViewOf(tables.Map_DataTable.MainStageMap.Find(&cMainStageMap::MainChapterIDX, stage->ChapterIDX))
                 : nullptr;
  }
  if (GamePlay_Script->GamePlay_State == PET_MODE) {
    const cPetDungeon* stage = tables.KlvDungeon_DataTable.PetDungeon.Find(&cPetDungeon::StageNumber, Pet_StageNumber);
    return stage ? ViewOf(tables.Map_DataTable.PetStageMap.Find(&cPetStageMap::PetChapterIDX, stage->ChapterIDX))
                 : nullptr;
  }
  return ViewOf(tables.Dungeon_DataTable.Dungeon.Find(&cDungeon::KlvModeType, store.NowDungeonModeType));
}

void CAMERA_MOVE_Script::Camera_Composition_Init() {
  const MapView* view = Find_View();
  view_ = view ? *view : kBasicView;
  node()->local_position = {};
  gliding_in_ = true;
  Camera_Rotation_Init();
}

// Runs again in the late update, so a change of the camera setting takes effect without a new
// composition. The rig is turned only when the angles differ from those last applied.
void CAMERA_MOVE_Script::Camera_Rotation_Init() {
  const GAMEPLAY_STATE state = GamePlay_Script->GamePlay_State;
  const bool basic = UsesBasicCamera();
  const MapView& view = basic ? kBasicView : view_;
  const bool level = basic && (state == VOVMINE_MODE || state == RESEARCHCENTER_MODE || state == UPGRADE_MODE);
  Camera_Target_Pos_Value = level ? 0 : view.PlayerPositionValue;

  const Vec3 angles = basic && state == PVP_MODE
                          ? kBasicArenaAngles
                          : Vec3{view.MapCameraRotationX, view.MapCameraRotationY, view.MapCameraRotationZ};
  if (std::exchange(rig_angles_, angles) != angles) node()->local_rotation = Quat::FromAngles(angles);
}

void CAMERA_MOVE_Script::Shake_Start(float time, float size) {
  Shake_Time = time;
  Shake_Size = size;
}

void CAMERA_MOVE_Script::OnUpdate() {
  if (Shake_Time <= 0) return;
  // The jolt is drawn before the size shrinks, which it does by one degree a second: a shake of
  // 0.3 seconds and 0.5 degrees ends at 0.2. On the frame where the time reaches 0 the jolt is
  // dropped, which puts the camera back at its resting rotation.
  const Vec3 jolt{GameRandom().Range(-Shake_Size, Shake_Size), GameRandom().Range(-Shake_Size, Shake_Size), 0};
  Shake_Time = std::max(Shake_Time - Clock::Delta(), 0.f);
  Shake_Size = std::max(Shake_Size - Clock::Delta(), 0.f);
  GamePlay_Camera->node()->local_rotation =
      Quat::FromAngles(Camera_Original_Rotation + (Shake_Time > 0 ? jolt : Vec3{}));
}

void CAMERA_MOVE_Script::OnLateUpdate() {
  const CHAR_COMMON_Script* hero = GamePlay_Script ? GamePlay_Script->Player_Hero() : nullptr;
  if (!hero) return;
  // Only the camera is switched off. The rig keeps following, so it is in place when the camera
  // comes back.
  const bool on = !forced_off && !UI_Manager_Script::instance().Powersavemode;
  if (GamePlay_Camera->enabled() != on) GamePlay_Camera->SetEnabled(on);
  Camera_Rotation_Init();

  const float zoom_steps[BattleField::kZoomSteps] = {view_.FOV1, view_.FOV2, view_.FOV3};
  float field_of_view = zoom_steps[GamePlay_Script->CameraChange_Type_Value()];
  Vec3 target{0, 0, hero->position().z + Camera_Target_Pos_Value};
  // FovX and FovY move the rig sideways and up, but FovZ is a field of view and replaces the
  // chosen zoom step.
  if (UI_View_Check) {
    const MapView& side = UsesBasicCamera() ? kBasicView : view_;
    target += {side.FovX, side.FovY, 0};
    field_of_view = side.FovZ;
  }
  // At 60 frames a second this covers 5% of the gap a frame. Behind a hero of steady speed v the
  // rig settles about v / 3 back, so the clamp below begins to bind at a speed near 9.
  Vec3 glided = Lerp(node()->local_position, target, kGlideRate * Clock::Delta());
  // With the target at z 22, clamping from the start would throw the rig from the origin to 19 in
  // one frame. The flag drops once the gap is 3 or less, so the first clamp moves nothing.
  if (gliding_in_) gliding_in_ = std::abs(glided.z - target.z) > kLongestLag;
  if (!gliding_in_) glided.z = std::clamp(glided.z, target.z - kLongestLag, target.z + kLongestLag);
  node()->local_position = glided;
  GamePlay_Camera->field_of_view = Lerp(GamePlay_Camera->field_of_view, field_of_view, kZoomRate * Clock::Delta());
}
