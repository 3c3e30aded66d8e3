#pragma once

#include <optional>

#include "protocol/messages/records.h"
#include "rules/record_search.h"

struct DataTables;

inline namespace ServerCore {
struct RspEnterGame;
}

namespace rules {

// One player's account, as the rules see it. The client's store is one, the stat model refers to
// that same one, and the server holds its own.
//
// No record pointer is ever null. Copying would share the records, so it takes `Clone`.
struct Account {
  Account() = default;
  explicit Account(const RspEnterGame& snapshot) { Adopt(snapshot); }
  Account(Account&&) = default;
  Account& operator=(Account&&) = default;

  // Takes over the snapshot's own records. The run being played is left as it is.
  void Adopt(const RspEnterGame& snapshot);
  // A snapshot that shares this account's records. `ServerTime` and `SaveData` are left unset.
  RspEnterGame Snapshot() const;
  // A copy that shares nothing.
  Account Clone() const;

  std::shared_ptr<DungeonData> FindDungeon(eKlvModeType mode) const;
  std::shared_ptr<CompanionData> FindCompanion(eCompanionType type) const;
  std::shared_ptr<SkillData> FindSkill(eSkillNumberIDX skill) const;
  std::shared_ptr<QuestInfo> FindQuest(int quest_idx) const;
  std::shared_ptr<BuyGoodsHistory> FindPurchase(int goods_idx) const;
  // Null also for the blank record that a screen leaves when it reads a pet that is not owned.
  std::shared_ptr<EquipItemData> FindPet(eItemType pet) const;
  // The item mounted in a slot; `IT_None` when it is empty.
  eItemType Equipped(eEquipmentSlotType slot) const;

  // The run being played. Not part of a snapshot.
  eKlvModeType NowDungeonModeType{};
  int NowDungeonID = 0;

  // Progress.
  std::shared_ptr<ServerCore::MainStageData> MainStageData = std::make_shared<ServerCore::MainStageData>();
  Records<DungeonData> sDungeonData;
  std::shared_ptr<PlayerData> sPlayerData = std::make_shared<PlayerData>();
  std::shared_ptr<QuestData> sQuestData = std::make_shared<QuestData>();
  std::shared_ptr<RankingData> playerRankData = std::make_shared<RankingData>();
  Records<SummonSystemData> sSummonData;

  // Growth.
  std::shared_ptr<CharacterData> sCharacterData = std::make_shared<CharacterData>();
  std::shared_ptr<VurAvuriData> sVurAvuriData = std::make_shared<VurAvuriData>();
  OrderedMap<eEffectType, int> sStatGrowthData;
  OrderedMap<eEffectType, int> sRelicData;
  OrderedMap<eEffectType, int> sAntiquityRelicData;
  Records<ResearchData> sResearchData;
  Records<TechResearchData> sTechResearchData;
  Records<SkillData> sSkillData;
  Records<CompanionData> sCompanionData;

  // Belongings.
  OrderedMap<eItemType, int64_t> Finance_Client;
  Records<ServerCore::CommonItemData> CommonItemData;
  Records<ServerCore::CommonItemData> sCounsumeItemData;
  Records<EquipSlotData> sEquipSlotData;
  Records<EquipItemData> sEquipmentData;
  Records<EquipItemData> sRingData;
  Records<EquipItemData> sCostumeData;
  Records<EquipItemData> sPetData;
  std::vector<int> sPetRewardData;  // the pet-set rewards already taken
  Records<EquipItemData> sUpgradeDungeonItemData;
  Records<EquipItemData> arenaTierData;
  Records<EquipItemData> sProfileData;
  Records<EquipItemData> sFrameData;
  Records<EquipItemData> sTitleData;

  // What goes by the calendar.
  int sAttendanceCount = 0;
  Records<AttendanceEventData> sAttendanceData;
  Records<BuffData> sBuffData;
  Records<BuyGoodsHistory> sBuyGoodsHistory;
  Records<MonthlyAcquiredPackages> monthlyData;
  Records<Roulette> sRoulettes;
  Records<MailData> sMailData;
  Records<GameEventData> eventData;
  Records<HotTimeScheduleData> sHotTimeScheduleData;
};

// The best cleared stage of a mode; nothing when the account has no record of the mode.
std::optional<int> BestStage(const Account& account, eKlvModeType mode);

}  // namespace rules
