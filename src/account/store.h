#pragma once

#include <optional>

#include "account/arena_info.h"
#include "base/big_integer.h"
#include "foundation/save_data.h"
#include "rules/account.h"
#include "rules/quest_counting.h"
#include "rules/quest_state.h"

inline namespace nDataTables {
struct cBuff;
struct cGoodsItemMapping;
struct cQuestBase;
struct cShopGoods;
}  // namespace nDataTables

namespace rules {
struct Credited;
struct MainStageOutcome;
}  // namespace rules

enum class ServerLoginState { Disconnected, Connected, Ready /* the request is on its way */, Stop };

// The client's one copy of the account. The records are those of `rules::Account` and the claimable lists those of
// `rules::QuestLists`. The operations apply the shared rules to them, and tell the screens.
//
// Entering the game replaces every record, so a screen that keeps one asks for it again when it refreshes.
class Server_Data_Info_Script : public rules::Account, public rules::QuestLists {
 public:
  using Action = rules::Action;

  static Server_Data_Info_Script& instance();

  Server_Data_Info_Script();

  // Takes over an enter-game snapshot, chooses the stage to play and tidies the quests and buffs.
  void Enter(const RspEnterGame& snapshot);
  // Builds the indexes of the advert goods and buffs.
  void DataInit();
  // Returns to the main mode, on the stage that the account's progress calls for.
  void StageInitialize();

  // Amounts. What is not held reads as 0.
  int64_t Get_Currency(eItemType item) const;
  void Add_Currency(eItemType item, int64_t amount);
  int64_t Get_CommonItemData(eItemType item) const;

  // Look-ups that give a blank record, which is not kept, where the account has none: a stored blank would be counted
  // here and not on the server. Research that the account has not read is at level 1.
  std::shared_ptr<QuestInfo> GetQuestData(int idx) const;
  std::shared_ptr<BuffData> GetBuffItem(eItemType item) const;
  std::shared_ptr<ResearchData> GetResearch(eResearchSystemType type) const;

  // `value` times `factor` cut to two decimals. A factor of 0 leaves the value as it is, unless `equation` is set.
  static BigInteger Multiply_Solution(const BigInteger& value, float factor, bool equation);

  // Credits a reward that the server has granted; `show` opens the reward popup.
  void Set_RewardData(const RewardData& rewards, bool show);
  // Tells the screens of a reward that a request's rule has credited.
  void Show_Paid(const rules::Paid& paid, bool show);
  // Credits the reward of a run cleared in `mode`, and opens that mode's clear popup.
  void Set_DungeonRewardData(const RewardData& rewards, eKlvModeType mode);

  // Moves on after a lost main stage. Gives the break-through switch that the loss calls for, which holds once the
  // server agrees to it (`ReqSetBreakThrough`).
  std::optional<bool> MainStageLost();
  // Once the report of a won main stage has moved the account on (`ReqDungeonClear`): a first clear announces what
  // it unlocks.
  void MainStageCleared(const rules::MainStageOutcome& outcome);
  std::shared_ptr<DungeonData> Return_DungeonData(eKlvModeType mode) const { return FindDungeon(mode); }
  // Makes `stage` of `mode` the run to play next, keeping the main stage that it leaves to come back to. The android
  // dungeon starts where its record lets it.
  void ChooseDungeon(eKlvModeType mode, int stage);
  // Moves the dungeon run on to the stage after the one it cleared.
  void NextDungeonStage() { ++NowDungeonID; }
  // Sets `Android_SetValue` and `NowDungeonID` to where the android dungeon starts.
  void Set_Android_Stage();
  // The run under way, on a ladder of steps (the android dungeon's, the guild boss's), has reached `step`: what it
  // reports next names it.
  void RunReachedStep(int step);

  // The current mode's decks, one entry a slot. Empty slots, and what is not owned, give blank records.
  Records<SkillData> ReturnCurrentModeSkillSet() const;
  Records<CompanionData> ReturnCurrentModeCompanionSet() const;
  PetDeck Return_Petdeck() const;
  // What is mounted for an equipment or ring group; `IT_None` for other groups.
  eItemType Return_EquipedItem(eItemGroupType group) const;

  // Badges.
  bool Return_New_Costume_Check(eItemGroupType group) const;
  bool Pristine_Check() const;
  bool Vov_Dot_Check(eCrystalType crystal) const;
  bool Roulette_Dot_Check() const;
  bool RouletteIdx_Dot_Check(int index) const;

  // Counts an action that has taken effect, and refreshes the quest bar. The server must count the same.
  void Count(Action action, const rules::ActionDetails& details = {});
  void UAT_CostumeAchieve() { Count(Action::CostumeAcquired); }
  void UAT_PlayTime(int num);
  void PlaytimeQuest_Check(int num) { UAT_PlayTime(num); }
  // Re-evaluates the quests whose target is a state of the account. Does not refresh the quest bar.
  void UAT_Check();
  int RDT_Check(eRecordDataType type) const { return rules::RecordCount(*this, type); }
  static eItemGroupType ItemGroup_Check(eItemType item);

  // Quest state. To claim, see `rules::ClaimQuest`, `ClaimQuests` and `ClaimAchievements`.
  void Quest_Init();
  void MainQuest_Check();
  void Set_Pass_Status();
  // Rebuilds the lists of `rules::QuestLists`.
  void Quest_Clear_Check();
  void Achievement_Clear_Check();
  // The rows of a group in table order; `QGT_None` gives all. For one row, see `rules::QuestRow`.
  static std::vector<const cQuestBase*> Return_QuestData(eQuestGroupType group);
  bool Return_Guide_Clear(int day) const;
  bool Return_Total_Guide_Clear_Check_By_Step(int quest_idx) const;
  bool Return_Pass_Clear(eQuestGroupType group) const;

  // Advert removal and buffs, on the UI's clock.
  bool Return_AD_Package() const { return sPlayerData->IsAdsSkip; }
  void Set_AD_Package_Buff();
  bool Return_CurrentBuff(eItemType buff) const;
  bool Return_NewBuff(eItemType buff) const;
  DateTime Return_Bufftime(eItemType buff) const;
  int Return_BuffLevel(eItemType buff) const;
  int Return_BuffExp(eItemType buff) const;
  bool Buff_Dot_Check() const;

  // Whether advert goods may be taken now. To record a purchase, see `ShopDataModel::ApplyPurchase`.
  bool Return_Purchase_Available_By_GoodsType(eGoodsType goods) const;

  // Who is signed in.
  ServerLoginState isLoginState = ServerLoginState::Disconnected;
  bool IsLoggedIn() const { return isLoginState == ServerLoginState::Connected; }  // and entered into the game
  bool isLogined = false;  // a login has succeeded since the boot last started
  std::string LoginId;
  uint64_t AccId = 0;
  ::LoginType LoginType{};
  std::string NickName;         // in display form
  std::string channelNickName;  // as the server sent it
  int gameChannel = 0;
  std::string chatTicket;  // given by the game login for the chat logins; kept in memory only
  double DiffSeconds = 0;  // the last ping's round trip, in milliseconds

  // Whether the player is in a guild. The guild model keeps the guild itself.
  bool isGuild = false;

  // Rankings and the arena.
  Records<RankingData> sMainRankData;
  Records<ArenaRankingData> arenaRankingData;
  std::shared_ptr<ArenaRankingData> playerArenaRankData = std::make_shared<ArenaRankingData>();
  OrderedMap<eArenaDifficultyLevelType, std::shared_ptr<ArenaPlayerInfoData>> arenaMatchData;
  eArenaDifficultyLevelType sArenaDifficultyLevelType = eArenaDifficultyLevelType::ADLT_Normal;
  std::shared_ptr<MVCData::ArenaInfo> arenaInfo;  // the player's record; null until the server has sent it

  // The mounted profile items as they are shown; the user model keeps these.
  int User_Title = 0;  // an ITEM text key
  std::string User_Img;
  std::string User_Rarity;
  std::string User_surround_Img;

  // The last run.
  bool lastmode = false;   // the last main-stage clear was a first clear
  bool lastResult = true;  // the last main stage was won
  int Android_SetValue = 1;

  rules::PassTracks PassSystem_Data;
  std::vector<int> Achievementlist;  // groups whose next step is claimable

  // Gained since the equipment screen last showed them.
  std::vector<eItemType> New_Costume_List;
  std::vector<eItemType> New_WeaponCostume_List;

  OrderedMap<eGoodsType, const cShopGoods*> AD_Goods_Data;
  OrderedMap<eItemType, const cGoodsItemMapping*> AD_Item_Data;
  OrderedMap<eItemType, const cBuff*> AD_Buff_Data;

 private:
  void Announce(const rules::Credited& credited);
  void TellReward(const RewardData& rewards, bool show);
};
