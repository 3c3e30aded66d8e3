// Which quests and achievements have a reward waiting, and claiming it.
#pragma once

#include <optional>
#include <span>

#include "protocol/messages/ids.h"
#include "rules/account.h"

inline namespace nDataTables {
struct cAchievementBase;
struct cGuideQuestBase;
}  // namespace nDataTables

inline namespace ServerCore {
struct ReqGetQuestReward;
struct ReqGetAllQuestReward;
struct ReqGetAchievementReward;
struct ReqGetNewQuest;
struct RspGetNewQuest;
}  // namespace ServerCore

namespace rules {

struct Asking;
struct Paid;

// The quests that wait for the player, in the order of the account's entries.
struct QuestLists {
  std::vector<int> Questlist;                           // claimable daily and repeat quests
  std::vector<int> Adlist;                              // daily quests whose advert reward is claimable
  std::vector<int> PassList;                            // claimable quests of open pass tracks
  std::vector<int> TitleQuestList;                      // claimable title, portrait and frame quests
  std::vector<const cGuideQuestBase*> GuideQuestList;   // achieved guide quests
  std::vector<const cGuideQuestBase*> GuideRemainList;  // guide quests in progress
  std::vector<int> GuideSerialClearList;                // achieved guide completion quests
};

using PassTracks = OrderedMap<eQuestGroupType, bool>;

// Every pass track, and whether it is open: free ones always, paid ones once bought.
PassTracks OpenPassTracks(const DataTables& tables, const Account& account);
QuestLists ListQuests(const DataTables& tables, const Account& account, const PassTracks& tracks);

// Adds a quest in progress unless the account holds it. A blank entry left by a read is opened.
void OpenQuest(Account& account, int quest_idx);

// Moves `MainQuestIdx` on to the first main quest held that is not before it.
void FollowMainQuest(const DataTables& tables, Account& account);

// What a claim pays. It is not credited yet: pass it to CreditReward.
struct QuestClaim {
  RewardData reward;
  int guild_medals = 0;
};

bool CanClaimQuest(const DataTables& tables, const Account& account, int quest_idx);

// Claims one quest, whichever screen asks: pays a repeat quest once for each whole `RepeatCount`,
// pays the advert reward of a quest whose own reward is taken, moves the state on, opens the
// follow-up, moves the main quest on, and counts daily, guide and advert quests. Gives nothing and
// changes nothing when the quest is not claimable.
std::optional<QuestClaim> ClaimQuest(const DataTables& tables, Account& account, int quest_idx);

// Claims all of the quests or none, as one merged reward. An account that skips adverts gets the
// advert rewards of daily quests in the same claim. No follow-up is opened.
std::optional<QuestClaim> ClaimQuests(const DataTables& tables, Account& account, std::span<const int> quest_ids,
                                      DateTime now);

// The claims, whichever screen asks, with their reward credited. A batch names something, nothing twice, and only
// what can be claimed.
ErrorCode Check(const Asking& asking, const Account& account, const ReqGetQuestReward& request);
ErrorCode Check(const Asking& asking, const Account& account, const ReqGetAllQuestReward& request);
ErrorCode Check(const Asking& asking, const Account& account, const ReqGetAchievementReward& request);
ErrorCode Apply(const Asking& asking, Account& account, const ReqGetQuestReward& request, Paid& paid);
ErrorCode Apply(const Asking& asking, Account& account, const ReqGetAllQuestReward& request, Paid& paid);
ErrorCode Apply(const Asking& asking, Account& account, const ReqGetAchievementReward& request, Paid& paid);

// Opening the quests of a pass track: the server opens them, or finds them held already with their progress, and
// its reply names them; those of the track that the account lacks are added as the reply has them.
ErrorCode Check(const Asking& asking, const Account& account, const ReqGetNewQuest& request);
ErrorCode Apply(const Asking& asking, Account& account, const ReqGetNewQuest& request, const RspGetNewQuest& outcome);
// The quests of the track.
std::vector<int> TrackQuests(const DataTables& tables, const ReqGetNewQuest& request);

// Drops achievement entries of unknown groups, and brings steps past the table back to its end.
void TidyAchievements(const DataTables& tables, Account& account);

// The last step of a group that has been claimed; 0 before the first, with or without an entry.
int AchievementStep(const Account& account, int group);
// The row of a step. Research groups, which follow the others, are shown on the research screen.
const cAchievementBase* AchievementRow(const DataTables& tables, int group, int step);
bool CanClaimAchievement(const DataTables& tables, const Account& account, int group);
std::vector<int> ClaimableAchievements(const DataTables& tables, const Account& account, int first_group,
                                       int last_group);

// Moves each of the groups one step on, or none of them. The merged reward is not credited yet.
std::optional<RewardData> ClaimAchievements(const DataTables& tables, Account& account, std::span<const int> groups);

}  // namespace rules
