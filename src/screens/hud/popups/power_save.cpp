/*
 * Runs the power-saving screen. UI_Init slows the frame rate, mutes the game and clears the hub's
 * counters for this spell, and Leave restores the rate and the sound. OnUpdate refreshes the clock
 * and battery, guards the unlock slider and acts on its release. The slider and the back key do
 * not hide the screen themselves but ask openers::Hud to close it.
 */
#include "screens/hud/popups/power_save.h"

#include "account/model_support.h"
#include "engine/input/input.h"
#include "foundation/number_text.h"
#include "openers/hud.h"
#include "platform/services.h"
#include "rules/lookup.h"
#include "screens/hud/popups/online_rewards.h"
#include "ui/back_key.h"
#include "ui/hub/ui_manager.h"
#include "ui/sound_manager.h"

REGISTER_COMPONENT(POWERSAVE_MODE_POPUP_Script);

namespace {

constexpr int kSavingFrameRate = 30;
constexpr int kUsualFrameRate = 60;
constexpr double kUnlockValue = 0.95;

void SetVolumes(float effects, float music) {
  SoundManager::i().Sound_SE_Volume_Init(effects);
  SoundManager::i().Sound_BG_Volume_Init(music);
}

}  // namespace

// The back key leaves power saving as a full slide does, so that it never takes presses that lead nowhere.
void POWERSAVE_MODE_POPUP_Script::OnCreate() {
  ClaimInstance(this);
  BackKey::Listen(this, [] { openers::Hud.Close_PowerSave_Popup(); });
}

void POWERSAVE_MODE_POPUP_Script::UI_Init(DateTime active_Time, Delegate_Void done) {
  Active_Time = active_Time;
  Del_Void = std::move(done);
  Unlock_Slider->SetValue(0);
  Clock::SetTargetFrameRate(kSavingFrameRate);
  // Steps run at 30 a second and every second one is drawn, which makes about 15 pictures a
  // second.
  Clock::SetDrawInterval(2);
  SetVolumes(0, 0);

  UI_Manager_Script& hub = UI_Manager_Script::instance();
  hub.Powersave_TotalClearCount = 0;
  hub.Powersave_TotalClearTime = 0;
  hub.ClearTime = 0;
  // The tally and counters are cleared before the two calls below draw them, or the last spell's
  // figures would show.
  hub.Powersave_Rewards.clear();
  Show_RewardList();
  ShowStatus();
}

void POWERSAVE_MODE_POPUP_Script::Leave() {
  Clock::SetTargetFrameRate(kUsualFrameRate);
  Clock::SetDrawInterval(1);
  // The volumes come back from the saved settings, so nothing has to be remembered when the mute
  // begins.
  const SAVE_DATA& settings = SaveData_Script::Save_Data();
  SetVolumes(settings.Sound_SE_Volume, settings.Sound_BG_Volume);
  Del_Void();
  SetActive(false);
}

void POWERSAVE_MODE_POPUP_Script::Show_RewardList() {
  const auto& tally = UI_Manager_Script::instance().Powersave_Rewards;
  screens::ShowTally(tally, Reward_List);
  // The stage is the one being played when the last reward came; outside the main stages, the last main stage.
  const auto& store = account::Store();
  const bool in_main_stage = store.NowDungeonModeType == eKlvModeType::KMT_MainMode;
  const int stage = in_main_stage ? store.NowDungeonID : store.MainStageData->LastPlayId;
  // With no row for the stage, the text keeps what it showed before.
  if (const cMainStage* row = rules::MainStageRow(account::Tables(), stage)) {
    Stage_Text->SetText(Localize::Format("UI", 208, row->ChapterIDX, row->ChapterStageIDX));
  }
  // An item not earned yet has no entry, so ValueOr supplies a default and the text is still set.
  Gold_Text->SetText(BigInteger_Script::BigInteger_Text_1(tally.ValueOr(eItemType::IT_Gold)));
  EXP_Text->SetText(BigInteger_Script::BigInteger_Text_1(tally.ValueOr(eItemType::IT_Exp)));
  Growth_Stone_Text->SetText(BigInteger_Script::BigInteger_Text_1(tally.ValueOr(eItemType::IT_Growthstone)));
}

void POWERSAVE_MODE_POPUP_Script::Slider_Check() {
  // The comparison is made in double: a float of 0.95 widens to about 0.94999999, falls just short
  // and snaps back.
  if (static_cast<double>(Unlock_Slider->value()) >= kUnlockValue) {
    openers::Hud.Close_PowerSave_Popup();
  } else {
    Unlock_Slider->SetValue(0);
  }
}

void POWERSAVE_MODE_POPUP_Script::OnUpdate() {
  if (Clock::IsDrawnFrame()) ShowStatus();
  // Runs before the release is read, so a slide made with two fingers is already back at 0 and
  // cannot unlock.
  KeepToOneFinger();
  if (Input::PointerReleased()) Slider_Check();
}

// A palm or a second finger must not slide the lock open: the slider goes back and stays still until every finger is
// lifted.
void POWERSAVE_MODE_POPUP_Script::KeepToOneFinger() {
  const int fingers = Input::TouchCount();
  // When one of two fingers is lifted, neither branch applies and the slider stays disabled.
  if (fingers >= 2 && Unlock_Slider->value() > 0) {
    Unlock_Slider->SetValue(0);
    Unlock_Slider->SetEnabled(false);
  } else if (fingers == 0) {
    Unlock_Slider->SetEnabled(true);
  }
}

void POWERSAVE_MODE_POPUP_Script::ShowStatus() {
  const platform::Device& device = platform::Services::Current().device;
  const DateTime now = device.LocalNow();
  Current_Time->SetText(Format("{0:D2}:{1:D2}", now.Hour(), now.Minute()));
  Current_Battery->SetText(Format("{0} %", device.battery_percent));
  // A charge of 73 percent fills 0.73 of the picture. The cast makes this a floating-point
  // division.
  Battery_Percent_Img->SetFillAmount(static_cast<float>(device.battery_percent) / 100);
  Battery_Status_Img->SetActive(!device.battery_discharging);

  const TimeSpan running = now - Active_Time;
  // Total hours are used so that the count runs past a day: 26 hours, 5 minutes and 9 seconds show
  // as 26 : 05 : 09, not 02 : 05 : 09.
  Time_Text->SetText(Format("{0:D2} : {1:D2} : {2:D2}", SaturateCast<int>(running.TotalHours()), running.Minutes(),
                            running.Seconds()));
  const std::string average = String_Script::Format(STRING_FORMAT::FLOAT_2, UI_Manager_Script::instance().ClearTime);
  Clear_Time_Text->SetText(Localize::Format("UI", 46, average));
}
