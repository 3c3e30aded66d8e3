#pragma once

#include <functional>
#include <string>

#include "account/listeners.h"
#include "account/quest_reference.h"
#include "base/big_integer.h"
#include "base/ref.h"
#include "base/run_local.h"
#include "engine/draw/sprite.h"
#include "protocol/messages/ids.h"
#include "protocol/messages/records.h"

inline namespace ServerCore {
struct RspGetGuildMemberRanking;
struct RspGetMyGuildInfo;
struct RspGuildJoinRequest;
struct RspGetRecommendGuildList;
struct RspSearchGuild;
}  // namespace ServerCore

// The pages of the guild popup.
enum class GuildPageType {
  RmdPage,
  CreatePage,
  SearchPage,
  InfoPage,
  PaybackPage,
  DungeonPage,
  ResearchPage,
  MissionPage,
  ShopPage,
  RankPage,
};

// The player's guild as the server last sent it, the requests that read it, its weekly season and its badges.
class GuildDataModel : public Tracked {
 public:
  static constexpr int64_t POWER_DIVDE = 100'000'000'000'000;  // brings boss damage down to the range of a double
  static constexpr int GUILD_NAME = 12;                        // characters
  static constexpr char GUILD_MEDAL_IMAGE[] = "icon_guild_medal";
  static constexpr char kNoGuildImage[] = "none";

  // A winner of the diamond lottery.
  struct LottoData {
    uint64_t accId = 0;
    int amount = 0;
  };

  static GuildDataModel& instance() { return RunLocal<GuildDataModel>(); }

  void Init();
  void InitScene();
  // On reaching the game scene, and after a reconnection.
  void EnterGame();
  // When the guild popup opens: reads the guild again, unless that was done lately.
  void Update();

  void SetItr(Ref<IQuestable> itr) { ui = itr; }
  void ClearItr() { ui = nullptr; }
  void SetRank(Ref<IRankUI> itr) { rankUI = itr; }
  void UpdateUI() const;

  // Sets the end of the season that the server's time lies in.
  void InitSeason();
  // The end of the settlement that follows the season.
  DateTime seasonCalc() const;
  // True during the settlement, when it also shows the lock. A guild request asks this first, and is then dropped.
  bool CalcServer();
  // Starts the season's timer.
  void GuildSeasonAdd();

  // These do nothing outside a guild.
  void AddMedal(int64_t medal);
  // Diamonds spent: their medals. The diamond scores and the payback that they fill come with the next read.
  void AddDiaMedal(int64_t dia);
  void ChangeProfile(eItemType item);
  void ChangeFrame(eItemType item);

  // The sorts: the highest first, and equals by account id.
  void CalcMemberList();
  void CalcMemberRank();
  void CalcBossRank();
  // Copies a new best of `bossDungeon` into `memberBoss`.
  void UpdateDungeonData();
  void InitLottoData();

  // In a guild as its master or its deputy.
  bool IsOfficer() const;
  // Sets the main menu's badge from all the pages.
  void VovDot() const;

  static Sprite GuildMark(eGuildMarkName type);
  static std::string GuildJoinType(eGuildJoinType type);
  // How many members a guild of that level may have.
  static int GuildMember(int level);
  GuildInfoData InfoDeepCopy() const { return info ? *info : GuildInfoData{}; }
  static std::shared_ptr<ServerCore::GuildMember> ConvertData(const GuildMemberMedalRankData& row);

  // Reads the guild and then its members' rankings, with the popup locked. `rank` adds the guild rankings.
  void SendMyGuildData(bool rank);
  void SendMyGuildMember();
  void SendCurRank();
  void SendPrevRank();
  void SendGuildInfo(int guildId);
  void SendAttandance();
  void SendLeaveGuild(Ref<IEnable> itr);
  void SendComment(const std::string& text);
  // Without `itr` the list's arrival sets the badges.
  void SendJoinRequest(Ref<IEvent> itr);
  // Guilds to join: those recommended in a language, or those whose name holds `name`. `found` hears the reply.
  void SendRecommendedGuilds(eGuildUserLanguagetype language,
                             std::function<void(const RspGetRecommendGuildList&)> found);
  void SendSearchGuild(const std::string& name, std::function<void(const RspSearchGuild&)> found);
  // An officer's answer to one who asks to join. Only an officer may answer, as the server rules it: the verdict is
  // that check's, and nothing is sent unless it passes. `done` hears the server's verdict.
  ErrorCode SendAcceptJoin(uint64_t requestId, std::function<void(ErrorCode)> done);
  ErrorCode SendDeclineJoin(uint64_t requestId, std::function<void(ErrorCode)> done);
  // Founding and joining; `done` hears the verdict, Success also when an application waits for approval. The
  // checks that the account can make come first, and nothing is sent unless they pass.
  ErrorCode SendCreateGuild(const GuildInfoData& guild, std::function<void(ErrorCode)> done);
  ErrorCode SendJoinGuild(int guildId, std::function<void(ErrorCode)> done);
  // An officer's change of the guild's own settings; on success `info` becomes `settings`, with its texts cleaned.
  void SendGuildSettings(GuildInfoData settings, std::function<void(ErrorCode)> done);

  // The running of the guild. `done` hears the verdict; on Success the guild here has changed as the server's has.
  // Those that give a verdict send nothing unless the checks that the client can make pass.
  void SendLevelUp(std::function<void(ErrorCode)> done);
  ErrorCode SendGuildName(const std::string& name, std::function<void(ErrorCode)> done);
  void SendPromotion(uint64_t accId, std::function<void(ErrorCode)> done);
  void SendRelegation(std::function<void(ErrorCode)> done);
  void SendChangeMaster(uint64_t accId, std::function<void(ErrorCode)> done);
  void SendBanish(uint64_t accId, std::function<void(ErrorCode)> done);

  // The last season's rewards, of the guild's rank and of the player's place among its members. `done` hears the
  // verdict, and what was paid is shown.
  bool CanClaimGuildReward() const;
  bool CanClaimMemberReward() const;
  void SendGuildMedalReward(std::function<void(ErrorCode)> done);
  void SendGuildMemberMedalReward(std::function<void(ErrorCode)> done);

  // For screens, after their own requests have succeeded.
  void JoinGuild(const RspGuildJoinRequest& data);
  void AddMember(const GuildJoinRequest& request);
  void DeportAccId(uint64_t accId);
  // Takes over a guild that the player has founded or belongs to. `guild` is not null.
  void Adopt(std::shared_ptr<GuildInfoData> guild, std::shared_ptr<GuildDetail> guild_detail,
             Records<ServerCore::GuildMember> members, std::shared_ptr<GuildBossDungeon> boss);

  // While the store says that the player is in a guild none of these four is null; outside one all are.
  std::shared_ptr<GuildInfoData> info;
  std::shared_ptr<GuildDetail> detail;
  std::shared_ptr<ServerCore::GuildMember> member;
  std::shared_ptr<GuildBossDungeon> bossDungeon;

  Records<ServerCore::GuildMember> memberList;
  Records<GuildJoinRequest> requestList;
  std::string guildImage = kNoGuildImage;
  DateTime joinNextMonday;  // season rewards are paid from then on

  // The members' rankings. The player's own rows are blank while not listed.
  Records<GuildMemberMedalRankData> medalRank;
  Records<GuildMemberDiaRankData> diaRank;
  std::shared_ptr<GuildMemberMedalRankData> myMedalRank = std::make_shared<GuildMemberMedalRankData>();
  std::shared_ptr<GuildMemberDiaRankData> myDiaRank = std::make_shared<GuildMemberDiaRankData>();
  int prevMyRank = 0;  // the place in `medalRank`, from 1; 0 while not listed
  Records<GuildBossDungeon> memberBoss;
  bool isUpdateBoss = false;                         // `memberBoss` wants sorting
  OrderedMap<int, std::vector<LottoData>> lottoDic;  // by prize

  // The guilds' rankings. The own guild's rows may be null.
  Records<GuildMedalRankingData> curRankList;
  Records<GuildMedalRankingData> prevRankList;
  std::shared_ptr<GuildMedalRankingData> curGuildRank;
  std::shared_ptr<GuildMedalRankingData> prevGuildRank;

  // From the tables.
  std::vector<BigInteger> bossDungeonStep;  // the recommended power of each step
  std::vector<mirel::QuestData> guildQuestList;

  DateTime EndTime;          // of the season
  bool isInseption = false;  // the season is being settled
  bool isDelay = false;      // leaving, attendance or another guild's details wait for their reply

 private:
  void GuildSeasonCalc();
  void AskForApplicants();
  bool HasDot(GuildPageType page) const;

  void RecvGuildData(const RspGetMyGuildInfo& reply);
  void RecvGuildMember(const RspGetGuildMemberRanking& reply);
  void ClearGuild();
  void LeaveGuild();
  void LockUI(bool locked) const;
  // Reads a season's guild ranking, at most once a refresh: its list and this guild's row, then tells the rank page.
  template <class Request, class Reply>
  void SendRanking(DateTime& due, Records<GuildMedalRankingData>& list, std::shared_ptr<GuildMedalRankingData>& own,
                   Records<GuildMedalRankingData> Reply::*listed, std::shared_ptr<GuildMedalRankingData> Reply::*mine);

  Ref<IQuestable> ui;
  Ref<IRankUI> rankUI;

  // On the device's clock: when each may be read again.
  DateTime UpdateTime;
  DateTime requestTime;
  DateTime curLastTime;
  DateTime prevLastTime;
};

// The guild model, as its requests and the guild's screens name it.
inline GuildDataModel& Model() { return GuildDataModel::instance(); }
