#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "account/store.h"
#include "base/strings.h"
#include "bench/screens.h"
#include "drive/modes.h"
#include "drive/screens.h"
#include "drive/session.h"
#include "engine/draw/screen.h"
#include "openers/collection.h"
#include "openers/equipment.h"
#include "openers/guild.h"
#include "rules/collection.h"
#include "rules/equipment.h"
#include "rules/record_search.h"
#include "rules/summons.h"
#include "screens/social/chat_popup.h"
#include "server/administration.h"
#include "server/server.h"
#include "ui/popups/popup_manager.h"

namespace bench {
namespace {

constexpr double kPatienceSeconds = 20;
constexpr int kChatLines = 200;
constexpr int kSummons = 30;
constexpr double kRevealSeconds = 4;

std::string Listed(const std::set<std::string>& screens) {
  return Join(std::vector<std::string>(screens.begin(), screens.end()), ", ");
}

// Frames of the busiest battle drawn as the window draws them, each timed on the game thread with the server's work
// done before it.
class TimedFrames {
 public:
  TimedFrames(drive::Driver& driver, const Settings& settings)
      : driver_(driver), mode_(drive::ModeNamed(settings.busy_mode)), stage_(settings.busy_stage) {}

  double Frame() {
    driver_.server().Settle(driver_.game().services);
    const double start = ThreadSeconds();
    driver_.game().Step(drive::Driver::kFrameSeconds);
    engine::DrawFrame(driver_.draw_list());
    const double milliseconds = (ThreadSeconds() - start) * 1000;
    driver_.draw_list().atlas().TakeUploads();
    return milliseconds;
  }

  // The time of `open` and of the frames after it until `shown` holds.
  double Open(const std::function<void()>& open, const std::function<bool()>& shown) {
    const double start = ThreadSeconds();
    open();
    double milliseconds = (ThreadSeconds() - start) * 1000;
    for (int frame = 0; !shown(); ++frame) {
      if (frame > kPatienceSeconds / drive::Driver::kFrameSeconds)
        throw drive::Failure("the screen never showed; shown: " + Listed(drive::ShownScreens()) + driver_.Tree());
      milliseconds += Frame();
    }
    return milliseconds;
  }

  // Only frames that show the screen over the battle count: when a run is over, its result closes the screen, and
  // the next run is started and the screen opened again.
  // The battle alone, restarted as the frame benchmark does.
  double BattlePercentile99(int frames) {
    return Percentile99(
        frames, [] {}, [&] { return InBusyBattle(driver_, mode_); });
  }

  // A fresh run of the battle, so that the end of the last one closes nothing that opens over it soon.
  void StartAfresh() {
    drive::StartMode(driver_, mode_, stage_);
    ToBusyBattle(driver_, mode_, stage_);
  }

  double Percentile99(int frames, const std::function<void()>& open, const std::function<bool()>& shown) {
    std::vector<double> times;
    while (std::ssize(times) < frames) {
      if (!shown()) {
        ToBusyBattle(driver_, mode_, stage_);
        open();
        for (int frame = 0; !shown(); ++frame) {
          if (frame > kPatienceSeconds / drive::Driver::kFrameSeconds)
            throw drive::Failure("the screen never opened again");
          driver_.Step();
        }
        continue;
      }
      times.push_back(Frame());
    }
    std::ranges::sort(times);
    return times[std::min(times.size() - 1, times.size() * 99 / 100)];
  }

 private:
  drive::Driver& driver_;
  eKlvModeType mode_;
  int stage_;
};

bool Showing(std::string_view screen) { return drive::ShownScreens().contains(std::string(screen)); }

int CountOf(const drive::Driver& driver, std::string_view path) {
  int count = 0;
  while (driver.Find(std::string(path) + "[" + std::to_string(count) + "]")) ++count;
  return count;
}

void OverTheBusiestBattle(drive::Driver& driver, const Settings& settings) {
  EnterBusyBattle(driver, settings);
  TimedFrames frames(driver, settings);
  for (int i = 0; i < kWarmFrames; ++i) frames.Frame();
  engine::DrawCompleteFrame(driver.draw_list());
}

// A late account over the busiest battle, warmed up; `prepare` may change its account first.
std::unique_ptr<drive::Driver> OverTheBusiestBattle(const Settings& settings,
                                                    const std::function<void(rules::Account&)>& prepare = {}) {
  auto driver = EnterLateAccount(settings);
  if (prepare) {
    server::EditAccount(driver->server(), Server_Data_Info_Script::instance().AccId, prepare);
    drive::Reenter(*driver);
    driver->Wait(1);
  }
  OverTheBusiestBattle(*driver, settings);
  return driver;
}

// A minute of play with the screen open, as for the battle alone.
int ScreenFrames(const Settings& settings) { return settings.busy_frames; }

// The grid shows its Ancient pieces once the first of them is owned, and then has all its cells.
void OwnFirstAncientWeapon(rules::Account& account) {
  constexpr int kFirstAncient = 35;
  const auto& items = DataTables::instance().Item_DataTable.Item;
  const auto first = std::ranges::find(items, eItemGroupType::IGT_Weapon, &cItem::ItemGroupType);
  if (first == items.end()) throw drive::Failure("no weapon in the tables");
  const auto ancient = static_cast<eItemType>(static_cast<int>(first->ItemType) + kFirstAncient);
  const auto piece =
      rules::FindOrAddItem(rules::OwnedGear(account, rules::GearSlotOf(eItemGroupType::IGT_Weapon)->kind), ancient);
  piece->Amount = std::max<int64_t>(piece->Amount, 1);
}

BusyScreen Equipment(const Settings& settings) {
  const auto driver = OverTheBusiestBattle(settings, OwnFirstAncientWeapon);
  TimedFrames frames(*driver, settings);
  BusyScreen screen{.battle_p99_ms = frames.BattlePercentile99(ScreenFrames(settings))};
  const auto open = [] { openers::Equipment.Equipment_Popup_Init({}, true); };
  const auto shown = [] { return Showing("PE_EQUIPMENT"); };
  screen.open_ms = frames.Open(open, shown);
  screen.shown = CountOf(*driver, "Main_List");
  screen.frame_p99_ms = frames.Percentile99(ScreenFrames(settings), open, shown);
  return screen;
}

// Ten from the summon page open the results, whose third button summons thirty.
BusyScreen SummonThirty(const Settings& settings) {
  constexpr eSummonSystemType kKind = eSummonSystemType::SST_Weapon;
  const auto driver = OverTheBusiestBattle(
      settings, [](rules::Account& account) { account.Finance_Client[eItemType::IT_Dia] = 10'000'000; });
  Server_Data_Info_Script& store = Server_Data_Info_Script::instance();
  const auto record = rules::SummonRecord(store, kKind);
  const std::vector<const cSummonBase*> options = rules::SummonOptions(DataTables::instance(), kKind, record->Level);
  if (options.size() < 3 || options[2]->SummonAmount != kSummons) throw drive::Failure("no summon of thirty");
  TimedFrames frames(*driver, settings);
  BusyScreen screen{.battle_p99_ms = frames.BattlePercentile99(ScreenFrames(settings))};
  // The results stay open for a while before thirty are summoned, longer than the battle may have left.
  frames.StartAfresh();
  openers::Collection.Summon(kKind, {});
  for (int i = 0; i < kWarmFrames; ++i) frames.Frame();
  // The reply has been applied once the summon level's experience has grown.
  const auto exp = [&store] { return rules::SummonRecord(store, kKind)->Exp; };
  const auto answered = [&exp] { return [&exp, before = exp()] { return exp() != before; }; };
  screen.open_ms = frames.Open([&] { driver->Tap("sendButton[1]"); },
                               [&, summoned = answered()] { return Showing("SummonResult_Popup_UI") && summoned(); });
  // The results' buttons answer once the reveal is over.
  const auto ready = [&] {
    driver->Until("summonButton[2]", kPatienceSeconds);
    driver->Wait(kRevealSeconds);
  };
  const auto thirty = [&] { driver->Tap("summonButton[2]"); };
  ready();
  screen.open_ms = std::max(screen.open_ms, frames.Open(thirty, answered()));
  // Should a run end, the summons open again with thirty more.
  const auto again = [&] {
    openers::Collection.Summon(kKind, {});
    driver->Until("sendButton[1]", kPatienceSeconds);
    driver->Tap("sendButton[1]");
    ready();
    thirty();
  };
  screen.frame_p99_ms =
      frames.Percentile99(ScreenFrames(settings), again, [] { return Showing("SummonResult_Popup_UI"); });
  screen.shown = kSummons;
  return screen;
}

BusyScreen GuildRanking(const Settings& settings) {
  auto driver = EnterLateAccount(settings);
  // The late player founds a guild of his own, and closes its screen again.
  openers::Guild.Guild();
  driver->Wait(0.5);
  driver->Tap("pageTab[1]");
  driver->Tap("guildPage/inputName");
  driver->Type("Busiest");
  driver->Tap("createButton");
  drive::AwaitReplies(*driver);
  PopupUIManager::CloseForcePopup();
  driver->Wait(1);
  OverTheBusiestBattle(*driver, settings);
  TimedFrames frames(*driver, settings);
  BusyScreen screen{.battle_p99_ms = frames.BattlePercentile99(ScreenFrames(settings))};
  // Shown once the ranking's rows have come.
  const auto ranking_shown = [&] { return driver->Find("guildPage/Current_Tab") && driver->Find("guildPage/Slot"); };
  screen.open_ms = frames.Open([] { openers::Guild.Guild(); }, [&] { return driver->Find("pageTab[6]") != nullptr; });
  screen.open_ms += frames.Open([&] { driver->Tap("pageTab[6]"); }, ranking_shown);
  screen.shown = CountOf(*driver, "guildPage/Slot");
  const auto again = [&] {
    openers::Guild.Guild();
    driver->Until([&] { return driver->Find("pageTab[6]") != nullptr; }, kPatienceSeconds, "the guild");
    driver->Tap("pageTab[6]");
  };
  screen.frame_p99_ms = frames.Percentile99(ScreenFrames(settings), again, ranking_shown);
  return screen;
}

BusyScreen Chat(const Settings& settings) {
  const auto driver = OverTheBusiestBattle(settings);
  TimedFrames frames(*driver, settings);
  ChatingController* chat = nullptr;
  BusyScreen screen{.battle_p99_ms = frames.BattlePercentile99(ScreenFrames(settings))};
  screen.open_ms = frames.Open([&] { chat = ChatingController::Open(); }, [] { return Showing("Chating_Popup_UI"); });
  if (!chat) throw drive::Failure("the chat did not open");
  const auto talk = [&] {
    for (int line = 1; line <= kChatLines; ++line) {
      ChatPlayerData text{.profileIdx = "none",
                          .profileRarity = "none",
                          .frameIdx = "none",
                          .mainRanking = line,
                          .nickName = "Talker" + std::to_string(line % 17),
                          .message = "line " + std::to_string(line) + " of the busiest chat of the evening"};
      chat->OnMessage(ChatData{static_cast<uint64_t>(line), 900000 + static_cast<uint64_t>(line % 17),
                               eChatServerType{}, DateTime{}, text});
    }
  };
  talk();
  const auto again = [&] {
    chat = ChatingController::Open();
    talk();
  };
  screen.frame_p99_ms = frames.Percentile99(ScreenFrames(settings), again, [] { return Showing("Chating_Popup_UI"); });
  screen.shown = kChatLines;
  return screen;
}

}  // namespace

BusyScreens MeasureBusyScreens(const Settings& settings) {
  return {.equipment = Equipment(settings),
          .summon_thirty = SummonThirty(settings),
          .guild_ranking = GuildRanking(settings),
          .chat = Chat(settings)};
}

}  // namespace bench
