// The store's life, its amounts and the rewards it takes.
#include "account/store.h"

#include "account/hooks.h"
#include "account/notifications.h"
#include "base/run_local.h"
#include "foundation/hooks.h"
#include "foundation/local_debug.h"
#include "foundation/tables/data_tables.h"
#include "openers/hud.h"
#include "openers/rewards.h"
#include "rules/amounts.h"
#include "rules/request.h"
#include "rules/rewards.h"

namespace hooks = account::hooks;

namespace {

// Logs both halves of a reward, currencies first. The log function is a parameter, so ordinary and
// dungeon rewards share this walk while writing through different functions.
void Trace(const RewardData& rewards, void (*log)(eItemType, int64_t)) {
  for (const auto& [currency, amount] : rewards.FinanceRewards) log(currency, amount);
  for (const auto& [item, amount] : rewards.ItemRewards) log(item, amount);
}

}  // namespace

Server_Data_Info_Script& Server_Data_Info_Script::instance() { return RunLocal<Server_Data_Info_Script>(); }

Server_Data_Info_Script::Server_Data_Info_Script() {
  // The lambda captures nothing and fetches the store through instance() at each call, so a
  // binding that lasts forever holds no pointer to this object.
  foundation::hooks::store::Get_Currency.Bind(Lifetime::Forever(),
                                              [](eItemType item) { return instance().Get_Currency(item); });
}

// The snapshot is adopted before the steps that work on the store's own state, such as
// Set_AD_Package_Buff, which hands this store to the rules.
void Server_Data_Info_Script::Enter(const RspEnterGame& snapshot) {
  Adopt(snapshot);
  DataInit();
  StageInitialize();
  Quest_Init();
  Set_Pass_Status();
  MainQuest_Check();
  Set_AD_Package_Buff();
}

void Server_Data_Info_Script::DataInit() {
  const DataTables& tables = DataTables::instance();
  for (const cShopGoods* goods :
       tables.Shop_DataTable.ShopGoods.FindAll(&cShopGoods::ShopType, eShopType::ST_AdsShop)) {
    AD_Goods_Data.Add(goods->GoodsType, goods);
    const auto* mapping = tables.Item_DataTable.GoodsItemMapping.Find(&cGoodsItemMapping::GoodsType, goods->GoodsType);
    // Goods without an item mapping stay in AD_Goods_Data alone, so a key found there may have no
    // partner in AD_Item_Data.
    if (mapping) AD_Item_Data.Add(mapping->ItemType, mapping);
  }
  for (const cBuff& buff : tables.Buff_DataTable.Buff) {
    // This filter decides which buffs can raise the badge, because Buff_Dot_Check walks
    // AD_Buff_Data.
    if (buff.Sortation) AD_Buff_Data.Add(buff.ItemType, &buff);
  }
}

int64_t Server_Data_Info_Script::Get_Currency(eItemType item) const { return rules::Currency(*this, item); }

void Server_Data_Info_Script::Add_Currency(eItemType item, int64_t amount) {
  rules::AddCurrency(*this, item, amount);
  LocalDebug::FinanceAddLog(item, amount);
}

int64_t Server_Data_Info_Script::Get_CommonItemData(eItemType item) const {
  const auto held = rules::FindItem(CommonItemData, item);
  return held ? held->Amount : 0;
}

// A quest without a record gives a fresh one that carries only its index. It is not added to the
// store, so writing to it changes nothing the store holds.
std::shared_ptr<QuestInfo> Server_Data_Info_Script::GetQuestData(int idx) const {
  const auto quest = FindQuest(idx);
  return quest ? quest : std::make_shared<QuestInfo>(QuestInfo{.QuestIdx = idx});
}

std::shared_ptr<BuffData> Server_Data_Info_Script::GetBuffItem(eItemType item) const {
  const auto buff = rules::FindItem(sBuffData, item);
  return buff ? buff : std::make_shared<BuffData>();
}

std::shared_ptr<ResearchData> Server_Data_Info_Script::GetResearch(eResearchSystemType type) const {
  const auto held = rules::FindBy(sResearchData, &ResearchData::ResearchType, type);
  return held ? held : std::make_shared<ResearchData>(ResearchData{.ResearchType = type, .Level = 1});
}

// Works in hundredths to keep the arithmetic in whole numbers: value 7 and factor 1.5 give 7 * 150
// / 100 = 10. Multiplying first matters, since 150 / 100 alone would already be cut to 1. Digits
// of the factor beyond hundredths are lost.
BigInteger Server_Data_Info_Script::Multiply_Solution(const BigInteger& value, float factor, bool equation) {
  // A factor of 0 means "no change" unless equation is set; then the result really is 0.
  if (factor == 0 && !equation) return value;
  return value * SaturateCast<int64_t>(factor * 100.0f) / 100;
}

// Credits first and tells afterwards, so badges and listeners refreshed by TellReward find the
// reward already in the store.
void Server_Data_Info_Script::Set_RewardData(const RewardData& rewards, bool show) {
  Announce(rules::CreditReward(DataTables::instance(), *this, rewards));
  TellReward(rewards, show);
}

// For a reward that has been credited already. Passing the same one to Set_RewardData would credit
// it a second time.
void Server_Data_Info_Script::Show_Paid(const rules::Paid& paid, bool show) {
  Announce(paid.credited);
  TellReward(paid.reward, show);
}

// The show flag governs the popup alone; the log, the notification and the badge checks happen
// either way.
void Server_Data_Info_Script::TellReward(const RewardData& rewards, bool show) {
  Trace(rewards, LocalDebug::RewardAddLog);
  if (show) openers::Rewards.ShowReward(rewards);
  account::notify::RewardsChanged();
  hooks::ui_hub::DotCheck();
  hooks::scene_popups::Update_by_Stage();
}

void Server_Data_Info_Script::Set_DungeonRewardData(const RewardData& rewards, eKlvModeType mode) {
  Announce(rules::CreditDungeonReward(DataTables::instance(), *this, rewards));
  Trace(rewards, LocalDebug::DungeonAddLog);
  if (mode == eKlvModeType::KMT_MainMode) {
    openers::Hud.BOSS_Reward_Open_Popup_Init(rewards);
  } else {
    openers::Hud.Dungeon_Reward_Popup_Init(rewards);
  }
  hooks::scene_popups::Update_by_Stage();
  hooks::hud::Buff_Update();
  account::notify::RewardsChanged();
  hooks::ui_hub::DotCheck();
}

// Appends to the costume lists, so the finds of successive rewards add up there, while consumables
// are announced one at a time.
void Server_Data_Info_Script::Announce(const rules::Credited& credited) {
  std::ranges::copy(credited.new_costumes, std::back_inserter(New_Costume_List));
  std::ranges::copy(credited.new_weapon_costumes, std::back_inserter(New_WeaponCostume_List));
  for (const auto& item : credited.consumables) account::notify::ItemGained(item);
}
