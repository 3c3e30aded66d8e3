#pragma once

#include "account/battle_events.h"
#include "base/big_integer.h"
#include "base/hook.h"
#include "foundation/tables/enums.h"
#include "protocol/messages/records.h"

namespace ui {

// The operations of the UI hub that reach into the game scene. They are called like methods of the hub,
// `UI_Manager_Script::instance().Quest_Popup_Init()`, and the screens answer them. Outside that scene they do nothing.
struct HubPopups {
  // The popups that the hub makes once and reuses.
  static inline Hook<void(Delegate_Void close)> Resource_Popup_Init{"hub.Resource_Popup_Init"};
  static inline Hook<void()> Resource_Close{"hub.Resource_Close"};
  static inline Hook<void(eItemType)> ItemExplanation_Popup_Init{"hub.ItemExplanation_Popup_Init"};
  static inline Hook<void()> Currency_Close{"hub.Currency_Close"};
  static inline Hook<void(Delegate_Void close)> Conversion_Popup_Init{"hub.Conversion_Popup_Init"};
  static inline Hook<void()> Conversion_Close{"hub.Conversion_Close"};
  static inline Hook<void(Delegate_Void close)> Hottime_Popup_Init{"hub.Hottime_Popup_Init"};
  static inline Hook<void()> Hottime_Close{"hub.Hottime_Close"};
  static inline Hook<void(Delegate_Void close)> Free_Trial_Popup_Init{"hub.Free_Trial_Popup_Init"};
  static inline Hook<void()> Free_Trial_Popup_Close{"hub.Free_Trial_Popup_Close"};
  static inline Hook<void()> Review_Popup_Init{"hub.Review_Popup_Init"};
  static inline Hook<void()> Review_Popup_Close{"hub.Review_Popup_Close"};
  static inline Hook<void(const BigInteger& previous, const BigInteger& next)> CombatPower_Popup_Init{
      "hub.CombatPower_Popup_Init"};
  static inline Hook<void()> CombatPower_Off{"hub.CombatPower_Off"};
  static inline Hook<void(eKlvModeType)> Dungeon_Open_Popup_Init{"hub.Dungeon_Open_Popup_Init"};
  static inline Hook<void()> Dungeon_Open_Popup_Close{"hub.Dungeon_Open_Popup_Close"};
  static inline Hook<void(eCompanionType)> Companion_Open_Popup_Init{"hub.Companion_Open_Popup_Init"};
  static inline Hook<void()> Companion_Open_Popup_Close{"hub.Companion_Open_Popup_Close"};
  static inline Hook<void(int chapter)> Chapter_Open_Popup_Init{"hub.Chapter_Open_Popup_Init"};
  static inline Hook<void()> Chapter_Open_Popup_Close{"hub.Chapter_Open_Popup_Close"};

  // The popups placed in the game scene.
  static inline Hook<int()> Return_PopupCount{"hub.Return_PopupCount"};
  static inline Hook<void(Delegate_Void close, bool sound)> Equipment_Popup_Init{"hub.Equipment_Popup_Init"};
  static inline Hook<void(Delegate_Void close)> Ring_Merge_Popup_Init{"hub.Ring_Merge_Popup_Init"};
  static inline Hook<void(Delegate_Void close, bool sound)> Companion_Select_Popup_Init{
      "hub.Companion_Select_Popup_Init"};
  static inline Hook<void()> Companion_Effect_Popup_Init{"hub.Companion_Effect_Popup_Init"};
  static inline Hook<void(eCompanionType, Delegate_Void close, bool sound)> Companion_Popup_Init{
      "hub.Companion_Popup_Init"};
  static inline Hook<void(eCompanionType, Delegate_Void close, Delegate_Void popup)> Companion_Grade_Popup_Init{
      "hub.Companion_Grade_Popup_Init"};
  static inline Hook<void(eCompanionType, Delegate_Void close, Delegate_Void popup)> Companion_Skill_Popup_Init{
      "hub.Companion_Skill_Popup_Init"};
  static inline Hook<void(eCompanionType, Delegate_Void close)> Companion_Profile_Popup_Init{
      "hub.Companion_Profile_Popup_Init"};
  static inline Hook<void(eCompanionType)> Companion_Grade_Info_Popup_Init{"hub.Companion_Grade_Info_Popup_Init"};
  static inline Hook<void(int level)> Companion_SkillDetail_Popup_Init{"hub.Companion_SkillDetail_Popup_Init"};
  static inline Hook<void(Delegate_Void close)> My_Info_Panel_Init{"hub.My_Info_Panel_Init"};
  static inline Hook<void(Delegate_Void close)> Online_Reward_Popup_Init{"hub.Online_Reward_Popup_Init"};
  static inline Hook<void()> Quest_Popup_Init{"hub.Quest_Popup_Init"};
  static inline Hook<void()> GuideQuest_Popup_Init{"hub.GuideQuest_Popup_Init"};
  static inline Hook<void()> Stage_UI_Panel_Init{"hub.Stage_UI_Panel_Init"};
  static inline Hook<void(int stage)> Stage_Info_Popup_Init{"hub.Stage_Info_Popup_Init"};
  static inline Hook<void(Delegate_Void close)> AD_Buff_Popup_Init{"hub.AD_Buff_Popup_Init"};
  static inline Hook<void(Delegate_Void close)> AD_Buff_Popup_First_Init{"hub.AD_Buff_Popup_First_Init"};
  static inline Hook<void(Delegate_Void close)> Roulette_Popup_Init{"hub.Roulette_Popup_Init"};

  // The results of a run.
  static inline Hook<void()> MainStage_Fail_Panel_Init{"hub.MainStage_Fail_Panel_Init"};
  static inline Hook<void(const RewardData&)> BOSS_Reward_Open_Popup_Init{"hub.BOSS_Reward_Open_Popup_Init"};
  static inline Hook<void(const RewardData&)> Dungeon_Reward_Popup_Init{"hub.Dungeon_Reward_Popup_Init"};
  static inline Hook<void(int step, int kill, int tempKill)> Android_Kill_Popup_Init{"hub.Android_Kill_Popup_Init"};
  static inline Hook<void(const BigInteger& before, const BigInteger& after)> GuildDungeon_Popup_Init{
      "hub.GuildDungeon_Popup_Init"};

  // The main screen's effects and markers, which hide while something covers it.
  static inline Hook<void()> DisturbEffect_OFF{"hub.DisturbEffect_OFF"};
  static inline Hook<void()> DisturbEffect_ON{"hub.DisturbEffect_ON"};
  static inline Hook<void()> Dungeon_New_Assist_On{"hub.Dungeon_New_Assist_On"};
  static inline Hook<void()> Dungeon_Open_Assist_On{"hub.Dungeon_Open_Assist_On"};
  static inline Hook<void()> Dungeon_Open_Assist_Off{"hub.Dungeon_Open_Assist_Off"};

  // Power saving, tutorials and navigation.
  static inline Hook<void(Delegate_Void close)> PowerSave_Popup_Init{"hub.PowerSave_Popup_Init"};
  static inline Hook<void()> Close_PowerSave_Popup{"hub.Close_PowerSave_Popup"};
  static inline Hook<void()> Tutorial_Init{"hub.Tutorial_Init"};
  static inline Hook<void()> Tutorial_Reconnect{"hub.Tutorial_Reconnect"};
  static inline Hook<void(eNaviPositionType)> Navigation_Move{"hub.Navigation_Move"};

  // After a re-entry: runs the exits of the resource, item and conversion popups, then closes the scene's popups.
  static inline Hook<void()> Reconnect_Popups{"hub.Reconnect_Popups"};
};

}  // namespace ui
