// What the store, the hub and the server clock ask of the feature models.
#pragma once

#include <string>

#include "base/hook.h"
#include "protocol/messages/ids.h"
#include "protocol/messages/records.h"

namespace account::hooks::models {
// `Init` of the item, dungeon, guild, shop and user models, in that order.
inline Hook<void()> Init{"models.Init"};
// `InitScene` of the dungeon, guild, user and shop models, in that order.
inline Hook<void()> InitScene{"models.InitScene"};
// Any enter-game reply arrived: forget the requests that wait, and unlock their screens.
inline Hook<void()> EnterGame{"models.EnterGame"};
// `ShopDataModel::Enter`.
inline Hook<void()> ShopEnter{"models.ShopEnter"};
// `ShopVovDotManager::StageClear`, then `UserDataModel::CheckAdMail`.
inline Hook<void()> StageClear{"models.StageClear"};
// `UpdateArenaInfo`, then `UpdateArenaRank(200)`.
inline Hook<void()> ArenaOpened{"models.ArenaOpened"};
// `ShopVovDotManager::LevelUP`, then `CheckLevelPass`.
inline Hook<void()> LevelUP{"models.LevelUP"};
inline Hook<void()> CheckStagePass{"models.CheckStagePass"};
// The day request was answered: `InitGoodsHistory`; `UpdateAttendance` only when it was accepted; `InitLottoData`;
// in a guild `SendMyGuildData(false)`; `SendJoinEvent`; `SendEventPackage`.
inline Hook<void(bool accepted)> DayAnswered{"models.DayAnswered"};
// `UserDataModel::UpdateMyRank`, then `UpdateMyArenaRank`.
inline Hook<void()> UpdateMyRanks{"models.UpdateMyRanks"};
inline Hook<void(int stage)> UpdateUserInfo{"models.UpdateUserInfo"};
inline Hook<std::string(const std::string&)> ConvertName{"models.ConvertName"};
inline Hook<eMarketType()> curMarket{"models.curMarket"};
inline Hook<bool()> isGuild{"models.isGuild"};
// Sets `GuildDataModel::EndTime`.
inline Hook<void(DateTime)> SetGuildEndTime{"models.SetGuildEndTime"};
// Sets `DungeonDataModel::isMainBreak`.
inline Hook<void(bool)> SetMainBreak{"models.SetMainBreak"};
}  // namespace account::hooks::models
