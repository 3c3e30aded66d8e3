/*
 * Publishes what others may see of a player, and ranks players by stage and by arena points.
 * PublishProfile copies the account into a stored Profile and writes its scores to the boards.
 * Rankings then merge the best stored scores with built-in rivals, who are made once in memory and
 * never stored. A profile and its scores must change together, so publishing and erasing touch
 * both.
 */
#include "server/accounts/profiles.h"

#include <algorithm>
#include <array>
#include <set>

#include "base/log.h"
#include "base/numbers.h"
#include "base/random.h"
#include "base/reflection.h"
#include "base/strings.h"
#include "foundation/tables/data_tables.h"
#include "foundation/tables/game_const.h"
#include "rules/decks.h"
#include "rules/names.h"
#include "rules/record_search.h"
#include "server/accounts/grown_player.h"
#include "server/accounts/names.h"
#include "server/accounts/player.h"
#include "stats/core/combat_power.h"

namespace server {
namespace {

using enum eEquipmentSlotType;

// Ids from here on belong to the rivals. FindProfile tells the two apart by this number alone, so
// stored accounts have to stay below it.
constexpr uint64_t kFirstRivalId = 4'000'000'000;
constexpr std::array kRivalNames{"Nightjar",   "은빛검객", "Solveig",   "IronMoth",   "달빛여우",   "Quillon",
                                 "Marrowind",  "Tamsin",   "새벽별",    "Okoro",      "RedHeron",   "Brisa",
                                 "구름나그네", "Halvard",  "Pipistrel", "Zephyrine",  "도토리대장", "Corvane",
                                 "Mossback",   "Ilyana",   "푸른번개",  "Tinwhistle", "Dunmore",    "Kestrelle",
                                 "감자용사",   "Oberyth",  "Lumen",     "Wrenna",     "느긋한곰",   "Pebble"};

// An empty or absent slot reads as IT_None.
eItemType Worn(const PlayerInfoData& info, eEquipmentSlotType slot) {
  const auto mounted = rules::FindBy(info.EquipSlotData, &EquipSlotData::SlotType, slot);
  return mounted ? mounted->ItemType : eItemType::IT_None;
}

void DescribeBelongings(const rules::Account& player, ArenaPlayerInfoData& info) {
  info.EquipSlotData = player.sEquipSlotData;
  for (const auto& slot : player.sEquipSlotData) {
    // A slot holds just the item type, so the item is searched for in each list that could own it.
    // Worn things found in none of them, such as titles, still show through EquipSlotData.
    for (const auto* owned :
         {&player.sEquipmentData, &player.sRingData, &player.sCostumeData, &player.sUpgradeDungeonItemData}) {
      if (auto item = rules::FindItem(*owned, slot->ItemType)) info.EquipItem.push_back(std::move(item));
    }
  }
  for (const eItemType pet : rules::SelectedPetDeck(player).Slot) {
    // Empty pet slots find no pet and are left out.
    if (auto owned = player.FindPet(pet)) info.PetDeck.push_back(std::move(owned));
  }
  info.Relic = player.sRelicData;
  info.AntiquityRelic = player.sAntiquityRelicData;
}

void DescribeParty(const DataTables& tables, const rules::Account& player, ArenaPlayerInfoData& info) {
  info.SkillDeck = rules::SkillsOf(player, rules::SelectedSkillDeck(player, eKlvModeType::KMT_MainMode));
  // Empty slots come back as entries without a skill, and they are dropped so that the list holds
  // real skills.
  std::erase_if(info.SkillDeck, [](const auto& skill) { return skill->SkillIdx == eSkillNumberIDX::SN_None; });
  info.CompanionDeck = rules::CompanionsOf(player, rules::SelectedCompanionDeck(player, eKlvModeType::KMT_MainMode));
  std::erase_if(info.CompanionDeck, [](const auto& companion) { return companion->Type == eCompanionType::CT_None; });
  for (const auto& skill : player.sSkillData) {
    const auto* row =
        tables.SkillLevelUp_DataTable.AcquireSkills.Find(&cAcquireSkills::SkillNumberIDX, skill->SkillIdx);
    // Passive skills work without a deck slot, so they are listed apart from the deck.
    if (row && row->SkillType == eSkillType::ST_Passive) info.PassiveSkill.push_back(skill);
  }
}

// Gathers the public view of a hero. The name is given separately because the player form doesn't
// supply it, and it goes out with its channel suffix.
ArenaPlayerInfoData Describe(const rules::Account& player, uint64_t id, const std::string& name, DateTime now) {
  const DataTables& tables = DataTables::BuiltIn();
  ArenaPlayerInfoData info;
  info.AccId = id;
  info.NickName = Suffixed(name);
  info.CombatPower = PublishedPower(player, now);
  info.MaxClearId = player.MainStageData->MaxClearId;
  info.CharacterLevel = player.sCharacterData->Level;
  info.CharacterStatus = player.sCharacterData->Status;
  info.Growth = player.sStatGrowthData;
  info.VurAvuri = player.sVurAvuriData->Crystal;
  DescribeBelongings(player, info);
  DescribeParty(tables, player, info);
  // Up to here the info shares its records with the account. The deep copy cuts that tie, so later
  // play doesn't alter a published profile.
  return DeepCopy(info);
}

// One who has played as far as that stage, dressed by a chance of its own, the account id.
Profile Grown(uint64_t account_id, const std::string& name, int stage, std::set<eItemType>& taken) {
  const DataTables& tables = DataTables::BuiltIn();
  rules::Account player = GrownPlayer(tables, stage);
  // Seeded with the account id, so the same id, stage and `taken` give the same looks again.
  Random random(account_id);
  PutOnALookOfItsOwn(tables, player, random, taken);
  return Profile{Describe(player, account_id, name, {})};
}

// Those at the top look unlike one another.
std::vector<Profile> MakeRivals() {
  constexpr int kBestStage = 790;
  constexpr int kStagesApart = 26;
  constexpr int kPointsPerStage = 4;
  std::vector<Profile> rivals;
  // Shared by the whole loop, so each rival avoids the looks of those before it while there are
  // others to draw from.
  std::set<eItemType> taken;
  for (int place = 0; place < CountOf(kRivalNames); ++place) {
    // The square modulo 7 makes the gaps uneven: the first places stand at 790, 765, 742 and 714.
    // The last of the thirty names gets stage 37, and a 32nd would fall below zero.
    const int stage = kBestStage - place * kStagesApart + place * place % 7;
    Profile rival = Grown(kFirstRivalId + place, kRivalNames[place], stage, taken);
    // Four points for each stage past the one that opens the arena. Rivals short of it get 0 and
    // miss the arena board, whose least score is 1.
    rival.info.PrimePoint = std::max(stage - GameConst::ARENA_MODE_OPEN_STAGE_NUMBER, 0) * kPointsPerStage;
    rivals.push_back(std::move(rival));
  }
  return rivals;
}

const std::vector<Profile>& Rivals() {
  // Built on first use and unchanged from then on, so pointers to its elements, which Ranking and
  // FindProfile hand out, stay valid.
  static const std::vector<Profile> rivals = MakeRivals();
  return rivals;
}

// A ranking is a board of the database's scores, beside the rivals, who are not stored.
struct Board {
  const char* name;
  // Scores below this are not ranked.
  int64_t least;
  int64_t (*score)(const Profile& profile, int season);
  // The season under which a profile's score is stored; boards without seasons use 0.
  int64_t (*season_of)(const Profile& profile);
};

constexpr int kListedRanks = 200;

const Board kStageBoard{"stage", GameConst::STAGE_RANKING_START_STAGE_NUMBER,
                        [](const Profile& profile, int) -> int64_t { return profile.info.MaxClearId; },
                        [](const Profile&) -> int64_t { return 0; }};
const Board kArenaBoard{"arena", 1,
                        [](const Profile& profile, int season) -> int64_t { return profile.ArenaPoints(season); },
                        [](const Profile& profile) -> int64_t { return profile.arena_season; }};

void Index(Store& store, const Profile& profile) {
  for (const Board* board : {&kStageBoard, &kArenaBoard}) {
    // The score is taken for the profile's own season and stored under that season, so an old
    // profile doesn't count in a newer one.
    const int64_t season = board->season_of(profile);
    store.scores().WriteScore(board->name, profile.info.AccId, board->score(profile, static_cast<int>(season)), season);
  }
}

std::vector<const Profile*> Ranking(Store& store, const Board& board, int season) {
  std::vector<const Profile*> ranking;
  // The best kListedRanks stored scores are enough, as adding rivals can only push stored players
  // down.
  for (const uint64_t id : store.scores().BestScores(board.name, season, board.least, kListedRanks)) {
    // A score whose profile is gone is skipped.
    if (const Profile* profile = store.Read<Profile>(id)) ranking.push_back(profile);
  }
  for (const Profile& rival : Rivals()) {
    if (board.score(rival, season) >= board.least) ranking.push_back(&rival);
  }
  const auto order = [&](const Profile* profile) {
    // The negated score puts the highest first, and of equal scores the lower id leads. RankOf
    // counts by the same order, so a change here has to be made there too.
    return std::pair(-board.score(*profile, season), profile->info.AccId);
  };
  std::ranges::sort(ranking, {}, order);
  if (ranking.size() > kListedRanks) ranking.resize(kListedRanks);
  return ranking;
}

// Counts those ahead and does not build the list, so it also gives ranks past kListedRanks. The
// result is 0 for an account without a profile or with a score below the board's least.
int RankOf(Store& store, const Board& board, uint64_t account_id, int season) {
  const Profile* profile = FindProfile(store, account_id);
  if (!profile) return 0;
  const int64_t score = board.score(*profile, season);
  if (score < board.least) return 0;
  const auto is_ahead = [&](const Profile& rival) {
    const int64_t other = board.score(rival, season);
    return other > score || (other == score && rival.info.AccId < account_id);
  };
  const int64_t rivals_ahead = std::ranges::count_if(Rivals(), is_ahead);
  const int64_t stored_ahead = store.scores().CountAhead(board.name, season, board.least, score, account_id);
  // With two rivals and seven stored players ahead, the rank is 1 + 2 + 7 = 10.
  return static_cast<int>(1 + rivals_ahead + stored_ahead);
}

}  // namespace

// On the stage board PrimePoint carries the best stage and not arena points.
RankingData Profile::StageRow(int rank) const {
  return {.Rank = rank,
          .AccId = info.AccId,
          .PrimePoint = info.MaxClearId,
          .NickName = info.NickName,
          .CombatPower = info.CombatPower,
          .CharacterLevel = info.CharacterLevel,
          .ProfileTitleType = Worn(info, EST_TitleItem),
          .ProfileFrame = Worn(info, EST_ProfileFrameItem),
          .ProfileImage = Worn(info, EST_ProfileItem),
          .WeaponCostumeType = Worn(info, EST_WeaponCostume),
          .CostumeType = Worn(info, EST_Costume),
          .WeaponType = Worn(info, EST_Weapon),
          .GuildName = info.GuildName,
          .GuildMark = info.GuildMark};
}

// Points are asked for by season, as the profile may have been published in another one.
ArenaRankingData Profile::ArenaRow(int rank, int season) const {
  return {.Rank = rank,
          .AccId = info.AccId,
          .PrimePoint = ArenaPoints(season),
          .NickName = info.NickName,
          .CharacterLevel = info.CharacterLevel,
          .ProfileFrameType = Worn(info, EST_ProfileFrameItem),
          .ProfileImageType = Worn(info, EST_ProfileItem),
          .GuildName = info.GuildName,
          .GuildMark = info.GuildMark};
}

std::string PublishedPower(const rules::Account& player, DateTime now) {
  // The largest number with kMostPowerDigits digits; for three digits it would be 999. Larger
  // powers are published as this number.
  static const BigInteger most = BigInteger::Pow(BigInteger(10), kMostPowerDigits) - BigInteger(1);
  const BigInteger power = stats::CombatPowerOf({DataTables::BuiltIn(), player, now});
  return std::clamp(power, BigInteger(0), most).ToString();
}

void PublishProfile(Store& store, const Account& account, const rules::Account& player, DateTime now) {
  Profile& profile = store.EditOrCreate<Profile>(account.id);
  // Replaces the whole profile, so the arena points are set after it, and the scores are written
  // last from the finished profile.
  profile = {Describe(player, account.id, account.nickname, now), account.arena.SeasonNum};
  profile.info.PrimePoint = account.arena.AccumulateBattlePoint;
  Index(store, profile);
}

void RepublishPower(Store& store, const Account& account, const rules::Account& player, DateTime now) {
  const Profile* published = store.Read<Profile>(account.id);
  // A player who has not been published yet stays that way.
  if (!published) return;
  std::string power = PublishedPower(player, now);
  // The profile is opened for editing only when the text differs. Neither board scores by power,
  // so the scores can stay as they are.
  if (power != published->info.CombatPower) store.Edit<Profile>(account.id)->info.CombatPower = std::move(power);
}

// Writes a warning when the power a client reports differs from the one computed here. The
// reported value goes no further than the log.
void NoteReportedPower(const Account& account, const rules::Account& player, DateTime now, std::string_view reported) {
  constexpr size_t kShownDigits = 60;
  const std::string power = PublishedPower(player, now);
  if (reported.empty() || reported == power) return;
  // Text that isn't all digits is not quoted, and a long number is cut to 60 digits, which bounds
  // the log line. The full length is logged beside it.
  const std::string shown = !IsDigits(reported)               ? "no number"
                            : reported.size() <= kShownDigits ? std::string(reported)
                                                              : std::string(reported.substr(0, kShownDigits)) + "…";
  LogWarning("Server: account " + std::to_string(account.id) + " reports a combat power of " + shown + " (" +
             std::to_string(reported.size()) + " characters); the server counts " + power);
}

void ErasePublishedProfile(Store& store, uint64_t account_id) {
  store.Erase<Profile>(account_id);
  // Without this the boards would go on counting the score in RankOf.
  for (const Board* board : {&kStageBoard, &kArenaBoard}) store.scores().EraseScore(board->name, account_id);
}

void IndexProfiles(Store& store) {
  // Scores that are already there are kept up by PublishProfile, so the boards are filled from the
  // profiles just when they are empty.
  if (store.scores().HasScores()) return;
  for (const Profile* profile : store.ReadAll<Profile>()) Index(store, *profile);
  store.Commit();
}

void RecountReportedPowers(Store& store, DateTime now) {
  for (const Profile* kept : store.ReadAll<Profile>()) {
    // The leftover text marks a profile whose power is still to be recounted. It is cleared below,
    // so a second run passes over the profile.
    if (kept->unused_reported_power.empty()) continue;
    const uint64_t id = kept->info.AccId;
    const Account* account = store.Read<Account>(id);
    Profile& profile = *store.Edit<Profile>(id);
    profile.unused_reported_power.clear();
    // A profile whose account is gone has nothing to count from and shows 0.
    profile.info.CombatPower = account ? PublishedPower(PlayerOf(*account), now) : "0";
  }
  store.Commit();
}

bool IsRivalName(const std::string& name) {
  // The rivals' names are compared as players' names are, by their looks, so that no spelling passes for one.
  static const std::set<std::string> kLooks = [] {
    std::set<std::string> looks;
    for (const char* rival : kRivalNames) looks.insert(rules::NameLook(rival));
    return looks;
  }();
  return kLooks.contains(rules::NameLook(name));
}

Profile GrownProfile(uint64_t account_id, const std::string& name, int stage) {
  // Starts empty, so no look is ruled out for a single profile.
  std::set<eItemType> taken;
  return Grown(account_id, name, stage, taken);
}

const Profile* FindProfile(Store& store, uint64_t account_id) {
  if (account_id < kFirstRivalId) return store.Read<Profile>(account_id);
  const uint64_t place = account_id - kFirstRivalId;
  // Ids past the last rival give null, like an account without a profile.
  return place < Rivals().size() ? &Rivals()[place] : nullptr;
}

// Season 0 is the one under which the stage board stores its scores.
std::vector<const Profile*> StageRanking(Store& store) { return Ranking(store, kStageBoard, 0); }

std::vector<const Profile*> ArenaRanking(Store& store, int season) { return Ranking(store, kArenaBoard, season); }

int StageRankOf(Store& store, uint64_t account_id) { return RankOf(store, kStageBoard, account_id, 0); }

int ArenaRankOf(Store& store, uint64_t account_id, int season) {
  return RankOf(store, kArenaBoard, account_id, season);
}

}  // namespace server
