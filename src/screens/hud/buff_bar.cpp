/*
 * Shows the running buffs with their time left, the hot time and the companion buffs, and opens
 * the popups that belong to them. Buff_Update decides which buffs are on; Buff_Operation counts
 * down those it left active and calls it again when one runs out. Both share shown_seconds_, the
 * second last drawn for each buff, which saves setting a text that hasn't changed.
 */
#include "screens/hud/buff_bar.h"

#include "account/item_model.h"
#include "foundation/save_data.h"
#include "openers/hud.h"
#include "openers/shop.h"
#include "screens/hud/shorthand.h"
#include "stats/core/source_builder.h"
#include "stats/hero.h"

using namespace hud;

REGISTER_COMPONENT(BuffBar);
REGISTER_ACTIONS(&BuffBar::OnClick_Debuff, &BuffBar::OnClick_ADBuff, &BuffBar::OnClick_Trial,
                 &BuffBar::OnClick_Hottime);

namespace {

constexpr auto& kAdvertBuffs = ItemDataModel::adList;

constexpr int64_t kSecondsPerDay = 24 * 3600;

// Under a day, in whole units of the largest that fits, hours at most.
std::string TimeLeftText(int64_t seconds) {
  // The division drops the rest: 7199 seconds read as 1 hour, and 3599 as 59 minutes.
  if (seconds >= 3600) return UiText(104, seconds / 3600);
  return seconds >= 60 ? UiText(57, seconds / 60) : UiText(46, seconds);
}

}  // namespace

void BuffBar::Init_AD_Dot() {
  // With all nodes off, Buff_Update finds no buff that has just ended, so this path doesn't reload
  // the buff data in the stats.
  SetAllActive(Buff_OJ, false);
  Buff_Update();
}

void BuffBar::Buff_Update() {
  const auto& store = Store();
  const bool has_buffs = !store.sBuffData.empty();
  const bool unlimited = has_buffs && store.Return_AD_Package();
  BuffTrial_OJ->SetActive(!unlimited && store.Return_Purchase_Available_By_GoodsType(eGoodsType::GT_FreeExperience));
  // Without buff data only the trial entry is brought up to date; the buff nodes and the dot stay
  // as they are.
  if (!has_buffs) return;

  bool ended = false;
  for (size_t i = 0; i < kAdvertBuffs.size(); ++i) {
    const bool runs = unlimited || store.Return_CurrentBuff(kAdvertBuffs[i]);
    // Has to read the node before the next line overwrites it: a buff has ended if it was shown
    // until now and no longer runs.
    ended |= !runs && Buff_OJ[i]->active();
    Buff_OJ[i]->SetActive(runs);
    BuffTime_Text[i]->SetActive(!unlimited);
  }
  if (ended) {
    New_Attribute_Script::instance().GetBuffData();
    New_Attribute_Script::instance().SetPLSData();
  }
  // Buff_Operation treats less than 1 second as ended, so 0 never matches a time it draws, and
  // each text is set afresh on its next pass.
  shown_seconds_.fill(0);
  ShowDot();
}

void BuffBar::ShowDot() const {
  Buff_Dot->SetActive(Store().Buff_Dot_Check() && openers::Shop.AD_Buff_Popup_Init.bound());
}

void BuffBar::ShowBuffHint() const { Buff_Tutorial_OJ->SetActive(true); }

void BuffBar::Buff_Operation() {
  if (Store().Return_AD_Package()) return;
  for (size_t i = 0; i < kAdvertBuffs.size(); ++i) {
    if (!Buff_OJ[i]->active()) continue;
    const TimeSpan left = Store().Return_Bufftime(kAdvertBuffs[i]) - Hub().Online_Status_Timer;
    const int64_t seconds = left.ticks / TimeSpan::kTicksPerSecond;
    if (seconds < 1) {
      // Works out all the buffs again in the middle of the loop; the remaining rounds go by the
      // nodes as this leaves them.
      Buff_Update();
    } else if (seconds >= kSecondsPerDay) {
      // A day or more reads as hours with their fraction, which moves on every frame.
      shown_seconds_[i] = seconds;
      BuffTime_Text[i]->SetText(UiText(104, left.TotalHours()));
    } else if (std::exchange(shown_seconds_[i], seconds) != seconds) {
      // The exchange stores the new second and gives the old one, so the text is set only when the
      // whole second changes.
      BuffTime_Text[i]->SetText(TimeLeftText(seconds));
    }
  }
}

void BuffBar::HotTimeCheck() const {
  if (New_Attribute_Script::instance().Hottime_Over) return HotTimeRoot->SetActive(false);

  const DateTime now = Hub().Online_Status_Timer;
  double MaxTime = 0;
  for (const auto& schedule : Store().sHotTimeScheduleData) {
    if (!stats::IsHotTime(*schedule, now)) continue;
    // Of several hot times running together the one that ends last counts: with 30 and 90 minutes
    // left, 90 is used.
    MaxTime = std::max(MaxTime, (schedule->ApplyEndTime - now.TimeOfDay()).TotalMinutes());
  }
  // With no schedule running the display is left as it was; only Hottime_Over hides it.
  if (MaxTime == 0) return;
  HotTimeTimer->SetText(UiText(57, String_Script::Format(STRING_FORMAT::INTEGER_1, MaxTime)));
  HotTimeRoot->SetActive(true);
}

void BuffBar::ShowCompanionBuff(CompanionBuff buff, bool on) const {
  DeBuff_OJs[buff]->SetActive(on);
  // Switching a buff on leaves its name as it was; switching it off hides the name as well.
  if (!on) DeBuff_Name_OJs[buff]->SetActive(false);
}

void BuffBar::Buff_Off() const { SetAllActive(DeBuff_OJs, false); }

Callback<void()> BuffBar::UpdateOnClose() {
  return {this, [this] { Buff_Update(); }};
}

void BuffBar::OnClick_ADBuff() {
  if (!NoPopupOpen()) return;
  // The hint's node doubles as the flag for the introduction: while it is shown, a tap takes the
  // path below.
  if (!Buff_Tutorial_OJ->active()) return openers::Shop.AD_Buff_Popup_Init(UpdateOnClose());
  // The introduction is over once the player has tapped, whether or not the buffs' screen is there yet. The record
  // goes to the server a second time, after the one that marking it sends.
  SaveData_Script::End_AD_Tutorial();
  SaveData_Script::Save(false);
  openers::Shop.AD_Buff_Popup_First_Init(UpdateOnClose());
  Buff_Tutorial_OJ->SetActive(false);
}

void BuffBar::OnClick_Trial() {
  if (NoPopupOpen()) openers::Hud.Free_Trial_Popup_Init(UpdateOnClose());
}

void BuffBar::OnClick_Hottime() const { openers::Hud.Hottime_Popup_Init({}); }
