// A reward that is due pays once, however often and from however many connections it is asked for.

#include <gmock/gmock.h>

#include "base/json.h"
#include "foundation/tables/game_const.h"
#include "protocol/messages/all.h"
#include "rules/amounts.h"
#include "rules/calendar.h"
#include "rules/collection.h"
#include "rules/quest_state.h"
#include "rules/record_search.h"
#include "rules/stage_progress.h"
#include "server/administration.h"
#include "server/play/guilds.h"
#include "server/play/run_checks.h"
#include "server/seeded_player.h"
#include "stats/core/combat_power.h"

namespace server {
namespace {

using enum ErrorCode;
constexpr int kAsks = 20;

// One account on a server of its own, with what a row makes due.
struct Claimant : SeededPlayer {
  explicit Claimant(Progress progress) {
    id = SeedAccount(*host.server, "guest", progress);
    EnterOn(game);
  }
  void EnterOn(TestConnection& connection) {
    connection.Ask(ReqLogin{.Uid = "guest"});
    EXPECT_EQ(connection.Ask(ReqEnterGame{}).Error, Success);
  }
  std::string Account() { return ToJson(*ReadSnapshot(*host.server, id)); }
  void Wait(double seconds) { host.utc_now = host.utc_now.AddSeconds(seconds); }

  uint64_t key = 0;       // what the claim names, when the set-up finds it out
  std::vector<int> keys;  // the same, for a claim of several
};

struct ClaimRow {
  std::string name;
  Progress progress;
  std::function<void(Claimant&)> make_due;
  std::function<std::vector<uint8_t>(const Claimant&, int tid)> frame;
  // How many of the asks in turn pay: once, unless the row says otherwise.
  std::function<int(const Claimant&)> due = [](const Claimant&) { return 1; };
};

template <class Request>
std::function<std::vector<uint8_t>(const Claimant&, int)> Asking(std::function<Request(const Claimant&)> make) {
  return [make](const Claimant& claimant, int tid) {
    return Packet::MakePacket({static_cast<int>(Request::kId), tid}, make(claimant));
  };
}
template <class Request>
std::function<std::vector<uint8_t>(const Claimant&, int)> Asking(Request request) {
  return Asking<Request>([request](const Claimant&) { return request; });
}

void Nothing(Claimant&) {}

// One of the goods that the set-up found.
std::function<std::vector<uint8_t>(const Claimant&, int)> BuyingKey() {
  return Asking<ReqBuyGoods>([](const Claimant& c) { return ReqBuyGoods{static_cast<int>(c.key), 1}; });
}

const DataTables& Tables() { return DataTables::BuiltIn(); }

// A quest pays its reward, and then its advert reward where it has one.
int QuestPayments(int quest) {
  const cQuestBase* row = Tables().Quest_DataTable.QuestBase.Find(&cQuestBase::QuestIDX, quest);
  return row && row->AdsRewardIDX > 0 ? 2 : 1;
}
int QuestPaymentsOfKey(const Claimant& c) { return QuestPayments(static_cast<int>(c.key)); }

// The goods that the set-up found may be bought as often as their limit.
int PurchaseLimit(const Claimant& c) {
  const cShopGoods* goods = Tables().Shop_DataTable.ShopGoods.Find(&cShopGoods::GoodsIDX, static_cast<int>(c.key));
  return goods ? goods->BuyLimitCount : 0;
}

// The first goods of a shop that are sold so, with a limit to their purchases.
int LimitedGoods(eShopType shop, eGoodsSaleType sale) {
  for (const cShopGoods& goods : Tables().Shop_DataTable.ShopGoods) {
    if (goods.ShopType == shop && goods.GoodsSaleType == sale && goods.BuyLimitCount > 0) return goods.GoodsIDX;
  }
  ADD_FAILURE() << "no limited goods in shop " << EnumName(shop);
  return 0;
}

// Makes the first quest of the group, with an advert reward where asked, achieved; the claim names it.
void AchieveQuest(Claimant& c, eQuestGroupType group, bool with_advert) {
  for (const cQuestBase& row : Tables().Quest_DataTable.QuestBase) {
    if (row.QuestGroupType != group || (with_advert && row.AdsRewardIDX <= 0)) continue;
    c.key = static_cast<uint64_t>(row.QuestIDX);
    c.Edit([&](rules::Account& account) {
      rules::OpenQuest(account, row.QuestIDX);
      const auto quest = account.FindQuest(row.QuestIDX);
      quest->Count = row.PurposeCount;
      quest->State = eQuestStatusType::QST_ActiveQuestAchieve;
    });
    return;
  }
  FAIL() << "no quest of group " << EnumName(group);
}

std::function<std::vector<uint8_t>(const Claimant&, int)> ClaimingKey() {
  return Asking<ReqGetQuestReward>([](const Claimant& c) { return ReqGetQuestReward{static_cast<int>(c.key)}; });
}

// Opens the free track of the first pass, and names the quests of it that can be claimed.
void OpenFreePass(Claimant& c) {
  const cPassSystemAttribute& pass = *Tables().Quest_DataTable.PassSystemAttribute.First();
  EXPECT_EQ(c.game.Ask(ReqGetNewQuest{eQuestSystemType::QST_PassQuest, pass.FreeQuestGroupType}).Error, Success);
  const rules::Account account = c.Stored();
  c.keys = rules::ListQuests(Tables(), account, rules::OpenPassTracks(Tables(), account)).PassList;
  ASSERT_FALSE(c.keys.empty()) << "nothing of the pass is due";
}

// Settles easy arena fights one after another, each once the last could be over, for their points.
void WinEasyFights(Claimant& c, int fights) {
  using enum eArenaDifficultyLevelType;
  c.Hold(eItemType::IT_ArenaEntryTicket, fights);
  for (int fight = 0; fight < fights; ++fight) {
    c.Wait(GameConst::ARENA_TIME_LIMIT + 60);
    ASSERT_EQ(c.game.Ask(ReqArenaBattleStart{ADLT_Normal}).Error, Success);
    ASSERT_EQ(c.game.Ask(ReqArenaBattleResult{ADLT_Normal, true}).Error, Success);
  }
}

// A guild boss run that the hero could have fought, recorded; the claim names the step that it reached.
void FightGuildBoss(Claimant& c) {
  SetGuild(*c.host.server, c.id, 1);
  c.game.Ask(ReqEnterGame{});
  ASSERT_EQ(c.game.Ask(ReqDungeonStart{eKlvModeType::KMT_GuildBossDungeon, 1}).Error, Success);
  c.Wait(GameConst::GUILDBOSSDUNGEON_CLEAR_TIME_LIMIT);
  const int guild_level = c.host.server->store.Read<StoredGuild>(1)->info.Level;
  const BigInteger total = MostGuildBossDamage(Tables(), c.Stored(), guild_level, c.host->Now()) / BigInteger(2);
  const int steps = rules::GuildBossStepsPassed(Tables(), total);
  ASSERT_GT(steps, 1);
  ASSERT_EQ(c.game.Ask(ReqGuildDamageRecord{.DungeonId = steps, .TotalDamage = total.ToString()}).Error, Success);
  c.key = static_cast<uint64_t>(steps);
}

// A member who leads the guild's medals when its season ends, and may claim the season's rewards.
void EndGuildSeason(Claimant& c) {
  SetGuild(*c.host.server, c.id, 1);
  EditGuild(*c.host.server, 1, [&](StoredGuild& guild) {
    for (const auto& member : guild.members) {
      if (member->AccId == c.id) member->Medal = 5'000;
    }
    guild.info.Medal += 5'000;
  });
  c.host.utc_now = rules::GuildSeasonEnd(c.host->Now()).AddMinutes(5).AddHours(-9);
  c.host.Settle();
  EXPECT_EQ(c.game.Ask(ReqEnterGame{}).Error, Success);
}

const std::vector<ClaimRow>& Rows() {
  static const std::vector<ClaimRow> rows = {
      {"OfflineReward", Progress::Mid,
       [](Claimant& c) {
         c.host.utc_now = c.host.utc_now.AddHours(30);
         c.game.Ask(ReqEnterGame{});
       },
       Asking(ReqOfflineReward{})},
      {"MainStageDailyReward", Progress::Mid, Nothing, Asking(ReqMainStageDailyReward{})},
      {"AndroidDailyReward", Progress::Mid,
       [](Claimant& c) {
         EditAccount(*c.host.server, c.id, [](rules::Account& account) {
           account.FindDungeon(eKlvModeType::KMT_AndroidDungeon)->MaxClearId = 3;
         });
         c.game.Ask(ReqEnterGame{});
       },
       Asking(ReqAndroidDailyReward{})},
      {"GetRouletteItem", Progress::Mid, Nothing, Asking(ReqGetRouletteItem{1})},
      {"GetQuestReward", Progress::Mid, Nothing, Asking(ReqGetQuestReward{100002}),  // a quest done on `mid`
       [](const Claimant&) { return QuestPayments(100002); }},
      // Each claim takes the next step of both; `mid` has reached the first three of each.
      {"GetAchievementReward", Progress::Mid, Nothing, Asking(ReqGetAchievementReward{{1, 2}}),
       [](const Claimant&) { return 3; }},
      {"GetMailReward", Progress::Mid,
       [](Claimant& c) {
         SendMail(*c.host.server, c.id,
                  {.EndTime = c.host.utc_now.AddDays(7), .ItemRewards = {{eItemType::IT_Dia, 500}}});
         c.game.SendBytes(Packet::MakePacket({static_cast<int>(ReqGetMailList::kId), 0}, ReqGetMailList{}));
         c.game.Take<RspError>();  // delivers it
         c.key = ReadSnapshot(*c.host.server, c.id)->MailData.back()->MailId;
       },
       Asking<ReqGetMailReward>([](const Claimant& c) { return ReqGetMailReward{{c.key}}; })},
      {"ConsumeCoupon", Progress::Mid, Nothing, Asking(ReqConsumeCoupon{"welcome"})},
      {"GuildAttendance", Progress::Mid, [](Claimant& c) { SetGuild(*c.host.server, c.id, 1); },
       Asking(ReqGuildAttendance{})},
      {"GetSummonLvReward", Progress::Mid,
       [](Claimant& c) {
         EditAccount(*c.host.server, c.id, [&](rules::Account& account) {
           const auto summons = rules::SummonRecord(account, eSummonSystemType::SST_Weapon);
           summons->Level = 3;
           c.key = static_cast<uint64_t>(summons->Level - summons->LevelRewarded);
         });
         c.game.Ask(ReqEnterGame{});
       },
       Asking(ReqGetSummonLvReward{eSummonSystemType::SST_Weapon}),
       // A claim takes the reward of the next level, up to the level reached.
       [](const Claimant& c) { return static_cast<int>(c.key); }},
      // The pass: a quest of it, and all that are due at once.
      {"PassQuest", Progress::Mid, OpenFreePass,
       Asking<ReqGetQuestReward>([](const Claimant& c) { return ReqGetQuestReward{c.keys.front()}; })},
      {"PassAllQuests", Progress::Mid, OpenFreePass,
       Asking<ReqGetAllQuestReward>([](const Claimant& c) { return ReqGetAllQuestReward{c.keys}; })},
      // The events: the start reward, the attendance boards and the event shop's exchange.
      {"JoinGameEvent", Progress::Mid, Nothing, Asking(ReqJoinGameEvent{})},
      {"GetAttendanceEventReward", Progress::Mid,
       [](Claimant& c) {
         c.host.utc_now = c.host.utc_now.AddDays(1);
         c.game.Ask(ReqEnterGame{});
       },
       Asking(ReqGetAttendanceEventReward{eAttendanceType::ADT_14Attendance})},
      {"EventShopExchange", Progress::Mid,
       [](Claimant& c) {
         c.game.Ask(ReqJoinGameEvent{});
         c.key = static_cast<uint64_t>(LimitedGoods(eShopType::ST_EventShop, eGoodsSaleType::GST_Item));
         const cShopGoods* goods =
             Tables().Shop_DataTable.ShopGoods.Find(&cShopGoods::GoodsIDX, static_cast<int>(c.key));
         c.Edit([&](rules::Account& account) {
           for (const auto& event : account.eventData) event->ItemData.Amount = int64_t{goods->Price} * kAsks;
         });
       },
       BuyingKey(), PurchaseLimit},
      // Adverts: a buff given for one, limited in a day, and goods that wait a while after each.
      {"AdvertBuff", Progress::Mid,
       [](Claimant& c) { c.key = static_cast<uint64_t>(LimitedGoods(eShopType::ST_AdsShop, eGoodsSaleType::GST_Ads)); },
       BuyingKey(), PurchaseLimit},
      {"AdvertGoodsAfterAWait", Progress::Mid,
       [](Claimant& c) {
         for (const cShopGoods& goods : Tables().Shop_DataTable.ShopGoods) {
           if (goods.GoodsSaleType == eGoodsSaleType::GST_Ads && goods.RepurchaseDelaySec > 0) {
             c.key = static_cast<uint64_t>(goods.GoodsIDX);
             return;
           }
         }
         FAIL() << "no advert goods wait";
       },
       BuyingKey()},
      // A daily quest, whose advert reward follows its own, and a kill reward of the android dungeon.
      {"DailyQuestWithAdvert", Progress::Mid,
       [](Claimant& c) { AchieveQuest(c, eQuestGroupType::QGT_DailyQuest, true); }, ClaimingKey(), QuestPaymentsOfKey},
      {"AndroidKillReward", Progress::Mid,
       [](Claimant& c) { AchieveQuest(c, eQuestGroupType::QGT_AndroidDungeonKillQuest, false); }, ClaimingKey(),
       QuestPaymentsOfKey},
      // The quests of the other screens: a repeat quest, the arena's tier items, a title and a guild mission.
      {"RepeatQuest", Progress::Mid, [](Claimant& c) { AchieveQuest(c, eQuestGroupType::QGT_RepeatQuest, false); },
       ClaimingKey(), QuestPaymentsOfKey},
      {"ArenaTierItemQuest", Progress::Mid,
       [](Claimant& c) { AchieveQuest(c, eQuestGroupType::QGT_ArenaBattlePointQuest, false); }, ClaimingKey(),
       QuestPaymentsOfKey},
      {"TitleQuest", Progress::Mid, [](Claimant& c) { AchieveQuest(c, eQuestGroupType::QGT_TitleQuest, false); },
       ClaimingKey(), QuestPaymentsOfKey},
      {"GuildMission", Progress::Mid,
       [](Claimant& c) {
         SetGuild(*c.host.server, c.id, 1);
         AchieveQuest(c, eQuestGroupType::QGT_GuildQuest, false);
       },
       ClaimingKey(), QuestPaymentsOfKey},
      // The arena's point rewards and last season's tier reward.
      {"GetArenaBattlePointReward", Progress::Late, [](Claimant& c) { WinEasyFights(c, 5); },
       Asking(ReqGetArenaBattlePointReward{1})},
      {"GetPrevArenaTierReward", Progress::Late,
       [](Claimant& c) {
         WinEasyFights(c, 2);
         c.host.utc_now = c.host.utc_now.AddDays(7);
         c.game.Ask(ReqEnterGame{});
       },
       Asking(ReqGetPrevArenaTierReward{})},
      // The guild: the boss's steps, the season's medal rewards and the diamond draw.
      {"GetGuildBossDungeonReward", Progress::Mid, FightGuildBoss,
       Asking<ReqGetGuildBossDungeonReward>(
           [](const Claimant& c) { return ReqGetGuildBossDungeonReward{static_cast<int>(c.key)}; })},
      {"GetGuildMedalReward", Progress::Mid, EndGuildSeason, Asking(ReqGetGuildMedalReward{})},
      {"GetGuildMemberMedalReward", Progress::Mid, EndGuildSeason, Asking(ReqGetGuildMemberMedalReward{})},
      {"GetGuildMemberDiaReward", Progress::Mid,
       [](Claimant& c) {
         SetGuild(*c.host.server, c.id, 1);
         EditGuild(*c.host.server, 1, [](StoredGuild& guild) {
           guild.detail.DiaPayback = std::max(guild.detail.DiaPayback, GameConst::GUILD_DRAW_ACTIVATION_DIA_COST * 10);
         });
         c.game.Ask(ReqEnterGame{});
       },
       Asking(ReqGetGuildMemberDiaReward{})},
      {"GuildShopFreeGoods", Progress::Mid,
       [](Claimant& c) {
         SetGuild(*c.host.server, c.id, 1);
         c.game.Ask(ReqEnterGame{});
         c.key = static_cast<uint64_t>(LimitedGoods(eShopType::ST_GuildShop, eGoodsSaleType::GST_Free));
       },
       BuyingKey(), PurchaseLimit},
      // The collections: a pet set's steps and a companion's profile.
      {"GetPetReward", Progress::Late,
       [](Claimant& c) {
         const rules::Account account = c.Stored();
         for (const cPetSetReward& step : Tables().Pet_DataTable.PetSetReward) {
           const auto open = rules::ClaimablePetRewards(Tables(), account, step.PetISetRewardGroupIDX);
           if (!open.empty()) {
             c.keys = open;
             return;
           }
         }
         FAIL() << "no pet set has a step due";
       },
       Asking<ReqGetPetReward>([](const Claimant& c) { return ReqGetPetReward{c.keys}; })},
      {"GetCompanionProfileReward", Progress::Mid,
       [](Claimant& c) {
         for (const auto& companion : c.Stored().sCompanionData) {
           if (!companion->IsGetReward) {
             c.key = static_cast<uint64_t>(companion->Type);
             return;
           }
         }
         FAIL() << "every companion's profile reward is taken";
       },
       Asking<ReqGetCompanionProfileReward>(
           [](const Claimant& c) { return ReqGetCompanionProfileReward{static_cast<eCompanionType>(c.key)}; })},
  };
  return rows;
}

void PrintTo(const ClaimRow& row, std::ostream* out) { *out << row.name; }

class ClaimsOnce : public testing::TestWithParam<ClaimRow> {};

// Asked twenty times in turn, the claim pays as often as the row says is due, and not again after a refusal; asked
// twenty times at once, or from two connections of the account in turn, it leaves the account as those did.
TEST_P(ClaimsOnce, ADueRewardPaysAsOftenAsItIsDue) {
  const ClaimRow& row = GetParam();
  std::string honest;
  {
    Claimant claimant(row.progress);
    row.make_due(claimant);
    const std::string before = claimant.Account();
    honest = before;
    int paid = 0;
    for (int tid = 1; tid <= kAsks; ++tid) {
      claimant.game.SendBytes(row.frame(claimant, tid));
      const ErrorCode answer = claimant.game.Take<RspError>().value().Error;
      const std::string after = claimant.Account();
      if (answer != Success) {
        EXPECT_EQ(after, honest) << "a refusal changed the account at ask " << tid;
        continue;
      }
      paid += after != honest;
      honest = after;
    }
    EXPECT_EQ(paid, row.due(claimant));
    ASSERT_TRUE(honest != before) << "nothing was due";
  }
  {
    Claimant claimant(row.progress);
    row.make_due(claimant);
    std::vector<uint8_t> frames;
    for (int tid = 1; tid <= kAsks; ++tid) {
      const std::vector<uint8_t> frame = row.frame(claimant, tid);
      frames.insert(frames.end(), frame.begin(), frame.end());
    }
    claimant.game.SendBytes(std::move(frames));
    int successes = 0;
    while (const auto reply = claimant.game.Take<RspError>()) successes += reply->Error == Success;
    EXPECT_EQ(claimant.Account(), honest) << successes << " of " << kAsks << " pipelined asks succeeded";
  }
  {
    Claimant claimant(row.progress);
    row.make_due(claimant);
    TestConnection other(claimant.host);
    claimant.EnterOn(other);
    for (int tid = 1; tid <= kAsks; ++tid) (tid % 2 ? claimant.game : other).SendBytes(row.frame(claimant, tid));
    EXPECT_EQ(claimant.Account(), honest) << "from two connections";
  }
}

INSTANTIATE_TEST_SUITE_P(Grants, ClaimsOnce, testing::ValuesIn(Rows()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace server
