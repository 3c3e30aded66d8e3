/*
 * Converts between an account and the snapshot that enters the game, and looks up single records.
 * `ForEachPair` is the one list of matching members, and it serves both `Adopt` and `Snapshot`.
 * Currencies are a map on one side and a list of records on the other, so both methods convert
 * them separately. `Clone` chains the two with a deep copy between them.
 */
#include "rules/account.h"

#include "base/reflection.h"
#include "protocol/messages/account.h"

namespace rules {
namespace {

// Hands `pair` every member that an account and a snapshot hold in the same form.
template <typename AccountT, typename SnapshotT, typename Pair>
void ForEachPair(AccountT& account, SnapshotT& snapshot, Pair pair) {
  // A member missing from this list is skipped by `Adopt`, `Snapshot` and `Clone` alike, and the
  // compiler does not complain.
  pair(account.MainStageData, snapshot.MainStageData);
  pair(account.sDungeonData, snapshot.DungeonData);
  pair(account.sPlayerData, snapshot.PlayerData);
  pair(account.sQuestData, snapshot.QuestData);
  pair(account.playerRankData, snapshot.MainstageRankingData);
  pair(account.sSummonData, snapshot.SummonSystemData);
  pair(account.sCharacterData, snapshot.CharacterData);
  pair(account.sVurAvuriData, snapshot.VurAvuriData);
  pair(account.sStatGrowthData, snapshot.GrowthData);
  pair(account.sRelicData, snapshot.RelicData);
  pair(account.sAntiquityRelicData, snapshot.AntiquityRelicData);
  pair(account.sResearchData, snapshot.ResearchData);
  pair(account.sTechResearchData, snapshot.TechResearchData);
  pair(account.sSkillData, snapshot.SkillData);
  pair(account.sCompanionData, snapshot.CompanionData);
  pair(account.CommonItemData, snapshot.CommonItemData);
  pair(account.sCounsumeItemData, snapshot.ConsumeItemData);
  pair(account.sEquipSlotData, snapshot.EquipSlotData);
  pair(account.sEquipmentData, snapshot.EquipmentData);
  pair(account.sRingData, snapshot.RingData);
  pair(account.sCostumeData, snapshot.CostumeData);
  pair(account.sPetData, snapshot.PetData);
  pair(account.sPetRewardData, snapshot.PetRewardData);
  pair(account.sUpgradeDungeonItemData, snapshot.UpgradeDungeonItems);
  pair(account.arenaTierData, snapshot.ArenaTierData);
  pair(account.sProfileData, snapshot.ProfileImageData);
  pair(account.sFrameData, snapshot.ProfileFrameData);
  pair(account.sTitleData, snapshot.ProfileTitleData);
  pair(account.sAttendanceCount, snapshot.AttendanceCount);
  pair(account.sAttendanceData, snapshot.AttendanceEventData);
  pair(account.sBuffData, snapshot.BuffData);
  pair(account.sBuyGoodsHistory, snapshot.BuyGoodsHistories);
  pair(account.monthlyData, snapshot.MonthlyAcquiredPackages);
  pair(account.sRoulettes, snapshot.Roulettes);
  pair(account.sMailData, snapshot.MailData);
  pair(account.eventData, snapshot.GameEventData);
  pair(account.sHotTimeScheduleData, snapshot.HotTimeScheduleData);
}

// Serves plain values, lists and maps; the overload below is more specialised and wins for a
// shared pointer.
template <typename T>
void Take(T& member, const T& received) {
  member = received;
}

// A null record becomes a default one, because `FindQuest` and `BestStage` dereference such
// members without a check.
template <typename T>
void Take(std::shared_ptr<T>& member, const std::shared_ptr<T>& received) {
  member = received ? received : std::make_shared<T>();
}

}  // namespace

void Account::Adopt(const RspEnterGame& snapshot) {
  ForEachPair(*this, snapshot, [](auto& member, const auto& received) { Take(member, received); });
  // Without this, a currency that the snapshot no longer lists would keep its old amount. If the
  // snapshot lists one twice, say with 50 and then 70, the last amount stands.
  Finance_Client.clear();
  for (const auto& currency : snapshot.FinanceData) {
    Finance_Client[currency->ItemType] = currency->Amount;
  }
}

RspEnterGame Account::Snapshot() const {
  RspEnterGame snapshot;
  // Assigning a record pointer shares the record, so a change made through the snapshot shows in
  // the account. The currency records below are built afresh and are not tied to the map.
  ForEachPair(*this, snapshot, [](const auto& member, auto& sent) { sent = member; });
  for (const auto& [item, amount] : Finance_Client) {
    snapshot.FinanceData.push_back(std::make_shared<FinanceData>(FinanceData{item, amount}));
  }
  return snapshot;
}

// `Snapshot` alone would share records, so the deep copy must come before the new account adopts
// them. The run being played is not in a snapshot and is carried over by hand.
Account Account::Clone() const {
  Account copy(DeepCopy(Snapshot()));
  copy.NowDungeonModeType = NowDungeonModeType;
  copy.NowDungeonID = NowDungeonID;
  return copy;
}

std::shared_ptr<DungeonData> Account::FindDungeon(eKlvModeType mode) const {
  return FindBy(sDungeonData, &DungeonData::ModeType, mode);
}

std::shared_ptr<CompanionData> Account::FindCompanion(eCompanionType type) const {
  return FindBy(sCompanionData, &CompanionData::Type, type);
}

std::shared_ptr<SkillData> Account::FindSkill(eSkillNumberIDX skill) const {
  return FindBy(sSkillData, &SkillData::SkillIdx, skill);
}

// Quests lie one level down, inside `sQuestData`, which the rule against null records lets this
// read directly.
std::shared_ptr<QuestInfo> Account::FindQuest(int quest_idx) const {
  return FindBy(sQuestData->QuestInfo, &QuestInfo::QuestIdx, quest_idx);
}

std::shared_ptr<BuyGoodsHistory> Account::FindPurchase(int goods_idx) const {
  return FindBy(sBuyGoodsHistory, &BuyGoodsHistory::GoodsIdx, goods_idx);
}

// Either value is enough to count as owned: amount 0 with grade 2 returns the record, while 0 and
// 0 returns null.
std::shared_ptr<EquipItemData> Account::FindPet(eItemType pet) const {
  const auto record = FindItem(sPetData, pet);
  return record && (record->Amount > 0 || record->Grade > 0) ? record : nullptr;
}

eItemType Account::Equipped(eEquipmentSlotType slot) const {
  const auto mounted = FindBy(sEquipSlotData, &EquipSlotData::SlotType, slot);
  return mounted ? mounted->ItemType : eItemType::IT_None;
}

// The main mode has a record of its own that always exists, so its answer is never empty. For
// other modes, no record gives nothing, which callers can tell apart from a record whose best
// stage is 0.
std::optional<int> BestStage(const Account& account, eKlvModeType mode) {
  if (mode == eKlvModeType::KMT_MainMode) return account.MainStageData->MaxClearId;
  const auto dungeon = account.FindDungeon(mode);
  return dungeon ? std::optional(dungeon->MaxClearId) : std::nullopt;
}

}  // namespace rules
