// The progress of an account, its mail and the events it takes part in.
#pragma once

#include "protocol/messages/records/items.h"

inline namespace ServerCore {

inline constexpr size_t kOptionDeckCount = 5;

// Why and for how long an account is banned.
struct AccountBlockData {
  eUserBlockType BlockType{};
  bool IsIndefinite{};
  double RemainTime{};  // seconds
  FIELDS(BlockType, IsIndefinite, RemainTime)
};

// Account-wide settings.
struct PlayerData {
  int PetDeckIdx{};
  std::vector<ServerCore::PetDeck> PetDeck{};
  bool IsAdsSkip{};
  DateTime GuildJoinableTime{};
  FIELDS(PetDeckIdx, PetDeck, IsAdsSkip, GuildJoinableTime)
};

// Progress and presets of the main stages.
struct MainStageData {
  bool IsBreakThrough{};  // move on after a clear instead of repeating
  int LastPlayId{};
  int MaxClearId{};
  int CompanionDeckIdx{};
  std::vector<ServerCore::CompanionDeck> CompanionDeck{};
  int SkillDeckIdx{};
  std::vector<ServerCore::SkillDeck> SkillDeck{};
  bool IsReceivedDailyReward{};
  int DailyRewardIdx{};
  FIELDS(IsBreakThrough, LastPlayId, MaxClearId, CompanionDeckIdx, CompanionDeck, SkillDeckIdx, SkillDeck,
         IsReceivedDailyReward, DailyRewardIdx)
};

// Progress and presets of one dungeon mode.
struct DungeonData {
  eKlvModeType ModeType{};
  int MaxClearId{};
  int MaxKillCount{};
  DateTime AndroidDailyRewardTime{};  // when the daily reward is next due
  int CompanionDeckIdx{};
  std::vector<ServerCore::CompanionDeck> CompanionDeck{};
  int SkillDeckIdx{};
  std::vector<ServerCore::SkillDeck> SkillDeck{};
  FIELDS(ModeType, MaxClearId, MaxKillCount, AndroidDailyRewardTime, CompanionDeckIdx, CompanionDeck, SkillDeckIdx,
         SkillDeck)
};

// The hero's level and stat points.
struct CharacterData {
  int Level{};
  int64_t Exp{};
  int StatusPoint{};                      // unspent
  OrderedMap<eEffectType, int> Status{};  // points spent on each stat
  FIELDS(Level, Exp, StatusPoint, Status)
};

// The crystals' levels.
struct VurAvuriData {
  OrderedMap<eCrystalType, int> Crystal{};
  int VovCorrection{};  // chance gathered by failed upgrades
  FIELDS(Crystal, VovCorrection)
};

// The level of one summon category.
struct SummonSystemData {
  eSummonSystemType SummonType{};
  int Level{};
  int Exp{};
  int LevelRewarded{};  // highest level whose reward was claimed
  FIELDS(SummonType, Level, Exp, LevelRewarded)
};

// One research system with its option decks.
struct ResearchData {
  eResearchSystemType ResearchType{};
  int Level{};
  int DeckIdx{};
  std::vector<std::vector<OptionEffect>> OptionDeck{kOptionDeckCount};
  FIELDS(ResearchType, Level, DeckIdx, OptionDeck)
};

// The level of one tech research.
struct TechResearchData {
  int Idx{};
  int Level{};
  FIELDS(Idx, Level)
};

// Progress of one quest.
struct QuestInfo {
  int QuestIdx{};
  int Count{};
  eQuestStatusType State{};
  FIELDS(QuestIdx, Count, State)
};

// The step reached in one achievement group.
struct AchievementInfo {
  int GroupIdx{};
  int Step{};
  FIELDS(GroupIdx, Step)
};

// One lifetime counter.
struct RecordInfo {
  eRecordDataType RecordType{};
  int Count{};
  FIELDS(RecordType, Count)
};

// All quest progress.
struct QuestData {
  int MainQuestIdx{};
  Records<ServerCore::QuestInfo> QuestInfo{};
  Records<ServerCore::AchievementInfo> AchievementInfo{};
  Records<ServerCore::RecordInfo> RecordInfo{};
  FIELDS(MainQuestIdx, QuestInfo, AchievementInfo, RecordInfo)
};

// Purchases of one shop entry.
struct BuyGoodsHistory {
  int GoodsIdx{};
  int BuyCount{};
  DateTime RepurchaseTime{};
  DateTime ResetTime{};
  FIELDS(GoodsIdx, BuyCount, RepurchaseTime, ResetTime)
};

// A monthly package and the last day it pays.
struct MonthlyAcquiredPackages {
  eGoodsType GoodsType{};
  DateTime EndDate{};
  FIELDS(GoodsType, EndDate)
};

// An attendance event; a reward is due while `ReceiveCount` is below `CheckCount`.
struct AttendanceEventData {
  eAttendanceType AttendanceType{};
  int CheckCount{};
  int ReceiveCount{};
  FIELDS(AttendanceType, CheckCount, ReceiveCount)
};

// The draws made on one roulette.
struct Roulette {
  int Idx{};
  int DrawCount{};
  DateTime NextDrawTime{};
  FIELDS(Idx, DrawCount, NextDrawTime)
};

// The client settings that the server keeps, as JSON text.
struct SaveData {
  std::string ConfigData{};
  FIELDS(ConfigData)
};

// A mail. It delivers its goods, its fixed reward and its items together.
struct MailData {
  uint64_t MailId{};
  DateTime ReceivedTime{};
  bool IsPreserve{};  // never expires
  std::optional<DateTime> EndTime{};
  bool IsGetReward{};
  int MailStringIdx{};
  eGoodsType GoodsType{};
  int FixRewardIdx{};
  std::vector<CommonItemData> ItemRewards{};
  FIELDS(MailId, ReceivedTime, IsPreserve, EndTime, IsGetReward, MailStringIdx, GoodsType, FixRewardIdx, ItemRewards)
};

// A running event and the amount held of its item.
struct GameEventData {
  int EventType{};  // an `eKlvEventType`
  DateTime EndTime{};
  CommonItemData ItemData{};
  FIELDS(EventType, EndTime, ItemData)
};

// The sale window of an event shop.
struct EventPackageScheduleData {
  eShopType ShopType{};
  DateTime StartTime{};
  DateTime EndTime{};
  FIELDS(ShopType, StartTime, EndTime)
};

// A server-wide boost: between two dates, on some week days, inside a daily window.
struct HotTimeScheduleData {
  eEffectType EffectType{};
  float EffectValue{};
  int StringIdx{};
  DateTime StartTime{};
  DateTime EndTime{};
  int DayOfWeek{};  // bit 0 is Sunday, bit 6 Saturday
  TimeSpan ApplyStartTime{};
  TimeSpan ApplyEndTime{};
  FIELDS(EffectType, EffectValue, StringIdx, StartTime, EndTime, DayOfWeek, ApplyStartTime, ApplyEndTime)
};

// A scheduled line of the notice ticker.
struct GameNotiData {
  eSystemAlarmType NotiType{};
  int StringKey{};
  DateTime StartTime{};
  DateTime EndTime{};
  int RepeatCnt{};
  std::string Param1{};  // for maintenance, its start as text
  FIELDS(NotiType, StringKey, StartTime, EndTime, RepeatCnt, Param1)
};

}  // namespace ServerCore
