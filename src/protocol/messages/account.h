// Signing in, the account snapshot and what keeps it current.
#pragma once

#include "protocol/messages/message.h"

// Being inline, the namespace lets other code write RspGameNoti or NotiType without a prefix.
inline namespace ServerCore {

struct RspCheckMaintenance : RspError {
  int RemainSec{};
  FIELDS_AFTER(RspError, RemainSec)
};

// GAME_REQUEST supplies the kId and Reply that the dispatcher's Send reads, so the caller names
// neither the packet number nor the reply type.
struct ReqCheckMaintenance {
  GAME_REQUEST(CheckMaintenance)
  FIELDS()
};

// Adds nothing to RspError, so the outcome is all that the reply tells.
struct RspVersionCheck : RspError {};

struct ReqVersionCheck {
  GAME_REQUEST(VersionCheck)
  eMarketType MarketType{};
  std::string GameVersion{};
  FIELDS(MarketType, GameVersion)
};

struct RspGameNoti : RspError {
  // The type is written with its namespace because the member has the same name and hides it
  // inside the struct. The same holds for the other members named after their types.
  Records<ServerCore::GameNotiData> GameNotiData{};
  FIELDS_AFTER(RspError, GameNotiData)
};

// Also sent when a GameNoti push arrives: the push only announces a change, and the notices
// themselves come with this reply.
struct ReqGameNoti {
  GAME_REQUEST(GameNoti)
  FIELDS()
};

struct RspPing : RspError {
  // The value from the request, so it can be compared with the device's clock: a tick of 1000 that
  // returns when the clock reads 1080 took 80 units.
  int64_t tick{};
  DateTime ServerTime{};
  int PlayTimeQuestCount{};
  FIELDS_AFTER(RspError, tick, ServerTime, PlayTimeQuestCount)
};

struct ReqPing {
  GAME_REQUEST(Ping)
  int64_t tick{};  // the device's clock, sent back unchanged
  FIELDS(tick)
};

struct RspLogin : RspError {
  uint64_t AccId{};
  int GameChannelId{};
  bool NickNameRequired{};
  std::string NickName{};
  // Starts out null, unlike the single records of RspEnterGame, so test it before use.
  std::shared_ptr<AccountBlockData> BlockData{};  // set with `Blocked`
  std::string ChatTicket{};                       // what this game session's chat logins show; never kept on disk
  FIELDS_AFTER(RspError, AccId, GameChannelId, NickNameRequired, NickName, BlockData, ChatTicket)
};

// The login ends with the game connection, so a new connection needs a new login.
struct ReqLogin {
  GAME_REQUEST(Login)
  std::string Uid{};
  eMarketType MarketType{};
  FIELDS(Uid, MarketType)
};

struct RspMakeNickName : RspError {
  // Comes from the server and need not equal the NickName that was sent.
  std::string SuffixedNickName{};
  FIELDS_AFTER(RspError, SuffixedNickName)
};

struct ReqMakeNickName {
  GAME_REQUEST(MakeNickName)
  std::string NickName{};
  FIELDS(NickName)
};

struct RspChangeNickName : RspError {
  std::string SuffixedNickName{};
  FIELDS_AFTER(RspError, SuffixedNickName)
};

struct ReqChangeNickName {
  GAME_REQUEST(ChangeNickName)
  std::string NickName{};
  FIELDS(NickName)
};

struct RspAccountUnlink : RspError {};

// Deletes the account.
struct ReqAccountUnlink {
  // No field names the account to delete, so the message alone does not show which one is meant.
  GAME_REQUEST(AccountUnlink)
  FIELDS()
};

// The whole account. Its single records are never null.
struct RspEnterGame : RspError {
  DateTime ServerTime{};
  // A refused reply holds such a default record too, so a pointer that is set is no sign of
  // success; check Error first.
  std::shared_ptr<ServerCore::PlayerData> PlayerData = std::make_shared<ServerCore::PlayerData>();
  std::shared_ptr<ServerCore::MainStageData> MainStageData = std::make_shared<ServerCore::MainStageData>();
  Records<ServerCore::DungeonData> DungeonData{};
  // GrowthData, RelicData and AntiquityRelicData share one type, so mixing them up still compiles.
  OrderedMap<eEffectType, int> GrowthData{};
  std::shared_ptr<ServerCore::CharacterData> CharacterData = std::make_shared<ServerCore::CharacterData>();
  Records<ServerCore::SkillData> SkillData{};
  std::shared_ptr<ServerCore::VurAvuriData> VurAvuriData = std::make_shared<ServerCore::VurAvuriData>();
  Records<ServerCore::EquipSlotData> EquipSlotData{};
  OrderedMap<eEffectType, int> RelicData{};
  Records<ServerCore::FinanceData> FinanceData{};
  Records<ServerCore::CommonItemData> ConsumeItemData{};
  Records<ServerCore::CommonItemData> CommonItemData{};
  // EquipItemData also serves costumes, rings, pets, profile parts and arena tiers. Only the list
  // that holds a record tells which of these it is.
  Records<EquipItemData> EquipmentData{};
  Records<EquipItemData> CostumeData{};
  Records<EquipItemData> UpgradeDungeonItems{};
  Records<ServerCore::CompanionData> CompanionData{};
  Records<EquipItemData> RingData{};
  Records<EquipItemData> PetData{};
  std::vector<int> PetRewardData{};
  Records<ServerCore::BuffData> BuffData{};
  Records<BuyGoodsHistory> BuyGoodsHistories{};
  Records<ServerCore::SummonSystemData> SummonSystemData{};
  Records<ServerCore::ResearchData> ResearchData{};
  std::shared_ptr<ServerCore::QuestData> QuestData = std::make_shared<ServerCore::QuestData>();
  std::shared_ptr<RankingData> MainstageRankingData = std::make_shared<RankingData>();
  Records<ServerCore::MailData> MailData{};
  Records<EquipItemData> ProfileTitleData{};
  Records<EquipItemData> ProfileFrameData{};
  Records<EquipItemData> ProfileImageData{};
  Records<ServerCore::AttendanceEventData> AttendanceEventData{};
  Records<ServerCore::GameEventData> GameEventData{};
  Records<ServerCore::HotTimeScheduleData> HotTimeScheduleData{};
  Records<EquipItemData> ArenaTierData{};
  // The same type that ReqSaveData uploads.
  std::shared_ptr<ServerCore::SaveData> SaveData = std::make_shared<ServerCore::SaveData>();
  int AttendanceCount{};
  Records<ServerCore::MonthlyAcquiredPackages> MonthlyAcquiredPackages{};
  Records<Roulette> Roulettes{};
  Records<ServerCore::TechResearchData> TechResearchData{};
  OrderedMap<eEffectType, int> AntiquityRelicData{};
  // Names the members in the order of their declaration. A new member has to be added here as well
  // to be part of the message.
  FIELDS_AFTER(RspError, ServerTime, PlayerData, MainStageData, DungeonData, GrowthData, CharacterData, SkillData,
               VurAvuriData, EquipSlotData, RelicData, FinanceData, ConsumeItemData, CommonItemData, EquipmentData,
               CostumeData, UpgradeDungeonItems, CompanionData, RingData, PetData, PetRewardData, BuffData,
               BuyGoodsHistories, SummonSystemData, ResearchData, QuestData, MainstageRankingData, MailData,
               ProfileTitleData, ProfileFrameData, ProfileImageData, AttendanceEventData, GameEventData,
               HotTimeScheduleData, ArenaTierData, SaveData, AttendanceCount, MonthlyAcquiredPackages, Roulettes,
               TechResearchData, AntiquityRelicData)
};

struct ReqEnterGame {
  GAME_REQUEST(EnterGame)
  FIELDS()
};

// Answers a request. An offline reward can also be pushed as the text of an OfflineRewardCheat
// notice, which goes through RecvOfflineCheat instead.
struct RspOfflineReward : RspError {
  RewardData Rewards{};
  int OfflineSec{};
  int RepeatStageId{};
  FIELDS_AFTER(RspError, Rewards, OfflineSec, RepeatStageId)
};

struct ReqOfflineReward {
  GAME_REQUEST(OfflineReward)
  FIELDS()
};

// Brings no refreshed records, so whatever the new day changes in the account has to be learned
// from other replies.
struct RspUpdateDailyInfo : RspError {};

// Tells the server that the day has changed.
struct ReqUpdateDailyInfo {
  GAME_REQUEST(UpdateDailyInfo)
  FIELDS()
};

// Reports the outcome but not what was granted.
struct RspGetAttendanceEventReward : RspError {};

struct ReqGetAttendanceEventReward {
  GAME_REQUEST(GetAttendanceEventReward)
  eAttendanceType AttendanceType{};
  FIELDS(AttendanceType)
};

// Both lists have the names and types they have in RspEnterGame, so the same code can take them
// over.
struct RspJoinGameEvent : RspError {
  Records<ServerCore::GameEventData> GameEventData{};
  Records<BuyGoodsHistory> BuyGoodsHistories{};
  FIELDS_AFTER(RspError, GameEventData, BuyGoodsHistories)
};

// Enters the account into the running events.
struct ReqJoinGameEvent {
  GAME_REQUEST(JoinGameEvent)
  FIELDS()
};

// The upload bound to Send_SaveData has an empty callback, so its reply is not decoded. Its
// arrival still lets the next game request go out.
struct RspSaveData : RspError {};

// That upload fills SaveData by position, as the first member, so a member put before it would
// break the initializer.
struct ReqSaveData {
  GAME_REQUEST(SaveData)
  ServerCore::SaveData SaveData{};
  FIELDS(SaveData)
};

// The game server's push. It answers no request and has no error code.
struct RspNoticeMessage {
  // Pushes handled together are merged by this value: two NewMail and one GameNoti lead to two
  // actions. OfflineRewardCheat is exempt, since each one is a separate reward.
  ServerCore::NotiType NotiType{};
  // Its use depends on the kind: Expired shows it in a popup, OfflineRewardCheat passes it on as
  // JSON unless it is empty, and the other kinds only log it.
  std::string Message{};
  FIELDS(NotiType, Message)
};

}  // namespace ServerCore
