#pragma once

#include "foundation/tables/rows/columns.h"

inline namespace nDataTables {

// One row per quest.
struct cQuestBase {
  int32_t QuestIDX{};
  int32_t NextIDX{};  // quest that follows this one in its chain once it is claimed
  eQuestSystemType QuestSystemType{};
  eQuestGroupType QuestGroupType{};
  eUserActionType UserActionType{};
  eRecordDataType RecordDataUseType{};
  int32_t PurposeCount{};  // target value of the quest
  int32_t RepeatCount{};   // count the quest's counter must reach
  eKlvModeType KlvModeType{};
  eEffectType EffectType{};
  eCompanionType CompanionType{};
  eItemType ItemType{};
  eSkillNumberIDX SkillNumberIDX{};
  eSummonSystemType SummonSystemType{};
  int32_t RewardIDX{};  // RewardIDX of the FixReward row paid on claim
  int32_t AdsRewardIDX{};
  int32_t GuildExpReward{};
  int32_t GuildMedalPointReward{};  // guild medal points paid on claim
  int32_t OpenStageNumber{};        // main stage that must be cleared before the quest opens
  int32_t QuestExplain{};
  int32_t OrderID{};  // sort order
  eNaviPositionType NaviPositionType{};

  FIELDS(QuestIDX, NextIDX, QuestSystemType, QuestGroupType, UserActionType, RecordDataUseType, PurposeCount,
         RepeatCount, KlvModeType, EffectType, CompanionType, ItemType, SkillNumberIDX, SummonSystemType, RewardIDX,
         AdsRewardIDX, GuildExpReward, GuildMedalPointReward, OpenStageNumber, QuestExplain, OrderID, NaviPositionType)
};

// One row per achievement step.
struct cAchievementBase {
  int32_t AchievementIDX{};
  int32_t AchievementGroupIDX{};
  int32_t AchievementStep{};
  eRecordDataType RecordDataUseType{};
  int32_t PurposeCount{};  // value the record must reach
  int32_t RewardIDX{};     // RewardIDX of the FixReward row paid for the step
  int32_t QuestExplain{};
  eNaviPositionType NaviPositionType{};
  int32_t DisplayPosition{};

  FIELDS(AchievementIDX, AchievementGroupIDX, AchievementStep, RecordDataUseType, PurposeCount, RewardIDX, QuestExplain,
         NaviPositionType, DisplayPosition)
};

// One row per pass.
struct cPassSystemAttribute {
  ePassSystemType PassSystemType{};
  eQuestGroupType FreeQuestGroupType{};
  eQuestGroupType PaidQuestGroupType{};
  int32_t GoodsIDX{};     // GoodsIDX of the shop goods that opens the paid track
  int32_t UISortation{};  // pass tab the pass is listed under
  std::string PassIcon;   // name of the pass icon
  int32_t PassName{};
  int32_t PassTitle{};
  eItemType DisplayItemType1{};
  eItemType DisplayItemType2{};

  FIELDS(PassSystemType, FreeQuestGroupType, PaidQuestGroupType, GoodsIDX, UISortation, PassIcon, PassName, PassTitle,
         DisplayItemType1, DisplayItemType2)
};

// One row per quest of the seven-day guide.
struct cGuideQuestBase {
  int32_t QuestIDX{};
  int32_t GuideQuestDays{};  // day of the guide on which the quest is offered, from 1

  FIELDS(QuestIDX, GuideQuestDays)
};

struct cQuest_DataTable {
  Table<cQuestBase> QuestBase;
  Table<cAchievementBase> AchievementBase;
  Table<cPassSystemAttribute> PassSystemAttribute;
  Table<cGuideQuestBase> GuideQuestBase;

  FIELDS(QuestBase, AchievementBase, PassSystemAttribute, GuideQuestBase)
};

// One row per tutorial step.
struct cTutorial {
  int32_t TutorialIDX{};  // tutorial step number
  int32_t TutorialOrder{};
  std::string TutorialKind;
  int32_t QuestIDX{};  // main quest during which the step runs

  FIELDS(TutorialIDX, TutorialOrder, TutorialKind, QuestIDX)
};

struct cTutorial_DataTable {
  Table<cTutorial> Tutorial;

  FIELDS(Tutorial)
};

// An attendance board.
struct cAttendanceData {
  eAttendanceType AttendanceType{};
  bool AttendanceRepetition{};
  bool AttendanceActivation{};
  int32_t MaxAttendanceDay{};
  int32_t NameString{};
  int32_t ExplainString{};
  std::string ImgString;

  FIELDS(AttendanceType, AttendanceRepetition, AttendanceActivation, MaxAttendanceDay, NameString, ExplainString,
         ImgString)
};

// One day of an attendance board.
struct cAttendanceReward {
  eAttendanceType AttendanceType{};
  int32_t AttendanceDay{};
  int32_t RewardIDX{};

  FIELDS(AttendanceType, AttendanceDay, RewardIDX)
};

struct cAttendance_DataTable {
  Table<cAttendanceData> AttendanceData;
  Table<cAttendanceReward> AttendanceReward;

  FIELDS(AttendanceData, AttendanceReward)
};

// A reward mail that is offered every day from the hour of ReceiveAvailableTime.
struct cTimeEvent {
  int32_t TimeEventIDX{};
  std::string ReceiveAvailableTime;
  std::string ReceiveEndTime;
  int32_t ExpiryTimeSec{};
  int32_t RewardIDX{};
  int32_t MailStringIDX{};
  int32_t PushNameStringKey{};
  int32_t PushExplanStringKey{};

  FIELDS(TimeEventIDX, ReceiveAvailableTime, ReceiveEndTime, ExpiryTimeSec, RewardIDX, MailStringIDX, PushNameStringKey,
         PushExplanStringKey)
};

// The mail that delivers a shop good.
struct cMailGoods {
  eGoodsType GoodsType{};
  int32_t MailStringIDX{};

  FIELDS(GoodsType, MailStringIDX)
};

// The text keys of a mail.
struct cMailDisplay {
  int32_t MailStringIDX{};
  int32_t Title{};
  int32_t Content{};

  FIELDS(MailStringIDX, Title, Content)
};

// A shop good that is offered in the mailbox.
struct cMailShop {
  int32_t MailShopIDX{};
  eGoodsType GoodsType{};
  int32_t MailStringIDX{};

  FIELDS(MailShopIDX, GoodsType, MailStringIDX)
};

// The daily mail of a good's buyers.
struct cDailyRewardMail {
  eGoodsType GoodsType{};
  int32_t GiveTime{};
  int32_t RewardIDX{};
  int32_t ExpiryTimeSec{};
  int32_t MailStringIDX{};

  FIELDS(GoodsType, GiveTime, RewardIDX, ExpiryTimeSec, MailStringIDX)
};

struct cMailSystem_DataTable {
  Table<cTimeEvent> TimeEvent;
  Table<cMailGoods> MailGoods;
  Table<cMailDisplay> MailDisplay;
  Table<cMailShop> MailShop;
  Table<cDailyRewardMail> DailyRewardMail;

  FIELDS(TimeEvent, MailGoods, MailDisplay, MailShop, DailyRewardMail)
};

}  // namespace nDataTables
