#include "drive/session.h"

#include "account/data_model_manager.h"
#include "account/guild/guild_model.h"
#include "account/shop/shop_model.h"
#include "account/store.h"
#include "base/json.h"
#include "boot/boot_support.h"
#include "boot/connection/network_manager.h"
#include "boot/title/title_manager.h"
#include "drive/commands.h"
#include "foundation/tables/data_tables.h"
#include "protocol/game_network.h"
#include "protocol/messages/account.h"
#include "rules/buffs.h"
#include "rules/differences.h"
#include "rules/equipment.h"
#include "rules/lookup.h"
#include "rules/quest_state.h"
#include "rules/record_search.h"
#include "screens/social/user_block.h"
#include "server/administration.h"
#include "server/server.h"

namespace drive {
namespace {

constexpr double kPatienceSeconds = 60;
// Long enough to wait out a short ban.
constexpr double kBootPatienceSeconds = 180;

bool IsInScene(Driver& driver, std::string_view scene) { return driver.game().engine.scene_name() == scene; }

void TapIfShown(Driver& driver, std::string_view path) {
  if (driver.Find(path)) driver.Tap(path);
}

bool IsPlaying() { return NetworkManager::Instance().state() == tfs::Connect::State::Connect; }

RspEnterGame ServerSnapshot(Driver& driver) {
  const auto snapshot = server::ReadSnapshot(driver.server(), Server_Data_Info_Script::instance().AccId);
  if (!snapshot) throw Failure("the game has not logged in");
  return *snapshot;
}

// Gives the installation's guest an account that has been played.
void SeedGuest(Driver& driver) {
  const std::string& account = driver.options().account;
  if (account == "new" || driver.options().bare) return;
  const auto progress = account == "mid" ? server::Progress::Mid : server::Progress::Late;
  platform::Services& services = driver.game().services;
  services.sign_in.AsGuest([&](const auto& id) { server::SeedAccount(driver.server(), id.value(), progress); });
  services.Pump();
}

void PrintAccount(Driver& driver, Arguments& arguments) {
  AwaitReplies(driver);
  arguments.output = "{\"client\":" + ToJson(Server_Data_Info_Script::instance().Snapshot()) +
                     ",\"server\":" + ToJson(ServerSnapshot(driver)) + "}\n";
}

server::MessageId MessageNamed(const std::string& name) {
  if (const auto game = ParseEnum<PacketId>(name)) return *game;
  if (const auto chat = ParseEnum<ChatPacketId>(name)) return *chat;
  throw Failure("no message is called " + name);
}

ErrorCode RefusalNamed(const std::string& name) {
  if (const auto code = ParseEnum<ErrorCode>(name)) return *code;
  throw Failure("no error code is called " + name);
}

void OrderFault(Driver& driver, Arguments& arguments) {
  constexpr double kDefaultDelaySeconds = 6;
  server::Server& server = driver.server();
  const std::string kind = arguments.Word();
  if (kind == "cut") return server.Cut(server::Service::Game);
  if (kind == "restart") return driver.RestartServer();

  const server::MessageId message = MessageNamed(arguments.Word());
  if (kind == "delay") {
    server.faults.Delay(message, TimeSpan::FromSeconds(arguments.Number(kDefaultDelaySeconds)));
  } else if (kind == "drop") {
    server.faults.Drop(message);
  } else if (kind == "garble") {
    server.faults.Garble(message);
  } else if (kind == "misnumber") {
    server.faults.Misnumber(message);
  } else if (kind == "refuse") {
    server.faults.Refuse(message, arguments.empty() ? ErrorCode::InvalidRequest : RefusalNamed(arguments.Word()));
  } else {
    throw Failure("no fault is called " + kind);
  }
}

// Makes the server's account own a piece of gear at a level, slot level and grade, then enters again.
void SetUpGear(Driver& driver, Arguments& arguments) {
  const std::string name = arguments.Word();
  const auto item = ParseEnum<eItemType>(name);
  const rules::GearSlot* slot = item ? rules::GearSlotOf(Server_Data_Info_Script::ItemGroup_Check(*item)) : nullptr;
  if (!slot) throw Failure("no piece of gear is called " + name);
  const int level = static_cast<int>(arguments.Number());
  const int slot_level = static_cast<int>(arguments.Number(0));
  const int grade = static_cast<int>(arguments.Number(0));
  AwaitReplies(driver);
  server::EditAccount(driver.server(), Server_Data_Info_Script::instance().AccId, [&](rules::Account& account) {
    const auto piece = rules::FindOrAddItem(rules::OwnedGear(account, slot->kind), *item);
    piece->Amount = std::max<int64_t>(piece->Amount, 1);
    piece->Level = level;
    piece->SlotLevel = slot_level;
    piece->Grade = grade;
  });
  Reenter(driver);
}

// Makes the account the leader of the first of the world's guilds, whose leader steps down to a member, then enters
// again and reads the guild as the title does: the guild's own screens are shown to its members, and some of them to
// its leader alone. The guild takes members by approval, so that players ask to join, and has earned its next level.
void LeadGuild(Driver& driver, Arguments&) {
  constexpr int kGuild = 1;
  AwaitReplies(driver);
  const uint64_t own = Server_Data_Info_Script::instance().AccId;
  server::SetGuild(driver.server(), own, kGuild);
  server::EditGuild(driver.server(), kGuild, [&](server::StoredGuild& guild) {
    guild.info.JoinType = eGuildJoinType::GJT_JoinApproval;
    const auto& level =
        DataTables::instance().GuildSystemTable.Guild_Level.FindOrDefault(&cGuild_Level::GuildLevel, guild.info.Level);
    guild.detail.Exp = std::max(guild.detail.Exp, level.GuildExp);
    for (const auto& member : guild.members) {
      if (member->AccId == own) {
        member->MemberGrade = eGuildMemberRankType::GMRT_R1;
      } else if (member->MemberGrade == eGuildMemberRankType::GMRT_R1) {
        member->MemberGrade = eGuildMemberRankType::GMRT_R3;
      }
    }
  });
  Reenter(driver);
  GuildDataModel::instance().SendMyGuildData(true);
  AwaitReplies(driver);
  if (!Server_Data_Info_Script::instance().isGuild) throw Failure("the guild has not been read");
}

// The operator schedules a hot time, every hour of every day from today for so many days, then the game enters again.
void ScheduleHotTime(Driver& driver, Arguments& arguments) {
  const int days = static_cast<int>(arguments.Number(1));
  const DateTime today = driver.server().Now().Date();
  driver.server().conditions.hot_times.push_back({.EffectType = eEffectType::ET_HotGoldDropIncrease,
                                                  .EffectValue = 0.3f,
                                                  .StartTime = today,
                                                  .EndTime = today + TimeSpan::FromHours(24.0 * days),
                                                  .DayOfWeek = 0x7f,
                                                  .ApplyEndTime = TimeSpan::FromHours(24)});
  AwaitReplies(driver);
  Reenter(driver);
}

// The account took the free trial of ad removal long ago, and it ends in so many minutes: the game learns of it as its
// offers' icons do when the game scene starts.
void EndTrialSoon(Driver& driver, Arguments& arguments) {
  const TimeSpan left = TimeSpan::FromSeconds(60 * arguments.Number(10));
  const DataTables& tables = DataTables::instance();
  const cBuff* trial = rules::BuffRow(tables, eItemType::IT_ADRemovalBuff);
  if (!trial) throw Failure("there is no trial of ad removal");
  const DateTime taken = driver.server().Now() + left - TimeSpan::FromSeconds(trial->DurationTime);
  AwaitReplies(driver);
  server::EditAccount(driver.server(), Server_Data_Info_Script::instance().AccId,
                      [&](rules::Account& account) { rules::StartAdvertTrial(tables, account, taken); });
  Reenter(driver);
  ShopDataModel::instance().CalcAdBuffTime();
}

// The operator schedules the festival's notice to run every half hour for so many hours, and the game asks for the
// notices as the game scene does when it starts.
void ScheduleNotices(Driver& driver, Arguments& arguments) {
  constexpr int kFestivalNotice = 9931;
  constexpr double kEveryHours = 0.5;
  const double hours = arguments.Number(1);
  const DateTime now = driver.server().Now();
  for (double at = kEveryHours; at <= hours; at += kEveryHours) {
    driver.server().conditions.notices.push_back({.NotiType = eSystemAlarmType::SAT_Event,
                                                  .StringKey = kFestivalNotice,
                                                  .StartTime = now.AddHours(at),
                                                  .EndTime = now.AddHours(at + kEveryHours),
                                                  .RepeatCnt = 1});
  }
  AwaitReplies(driver);
  DataModelManager::Instance().GameNotice();
  AwaitReplies(driver);
}

// The account has followed the main quests up to this one, which it has achieved and may claim; the game enters again.
void ReachMainQuest(Driver& driver, Arguments& arguments) {
  const int quest = static_cast<int>(arguments.Number());
  const DataTables& tables = DataTables::instance();
  const cQuestBase* row = rules::QuestRow(tables, quest);
  if (!row || row->QuestSystemType != eQuestSystemType::QST_MainQuest)
    throw Failure("no main quest " + std::to_string(quest));
  const auto is_main = [&](const auto& info) {
    const cQuestBase* other = rules::QuestRow(tables, info->QuestIdx);
    return other && other->QuestSystemType == eQuestSystemType::QST_MainQuest;
  };
  AwaitReplies(driver);
  server::EditAccount(driver.server(), Server_Data_Info_Script::instance().AccId, [&](rules::Account& account) {
    std::erase_if(account.sQuestData->QuestInfo, is_main);
    account.sQuestData->MainQuestIdx = quest;
    rules::OpenQuest(account, quest);
    account.FindQuest(quest)->State = eQuestStatusType::QST_ActiveQuestAchieve;
  });
  Reenter(driver);
}

const Preparation kAccount{SeedGuest};
const Command kTitle{"title", [](Driver& driver, Arguments&) { BootToTitle(driver); }};
const Command kEnter{"enter", [](Driver& driver, Arguments&) { Enter(driver); }};
const Command kReenter{"reenter", [](Driver& driver, Arguments&) { Reenter(driver); }};
const Command kAccountCommand{"account", PrintAccount};
const Command kGear{"gear ITEM LEVEL [SLOT_LEVEL [GRADE]]", SetUpGear};
const Command kGuild{"guild", LeadGuild};
const Command kQuest{"quest MAIN_QUEST", ReachMainQuest};
const Command kHotTime{"hottime [DAYS]", ScheduleHotTime};
const Command kNotices{"notices [HOURS]", ScheduleNotices};
const Command kTrial{"trial [MINUTES]", EndTrialSoon};
const Command kFault{
    "fault cut | restart | delay MESSAGE [SECONDS] | drop MESSAGE | garble MESSAGE | "
    "misnumber MESSAGE | refuse MESSAGE [CODE]",
    OrderFault};

}  // namespace

void BootToTitle(Driver& driver) {
  const auto waits_for_touch = [&] {
    TapIfShown(driver, "agreePanel/Agree_Button");
    TapIfShown(driver, "Guest_Login");
    // A ban for a while is waited out, and its notice closed once it has run out, which starts the boot again.
    if (const Node* notice = driver.Find("UserBlock_Popup_UI")) {
      const UserBlockVC* ban = notice->GetBelow<UserBlockVC>();
      if (ban && !ban->banned()) TapIfShown(driver, "UserBlock_Popup_UI/Confirm_Button");
    }
    const Ref<tfs::TitleManager> title = InstanceOf<tfs::TitleManager>();
    return title && title->state() == tfs::State::Title;
  };
  driver.Until(waits_for_touch, kBootPatienceSeconds, "the title screen");
}

void Enter(Driver& driver) {
  BootToTitle(driver);
  driver.Tap("Title_Screen");
  driver.Until([&] { return !IsInScene(driver, boot::kFirstScene); }, kPatienceSeconds, "the title to be left");
  driver.Step();
  TapIfShown(driver, "skipObj");
  driver.Until([&] { return IsInScene(driver, boot::kGameScene); }, kPatienceSeconds, "the game scene");
  driver.Step();
  AwaitReplies(driver);
}

void Reenter(Driver& driver) {
  if (!IsInScene(driver, boot::kGameScene)) throw Failure("the game has not been entered");
  AwaitReplies(driver);
  NetworkManager::Instance().ChangeState(tfs::Connect::State::EnterGame);
  driver.Until(IsPlaying, kPatienceSeconds, "the game to be entered again");
  AwaitReplies(driver);
}

void AwaitReplies(Driver& driver) {
  const auto quiet = [] {
    return NEW_GAME_NETWORK_Script::Instance().Send_Queue_Count_Return() == 0 &&
           !DataModelManager::Instance().isSendGame;
  };
  driver.Until(quiet, kPatienceSeconds, "the server's replies");
}

std::vector<std::string> AccountDifferences(Driver& driver) {
  AwaitReplies(driver);
  return rules::ListDifferences(DataTables::instance(), Server_Data_Info_Script::instance(), ServerSnapshot(driver));
}

}  // namespace drive
