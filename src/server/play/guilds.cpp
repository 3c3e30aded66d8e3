/*
 * Makes a world of made-up guilds once, keeps their members and applicants moving as time passes,
 * and holds the basic edits of a guild. SeedGuildWorld goes through AddGuild and AddMember for
 * each row of a fixed table. No timer is involved: SeeMembers and ArriveApplicants work out from
 * `now` what has happened since the last call. Made-up players vary by arithmetic on their ids,
 * not by chance, so an id gives the same player again.
 */
#include "server/play/guilds.h"

#include <algorithm>
#include <cctype>

#include "rules/names.h"
#include "server/account.h"

namespace server {
namespace {

// Remembers that the made-up guilds have been made.
struct GuildWorld {
  static constexpr char kKind[] = "guild_world";
  bool seeded = false;
  FIELDS(seeded)
};

struct SeedGuild {
  const char* name;
  eGuildUserLanguagetype language;
  eGuildJoinType join;
  int level;
  int members;
  int required_level;
  const char* introduce;
  int away_hours;  // the longest that a member stays away, as the introduction leads one to expect
};

// Member ids run on from row to row: the first guild takes kMadeUpPlayers + 1 to + 14, and the
// second starts at + 15. Inserting, reordering or resizing a row changes the members of the guilds
// after it on newly seeded data.
constexpr SeedGuild kSeeds[] = {
    {"Emberhold", eGuildUserLanguagetype::GULT_Global, eGuildJoinType::GJT_JoinFreedom, 3, 14, 0,
     "Friendly and active. Attend every day!", 24},
    {"Greywatch", eGuildUserLanguagetype::GULT_Global, eGuildJoinType::GJT_JoinApproval, 5, 19, 100,
     "We clear the boss every week. Ask to join.", 48},
    {"Tidecallers", eGuildUserLanguagetype::GULT_Global, eGuildJoinType::GJT_JoinFreedom, 1, 4, 0,
     "New guild, everyone welcome.", 36},
    {"Ironroot", eGuildUserLanguagetype::GULT_Global, eGuildJoinType::GJT_JoinCannot, 2, 9, 0, "Closed for now.",
     24 * 12},
    {"별빛기사단", eGuildUserLanguagetype::GULT_Korea, eGuildJoinType::GJT_JoinFreedom, 2, 11, 0,
     "매일 출석하는 분 환영합니다.", 24},
    {"새벽길드", eGuildUserLanguagetype::GULT_Korea, eGuildJoinType::GJT_JoinApproval, 4, 17, 50,
     "보스 토벌을 함께해요.", 48},
    {"Sakuragumi", eGuildUserLanguagetype::GULT_Japan, eGuildJoinType::GJT_JoinFreedom, 2, 7, 0, "Yoroshiku!", 48},
    {"Jadelotus", eGuildUserLanguagetype::GULT_China, eGuildJoinType::GJT_JoinApproval, 3, 12, 0, "Welcome.", 48},
};

// A nickname adds the number's last three digits. As 25 divides 1,000, those digits settle the
// name too: 27 gives Corvin27, and so does 1,027.
constexpr const char* kNames[] = {"Arlen", "Brisa", "Corvin", "Dalia", "Edrik", "Fenna", "Garro", "Hesta", "Ivor",
                                  "Jessa", "Kael",  "Lumi",   "Maren", "Nilo",  "Orla",  "Pell",  "Quen",  "Rhea",
                                  "Soren", "Tova",  "Ulric",  "Vesna", "Wren",  "Yara",  "Zed"};

// Takes an unsigned char because std::tolower is undefined for most negative values, which the
// bytes of a Korean name have where char is signed.
int Lower(unsigned char c) { return std::tolower(c); }

std::string Folded(const std::string& text) {
  std::string folded = text;
  std::ranges::transform(folded, folded.begin(), Lower);
  return folded;
}

// For made-up players in a guild of the player's making.
constexpr int kAwayHours = 72;

int AwayHours(const StoredGuild& guild) {
  const auto seed = std::ranges::find(kSeeds, guild.info.GuildName, [](const SeedGuild& s) { return s.name; });
  return seed == std::end(kSeeds) ? kAwayHours : seed->away_hours;
}

// A made-up player comes back every few hours, each at a time of its own; this is its last visit before `now`.
DateTime LastVisit(uint64_t id, int away_hours, DateTime now) {
  // The period is a whole number of hours from 1 to `away_hours`, which must be above zero. For id
  // 2,999,990,657 and 24 hours it is 1 + 5 = 6 hours, or 360 minutes.
  const int64_t every = (1 + static_cast<int64_t>(id * 37 % static_cast<uint64_t>(away_hours))) * 60;
  const int64_t minute = now.ticks() / TimeSpan::kTicksPerMinute;
  // The id also shifts the start of the period, so members with equal periods need not come
  // together. For the same id the shift is 223 minutes, and `since` runs from 0 to 359 before the
  // next visit.
  const int64_t since = (minute + static_cast<int64_t>(id * 7919 % static_cast<uint64_t>(every))) % every;
  return now.AddMinutes(-static_cast<double>(since));
}

constexpr size_t kWaitingApplicants = 3;
constexpr double kApplicantHours = 2;
// Equal to the earlier start of the applicants modulo 18,000, as the members' is.
constexpr uint64_t kMadeUpApplicants = kMadeUpPlayers + 500'009'296;

}  // namespace

void ArriveApplicants(Store& store, StoredGuild& guild, DateTime now) {
  if (guild.info.JoinType != eGuildJoinType::GJT_JoinApproval) return;
  if (guild.next_applicant == DateTime{}) guild.next_applicant = now;
  // Catches up on the time since the last call and dates each request when it was due. With no
  // requests, a next time of 10:00 and now at 15:00, they are dated 10:00, 12:00 and 14:00, and
  // the next is due at 16:00.
  while (guild.next_applicant <= now && guild.requests.size() < kWaitingApplicants) {
    const uint64_t number = store.NextNumber("made_up_applicant");
    const uint64_t id = kMadeUpApplicants + number;
    guild.requests.push_back(std::make_shared<GuildJoinRequest>(
        GuildJoinRequest{.RequestId = store.NextNumber("guild_request"),
                         .AccId = id,
                         .NickName = std::string(kNames[number % std::size(kNames)]) + std::to_string(number % 1000),
                         .Level = static_cast<int>(20 + (number * 61) % 500),
                         .RequestTime = guild.next_applicant}));
    guild.next_applicant = guild.next_applicant.AddHours(kApplicantHours);
  }
  // Still due here means that the list is full. Counting afresh from now drops the backlog, so a
  // place that opens up is not filled at once.
  if (guild.next_applicant <= now) guild.next_applicant = now.AddHours(kApplicantHours);
}

void SeeMembers(Store& store, StoredGuild& guild, DateTime now) {
  const int away_hours = AwayHours(guild);
  for (const auto& member : guild.members) {
    DateTime seen = member->RecentTime;
    if (member->AccId >= kMadeUpPlayers) {
      seen = LastVisit(member->AccId, away_hours, now);
    } else if (const Account* account = store.Read<Account>(member->AccId)) {
      seen = account->last_seen;
    }
    // The later time wins, so a last-seen time never moves back, even when the reckoned visit is
    // earlier than the seeded one. A member whose account is not found keeps its old time.
    member->RecentTime = std::max(member->RecentTime, seen);
  }
}

void SeedGuildWorld(Store& store, DateTime now) {
  GuildWorld& world = store.EditOrCreate<GuildWorld>("world");
  if (world.seeded) return;
  world.seeded = true;
  uint64_t next_player = kMadeUpPlayers;
  int mark = 1;
  for (const SeedGuild& seed : kSeeds) {
    StoredGuild& guild = AddGuild(store,
                                  {.GuildName = seed.name,
                                   .Level = seed.level,
                                   .Mark = static_cast<eGuildMarkName>(mark++),
                                   .JoinType = seed.join,
                                   .RequiredLevel = seed.required_level,
                                   .LangType = seed.language,
                                   .Introduce = seed.introduce},
                                  now);
    guild.detail.Exp = seed.level * 40;
    for (int i = 0; i < seed.members; ++i) {
      const uint64_t id = ++next_player;
      // What varies comes from the id: 2,999,990,657 becomes Hesta657, level 339, with 421 medals.
      // Each divisor used here goes into 18,000, so moving kMadeUpPlayers by a multiple of that
      // gives the same draws.
      GuildMember& member =
          AddMember(guild, {.AccId = id,
                            .MemberGrade = i == 0   ? eGuildMemberRankType::GMRT_R1
                                           : i == 1 ? eGuildMemberRankType::GMRT_R2
                                                    : eGuildMemberRankType::GMRT_R3,
                            .NickName = std::string(kNames[id % std::size(kNames)]) + std::to_string(id % 1000),
                            .Level = static_cast<int>(30 + (id * 37) % 400),
                            .Medal = static_cast<int>((id * 53) % 900),
                            .Dia = static_cast<int>((id * 91) % 3000),
                            .JoinTime = now.AddDays(-static_cast<int>(1 + id % 40)),
                            .RecentTime = now.AddHours(-static_cast<int>(id % 30))});
      // AddMember counts heads but not medals, so the guild's total is summed here.
      guild.info.Medal += member.Medal;
    }
  }
}

StoredGuild* EditGuild(Store& store, int guild_id) {
  return guild_id > 0 ? store.Edit<StoredGuild>(guild_id) : nullptr;
}

std::vector<const StoredGuild*> AllGuilds(Store& store) { return store.ReadAll<StoredGuild>(); }

StoredGuild& AddGuild(Store& store, GuildInfoData info, DateTime now) {
  info.GuildId = static_cast<int>(store.NextNumber("guild"));
  if (info.Level < 1) info.Level = 1;
  info.MemberCount = 0;
  StoredGuild& guild = store.EditOrCreate<StoredGuild>(info.GuildId);
  guild = {};
  guild.info = std::move(info);
  guild.detail = {.Level = guild.info.Level, .NameChangeableTime = now};
  return guild;
}

void EraseGuild(Store& store, int guild_id) { store.Erase<StoredGuild>(guild_id); }

bool SameGuildName(const std::string& a, const std::string& b) { return rules::NameLook(a) == rules::NameLook(b); }

// An empty search text matches nothing, where find alone would let it match every name.
bool GuildNameContains(const std::string& name, const std::string& part) {
  return !part.empty() && Folded(name).find(Folded(part)) != std::string::npos;
}

// The record sits behind a shared pointer, so the returned reference holds while the list grows.
// The list is not searched for the account first.
GuildMember& AddMember(StoredGuild& guild, GuildMember member) {
  guild.members.push_back(std::make_shared<GuildMember>(std::move(member)));
  guild.info.MemberCount = static_cast<int>(guild.members.size());
  return *guild.members.back();
}

// An id that is not a member's changes nothing. The guild's medal total is left as it was, and an
// emptied guild stays stored without a master.
void RemoveMember(StoredGuild& guild, uint64_t account_id) {
  const auto leaving = std::ranges::find(guild.members, account_id, [](const auto& m) { return m->AccId; });
  if (leaving == guild.members.end()) return;
  const bool was_master = (*leaving)->MemberGrade == eGuildMemberRankType::GMRT_R1;
  guild.members.erase(leaving);
  guild.info.MemberCount = static_cast<int>(guild.members.size());
  if (!was_master || guild.members.empty()) return;
  auto heir =
      std::ranges::find(guild.members, eGuildMemberRankType::GMRT_R2, [](const auto& m) { return m->MemberGrade; });
  // With no deputy left, medals decide; among equals the one listed first wins.
  if (heir == guild.members.end()) {
    heir = std::ranges::max_element(guild.members, {}, [](const auto& m) { return m->Medal; });
  }
  (*heir)->MemberGrade = eGuildMemberRankType::GMRT_R1;
}

}  // namespace server
