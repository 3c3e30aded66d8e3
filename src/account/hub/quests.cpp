// The hub's quest claims, and the opening of pass quests.
#include "protocol/messages/quests.h"

#include "account/ask.h"
#include "account/data_model_manager.h"
#include "account/guild/guild_model.h"
#include "account/model_support.h"
#include "openers/rewards.h"

using namespace account;

namespace {

bool IsClaimable(int quest_idx) { return rules::CanClaimQuest(Tables(), Store(), quest_idx); }

void Pay(const rules::Paid& paid) {
  const bool with_medals = paid.guild_medals > 0;
  if (!rules::IsEmpty(paid.reward)) Store().Show_Paid(paid, !with_medals);
  if (with_medals) {
    openers::Rewards.ShowGuildReward(paid.reward, paid.guild_medals);
    GuildDataModel::instance().AddMedal(paid.guild_medals);
  }
  hooks::hud::Quest_Update();
}

Settled FinishClaim(const Ref<IQuestable>& view) {
  return [view](ErrorCode verdict, const rules::Paid& paid) {
    const bool paid_out = verdict == ErrorCode::Success;
    if (paid_out) Pay(paid);
    if (view) view->OnLock(false);
    if (view && paid_out) view->OnEvent();
  };
}

bool IsGroupAdded(eQuestGroupType group) {
  return std::ranges::count(SaveData_Script::Send_Data().addQuestList, group) > 0;
}

void MergeQuestData(const Records<QuestInfo>& quests) {
  for (const auto& quest : quests) {
    if (!Store().FindQuest(quest->QuestIdx)) Store().sQuestData->QuestInfo.push_back(quest);
  }
}

void PassQuestUpdate(bool result) {
  if (!result) return;
  Store().Set_Pass_Status();
  hooks::hud::Quest_Update();
}

}  // namespace

// A stored blank would be counted here and not on the server.
std::shared_ptr<QuestInfo> DataModelManager::GetQuestData(int idx) {
  const auto quest = Store().FindQuest(idx);
  return quest ? quest : std::make_shared<QuestInfo>(QuestInfo{.QuestIdx = idx});
}

void DataModelManager::SendQuestReward(int questIdx, Ref<IQuestable> itr) {
  if (!IsClaimable(questIdx)) return;
  questItr = itr;
  if (itr) itr->OnLock(true);
  AskThenApply(ReqGetQuestReward{questIdx}, FinishClaim(itr));
}

void DataModelManager::SendQuestReward(const std::vector<int>& questList, Ref<IQuestable> itr) {
  std::vector<int> ids;
  std::ranges::copy_if(questList, std::back_inserter(ids), IsClaimable);
  if (ids.empty()) return;
  questItr = itr;
  if (itr) itr->OnLock(true);
  AskThenApply(ReqGetAllQuestReward{ids}, FinishClaim(itr));
}

void DataModelManager::GetNewQuest(eQuestSystemType system, eQuestGroupType group, Callback<void(bool)> action) {
  if (IsGroupAdded(group)) return action(false);
  Game().Send(ReqGetNewQuest{system, group}, [group, action](const RspGetNewQuest& reply) {
    using enum ErrorCode;
    if (reply.Error == IsMaintenance || reply.Error == Blocked || reply.Error == FatalError) {
      return protocol::ShowRefusal(reply);
    }
    if (Succeeded(reply)) {
      MergeQuestData(reply.QuestInfo);
      if (!IsGroupAdded(group)) SaveData_Script::Send_Data().addQuestList.push_back(group);
      SaveData_Script::Save(false);
    }
    action(Succeeded(reply));
  });
}

void DataModelManager::InitPassQuest() {
  levelPassData.clear();
  stagePassData.clear();
  for (const cPassSystemAttribute& pass : Tables().Quest_DataTable.PassSystemAttribute) {
    const eQuestGroupType group = pass.FreeQuestGroupType;
    const cQuestBase* first = Tables().Quest_DataTable.QuestBase.Find(&cQuestBase::QuestGroupType, group);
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
  for (const QuestPassData& pass : std::exchange(passes, {})) {
    if (reached >= pass.value) {
      GetNewQuest(eQuestSystemType::QST_PassQuest, pass.type, {this, PassQuestUpdate});
    } else {
      passes.push_back(pass);
    }
  }
}
