// The hub's quest claims, and the opening of pass quests.
#include "protocol/messages/quests.h"

#include "account/ask.h"
#include "account/data_model_manager.h"
#include "account/model_support.h"
#include "openers/rewards.h"
#include "rules/rewards.h"

using namespace account;

namespace {

bool IsClaimable(int quest_idx) { return rules::CanClaimQuest(Tables(), Store(), quest_idx); }

void Pay(const rules::Paid& paid, RewardForm form) {
  if (form == RewardForm::List) {
    ShowPaid(paid);
  } else {
    if (!rules::IsEmpty(paid.reward)) Store().Show_Paid(paid, false);
    openers::Rewards.ShowOneReward(paid.reward);  // an empty reward closes it at once
  }
  hooks::hud::Quest_Update();
}

Settled FinishClaim(const Ref<IQuestable>& view, RewardForm form) {
  return [view, form](ErrorCode verdict, const rules::Paid& paid) {
    const bool paid_out = verdict == ErrorCode::Success;
    if (paid_out) Pay(paid, form);
    // The view is unlocked before OnEvent. The other way round, a view that claims its next quest
    // from OnEvent would have its new lock taken off again. A refusal unlocks the view and does
    // nothing more to it.
    if (view) view->OnLock(false);
    if (view && paid_out) view->OnEvent();
  };
}

// Locks the view until the reply; false, and nothing sent, when the claim does not hold.
template <class Request>
bool Claim(const Request& request, const Ref<IQuestable>& view, RewardForm form = RewardForm::List) {
  if (Check(Asking(), Store(), request) != ErrorCode::Success) return false;
  // The lock must come before the request, because settling the request is what takes it off.
  // Locked afterwards, a view whose claim had already settled would stay locked.
  if (view) view->OnLock(true);
  AskThenApply(request, FinishClaim(view, form));
  return true;
}

bool IsGroupAdded(eQuestGroupType group) {
  return std::ranges::count(SaveData_Script::Send_Data().addQuestList, group) > 0;
}

void PassQuestUpdate(bool result) {
  // A refused opening changes no pass, so there is nothing to refresh.
  if (!result) return;
  Store().Set_Pass_Status();
  hooks::hud::Quest_Update();
}

}  // namespace

void DataModelManager::SendQuestReward(int questIdx, Ref<IQuestable> itr, RewardForm form) {
  // EnterGame unlocks questItr when a reply was lost with the connection. It is replaced only when
  // the claim went out, so a failed attempt does not push out a view that is still waiting.
  if (Claim(ReqGetQuestReward{questIdx}, itr, form)) questItr = itr;
}

// Only the claimable ones, each once.
void DataModelManager::SendQuestReward(const std::vector<int>& questList, Ref<IQuestable> itr) {
  std::vector<int> ids;
  for (const int idx : questList) {
    // For the list 7, 9, 7 with 9 not claimable, the request carries 7 alone. If nothing is left,
    // no request is sent and the view is not locked.
    if (IsClaimable(idx) && std::ranges::count(ids, idx) == 0) ids.push_back(idx);
  }
  if (!ids.empty() && Claim(ReqGetAllQuestReward{ids}, itr)) questItr = itr;
}

void DataModelManager::GetNewQuest(eQuestSystemType system, eQuestGroupType group, Callback<void(bool)> action) {
  if (IsGroupAdded(group)) return action(false);
  const auto settled = [group, action](ErrorCode verdict, const rules::Paid&, const RspGetNewQuest& reply) {
    if (detail::StopsPlay(reply.Error)) return;
    const bool opened = verdict == ErrorCode::Success;
    if (opened) {
      // Looked up again because two requests for one group can both pass the first test before
      // either reply is in; the group must still be saved only once.
      if (!IsGroupAdded(group)) SaveData_Script::Send_Data().addQuestList.push_back(group);
      SaveData_Script::Save(false);
    }
    action(opened);
  };
  // A request refused on the spot gets no reply, so the caller is answered here.
  if (AskUnseenThenApply(ReqGetNewQuest{system, group}, settled) != ErrorCode::Success) action(false);
}

// Collects the passes that are not open yet, each with the PurposeCount of its group's first quest
// as the threshold. With a level quest of 30, CheckLevelPass opens the pass once the character
// reaches level 30.
void DataModelManager::InitPassQuest() {
  levelPassData.clear();
  stagePassData.clear();
  for (const cPassSystemAttribute& pass : Tables().Quest_DataTable.PassSystemAttribute) {
    const eQuestGroupType group = pass.FreeQuestGroupType;
    const cQuestBase* first = Tables().Quest_DataTable.QuestBase.Find(&cQuestBase::QuestGroupType, group);
    // Groups already added stay out, so the later checks do not ask for them again.
    if (!first || IsGroupAdded(group)) continue;
    if (first->UserActionType == eUserActionType::UAT_CharacterLevelAchieve) {
      levelPassData.push_back({group, first->PurposeCount});
    } else if (first->UserActionType == eUserActionType::UAT_StageClear) {
      stagePassData.push_back({group, first->PurposeCount});
    }
  }
}

void DataModelManager::CheckLevelPass() { OpenReachedPasses(levelPassData, Store().sCharacterData->Level); }

void DataModelManager::CheckStagePass() { OpenReachedPasses(stagePassData, BestMainStage()); }

void DataModelManager::OpenReachedPasses(std::vector<QuestPassData>& passes, int reached) {
  // The loop walks the old list while the member starts empty, since adding to a vector while
  // walking it would break the iteration. With thresholds 10, 30 and 50 and 30 reached, the first
  // two are asked for and 50 is put back.
  for (const QuestPassData& pass : std::exchange(passes, {})) {
    if (reached >= pass.value) {
      GetNewQuest(eQuestSystemType::QST_PassQuest, pass.type, {this, PassQuestUpdate});
    } else {
      passes.push_back(pass);
    }
  }
}
