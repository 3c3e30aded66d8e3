// Rankings, other players and guilds.
#pragma once

#include "protocol/messages/records/items.h"

inline namespace ServerCore {

// A row of the main-stage ranking.
struct RankingData {
  int Rank{};
  uint64_t AccId{};
  int PrimePoint{};  // best stage
  std::string NickName{};
  std::string CombatPower{};  // decimal digits
  int CharacterLevel{};
  eItemType ProfileTitleType{};
  eItemType ProfileFrame{};
  eItemType ProfileImage{};
  eItemType WeaponCostumeType{};
  eItemType CostumeType{};
  eItemType WeaponType{};
  std::string GuildName{};
  eGuildMarkName GuildMark{};
  FIELDS(Rank, AccId, PrimePoint, NickName, CombatPower, CharacterLevel, ProfileTitleType, ProfileFrame, ProfileImage,
         WeaponCostumeType, CostumeType, WeaponType, GuildName, GuildMark)
};

// A row of the arena ranking.
struct ArenaRankingData {
  int Rank{};
  uint64_t AccId{};
  int PrimePoint{};  // battle points
  std::string NickName{};
  int CharacterLevel{};
  eItemType ProfileFrameType{};
  eItemType ProfileImageType{};
  std::string GuildName{};
  eGuildMarkName GuildMark{};
  FIELDS(Rank, AccId, PrimePoint, NickName, CharacterLevel, ProfileFrameType, ProfileImageType, GuildName, GuildMark)
};

// A row of the guild ranking.
struct GuildMedalRankingData {
  int Rank{};
  int GuildId{};
  std::string GuildName{};
  int PrimePoint{};  // medals
  eGuildMarkName Mark{};
  int Level{};
  int MemberCount{};
  FIELDS(Rank, GuildId, GuildName, PrimePoint, Mark, Level, MemberCount)
};

// What others may see of a player.
struct PlayerInfoData {
  uint64_t AccId{};
  std::string NickName{};
  std::string CombatPower{};  // decimal digits
  int MaxClearId{};
  int CharacterLevel{};
  Records<ServerCore::EquipSlotData> EquipSlotData{};
  Records<EquipItemData> EquipItem{};
  Records<CompanionData> CompanionDeck{};
  Records<SkillData> SkillDeck{};
  Records<EquipItemData> PetDeck{};
  OrderedMap<eEffectType, int> Relic{};
  std::string GuildName{};
  eGuildMarkName GuildMark{};
  OrderedMap<eEffectType, int> AntiquityRelic{};
  FIELDS(AccId, NickName, CombatPower, MaxClearId, CharacterLevel, EquipSlotData, EquipItem, CompanionDeck, SkillDeck,
         PetDeck, Relic, GuildName, GuildMark, AntiquityRelic)
};

// An arena opponent, complete enough to rebuild its stats.
struct ArenaPlayerInfoData : PlayerInfoData {
  int PrimePoint{};  // battle points
  OrderedMap<eEffectType, int> CharacterStatus{};
  OrderedMap<eEffectType, int> Growth{};
  OrderedMap<eCrystalType, int> VurAvuri{};
  Records<SkillData> PassiveSkill{};
  FIELDS_AFTER(PlayerInfoData, PrimePoint, CharacterStatus, Growth, VurAvuri, PassiveSkill)
};

// Whether one battle-point reward of the season was claimed.
struct ArenaBattlePointRewardData {
  int Idx{};
  bool IsReceived{};
  FIELDS(Idx, IsReceived)
};

// What everybody may see of a guild.
struct GuildInfoData {
  int GuildId{};
  std::string GuildName{};
  int Level{};
  eGuildMarkName Mark{};
  eGuildJoinType JoinType{};
  int RequiredLevel{};  // 0 for none
  eGuildUserLanguagetype LangType{};
  std::string Introduce{};
  std::string Notice{};
  int MemberCount{};
  int Medal{};
  int Rank{};
  int PrevRank{};
  FIELDS(GuildId, GuildName, Level, Mark, JoinType, RequiredLevel, LangType, Introduce, Notice, MemberCount, Medal,
         Rank, PrevRank)
};

// What only members see of a guild.
struct GuildDetail {
  int Level{};
  int Exp{};
  DateTime NameChangeableTime{};
  int BanishCount{};  // today
  int DiaPayback{};
  FIELDS(Level, Exp, NameChangeableTime, BanishCount, DiaPayback)
};

// A member of a guild.
struct GuildMember {
  uint64_t AccId{};
  eGuildMemberRankType MemberGrade{};
  std::string NickName{};
  int Level{};
  eItemType ProfileFrame{};
  eItemType ProfileImage{};
  std::string MemberComment{};
  int Medal{};
  int Dia{};
  DateTime JoinTime{};
  DateTime RecentTime{};
  DateTime NextAttendanceTime{};
  bool IsLive{};
  FIELDS(AccId, MemberGrade, NickName, Level, ProfileFrame, ProfileImage, MemberComment, Medal, Dia, JoinTime,
         RecentTime, NextAttendanceTime, IsLive)
};

// A row of the members' medal ranking.
struct GuildMemberMedalRankData {
  uint64_t AccId{};
  int PrimePoint{};  // medals
  std::string NickName{};
  int Level{};
  eItemType ProfileFrame{};
  eItemType ProfileImage{};
  bool IsGetGuildReward{};
  bool IsGetMemberReward{};
  FIELDS(AccId, PrimePoint, NickName, Level, ProfileFrame, ProfileImage, IsGetGuildReward, IsGetMemberReward)
};

// A row of the members' diamond ranking, with its payback draw.
struct GuildMemberDiaRankData {
  uint64_t AccId{};
  int PrimePoint{};  // diamonds
  std::string NickName{};
  int Level{};
  eItemType ProfileFrame{};
  eItemType ProfileImage{};
  bool IsGetMemberReward{};
  int RewardIdx{};
  int RewardDia{};
  FIELDS(AccId, PrimePoint, NickName, Level, ProfileFrame, ProfileImage, IsGetMemberReward, RewardIdx, RewardDia)
};

// A member's guild boss record.
struct GuildBossDungeon {
  uint64_t AccId{};
  int MaxStep{};
  std::string TotalDamage{};  // decimal digits
  int ReceivedRewardStep{};
  FIELDS(AccId, MaxStep, TotalDamage, ReceivedRewardStep)
};

// An application waiting for approval.
struct GuildJoinRequest {
  uint64_t RequestId{};
  uint64_t AccId{};
  std::string NickName{};
  int Level{};
  eItemType ProfileFrame{};
  eItemType ProfileImage{};
  DateTime RequestTime{};
  FIELDS(RequestId, AccId, NickName, Level, ProfileFrame, ProfileImage, RequestTime)
};

}  // namespace ServerCore
