// Profiles, the stage ranking and other players.
#pragma once

#include "protocol/messages/message.h"

inline namespace ServerCore {

struct RspProfileTitleMount : RspError {};

struct ReqProfileTitleMount {
  GAME_REQUEST(ProfileTitleMount)
  eItemType ItemType{};
  FIELDS(ItemType)
};

struct RspProfileImageMount : RspError {};

struct ReqProfileImageMount {
  GAME_REQUEST(ProfileImageMount)
  eItemType ItemType{};
  FIELDS(ItemType)
};

struct RspProfileFrameMount : RspError {};

struct ReqProfileFrameMount {
  GAME_REQUEST(ProfileFrameMount)
  eItemType ItemType{};
  FIELDS(ItemType)
};

struct RspGetMainStageRanking : RspError {
  Records<ServerCore::RankingData> RankingData{};
  std::shared_ptr<ServerCore::RankingData> MyRankingData{};
  FIELDS_AFTER(RspError, RankingData, MyRankingData)
};

struct ReqGetMainStageRanking {
  GAME_REQUEST(GetMainStageRanking)
  int Top{};
  int Bottom{};
  FIELDS(Top, Bottom)
};

struct RspGetMyMainStageRanking : RspError {
  std::shared_ptr<RankingData> MyRankingData{};
  FIELDS_AFTER(RspError, MyRankingData)
};

struct ReqGetMyMainStageRanking {
  GAME_REQUEST(GetMyMainStageRanking)
  FIELDS()
};

struct RspUpdatePlayerInfo : RspError {};

// Refreshes what rankings and other players see of the account.
struct ReqUpdatePlayerInfo {
  GAME_REQUEST(UpdatePlayerInfo)
  FIELDS()
};

struct RspGetPlayerInfo : RspError {
  std::shared_ptr<ServerCore::PlayerInfoData> PlayerInfoData{};
  FIELDS_AFTER(RspError, PlayerInfoData)
};

struct ReqGetPlayerInfo {
  GAME_REQUEST(GetPlayerInfo)
  uint32_t AccId{};  // narrower than in other messages
  FIELDS(AccId)
};

struct RspUpdateArenaPlayerInfo : RspError {};

// Refreshes the copy of the hero that arena opponents fight.
struct ReqUpdateArenaPlayerInfo {
  GAME_REQUEST(UpdateArenaPlayerInfo)
  FIELDS()
};

struct RspGetArenaPlayerInfo : RspError {
  std::shared_ptr<ServerCore::ArenaPlayerInfoData> ArenaPlayerInfoData{};
  FIELDS_AFTER(RspError, ArenaPlayerInfoData)
};

struct ReqGetArenaPlayerInfo {
  GAME_REQUEST(GetArenaPlayerInfo)
  uint32_t AccId{};  // narrower than in other messages
  FIELDS(AccId)
};

struct RspCheatReport : RspError {};

// Reports another player.
struct ReqCheatReport {
  GAME_REQUEST(CheatReport)
  uint64_t AccId{};
  FIELDS(AccId)
};

}  // namespace ServerCore
