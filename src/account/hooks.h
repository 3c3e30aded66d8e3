// What the account layer asks of later layers, grouped by who answers. The error notice is
// `protocol::hooks::popups::ErrorNotice`.
#pragma once

#include <functional>
#include <string>

#include "base/hook.h"
#include "protocol/messages/ids.h"
#include "protocol/messages/records.h"

// Answered by `New_Attribute_Script`, which must exist before the game is entered.
namespace account::hooks::stats {
inline Hook<void()> All_Status_Set{"stats.All_Status_Set"};
// The stats have been computed for the account just entered.
inline Hook<void()> SetReady{"stats.SetReady"};
inline Hook<void()> Devel_Dataset{"stats.Devel_Dataset"};
inline Hook<void()> SetPLSData{"stats.SetPLSData"};
inline Hook<void()> GetCompanionSetting{"stats.GetCompanionSetting"};
inline Hook<void()> GetPetDeckSetting{"stats.GetPetDeckSetting"};
inline Hook<void()> Get_PetSet_Data{"stats.Get_PetSet_Data"};
inline Hook<void()> Check_Hottime{"stats.Check_Hottime"};
inline Hook<float(eEffectType)> Return_PLS_Attribute{"stats.Return_PLS_Attribute"};
inline Hook<eItemType()> CostumeType{"stats.CostumeType"};
inline Hook<eItemType()> CostumeWeaponType{"stats.CostumeWeaponType"};
inline Hook<void()> GetBuffData{"stats.GetBuffData"};
inline Hook<void()> Get_CostumePossession{"stats.Get_CostumePossession"};
inline Hook<void()> Get_GuildEffectData{"stats.Get_GuildEffectData"};
inline Hook<void()> Get_GuildResearchData{"stats.Get_GuildResearchData"};
inline Hook<void()> Get_GuildReaserchOptionSlotData{"stats.Get_GuildReaserchOptionSlotData"};
inline Hook<void()> Get_ArenaData{"stats.Get_ArenaData"};
}  // namespace account::hooks::stats

// Answered by `PopupUIManager`.
namespace account::hooks::popups {
inline Hook<void()> EnterInit{"popups.EnterInit"};
inline Hook<void(const std::string& name)> ClosePopup{"popups.ClosePopup"};
// The toast.
inline Hook<void(const std::string& text)> Notice{"popups.Notice"};
// Opens "Notice_Popup_UI" with its usual title and one button; `on_confirm` may be empty.
inline Hook<void(const std::string& text, std::function<void()> on_confirm)> OpenNotice{"popups.OpenNotice"};
// Closes every popup, then opens "Notice_Popup_UI" with one button that quits the game.
inline Hook<void(const std::string& text)> OpenShutDownNotice{"popups.OpenShutDownNotice"};
inline Hook<bool(const std::string& name)> Contains{"popups.Contains"};
inline Hook<void()> CloseAllPopup{"popups.CloseAllPopup"};
// Opens "Notice_Popup_UI" with a text that counts down to a time on the device's clock.
inline Hook<void(const std::string& sheet, int key, DateTime end)> OpenCountdownNotice{"popups.OpenCountdownNotice"};
// Hands one notice to the ticker.
inline Hook<void(const GameNotiData&)> GameNotice{"popups.GameNotice"};
}  // namespace account::hooks::popups

// Answered by `UI_POPUPMANAGER_Script`, while the game scene has one.
namespace account::hooks::scene_popups {
inline Hook<void()> Update_by_Stage{"scene_popups.Update_by_Stage"};
// `All_Close`, then the dungeon, android and guild result popups.
inline Hook<void()> CloseAllWithResults{"scene_popups.CloseAllWithResults"};
inline Hook<void()> Change_Portrait{"scene_popups.Change_Portrait"};
}  // namespace account::hooks::scene_popups

// Answered by `UI_Manager_Script`. Those that open a popup do nothing outside the game scene.
namespace account::hooks::ui_hub {
inline Hook<void()> TE_ReLogin{"ui_hub.TE_ReLogin"};
inline Hook<void()> Reconnect{"ui_hub.Reconnect"};
inline Hook<void()> DotCheck{"ui_hub.DotCheck"};
inline Hook<void()> FrameFirebaseEvent{"ui_hub.FrameFirebaseEvent"};
inline Hook<bool()> Powersavemode{"ui_hub.Powersavemode"};
inline Hook<void()> TE_AdReward{"ui_hub.TE_AdReward"};
inline Hook<void()> TE_AdImpression{"ui_hub.TE_AdImpression"};
}  // namespace account::hooks::ui_hub

// Answered by the battle layer, for the whole run.
namespace account::hooks::battle {
inline Hook<void(bool result, int killcount, int killStreak)> OnResultCheck{"battle.OnResultCheck"};
}  // namespace account::hooks::battle

// Answered by the title states.
namespace account::hooks::boot {
// Sets `TitleManager::isNeedName`.
inline Hook<void(bool)> SetNeedName{"boot.SetNeedName"};
inline Hook<void(ErrorCode)> ResultLogin{"boot.ResultLogin"};
// `RankingManager::UpdateRanker`.
inline Hook<void()> UpdateRanker{"boot.UpdateRanker"};
}  // namespace account::hooks::boot

// Answered by `SDKEventManager`.
namespace account::hooks::analytics {
inline Hook<void()> MainStageStart{"analytics.MainStageStart"};
inline Hook<void(int stage)> MainStageClear{"analytics.MainStageClear"};
inline Hook<void(eKlvModeType, int stage)> DungeonClear{"analytics.DungeonClear"};
inline Hook<void(eAttendanceType)> Attendance{"analytics.Attendance"};
// The advert-removal package has been bought.
inline Hook<void()> AdvertRemovalBought{"analytics.AdvertRemovalBought"};
}  // namespace account::hooks::analytics

// Answered by `VovDotManager`.
namespace account::hooks::badges {
inline Hook<void()> StageClear{"badges.StageClear"};
inline Hook<void(eKlvModeType)> StageStart{"badges.StageStart"};
inline Hook<void()> MainMenuVovDot{"badges.MainMenuVovDot"};
inline Hook<void(bool)> GuildVovDot{"badges.GuildVovDot"};
inline Hook<void(bool)> GuildLock{"badges.GuildLock"};
inline Hook<void(bool)> ArenaVovDot{"badges.ArenaVovDot"};
inline Hook<void(bool)> ArenaLock{"badges.ArenaLock"};
inline Hook<void(eAttendanceType, bool)> AttendanceVovDot{"badges.AttendanceVovDot"};
inline Hook<void()> BagVovDot{"badges.BagVovDot"};
inline Hook<void()> SkillVovDot{"badges.SkillVovDot"};
inline Hook<void(bool)> MailVovDot{"badges.MailVovDot"};
inline Hook<void(bool)> ShopVovDot{"badges.ShopVovDot"};
inline Hook<void(bool)> Event{"badges.Event"};
inline Hook<void(bool)> EventVovDot{"badges.EventVovDot"};
// The form of `EventVovDot` that works out the value itself.
inline Hook<void()> RefreshEventVovDot{"badges.RefreshEventVovDot"};
inline Hook<void(bool)> EventShop{"badges.EventShop"};
inline Hook<void(bool)> EventShopVovDot{"badges.EventShopVovDot"};
}  // namespace account::hooks::badges

// Answered by `MAIN_R_UI_Script` and its `Main_Support_UI_Script`.
namespace account::hooks::hud {
inline Hook<void()> Quest_Update{"hud.Quest_Update"};
inline Hook<void()> Reconnect_Init{"hud.Reconnect_Init"};
inline Hook<void()> Buff_Update{"hud.Buff_Update"};
inline Hook<void()> HotTimeCheck{"hud.HotTimeCheck"};
inline Hook<void()> Init_SpeechCount{"hud.Init_SpeechCount"};
inline Hook<void(elinesConditions)> Bubble_Active{"hud.Bubble_Active"};
inline Hook<void(int step)> Android_Achieve{"hud.Android_Achieve"};
}  // namespace account::hooks::hud

// Answered by the screen families. A hook that opens a popup stays bound for the whole run.
namespace account::hooks::screens {
// `VURAVURI_UPGRADE_Panel_Script::Init_Block`.
inline Hook<void()> VurAvuri_Init_Block{"screens.VurAvuri_Init_Block"};
// `Upgrade_Tech_UI_Script::Init_Block`.
inline Hook<void()> Tech_Init_Block{"screens.Tech_Init_Block"};
// `PackageMainIconVC::SpecailPackageCalc`.
inline Hook<void(int stage)> SpecailPackageCalc{"screens.SpecailPackageCalc"};
// `PackageMainIconVC::AdDiscountPackageCalc`.
inline Hook<void()> AdDiscountPackageCalc{"screens.AdDiscountPackageCalc"};
}  // namespace account::hooks::screens
