/*
 * Drives the hub's per-frame timers and holds the rules that screens share. Other layers reach it
 * through the hooks bound in `OnCreate`, while `OnUpdate` steps the ping, the play-minute count,
 * any staged mode change and the frame-rate sample. A mode change is staged in `LastDungeon`,
 * `Dungeon_Idx` and `Standby`, and carried out once `Delay_Stage` is clear. Resolution changes
 * work from the display size recorded last, so recording has to come before resizing.
 */
#include "ui/hub/ui_manager.h"

#include <algorithm>

#include "account/battle_events.h"
#include "account/hooks.h"
#include "account/shop/advert_gateway.h"
#include "account/store.h"
#include "base/format.h"
#include "base/numbers.h"
#include "engine/draw/screen.h"
#include "engine/input/input.h"
#include "engine/templates/templates.h"
#include "engine/widgets/canvas.h"
#include "foundation/build_settings.h"
#include "foundation/debug.h"
#include "foundation/game_manager.h"
#include "foundation/hooks.h"
#include "foundation/save_data.h"
#include "foundation/tables/game_const.h"
#include "platform/services.h"
#include "protocol/game_network.h"
#include "stats/opponent.h"
#include "ui/hooks.h"
#include "ui/popups/popup_manager.h"
#include "ui/widgets/hold_button.h"

namespace {

constexpr int kFrameRate = 60;
constexpr float kPingSeconds = 30;
constexpr float kMinute = 60;
// Has to stay in ascending order, because `StepPlayMinutes` looks it up by binary search.
constexpr int kReportedMinutes[] = {5, 10, 15, 30, 60, 120, 240, 360};

void RecordInRelease(const std::string& name, platform::AnalyticsParameters parameters = {}) {
  if (UI_Manager_Script::IsEditor()) return;
  platform::Services::Current().analytics.Record(platform::AnalyticsService::Secondary, name, std::move(parameters));
}

}  // namespace

UI_Manager_Script& UI_Manager_Script::instance() { return *EnsureInstance<UI_Manager_Script>("UI_Manager_Script"); }

void UI_Manager_Script::OnCreate() {
  RecordDevice();
  // A desktop window is the device, and its size can change: the preset then follows the new size.
  Screen::Get().display_resized.Add(this, [this] {
    // Comes first because the resize derives its height and width from the recorded size.
    RecordDevice();
    Screen_Resolution_Resize();
  });
  BindHooks();
}

void UI_Manager_Script::RecordDevice() {
  DEVICE_Original_Width = SaturateCast<int>(Screen::Get().display.x);
  DEVICE_Original_Height = SaturateCast<int>(Screen::Get().display.y);
}

void UI_Manager_Script::BindHooks() {
  namespace hub = account::hooks::ui_hub;
  hub::TE_ReLogin.Bind(this, &TE_ReLogin);
  hub::Reconnect.Bind(this, &UI_Manager_Script::Reconnect);
  hub::DotCheck.Bind(this, &UI_Manager_Script::DotCheck);
  hub::FrameFirebaseEvent.Bind(this, &UI_Manager_Script::FrameFirebaseEvent);
  // Bound as a lambda so that each call reads the flag's current value.
  hub::Powersavemode.Bind(this, [this] { return Powersavemode; });
  hub::TE_AdReward.Bind(this, &TE_AdReward);
  hub::TE_AdImpression.Bind(this, &TE_AdImpression);
  foundation::hooks::ui_hub::TE_Event.Bind(this, &TE_Event);
}

void UI_Manager_Script::Init() {
  GameManager::Init();
  Clock::SetTargetFrameRate(kFrameRate);
  RecordDevice();
  Input::ResetDragThreshold();
  DelegateManager_Script::instance().Init();
  AD_MAX_Script::i().ADMAX_Init();
  Auto_Operation = SaveData_Script::Save_Data().Auto_Check;
  Disturb_Effects.clear();
}

void UI_Manager_Script::OnUpdate() {
  StepPing();
  StepPlayMinutes();
  DungeonOperation();
  // Sampling lasts only while `First_Stage` is set; `FrameFirebaseEvent` clears it.
  if (First_Stage) frame_sample_.Add(Clock::RealDelta());
}

void UI_Manager_Script::StepPing() {
  Ping_Timer += Clock::Delta();
  if (Ping_Timer < kPingSeconds) return;
  // Restarts whether or not there is a connection, so a ping skipped while offline is tried again
  // 30 seconds later, not on the next frame.
  Ping_Timer = 0;
  if (NEW_GAME_NETWORK_Script::Instance().IsConnect()) Network_Example_Script::Send_Ping();
}

// Counts by real time, whereas the ping counts by `Clock::Delta`. The fifth full minute sends
// "Login_005Min"; the sixth is not in the table and sends nothing.
void UI_Manager_Script::StepPlayMinutes() {
  EventTimer += Clock::RealDelta();
  if (EventTimer < kMinute) return;
  EventTimer = 0;
  ++TimeStamp;
  if (std::ranges::binary_search(kReportedMinutes, TimeStamp)) TE_Event(Format("Login_{0:D3}Min", TimeStamp));
}

// Tries the change at once. If `Delay_Stage` holds it back, `OnUpdate` tries again every frame. A
// second call before then replaces the mode and stage of the first.
void UI_Manager_Script::EnterDungeon(eKlvModeType mode, int stage) {
  LastDungeon = mode;
  Dungeon_Idx = stage;
  Standby = DUNGEON_STANDBY_PHASE::STANDBY;
  DungeonOperation();
}

void UI_Manager_Script::DungeonOperation() {
  if (Standby != DUNGEON_STANDBY_PHASE::STANDBY || Delay_Stage) return;
  // The request is taken down before anything is called, so that a nested call or the next frame
  // does not carry it out twice.
  Standby = DUNGEON_STANDBY_PHASE::NONE;
  const int stage = std::exchange(Dungeon_Idx, 0);

  Server_Data_Info_Script::instance().ChooseDungeon(LastDungeon, stage);
  if (LastDungeon == eKlvModeType::KMT_UpgradeDungeon) AI_Attribute_Script::instance().Get_AI_IDX(true, stage);
  // Announced last, once the mode, the stage and any upgrade-dungeon setup have been chosen.
  DelegateManager_Script::instance().OnChangeGameMode();
}

void UI_Manager_Script::Reconnect() {
  HoldButton::DropPress();
  Reconnect_Popups();
  DisturbEffect_ON();
  if (Tutorial_Progress) Tutorial_Reconnect();
  // Play minutes start over, so the reported milestones count from the re-entry.
  EventTimer = 0;
  TimeStamp = 0;
}

void UI_Manager_Script::AD_Result_Check() {
  for (Callback<void()>& waiting : AD_RecVoid) {
    // Sends at most one request per call. The slot is emptied before its callback runs, so the
    // callback can queue the same kind again without having it wiped. With QUEST and ROULETTE
    // waiting, one call sends QUEST and the next sends ROULETTE.
    if (waiting) return std::exchange(waiting, {})();
  }
}

void UI_Manager_Script::DotCheck() const {
  // Without a registered HUD there are no badges to refresh, and the achievement check is skipped
  // too.
  if (!Main_UI) return;
  ui::hooks::hud::Growth_Dot_Check();
  ui::hooks::hud::New_Dot_Check();
  Server_Data_Info_Script::instance().Achievement_Clear_Check();
  account::hooks::hud::Quest_Update();
}

bool UI_Manager_Script::NothingCoversMainScreen() {
  // Scene popups and those of the popup layer are counted separately, so both counts must be zero.
  return Return_PopupCount() == 0 && PopupUIManager::GetPopupCount() == 0;
}

bool UI_Manager_Script::BattleCovered() {
  return !NothingCoversMainScreen() || ui::hooks::scene_popups::Result_Shown();
}

void UI_Manager_Script::Receive_Onlinereward(eItemType item, const BigInteger& amount) {
  Online_Rewards[item] += amount;
  // The power-saving tally is an extra one: the same reward has already gone into
  // `Online_Rewards`.
  if (Powersavemode) Powersave_Rewards[item] += amount;
}

void UI_Manager_Script::Receive_Cleartime(float seconds) {
  if (!Powersavemode) return;
  // Counted before the division below, so the divisor is at least 1. Clears of 20 and 30 seconds
  // give an average of 25.
  ++Powersave_TotalClearCount;
  Powersave_TotalClearTime += seconds;
  ClearTime = Powersave_TotalClearTime / static_cast<float>(Powersave_TotalClearCount);
}

// True for every build type other than Release, not just for an editor.
bool UI_Manager_Script::IsEditor() { return ClientBuildSetting::Instance().buildType != BuildType::Release; }

void UI_Manager_Script::TE_Event(const std::string& name) { RecordInRelease(name); }

void UI_Manager_Script::TE_ReLogin() {
  RecordInRelease("login", {{"account_id", std::to_string(Server_Data_Info_Script::instance().AccId)}});
}

// Frames gather in `frames` and move to `total_FPS` when more than a second has built up. With
// frames of 0.4 seconds, the third brings `timeElap` to 1.2: three frames are added to the total
// and 0.2 seconds carry over.
void UI_Manager_Script::FrameSample::Add(float seconds) {
  ++frames;
  timeElap += seconds;
  total_Time += seconds;
  if (timeElap <= 1) return;
  --timeElap;
  total_FPS += std::exchange(frames, 0.f);
}

void UI_Manager_Script::FrameFirebaseEvent() {
  constexpr int kBand = 10;
  // Taken and reset before the checks below, so the sample ends even when nothing is reported.
  const FrameSample sample = std::exchange(frame_sample_, {});
  First_Stage = false;
  // An empty sample has no duration to divide by.
  if (ClientBuildSetting::Instance().buildType == BuildType::Develop || sample.total_Time <= 0) return;
  const int average = SaturateCast<int>(sample.total_FPS / sample.total_Time);
  // Names the upper end of the band of ten that holds the average, capped at the target rate: 47
  // gives 50, 50 gives 60, and 60 would give 70 but stays 60.
  foundation::hooks::analytics::Firebase_LogEvent(
      Format("Klv_Start_FPS_{0}", std::min(average / kBand * kBand + kBand, kFrameRate)));
}

void UI_Manager_Script::Screen_Resolution_Resize() {
  constexpr float kShares[] = {GameConst::RESOLUTION_SET_1, GameConst::RESOLUTION_SET_2, GameConst::RESOLUTION_SET_3,
                               GameConst::RESOLUTION_SET_4};
  constexpr int kSmallDevice = 809;
  const auto device_share = [&](float share) {
    return SaturateCast<int>(static_cast<float>(DEVICE_Original_Height) * share);
  };
  // A preset outside the table leaves the previous height in place, unless the small-device rule
  // below sets it.
  if (IsIndexOf(kShares, Screen_Resolution)) Screen_Resolution_Height = device_share(kShares[Screen_Resolution]);
  // On a device of at most 809 lines, the top preset and any past it draw at the device's own resolution.
  if (DEVICE_Original_Height <= kSmallDevice && Screen_Resolution >= 3) {
    Screen_Resolution_Height = device_share(GameConst::RESOLUTION_SET_4);
  }
  // Read before the change, so the log shows the size in use until now.
  const Vec2 screen = Screen::Get().size;
  Debug::LogFormat("DEVICE_Original_Width = {0}, DEVICE_Original_Height = {1}", DEVICE_Original_Width,
                   DEVICE_Original_Height);
  Debug::LogFormat("Screen.width = {0}, Screen.height = {1}", SaturateCast<int>(screen.x), SaturateCast<int>(screen.y));
  Debug::LogFormat("Screen_Resolution_Height = {0}", Screen_Resolution_Height);
  Debug::LogFormat("SystemInfo.deviceModel = {0}", platform::Services::Current().device.model);
  // The width keeps the device's shape, so that the top preset is the device's own resolution.
  if (DEVICE_Original_Height > 0) {
    // On a 1920 by 1080 display, a height of 720 gives 720 / 1080 * 1920 = 1280. The check above
    // keeps an unrecorded height of zero out of the division.
    const int width =
        SaturateCast<int>(static_cast<float>(Screen_Resolution_Height) / static_cast<float>(DEVICE_Original_Height) *
                          static_cast<float>(DEVICE_Original_Width));
    engine::SetResolution({static_cast<float>(width), static_cast<float>(Screen_Resolution_Height)});
  }
  Input::ResetDragThreshold();
}

Sprite UI_Manager_Script::Load(SPRITE_LINK atlas, std::string_view name) {
  return atlas == SPRITE_LINK::BASIC || atlas == SPRITE_LINK::ICONS ? Sprite::Load(name) : Sprite();
}

Node* UI_Manager_Script::Camera_Type_Transform() {
  // A type of its own gives this reference its own entry in `RunLocal`. The canvas is looked up
  // again whenever the reference is empty, so a failed search is repeated, and logged, on every
  // call.
  struct PopupCanvas : Ref<Node> {};
  Ref<Node>& canvas = RunLocal<PopupCanvas>();
  if (!canvas) canvas = Node::FindActive("Canvas_Camera_Type");
  if (!canvas) Debug::LogError("캔버스 오브젝트 못찾았다");
  return canvas;
}

Node* UI_Manager_Script::Prefab_Load(std::string_view path) {
  Node* canvas = Camera_Type_Transform();
  return canvas ? Instantiate(path, canvas) : nullptr;
}
