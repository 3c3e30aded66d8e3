// Summons, purchases, consumables, the roulette and coupons.
#pragma once

#include "protocol/messages/message.h"

inline namespace ServerCore {

// On the wire the error code comes first, then the rewards as one nested record.
struct RspSummonItem : RspError {
  RewardData Rewards{};
  FIELDS_AFTER(RspError, Rewards)
};

struct ReqSummonItem {
  GAME_REQUEST(SummonItem)
  eSummonSystemType SummonType{};
  int Count{};
  FIELDS(SummonType, Count)
};

struct RspGetSummonLvReward : RspError {
  RewardData Rewards{};
  FIELDS_AFTER(RspError, Rewards)
};

// Claims the lowest summon level not yet rewarded.
struct ReqGetSummonLvReward {
  // No level is sent, so each pending level takes a request of its own.
  GAME_REQUEST(GetSummonLvReward)
  eSummonSystemType SummonType{};
  FIELDS(SummonType)
};

struct RspSummonRelic : RspError {
  RewardData Rewards{};
  FIELDS_AFTER(RspError, Rewards)
};

struct ReqSummonRelic {
  GAME_REQUEST(SummonRelic)
  eSummonSystemType SummonType{};
  int Count{};
  FIELDS(SummonType, Count)
};

// Brings back the error code alone, with no RewardData as the summons have.
struct RspBuyGoods : RspError {};

struct ReqBuyGoods {
  GAME_REQUEST(BuyGoods)
  int GoodsIdx{};
  int BuyCount{};
  // Both fields are plain integers, so swapping them would still encode but would ask for other
  // goods in another count.
  FIELDS(GoodsIdx, BuyCount)
};

struct RspUseConsumeItem : RspError {
  RewardData Rewards{};
  FIELDS_AFTER(RspError, Rewards)
};

struct ReqUseConsumeItem {
  GAME_REQUEST(UseConsumeItem)
  eItemType ItemType{};
  int UseAmount{};
  FIELDS(ItemType, UseAmount)
};

struct RspGetEventPackageSchedule : RspError {
  Records<ServerCore::EventPackageScheduleData> EventPackageScheduleData{};
  FIELDS_AFTER(RspError, EventPackageScheduleData)
};

struct ReqGetEventPackageSchedule {
  GAME_REQUEST(GetEventPackageSchedule)
  FIELDS()
};

struct RspGetRouletteItem : RspError {
  RewardData Rewards{};
  FIELDS_AFTER(RspError, Rewards)
};

struct ReqGetRouletteItem {
  GAME_REQUEST(GetRouletteItem)
  int Idx{};
  FIELDS(Idx)
};

struct RspConsumeCoupon : RspError {
  // A negative number here makes DecodeReply reject the whole reply, since this name is not among
  // those allowed below zero; the handler then gets ReplyUnreadable with a 0 here.
  int Required{};  // the stage to clear first, with `InvalidRequest`
  FIELDS_AFTER(RspError, Required)
};

struct ReqConsumeCoupon {
  GAME_REQUEST(ConsumeCoupon)
  std::string CouponStr{};
  FIELDS(CouponStr)
};

}  // namespace ServerCore
