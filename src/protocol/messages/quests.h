// Mail, quests and achievements.
#pragma once

#include "protocol/messages/message.h"

inline namespace ServerCore {

// The fields of RspError go first on the wire, so the error code comes before the list.
struct RspGetMailList : RspError {
  Records<MailData> MailList{};
  FIELDS_AFTER(RspError, MailList)
};

struct ReqGetMailList {
  GAME_REQUEST(GetMailList)
  FIELDS()
};

// The mails paid out come back by id, so a handler need not assume that all those asked for were
// paid.
struct RspGetMailReward : RspError {
  std::vector<uint64_t> MailIdList{};  // the mails paid out
  FIELDS_AFTER(RspError, MailIdList)
};

struct ReqGetMailReward {
  GAME_REQUEST(GetMailReward)
  std::vector<uint64_t> MailIdList{};
  FIELDS(MailIdList)
};

struct RspGetQuestReward : RspError {};

struct ReqGetQuestReward {
  GAME_REQUEST(GetQuestReward)
  int QuestIdx{};
  FIELDS(QuestIdx)
};

struct RspGetAllQuestReward : RspError {};

struct ReqGetAllQuestReward {
  GAME_REQUEST(GetAllQuestReward)
  std::vector<int> QuestIdx{};
  FIELDS(QuestIdx)
};

// This reply adds no fields to RspError, so it tells only whether the claim succeeded.
struct RspGetAchievementReward : RspError {};

struct ReqGetAchievementReward {
  GAME_REQUEST(GetAchievementReward)
  std::vector<int> GroupIdx{};
  FIELDS(GroupIdx)
};

struct RspGetNewQuest : RspError {
  // The type is qualified because the member takes the same name.
  Records<ServerCore::QuestInfo> QuestInfo{};
  FIELDS_AFTER(RspError, QuestInfo)
};

// Opens the quests of a pass.
struct ReqGetNewQuest {
  GAME_REQUEST(GetNewQuest)
  eQuestSystemType SystemType{};
  eQuestGroupType GroupType{};
  FIELDS(SystemType, GroupType)
};

}  // namespace ServerCore
