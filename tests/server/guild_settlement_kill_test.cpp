// The server program killed outright in the middle of a weekly settlement, and started again on its data.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <regex>
#include <thread>

#include <gtest/gtest.h>

#include "foundation/tables/data_tables.h"
#include "protocol/messages/all.h"
#include "protocol/packet.h"
#include "rules/amounts.h"
#include "rules/calendar.h"
#include "rules/guild_season.h"
#include "server/administration.h"
#include "server/guild/season.h"
#include "server/settled_guilds.h"
#include "server/test_server.h"

namespace server {
namespace {

namespace fs = std::filesystem;
using enum ErrorCode;

constexpr int kGuild = 1;            // the player's, the first of the world
constexpr int kExtraGuilds = 1'500;  // enough that the settlement takes a while
constexpr int kMostAttempts = 14;

// The server program on a data folder, in a process of its own.
class ServerProcess {
 public:
  explicit ServerProcess(const fs::path& data) {
    int output[2];
    if (pipe(output) != 0) throw std::runtime_error("pipe");
    pid_ = fork();
    if (pid_ == 0) {
      dup2(output[1], STDOUT_FILENO);
      close(output[0]);
      close(output[1]);
      execl(KALVORAN_SERVER_PROGRAM, KALVORAN_SERVER_PROGRAM, "--data-dir", data.c_str(), "--seed", "7", nullptr);
      _exit(127);
    }
    close(output[1]);
    FILE* lines = fdopen(output[0], "r");
    char ready[512] = {};
    const bool read = fgets(ready, sizeof ready, lines) != nullptr;
    fclose(lines);
    std::cmatch port;
    if (!read || !std::regex_search(ready, port, std::regex(R"("game":(\d+))"))) {
      throw std::runtime_error("the server printed no ready line");
    }
    game_port = static_cast<uint16_t>(std::stoi(port[1]));
  }
  ~ServerProcess() { End(SIGKILL); }

  // SIGKILL: no destructor runs, nothing is flushed.
  void End(int signal) {
    if (pid_ <= 0) return;
    kill(pid_, signal);
    waitpid(pid_, nullptr, 0);
    pid_ = 0;
  }

  uint16_t game_port = 0;

 private:
  pid_t pid_ = 0;
};

// A blocking connection to the game port of a ServerProcess.
class Connection {
 public:
  explicit Connection(uint16_t port) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
    const timeval patience{.tv_sec = 60, .tv_usec = 0};
    setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
      throw std::runtime_error("cannot connect");
    }
  }
  ~Connection() { close(socket_); }

  // The reply to the request; pushes on the way are passed over.
  template <class Request>
  typename Request::Reply Ask(const Request& request) {
    const int tid = ++tid_;
    const std::vector<uint8_t> frame = Packet::MakePacket({static_cast<int>(Request::kId), tid}, request);
    if (send(socket_, frame.data(), frame.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(frame.size())) {
      throw std::runtime_error("cannot send");
    }
    while (true) {
      std::array<uint8_t, PacketDefine::HeaderSize> head{};
      Receive(head);
      const PacketHeader header = PacketHeader::Unpack(head);
      std::vector<uint8_t> body(static_cast<size_t>(header.size - PacketDefine::HeaderSize));
      Receive(body);
      if (header.tid == tid) return FromMessagePack<typename Request::Reply>(body);
    }
  }

 private:
  void Receive(std::span<uint8_t> bytes) {
    for (size_t done = 0; done < bytes.size();) {
      const ssize_t got = recv(socket_, bytes.data() + done, bytes.size() - done, 0);
      if (got <= 0) throw std::runtime_error("the server went away");
      done += static_cast<size_t>(got);
    }
  }

  int socket_;
  int tid_ = 0;
};

// How far the settlement of the season that ended at `end` had come in the data.
struct Settled {
  bool started = false;  // its ranking is kept
  size_t settled = 0;
  size_t guilds = 0;
};

Settled Inspect(const fs::path& data, DateTime end) {
  Store store(data / "accounts.sqlite");
  Settled progress;
  const std::vector<GuildMedalRankingData> ranking = PreviousGuildRanking(store);
  for (const GuildMedalRankingData& row : ranking) {
    const GuildStanding* standing = LastStanding(store, row.GuildId);
    if (standing && standing->season_end == end) ++progress.settled;
  }
  progress.guilds = ranking.size();
  progress.started = !ranking.empty() && progress.settled > 0;
  return progress;
}

int64_t DiamondsOf(const DataTables& tables, int reward) {
  int64_t diamonds = 0;
  for (const FinanceData& entry : rules::FixReward(tables, reward).FinanceRewards) {
    if (entry.ItemType == eItemType::IT_Dia) diamonds += entry.Amount;
  }
  return diamonds;
}

// Logs in and enters the game as the seeded player; gives its diamonds.
int64_t EnterAsTheGuest(Connection& game) {
  game.Ask(ReqLogin{.Uid = "guest"});
  const auto entered = game.Ask(ReqEnterGame{});
  EXPECT_EQ(entered.Error, ErrorCode::Success);
  return rules::Currency(rules::Account(entered), eItemType::IT_Dia);
}

void ExpectBothRewardsRefused(Connection& game, const char* why) {
  EXPECT_EQ(game.Ask(ReqGetGuildMedalReward{}).Error, ErrorCode::InvalidRequest) << why;
  EXPECT_EQ(game.Ask(ReqGetGuildMemberMedalReward{}).Error, ErrorCode::InvalidRequest) << why;
}

void CopyFolder(const fs::path& from, const fs::path& to) {
  fs::remove_all(to);
  fs::copy(from, to, fs::copy_options::recursive);
}

TEST(GuildSettlement, KilledInTheMiddlePaysEachGuildOnceWhenStartedAgain) {
  // A world whose season ends in a day (on a Saturday evening, as a season's end falls on a Monday) on a clock a week
  // behind: for the real clock it has ended.
  const DateTime real_now = DateTime::SystemUtcNow().AddHours(9);
  const DateTime end = rules::GuildSeasonEnd(real_now.AddDays(-7));
  ASSERT_LE(end, real_now);
  TestServer host;
  host.utc_now = end.AddHours(-25 - 9);
  const uint64_t id = SeedAccount(*host.server, "guest", Progress::Mid);
  SetGuild(*host.server, id, kGuild);
  EditGuild(*host.server, kGuild, [id](StoredGuild& guild) {
    for (const auto& member : guild.members) {
      if (member->AccId == id) member->Medal = 50'000;  // first of the guild, and the guild first of the world
    }
    guild.info.Medal += 50'000;
  });
  Store& store = host->store;
  for (int extra = 0; extra < kExtraGuilds; ++extra) {
    StoredGuild& guild = AddGuild(store, {.GuildName = "Band" + std::to_string(extra)}, host->Now());
    for (int member = 0; member < 4; ++member) {
      const uint64_t made_up = kMadeUpPlayers + 100'000 + static_cast<uint64_t>(extra) * 4 + member;
      AddMember(guild, {.AccId = made_up, .NickName = "M" + std::to_string(made_up % 10'000), .Medal = extra % 97});
      guild.info.Medal += extra % 97;
    }
  }
  store.Commit();
  SettleGuildSeason(store, host->Now());  // starts the season's clock, which ends at `end`
  const fs::path prepared = host.directory.path() / "server";
  host.server.reset();

  // Killed at a later moment each time it came too early, and at an earlier one when too late, until it is killed
  // with some guilds settled and some not.
  const fs::path data = host.directory.path() / "killed";
  auto delay = std::chrono::milliseconds(40);
  auto too_late = std::chrono::milliseconds::max();
  Settled progress;
  for (int attempt = 0; attempt < kMostAttempts; ++attempt) {
    CopyFolder(prepared, data);
    {
      ServerProcess server(data);
      std::this_thread::sleep_for(delay);
      server.End(SIGKILL);
    }
    progress = Inspect(data, end);
    if (progress.started && progress.settled < progress.guilds) break;
    if (progress.started) {
      too_late = delay;
      delay /= 2;
    } else {
      delay = too_late == std::chrono::milliseconds::max() ? delay * 2 : (delay + too_late) / 2;
    }
  }
  ASSERT_TRUE(progress.started && progress.settled < progress.guilds)
      << "never killed in the middle: " << progress.settled << " of " << progress.guilds << " settled";
  ASSERT_GT(progress.guilds, size_t{kExtraGuilds});

  // Started again, it settles the rest, and the player's rewards are paid once.
  int64_t diamonds_before = 0;
  {
    ServerProcess server(data);
    Connection game(server.game_port);
    diamonds_before = EnterAsTheGuest(game);
    const auto previous = game.Ask(ReqGetPrevGuildRanking{});
    ASSERT_NE(previous.PrevMyGuildRankingData, nullptr);
    EXPECT_EQ(previous.PrevMyGuildRankingData->Rank, 1);
    EXPECT_EQ(game.Ask(ReqGetGuildMedalReward{}).Error, Success);
    EXPECT_EQ(game.Ask(ReqGetGuildMemberMedalReward{}).Error, Success);
    ExpectBothRewardsRefused(game, "each is paid once");
    server.End(SIGKILL);  // what was paid is kept all the same
  }
  int64_t diamonds_after = 0;
  {
    ServerProcess server(data);
    Connection game(server.game_port);
    diamonds_after = EnterAsTheGuest(game);
    ExpectBothRewardsRefused(game, "nor after another start");
    server.End(SIGTERM);
  }

  Store kept(data / "accounts.sqlite");
  ASSERT_EQ(PreviousGuildRanking(kept).size(), progress.guilds);
  ExpectEachGuildSettledOnce(kept, end);
  const GuildStanding* mine = LastStanding(kept, kGuild);
  ASSERT_NE(mine, nullptr);
  const auto& tables = DataTables::BuiltIn();
  const int64_t paid =
      DiamondsOf(tables, rules::GuildRankingRewardRow(tables, mine->rank)->FixRewardIDX) +
      DiamondsOf(tables, rules::GuildMemberRewardRow(tables, static_cast<int>(mine->members.size()), 1)->FixRewardIDX);
  EXPECT_EQ(diamonds_after, diamonds_before + paid);
}

}  // namespace
}  // namespace server
