// Guild membership, management, rankings and rewards.
#pragma once

#include "protocol/messages/message.h"

// Covers the life of a guild: finding, founding and joining one, running it, and collecting its
// rankings and rewards. Requests about the player's own guild carry no guild id, while looking up
// or joining another guild needs `GuildId`. Replies that bring the player into a guild repeat much
// of `RspGetMyGuildInfo`, so the client can fill its guild state without asking again. Single
// records come as pointers that start null and lists come as `Records`, so a missing guild and an
// empty list are different cases.
inline namespace ServerCore {

struct RspGetMyGuildInfo : RspError {
  std::shared_ptr<GuildInfoData> GuildData{};  // null without a guild
  // Qualified because the member has the type's own name; the two members below follow the same
  // rule. As a pointer it starts null, so test it before use.
  std::shared_ptr<ServerCore::GuildDetail> GuildDetail{};
  Records<ServerCore::GuildMember> GuildMember{};
  std::shared_ptr<ServerCore::GuildBossDungeon> GuildBossDungeon{};
  FIELDS_AFTER(RspError, GuildData, GuildDetail, GuildMember, GuildBossDungeon)
};

struct ReqGetMyGuildInfo {
  GAME_REQUEST(GetMyGuildInfo)
  FIELDS()
};

struct RspGetGuildMemberRanking : RspError {
  Records<GuildMemberMedalRankData> MedalRanking{};
  Records<GuildMemberDiaRankData> DiaRanking{};
  Records<GuildBossDungeon> BossDungeon{};
  FIELDS_AFTER(RspError, MedalRanking, DiaRanking, BossDungeon)
};

struct ReqGetGuildMemberRanking {
  GAME_REQUEST(GetGuildMemberRanking)
  FIELDS()
};

// Holds less than `RspGetMyGuildInfo`: no detail and no boss record, so it cannot stand in for the
// player's own guild.
struct RspGetGuildInfo : RspError {
  std::shared_ptr<GuildInfoData> GuildData{};
  Records<ServerCore::GuildMember> GuildMember{};
  FIELDS_AFTER(RspError, GuildData, GuildMember)
};

struct ReqGetGuildInfo {
  GAME_REQUEST(GetGuildInfo)
  int GuildId{};
  FIELDS(GuildId)
};

// Brings no boss record, unlike the join reply, so code shared by the two must cope without one.
struct RspCreateGuild : RspError {
  std::shared_ptr<GuildInfoData> GuildData{};
  std::shared_ptr<ServerCore::GuildDetail> GuildDetail{};
  Records<ServerCore::GuildMember> GuildMember{};
  FIELDS_AFTER(RspError, GuildData, GuildDetail, GuildMember)
};

// The guild data is held by value here, so a request cannot lack it, while replies hold it by
// pointer and can.
struct ReqCreateGuild {
  GAME_REQUEST(CreateGuild)
  GuildInfoData GuildData{};
  FIELDS(GuildData)
};

struct RspGuildLvUp : RspError {};

struct ReqGuildLvUp {
  GAME_REQUEST(GuildLvUp)
  FIELDS()
};

struct RspUpdateGuildName : RspError {
  // The final name can differ from the one requested, so show and store this one after a success
  // and not the text that was typed.
  std::string SuffixedGuildName{};
  FIELDS_AFTER(RspError, SuffixedGuildName)
};

struct ReqUpdateGuildName {
  GAME_REQUEST(UpdateGuildName)
  std::string GuildName{};
  FIELDS(GuildName)
};

struct RspUpdateGuildInfo : RspError {};

struct ReqUpdateGuildInfo {
  GAME_REQUEST(UpdateGuildInfo)
  GuildInfoData GuildData{};
  FIELDS(GuildData)
};

struct RspGuildMemberPromotion : RspError {};

// The target is an account id, and no rank is sent: the message does not say which rank the member
// is to reach.
struct ReqGuildMemberPromotion {
  GAME_REQUEST(GuildMemberPromotion)
  uint64_t AccId{};
  FIELDS(AccId)
};

struct RspGuildMemberRelegation : RspError {};

// Demotes the deputy; it names no member.
struct ReqGuildMemberRelegation {
  GAME_REQUEST(GuildMemberRelegation)
  FIELDS()
};

struct RspChangeGuildMaster : RspError {};

struct ReqChangeGuildMaster {
  GAME_REQUEST(ChangeGuildMaster)
  uint64_t AccId{};
  FIELDS(AccId)
};

// A success has two outcomes. With `GuildData` set the player is in the guild; with it null the
// request is still pending. Test the pointer as well as the error code before treating the player
// as a member.
struct RspGuildJoinRequest : RspError {
  std::shared_ptr<GuildInfoData> GuildData{};  // null while the request waits for approval
  std::shared_ptr<ServerCore::GuildDetail> GuildDetail{};
  Records<ServerCore::GuildMember> GuildMember{};
  std::shared_ptr<ServerCore::GuildBossDungeon> GuildBossDungeon{};
  FIELDS_AFTER(RspError, GuildData, GuildDetail, GuildMember, GuildBossDungeon)
};

struct ReqGuildJoinRequest {
  GAME_REQUEST(GuildJoinRequest)
  int GuildId{};
  FIELDS(GuildId)
};

struct RspLeaveGuild : RspError {};

struct ReqLeaveGuild {
  GAME_REQUEST(LeaveGuild)
  FIELDS()
};

struct RspGetGuildJoinRequestList : RspError {
  Records<ServerCore::GuildJoinRequest> GuildJoinRequest{};
  FIELDS_AFTER(RspError, GuildJoinRequest)
};

struct ReqGetGuildJoinRequestList {
  GAME_REQUEST(GetGuildJoinRequestList)
  FIELDS()
};

struct RspAcceptGuildJoinRequest : RspError {};

// Takes the id of the join request, where promoting and banishing take an account id. Both are
// `uint64_t`, so the compiler will not catch a mix-up.
struct ReqAcceptGuildJoinRequest {
  GAME_REQUEST(AcceptGuildJoinRequest)
  uint64_t RequestId{};
  FIELDS(RequestId)
};

struct RspDeleteGuildJoinRequest : RspError {};

struct ReqDeleteGuildJoinRequest {
  // Despite the singular name this is a list, so three requests can be turned down in one message;
  // accepting takes one id per message.
  GAME_REQUEST(DeleteGuildJoinRequest)
  std::vector<uint64_t> RequestId{};
  FIELDS(RequestId)
};

struct RspBanishGuildMember : RspError {};

struct ReqBanishGuildMember {
  GAME_REQUEST(BanishGuildMember)
  uint64_t AccId{};
  FIELDS(AccId)
};

struct RspUpdateGuildMemberComment : RspError {};

struct ReqUpdateGuildMemberComment {
  GAME_REQUEST(UpdateGuildMemberComment)
  std::string Comment{};
  FIELDS(Comment)
};

struct RspGuildAttendance : RspError {};

struct ReqGuildAttendance {
  GAME_REQUEST(GuildAttendance)
  FIELDS()
};

// Fills the same record list as `RspSearchGuild`, so one piece of code can show both.
struct RspGetRecommendGuildList : RspError {
  Records<GuildInfoData> GuildData{};
  FIELDS_AFTER(RspError, GuildData)
};

struct ReqGetRecommendGuildList {
  GAME_REQUEST(GetRecommendGuildList)
  eGuildUserLanguagetype LangType{};
  FIELDS(LangType)
};

struct RspSearchGuild : RspError {
  Records<GuildInfoData> GuildData{};
  FIELDS_AFTER(RspError, GuildData)
};

struct ReqSearchGuild {
  GAME_REQUEST(SearchGuild)
  std::string GuildName{};
  FIELDS(GuildName)
};

struct RspGetGuildRanking : RspError {
  Records<GuildMedalRankingData> GuildRankingData{};
  // The player's own guild travels apart from the list. Null means that no such row was sent,
  // which can happen in a successful reply.
  std::shared_ptr<GuildMedalRankingData> MyGuildRankingData{};
  FIELDS_AFTER(RspError, GuildRankingData, MyGuildRankingData)
};

struct ReqGetGuildRanking {
  GAME_REQUEST(GetGuildRanking)
  FIELDS()
};

// Its members carry a `Prev` prefix, so code written for the current ranking does not fit it
// unchanged although the record type is the same.
struct RspGetPrevGuildRanking : RspError {
  Records<GuildMedalRankingData> PrevGuildRankingData{};
  std::shared_ptr<GuildMedalRankingData> PrevMyGuildRankingData{};
  FIELDS_AFTER(RspError, PrevGuildRankingData, PrevMyGuildRankingData)
};

struct ReqGetPrevGuildRanking {
  GAME_REQUEST(GetPrevGuildRanking)
  FIELDS()
};

struct RspGetGuildMedalReward : RspError {};

struct ReqGetGuildMedalReward {
  GAME_REQUEST(GetGuildMedalReward)
  FIELDS()
};

struct RspGetGuildMemberMedalReward : RspError {};

struct ReqGetGuildMemberMedalReward {
  GAME_REQUEST(GetGuildMemberMedalReward)
  FIELDS()
};

struct RspGetGuildMemberDiaReward : RspError {
  RewardData Rewards{};
  // Comes along with the rewards as a single record, null unless sent; the ranking reply carries
  // the same type as a list.
  std::shared_ptr<GuildMemberDiaRankData> DiaRank{};
  FIELDS_AFTER(RspError, Rewards, DiaRank)
};

// Draws the player's diamond payback.
struct ReqGetGuildMemberDiaReward {
  GAME_REQUEST(GetGuildMemberDiaReward)
  FIELDS()
};

struct RspGetGuildBossDungeonReward : RspError {};

// Needs a step, unlike the medal and diamond reward requests, which carry no fields.
struct ReqGetGuildBossDungeonReward {
  GAME_REQUEST(GetGuildBossDungeonReward)
  int RewardStep{};
  FIELDS(RewardStep)
};

}  // namespace ServerCore
