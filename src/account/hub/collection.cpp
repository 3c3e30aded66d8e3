// The hub's table caches, and its services to the summon and pet screens.
#include "rules/collection.h"

#include <algorithm>

#include "account/ask.h"
#include "account/battle_events.h"
#include "account/data_model_manager.h"
#include "account/dungeon_model.h"
#include "account/guild/guild_model.h"
#include "account/hooks.h"
#include "account/shop/shop_model.h"
#include "account/shorthand.h"
#include "account/store.h"
#include "account/user/user_model.h"
#include "foundation/localize.h"
#include "foundation/tables/data_tables.h"
#include "foundation/text_keys/error.h"
#include "foundation/text_keys/ui.h"
#include "protocol/game_network.h"
#include "protocol/messages/all.h"
#include "rules/decks.h"
#include "rules/rewards.h"
#include "rules/summons.h"

namespace hooks = account::hooks;

namespace {

// Keys the group's quest rows by QuestIDX. The map holds pointers to the rows, not copies, so the
// table data has to outlive the map.
OrderedMap<int, const cQuestBase*> QuestsById(eQuestGroupType group) {
  OrderedMap<int, const cQuestBase*> quests;
  for (const cQuestBase* row : Server_Data_Info_Script::Return_QuestData(group)) quests.Add(row->QuestIDX, row);
  return quests;
}

// Gives one entry for each grade row of the pet, in the order in which FindAll returns them. A
// position in the list is a place among those rows, not a grade number read from the table. A pet
// without rows gives an empty list.
std::vector<MVCData::PetUpgrade> UpgradesOf(eItemType pet) {
  std::vector<MVCData::PetUpgrade> upgrades;
  for (const cPetBase* grade : DataTables::instance().Pet_DataTable.PetBase.FindAll(&cPetBase::ItemType, pet)) {
    upgrades.push_back({grade->ConsumItemType, grade->GradeUpPetPieceCost});
  }
  return upgrades;
}

}  // namespace

void DataModelManager::InitData() {
  // While dataInit is set, further calls stop here, so the caches are not rebuilt and the four
  // models are not initialised again.
  if (dataInit) return;
  profileQuestDic = QuestsById(eQuestGroupType::QGT_ProfileImageQuest);
  frameQuestDic = QuestsById(eQuestGroupType::QGT_ProfileFrameQuest);
  titleQuestDic = QuestsById(eQuestGroupType::QGT_TitleQuest);
  for (const cItem* pet :
       DataTables::instance().Item_DataTable.Item.FindAll(&cItem::ItemGroupType, eItemGroupType::IGT_Pet)) {
    petUpgradeDic[pet->ItemType] = UpgradesOf(pet->ItemType);
  }
  UserDataModel::instance().Init();
  DungeonDataModel::instance().Init();
  GuildDataModel::instance().Init();
  ShopDataModel::instance().Init();
  dataInit = true;
}

std::shared_ptr<SummonSystemData> DataModelManager::GetSummonData(eSummonSystemType type) {
  return rules::SummonRecord(Store(), type);
}

std::vector<const cSummonBase*> DataModelManager::GetSummonBase(eSummonSystemType type, int level) {
  return rules::SummonOptions(DataTables::instance(), type, level);
}

int DataModelManager::GetSummonLevel(eSummonSystemType type, int level) {
  // What comes back is the experience that the rules work out for the given level, not a level.
  return rules::SummonNeedExp(DataTables::instance(), type, level);
}

// Tells whether the option can be bought at the record's present level, and opens a notice when
// the option is missing or too dear. It is therefore no silent test to poll for a badge. The type
// SST_None gives false without a notice.
bool DataModelManager::CanSummon(eSummonSystemType type, int idx) {
  if (type == eSummonSystemType::SST_None) return false;
  const auto options = GetSummonBase(type, GetSummonData(type)->Level);
  // idx is a position in the list for this level, so it must be checked against that same list
  // before the subscript below.
  if (!IsIndexOf(options, idx)) {
    hooks::popups::Notice(Localize::Format("ERROR", error_text::kNoSummonOptionText));
    return false;
  }
  const cSummonBase& option = *options[static_cast<size_t>(idx)];
  // The exact price is enough: for an ItemAmount of 300, a balance of 300 passes and 299 opens the
  // notice.
  if (Store().Get_Currency(option.ConsumItemType) >= option.ItemAmount) return true;
  hooks::popups::Notice(Localize::Format("UI", ui_text::kNotEnoughCurrencyText));
  return false;
}

// summonType marks the request under way. While it is set, another call returns at once and its
// view gets no OnEvent.
void DataModelManager::SummonReward(eSummonSystemType type, Ref<IEvent> itr) {
  if (summonType != eSummonSystemType::SST_None) return;
  const ErrorCode verdict =
      account::AskThenApply(ReqGetSummonLvReward{type}, [this, itr](ErrorCode result, const rules::Paid& paid) {
        // Cleared before the view is told, so that a view which asks again from OnEvent is not
        // turned away by the old mark.
        summonType = eSummonSystemType::SST_None;
        // An empty level reward has nothing to show.
        if (result == ErrorCode::Success && !rules::IsEmpty(paid.reward)) Store().Show_Paid(paid, true);
        // The view is told of refusals too, and OnEvent does not say which it was.
        if (itr) itr->OnEvent();
      });
  // The mark is set only when the request went out. Set after a refusal on the spot, it would
  // block later calls with no reply to clear it.
  if (verdict == ErrorCode::Success) summonType = type;
}

bool DataModelManager::CanPetReward(int group) {
  return !rules::ClaimablePetRewards(DataTables::instance(), Store(), group).empty();
}

bool DataModelManager::CanPetReward(const std::vector<int>& groups) {
  // One group with a claimable reward is enough, and an empty list gives false.
  return std::ranges::any_of(groups, [](int group) { return CanPetReward(group); });
}

int DataModelManager::CurPetAbility(int set) { return rules::PetSetAbilityGrade(DataTables::instance(), Store(), set); }

void DataModelManager::PetRewardResult(int idx) const {
  if (petUI) petUI->OnVovDot(idx, true);
}

void DataModelManager::SendPetDeck(int idx) {
  // Runs for accepted and refused switches alike, so the stats are worked out anew before a
  // refusal is shown.
  const auto settled = [](const RspSwitchPetDeck& reply) {
    hooks::stats::GetPetDeckSetting();
    hooks::stats::Get_PetSet_Data();
    hooks::stats::SetPLSData();
    protocol::ShowRefusal(reply);
  };
  if (account::Ask(ReqSwitchPetDeck{idx}, {Lifetime::Forever(), settled}) != ErrorCode::Success) return;
  // Listeners hear of the change once the request is taken, without waiting for the reply; the
  // stats follow when the reply settles.
  DelegateManager_Script::instance().OnChange_PetDeck();
}
