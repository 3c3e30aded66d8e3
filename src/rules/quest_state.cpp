/*
 * Decides which quests and achievements have a reward waiting, and pays the claims. Table rows
 * supply the conditions and rewards, while the account's quest and achievement entries hold
 * progress and state. A claim runs in a fixed order: the whole request is tested against the
 * account, then entries move on while the reward is collected, and Pay credits that reward at the
 * end. The paying helpers dereference rows and entries without testing them, so they rely on that
 * first test. The Check overloads ask the same questions without changing the account, and the
 * pass track request adds entries instead of paying.
 */
#include "rules/quest_state.h"

#include <algorithm>
#include <set>

#include "protocol/messages/quests.h"
#include "rules/buffs.h"
#include "rules/lookup.h"
#include "rules/quest_counting.h"
#include "rules/request.h"
#include "rules/rewards.h"

namespace rules {
namespace {

using enum eQuestGroupType;
using enum eQuestStatusType;

// True for a guide quest whose goal is a number of completed guide quests. Such a row is listed by
// its id, and PayQuest does not count it as a completed guide quest itself.
bool CountsGuideQuests(const cQuestBase& row) {
  return row.UserActionType == eUserActionType::UAT_GuideQuestCompleteCount;
}

// A counting row is listed once achieved and appears nowhere while in progress. Other rows go to
// one list when achieved and to another while active; a completed quest lands in neither.
void ListGuideQuest(const cGuideQuestBase& guide, const cQuestBase& row, const QuestInfo& quest, QuestLists& lists) {
  const bool achieved = quest.State == QST_ActiveQuestAchieve;
  if (CountsGuideQuests(row)) {
    if (achieved) lists.GuideSerialClearList.push_back(row.QuestIDX);
  } else if (achieved) {
    // The list keeps a pointer to the guide row, not a copy, so the row must outlive the lists.
    lists.GuideQuestList.push_back(&guide);
  } else if (quest.State == QST_ActiveQuest) {
    lists.GuideRemainList.push_back(&guide);
  }
}

// The list of ids that a quest other than a guide quest belongs in, if any.
std::vector<int>* ListOf(const Account& account, const PassTracks& tracks, const cQuestBase& row,
                         const QuestInfo& quest, QuestLists& lists) {
  const eQuestGroupType group = row.QuestGroupType;
  const bool stage_reached = account.MainStageData->MaxClearId >= row.OpenStageNumber;
  const bool achieved = quest.State == QST_ActiveQuestAchieve;
  switch (row.QuestSystemType) {
    case eQuestSystemType::QST_RepeatQuest:
      if (!stage_reached || group != QGT_RepeatQuest) return nullptr;
      // A repeat quest is judged by its count alone; its state plays no part here or in PayQuest.
      return quest.Count >= row.RepeatCount ? &lists.Questlist : nullptr;
    case eQuestSystemType::QST_DailyQuest:
      if (!stage_reached || group != QGT_DailyQuest) return nullptr;
      // This state means the quest's own reward has been taken and its advert reward still waits.
      if (quest.State == QST_AdsActiveQuestAchieve) return &lists.Adlist;
      return achieved ? &lists.Questlist : nullptr;
    case eQuestSystemType::QST_Normal:
      // The range test relies on the enum order: the title group comes first, the profile frame
      // group last, and both ends are included.
      if (group < QGT_TitleQuest || group > QGT_ProfileFrameQuest) return nullptr;
      return achieved ? &lists.TitleQuestList : nullptr;
    case eQuestSystemType::QST_PassQuest:
      return achieved && tracks.ValueOr(group) ? &lists.PassList : nullptr;
    default:
      return nullptr;
  }
}

// A NextIDX of zero or less ends the chain. A main quest at the end of its chain therefore keeps
// its completed entry, and MainQuestIdx stays on it.
void OpenFollowUp(Account& account, const cQuestBase& row) {
  if (row.NextIDX <= 0) return;
  OpenQuest(account, row.NextIDX);
  if (row.QuestGroupType != QGT_MainQuest) return;
  account.sQuestData->MainQuestIdx = row.NextIDX;
  // Erasing compares entry pointers, so just the entry of the finished quest goes. The caller's
  // own pointer to it stays usable.
  std::erase(account.sQuestData->QuestInfo, account.FindQuest(row.QuestIDX));
}

// Final step of a quest with two rewards. It also counts an advert view, so an account that skips
// adverts still advances whatever counts them.
void PayAdvertReward(const DataTables& tables, Account& account, const cQuestBase& row, QuestInfo& quest,
                     QuestClaim& claim) {
  AppendFixReward(tables, claim.reward, row.AdsRewardIDX);
  quest.State = QST_Questcomplete;
  CountAction(tables, account, Action::ViewAd);
}

// A claim of one quest opens the quest that follows it; a claim of many opens none.
enum class FollowUp { Open, Skip };

// The caller must have seen CanClaimQuest succeed: the row and the entry are dereferenced
// untested, and RepeatCount is a divisor.
void PayQuest(const DataTables& tables, Account& account, int quest_idx, QuestClaim& claim, FollowUp follow_up) {
  const cQuestBase& row = *QuestRow(tables, quest_idx);
  const auto quest = account.FindQuest(quest_idx);
  int times = 1;
  if (row.QuestGroupType == QGT_RepeatQuest) {
    // Pays the whole multiples and keeps the rest as progress: a Count of 7 with a RepeatCount of
    // 3 pays 2 times and leaves 1. The division must come before the remainder overwrites Count.
    times = quest->Count / row.RepeatCount;
    quest->Count %= row.RepeatCount;
  } else if (quest->State == QST_AdsActiveQuestAchieve) {
    // The quest's own reward was paid on the way into this state, so returning here keeps the
    // medals and the daily count from being given a second time.
    PayAdvertReward(tables, account, row, *quest, claim);
    return;
  } else {
    // With an advert reward in the row the quest stays claimable for one more claim; without one
    // it is finished.
    quest->State = row.AdsRewardIDX > 0 ? QST_AdsActiveQuestAchieve : QST_Questcomplete;
  }
  AppendFixReward(tables, claim.reward, row.RewardIDX, times);
  claim.guild_medals += row.GuildMedalPointReward;

  if (row.QuestGroupType == QGT_DailyQuest) {
    CountAction(tables, account, Action::DailyQuestComplete);
  } else if (row.QuestGroupType == QGT_GuideQuest && !CountsGuideQuests(row)) {
    CountAction(tables, account, Action::GuideQuestComplete);
  }
  if (follow_up == FollowUp::Open) OpenFollowUp(account, row);
}

// A batch must name something, nothing twice, and only what can be claimed.
template <typename CanClaim>
bool IsSoundBatch(std::span<const int> ids, CanClaim can_claim) {
  // All ids are tested before any is paid, so a repeated id would pass the test twice and then be
  // paid in a state nobody tested. Ids 5 and 5 make a set of size 1 against a batch of 2 and are
  // refused. Emptiness needs its own test because all_of holds for an empty range.
  return !ids.empty() && std::set(ids.begin(), ids.end()).size() == ids.size() && std::ranges::all_of(ids, can_claim);
}

// Part of the key of an achievement row: groups past the last ordinary group are stored under
// display position 1, the others under 0.
int DisplayPositionOf(int group) { return group > GameConst::ACHIEVEMENTS_QUEST_LAST_GROUP_IDX ? 1 : 0; }

}  // namespace

PassTracks OpenPassTracks(const DataTables& tables, const Account& account) {
  PassTracks tracks;
  for (const cPassSystemAttribute& pass : tables.Quest_DataTable.PassSystemAttribute) {
    const auto purchase = account.FindPurchase(pass.GoodsIDX);
    tracks[pass.FreeQuestGroupType] = true;
    // A purchase entry with a BuyCount of 0 does not open the paid track.
    tracks[pass.PaidQuestGroupType] = purchase && purchase->BuyCount > 0;
  }
  return tracks;
}

QuestLists ListQuests(const DataTables& tables, const Account& account, const PassTracks& tracks) {
  QuestLists lists;
  for (const auto& quest : account.sQuestData->QuestInfo) {
    const cQuestBase* row = QuestRow(tables, quest->QuestIdx);
    if (!row) continue;
    if (row->QuestSystemType == eQuestSystemType::QST_GuideQuest) {
      const cGuideQuestBase* guide = GuideRow(tables, row->QuestIDX);
      // A guide quest stays hidden until the attendance count reaches its day: day 3 is listed
      // from a count of 3 on.
      if (guide && guide->GuideQuestDays <= account.sAttendanceCount) {
        ListGuideQuest(*guide, *row, *quest, lists);
      }
    } else if (auto* list = ListOf(account, tracks, *row, *quest, lists)) {
      list->push_back(row->QuestIDX);
    }
  }
  return lists;
}

void OpenQuest(Account& account, int quest_idx) {
  const auto quest = FindOrAdd(account.sQuestData->QuestInfo, &QuestInfo::QuestIdx, quest_idx);
  // Overwrites the whole entry, so the count restarts at 0. An entry in any other state keeps its
  // progress, which makes a second call harmless to it.
  if (quest->State == QST_None) *quest = {quest_idx, 0, QST_ActiveQuest};
}

void FollowMainQuest(const DataTables& tables, Account& account) {
  QuestData& quests = *account.sQuestData;
  for (const auto& quest : quests.QuestInfo) {
    const cQuestBase* row = QuestRow(tables, quest->QuestIdx);
    // The first match in entry order wins, not the lowest id: with MainQuestIdx 10 and main quests
    // held as 9, 12, 11, it becomes 12. Without a match it stays.
    if (row && row->QuestGroupType == QGT_MainQuest && row->QuestIDX >= quests.MainQuestIdx) {
      quests.MainQuestIdx = row->QuestIDX;
      return;
    }
  }
}

bool CanClaimQuest(const DataTables& tables, const Account& account, int quest_idx) {
  const cQuestBase* row = QuestRow(tables, quest_idx);
  const auto quest = account.FindQuest(quest_idx);
  if (!row || !quest) return false;
  if (row->QuestGroupType == QGT_RepeatQuest) {
    return row->RepeatCount > 0 && quest->Count >= row->RepeatCount;
  }
  // The default of true lets groups that belong to no pass through; a paid track that is not
  // bought is present with false and blocks the claim.
  const bool track_open = OpenPassTracks(tables, account).ValueOr(row->QuestGroupType, true);
  return track_open && (quest->State == QST_ActiveQuestAchieve || quest->State == QST_AdsActiveQuestAchieve);
}

std::optional<QuestClaim> ClaimQuest(const DataTables& tables, Account& account, int quest_idx) {
  if (!CanClaimQuest(tables, account, quest_idx)) return std::nullopt;
  QuestClaim claim;
  PayQuest(tables, account, quest_idx, claim, FollowUp::Open);
  return claim;
}

std::optional<QuestClaim> ClaimQuests(const DataTables& tables, Account& account, std::span<const int> quest_ids,
                                      DateTime now) {
  const auto can_claim = [&](int idx) { return CanClaimQuest(tables, account, idx); };
  // The whole batch is judged before the first payment, so a refusal leaves the account untouched.
  if (!IsSoundBatch(quest_ids, can_claim)) return std::nullopt;

  QuestClaim claim;
  for (const int idx : quest_ids) {
    const cQuestBase& row = *QuestRow(tables, idx);
    const auto quest = account.FindQuest(idx);
    PayQuest(tables, account, idx, claim, FollowUp::Skip);
    // The state is read after PayQuest. A quest whose own reward was just paid now waits for its
    // advert and gets it here; one that was claimed for its advert is already complete, so it is
    // not paid twice. The entry still exists because a batch opens no follow-up and so erases
    // nothing.
    if (row.QuestGroupType == QGT_DailyQuest && quest->State == QST_AdsActiveQuestAchieve &&
        SkipsAdverts(account, now)) {
      PayAdvertReward(tables, account, row, *quest, claim);
    }
  }
  claim.reward = Merged(claim.reward);
  return claim;
}

void TidyAchievements(const DataTables& tables, Account& account) {
  auto& entries = account.sQuestData->AchievementInfo;
  std::erase_if(entries, [](const auto& entry) {
    return entry->GroupIdx < 1 || entry->GroupIdx > GameConst::RESEARCH_ACHIEVEMENTS_QUEST_LAST_GROUP_IDX;
  });
  for (const auto& entry : entries) {
    // Step 0 means nothing is claimed yet and needs no row.
    if (entry->Step <= 0 || AchievementRow(tables, entry->GroupIdx, entry->Step)) continue;
    // The number of rows stands for the last step, which holds while steps run from 1 without
    // gaps: step 8 in a group of 5 rows becomes 5.
    entry->Step = CountOf(tables.Quest_DataTable.AchievementBase.FindAll(
        &cAchievementBase::AchievementGroupIDX, entry->GroupIdx, &cAchievementBase::DisplayPosition,
        DisplayPositionOf(entry->GroupIdx)));
  }
}

int AchievementStep(const Account& account, int group) {
  const auto entry = FindBy(account.sQuestData->AchievementInfo, &AchievementInfo::GroupIdx, group);
  return entry ? std::max(entry->Step, 0) : 0;
}

const cAchievementBase* AchievementRow(const DataTables& tables, int group, int step) {
  return tables.Quest_DataTable.AchievementBase.Find(&cAchievementBase::AchievementGroupIDX, group,
                                                     &cAchievementBase::AchievementStep, step,
                                                     &cAchievementBase::DisplayPosition, DisplayPositionOf(group));
}

bool CanClaimAchievement(const DataTables& tables, const Account& account, int group) {
  // Looks one step past the last claimed: after step 2 it needs the row of step 3. No such row
  // means the group is finished.
  const cAchievementBase* next = AchievementRow(tables, group, AchievementStep(account, group) + 1);
  return next && RecordCount(account, next->RecordDataUseType) >= next->PurposeCount;
}

std::vector<int> ClaimableAchievements(const DataTables& tables, const Account& account, int first_group,
                                       int last_group) {
  std::vector<int> groups;
  // Both ends of the range are included.
  for (int group = first_group; group <= last_group; ++group) {
    if (CanClaimAchievement(tables, account, group)) groups.push_back(group);
  }
  return groups;
}

std::optional<RewardData> ClaimAchievements(const DataTables& tables, Account& account, std::span<const int> groups) {
  const auto can_claim = [&](int group) { return CanClaimAchievement(tables, account, group); };
  if (!IsSoundBatch(groups, can_claim)) return std::nullopt;

  RewardData reward;
  for (const int group : groups) {
    const int step = AchievementStep(account, group) + 1;
    // The row is there because the batch test found it, and with no group named twice the step has
    // not moved since.
    AppendFixReward(tables, reward, AchievementRow(tables, group, step)->RewardIDX);
    // The first claim in a group creates its entry. The step rises by one even if the record
    // already reaches further goals.
    FindOrAdd(account.sQuestData->AchievementInfo, &AchievementInfo::GroupIdx, group)->Step = step;
  }
  return Merged(reward);
}

namespace {

ErrorCode Pay(const Asking& asking, Account& account, std::optional<QuestClaim> claim, Paid& paid) {
  if (!claim) return ErrorCode::InvalidRequest;
  // Credits before the move below empties the claim's reward.
  paid.credited = CreditReward(asking.tables, account, claim->reward);
  paid.reward = std::move(claim->reward);
  paid.guild_medals = claim->guild_medals;
  return ErrorCode::Success;
}

ErrorCode Verdict(bool claimable) { return claimable ? ErrorCode::Success : ErrorCode::InvalidRequest; }

}  // namespace

ErrorCode Check(const Asking& asking, const Account& account, const ReqGetQuestReward& request) {
  return Verdict(CanClaimQuest(asking.tables, account, request.QuestIdx));
}

ErrorCode Check(const Asking& asking, const Account& account, const ReqGetAllQuestReward& request) {
  return Verdict(IsSoundBatch(request.QuestIdx, [&](int idx) { return CanClaimQuest(asking.tables, account, idx); }));
}

ErrorCode Check(const Asking& asking, const Account& account, const ReqGetAchievementReward& request) {
  return Verdict(
      IsSoundBatch(request.GroupIdx, [&](int group) { return CanClaimAchievement(asking.tables, account, group); }));
}

ErrorCode Apply(const Asking& asking, Account& account, const ReqGetQuestReward& request, Paid& paid) {
  return Pay(asking, account, ClaimQuest(asking.tables, account, request.QuestIdx), paid);
}

ErrorCode Apply(const Asking& asking, Account& account, const ReqGetAllQuestReward& request, Paid& paid) {
  return Pay(asking, account, ClaimQuests(asking.tables, account, request.QuestIdx, asking.now), paid);
}

ErrorCode Apply(const Asking& asking, Account& account, const ReqGetAchievementReward& request, Paid& paid) {
  const auto reward = ClaimAchievements(asking.tables, account, request.GroupIdx);
  if (!reward) return ErrorCode::InvalidRequest;
  // Achievements give no guild medals, so that field keeps its 0.
  return Pay(asking, account, QuestClaim{.reward = *reward}, paid);
}

std::vector<int> TrackQuests(const DataTables& tables, const ReqGetNewQuest& request) {
  std::vector<int> quests;
  for (const cQuestBase* row : tables.Quest_DataTable.QuestBase.FindAll(
           &cQuestBase::QuestSystemType, request.SystemType, &cQuestBase::QuestGroupType, request.GroupType)) {
    quests.push_back(row->QuestIDX);
  }
  return quests;
}

ErrorCode Check(const Asking& asking, const Account&, const ReqGetNewQuest& request) {
  // A group without quests is refused along with any system other than the pass.
  return Verdict(request.SystemType == eQuestSystemType::QST_PassQuest && !TrackQuests(asking.tables, request).empty());
}

ErrorCode Apply(const Asking& asking, Account& account, const ReqGetNewQuest& request, const RspGetNewQuest& outcome) {
  if (const ErrorCode refused = Check(asking, account, request); refused != ErrorCode::Success) return refused;
  const std::vector<int> track = TrackQuests(asking.tables, request);
  for (const auto& quest : outcome.QuestInfo) {
    // Null entries, quests of another track and quests already held are passed over. The account
    // is searched again for each entry, so an id repeated in the reply is added once.
    if (!quest || std::ranges::count(track, quest->QuestIdx) == 0 || account.FindQuest(quest->QuestIdx)) continue;
    // Stores a copy, so later progress on the account does not write into the reply.
    account.sQuestData->QuestInfo.push_back(std::make_shared<QuestInfo>(*quest));
  }
  return ErrorCode::Success;
}

}  // namespace rules
