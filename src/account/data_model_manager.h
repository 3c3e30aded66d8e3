#pragma once

#include <optional>
#include <set>

#include "account/listeners.h"
#include "base/callback.h"
#include "engine/scene/component.h"
#include "protocol/messages/ids.h"
#include "protocol/messages/records.h"

inline namespace nDataTables {
struct cQuestBase;
struct cSummonBase;
}  // namespace nDataTables

inline namespace ServerCore {
struct RspEnterGame;
struct RspError;
struct RspGetEventPackageSchedule;
struct RspJoinGameEvent;
struct RspLogin;
struct RspOfflineReward;
}  // namespace ServerCore

namespace rules {
struct Paid;
}

// How a claim shows what it paid: the reward popup, or the one-item popup that closes itself.
enum class RewardForm { List, One };

// Which countries a server admits, from the boot files. An empty list does not restrict.
struct CountryCode {
  std::string serverName;
  std::vector<std::string> activeCountry;
  std::vector<std::string> deActiveCountry;
  FIELDS(serverName, activeCountry, deActiveCountry)
};

namespace MVCData {
// What a pet's grade-up costs.
struct PetUpgrade {
  eItemType consume{};
  int amount = 0;
};
}  // namespace MVCData

// Stands between the game server and the account store: it logs in, enters the game, sends the requests of the
// account features and tells open screens what changed. One lives for the whole run.
class DataModelManager : public Component {
 public:
  static constexpr int DECK_LENGTH = kDeckSlotCount;
  using ResultCallback = Callback<void(ErrorCode)>;

  static DataModelManager& Instance();

  // The boot's steps.
  void InitEvent();
  void InitScene();
  void InitEventData();
  // Builds the table caches and initialises the models, once a run.
  void InitData();

  // Ignored while a login is on its way; answered at once when logged in.
  void SendLogin(const std::string& uid, ResultCallback action = {});
  // `isFirst` is for the boot's own entry; every other one also refreshes the main screen.
  void SendEnterGame(ResultCallback action, bool isFirst);
  // Hands an enter-game snapshot to the store, the server clock and the server-kept settings.
  void InitServerData(const RspEnterGame& data);

  // Whether the game scene is the one loaded.
  bool isGameScene() const;
  // Writes the request that waits for its reply to the local request log, in builds that keep one.
  void SendDelay();

  template <class Listener>
  void AddStageClear(Listener* listener) {
    stageClear.Add(listener);
  }
  void RemoveStageClear(const IEvent* listener) { stageClear.Remove(listener); }
  void StageClear();

  void LevelUP();

  template <class Listener>
  void AddUpdateReward(Listener* listener) {
    updateReward.Add(listener);
  }
  void RemoveUpdateReawrd(const IUpdatable* listener) { updateReward.Remove(listener); }
  void UpdateReward() { updateReward.Notify(&IUpdatable::OnUpdate); }

  // Summons.
  static std::shared_ptr<SummonSystemData> GetSummonData(eSummonSystemType type);
  // The summon options of a level; empty for an unknown one.
  static std::vector<const cSummonBase*> GetSummonBase(eSummonSystemType type, int level);
  // The experience that a level needs; 0 for an unknown one.
  static int GetSummonLevel(eSummonSystemType type, int level);
  // Whether option `idx` can be paid; shows a toast when not.
  static bool CanSummon(eSummonSystemType type, int idx);
  // Claims the next level reward. `itr` hears of the reply, and of nothing when no request goes out.
  void SummonReward(eSummonSystemType type, Ref<IEvent> itr);

  // Pets. A pet that is not owned gets a blank record.
  static bool CanPetReward(int group);
  static bool CanPetReward(const std::vector<int>& groups);
  static int CurPetAbility(int set);
  void SetPetUI(Ref<IListVovDot> view) { petUI = view; }
  void PetRewardResult(int idx) const;
  static void SendPetDeck(int idx);

  // Arena.
  void UpdateArenaInfo();
  void UpdateArenaRank(int amount);
  void UpdateMyArenaRank();
  void UpdateArenaUser();
  void ArenaUserInfo(uint64_t accID, int rank);
  void ArenaSeasonAdd();
  void ArenaLock(bool show);
  bool CanUseArena();
  void AddArenaUI(Ref<IArenaUI> view) { arenaUI = view; }
  void RemoveArenaUI() { arenaUI = nullptr; }
  void UpdateArenaUI();
  bool CanBattlePointReward(int idx);
  // The claims of the season's point rewards and of the last season's tier reward. `settled` hears the server's
  // verdict once the reward, if any, has been credited and shown; `NotFound` has locked the arena by then.
  void GetArenaBattlePointReward(int idx, std::function<void(ErrorCode)> settled);
  void GetPrevArenaTierReward(std::function<void(ErrorCode)> settled);
  // Pays a battle's result, which the server has taken, as it does. True when the tier changed.
  bool AddBattlePoint(eArenaDifficultyLevelType difficulty, bool won);
  // When the settlement that follows the season ends.
  DateTime arenaCalcTime() const;

  // Quests.
  // A claim of one quest shows what it paid in the reward popup, or with `RewardForm::One` in the one-item popup.
  void SendQuestReward(int questIdx, Ref<IQuestable> itr, RewardForm form = RewardForm::List);
  void SendQuestReward(const std::vector<int>& questList, Ref<IQuestable> itr);
  void GetNewQuest(eQuestSystemType system, eQuestGroupType group, Callback<void(bool)> action = {});
  void InitPassQuest();
  void CheckLevelPass();
  void CheckStagePass();

  // Events, the offline reward and notices. The events joined are the store's `eventData`.
  void SendOfflineReward();
  void SendJoinEvent();
  void SendEventPackage();
  bool EventEnable() const;
  bool EventShopEnable() const;
  void GameNotice();

  // Attendance.
  void SetAttendance(eAttendanceType type, Ref<IEnable> view);
  static std::shared_ptr<AttendanceEventData> GetAttendanceData(eAttendanceType type);
  static bool CanAttendacneData(eAttendanceType type);
  void InitAttendance();
  void UpdateAttendance();
  void SendAttendance(eAttendanceType type, Ref<IEnable> itr = nullptr);

  // The bag, buffs and research.
  void SetBag(Ref<IItemUpdate> view) { bagUI = view; }
  void RemoveBag() { bagUI = nullptr; }
  void GetBagItem(const CommonItemData& item) const;
  void UseBagItem(const CommonItemData& item) const;
  // The reply also starts the buff of a buff item.
  void ConsumeBox(eItemType item, int amount, Ref<IRewardable> itr);
  void SendResearch(eResearchSystemType type);

  // Coupons and the chat block list.
  void SendUseCoupon(const std::string& code, Ref<IEnable> itr);
  template <std::derived_from<IBlockChat> Listener>
  void AddChatBlock(Listener* listener) {
    blockChat.Add(listener);
  }
  void AddChatBlock(const BlockData& data);
  void RemoveChatBlock(const BlockData& data);

  bool isSendGame = false;  // a request has gone out, and its reply has not come
  PacketId lastSent{};      // the request that went out last

  std::string countryCode;  // the device's
  std::optional<CountryCode> countryData = CountryCode{};

  // Caches of the tables.
  OrderedMap<int, const cQuestBase*> profileQuestDic;
  OrderedMap<int, const cQuestBase*> frameQuestDic;
  OrderedMap<int, const cQuestBase*> titleQuestDic;
  OrderedMap<eItemType, std::vector<MVCData::PetUpgrade>> petUpgradeDic;  // by the pet's present grade

  bool isArenaInseption = false;  // the arena is locked
  DateTime arenaEndTime;

  std::optional<EventPackageScheduleData> eventPackage;  // the window in force or next to come

 protected:
  void OnCreate() override;

 private:
  // Reloads of the account in play that the server refused in a row.
  int refused_reloads_ = 0;

  // Answers what the lower parts of the account layer tell (account/notifications.h).
  void BindNotifications();
  // What a new day asks of the models, and its events; `accepted` when the server has turned the day.
  void TurnDay(bool accepted);

  void RecvLogin(const RspLogin& reply);
  void AcceptLogin(const RspLogin& reply);
  void RecvEnterGame(const RspEnterGame& reply, bool isFirst);
  void RetryEnterGame(ErrorCode error);
  void EnterGame();
  void SendData(PacketId packet, int tid);
  // Every reply to a game request, before its handler: one that cannot be read puts back what was changed ahead of
  // it and, in play, says so.
  void Answered(PacketId packet, int tid, bool readable);

  // Sets the end of the season that the server's time lies in.
  void InitArenaSeason();
  void ArenaSeasonCalc();
  void ArenaOpen();

  // A free pass group, and the level or stage that opens it.
  struct QuestPassData {
    eQuestGroupType type;
    int value;
  };
  void OpenReachedPasses(std::vector<QuestPassData>& passes, int reached);

  void RecvOfflineReward(const RspOfflineReward& reply, const rules::Paid& paid);
  void RecvOfflineCheat(const std::string& json);
  void RecvJoinEvent(const RspJoinGameEvent& reply, const rules::Paid& paid);
  void RecvEventPackage(const RspGetEventPackageSchedule& reply);
  void Notice(const Records<GameNotiData>& notices);

  void RecvAttendacne(eAttendanceType type, ErrorCode verdict, const rules::Paid& paid);

  // The request that `SendDelay` would log.
  struct PendingRequest {
    DateTime time;
    PacketId packet;
    int tid;
  };

  Listeners<IEvent> stageClear;
  Listeners<IUpdatable> updateReward;
  Listeners<IBlockChat> blockChat;
  Ref<IListVovDot> petUI;
  Ref<IEnable> attendUI;
  Ref<IEnable> newAttendUI;
  Ref<IItemUpdate> bagUI;
  Ref<IArenaUI> arenaUI;
  Ref<IQuestable> questItr;  // the screen that the last claim locked

  // What has been asked for and not yet answered.
  std::set<eAttendanceType> reqAttendance;
  std::set<uint64_t> reqUlong;  // arena players

  DateTime arenaRankTime;    // on the device's clock: the ranking is not asked for again before it
  bool isArenaInfo = false;  // the last request for the arena record has been answered
  std::vector<QuestPassData> levelPassData;
  std::vector<QuestPassData> stagePassData;

  bool dataInit = false;
  std::optional<PendingRequest> logData;
  eSummonSystemType summonType{};  // the kind whose level reward waits for its reply
};

inline DataModelManager& Models() { return DataModelManager::Instance(); }
