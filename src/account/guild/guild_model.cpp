// The guild model's state, season and badges.
#include "account/guild/guild_model.h"

#include "account/item_model.h"
#include "account/model_support.h"
#include "rules/amounts.h"
#include "rules/calendar.h"
#include "rules/guild.h"
#include "rules/record_search.h"
#include "rules/shop.h"

using namespace account;

namespace {

constexpr TextKey kSeasonBeingSettled{"ERROR", 45};
// Taken when the table has no row for the current research level.
constexpr int kFallbackResearchCost = 1000;

// The highest `score` first, and equals by ascending account id.
template <class Record, class Score>
void SortByScore(Records<Record>& records, Score score) {
  // `score` may be a member pointer or a function, which std::invoke treats alike. Account 7 with
  // 50, account 3 with 50 and account 9 with 80 end in the order 9, 3, 7. No record may be null.
  std::ranges::stable_sort(records, [&](const auto& a, const auto& b) {
    const auto score_a = std::invoke(score, *a);
    const auto score_b = std::invoke(score, *b);
    return score_a == score_b ? a->AccId < b->AccId : score_a > score_b;
  });
}

// Runs each time CalcServer finds the settlement in progress, so every request dropped for it
// shows the dialog again.
void GuildLock() {
  hooks::popups::CloseAllPopup();
  ShowDialog(kSeasonBeingSettled);
  hooks::badges::GuildVovDot(false);
  hooks::badges::GuildLock(true);
}

bool CanAffordResearch() {
  constexpr auto kResearch = eResearchSystemType::RST_GuildResearch;
  const cResearchSystemTable& research = Tables().ResearchSystemTable;
  const eItemType item =
      research.ResearchAttribute.FindOrDefault(&cResearchAttribute::ResearchSystemType, kResearch).ResearchLevelItem;
  const auto* level =
      research.ResearchLevel.Find(&cResearchLevel::ResearchLevel, Store().GetResearch(kResearch)->Level);
  const int cost = level ? level->LevelCost : kFallbackResearchCost;
  // A cost of 0 counts as not affordable, so a level with nothing to pay never lights the badge.
  return cost != 0 && ItemDataModel::CompareItemAmount(item, cost);
}

bool IsAchieved(const mirel::QuestData& quest) {
  return Store().GetQuestData(quest.questIdx)->State == eQuestStatusType::QST_ActiveQuestAchieve;
}

// Waiting means free or paid by an advertisement, opened by the best main stage, and bought less
// often than the limit: with a limit of 2, one purchase leaves a gift waiting and two do not.
bool IsGiftWaiting(const cShopGoods* goods) {
  const bool free = goods->GoodsSaleType == eGoodsSaleType::GST_Free || goods->GoodsSaleType == eGoodsSaleType::GST_Ads;
  return free && rules::PurchasesOf(Store(), goods->GoodsIDX).BuyCount < goods->BuyLimitCount &&
         goods->StageOpenNumber <= BestMainStage();
}

}  // namespace

void GuildDataModel::Init() {
  bossDungeonStep.clear();
  for (const auto& step : Tables().KlvDungeon_DataTable.GuildBossRecommendedPower) {
    bossDungeonStep.push_back(step.RecommendedPower_BigInteger());
  }
  guildQuestList = mirel::QuestData::OfGroup(eQuestGroupType::QGT_GuildQuest);
  // Each prize starts with an empty list of winners. Later code only looks prizes up, so one that
  // is not added here never gets any.
  for (const auto& prize : Tables().GuildSystemTable.Guild_DiaDrawReward) lottoDic.Add(prize.RewardIDX, {});
}

// Everything starts afresh but what Init took from the tables.
void GuildDataModel::InitScene() {
  // The table data is moved into a blank model, which then replaces this one whole. A new field is
  // thus reset by default, and one filled by Init must be moved over here as well.
  GuildDataModel fresh;
  fresh.bossDungeonStep = std::move(bossDungeonStep);
  fresh.guildQuestList = std::move(guildQuestList);
  fresh.lottoDic = std::move(lottoDic);
  *this = std::move(fresh);
  // The guild's records are null in the fresh model, so the store must no longer claim a guild:
  // other code dereferences them on the strength of this flag.
  Store().isGuild = false;
  InitLottoData();
}

void GuildDataModel::UpdateUI() const {
  if (ui) ui->OnEvent();
}

void GuildDataModel::InitSeason() { EndTime = rules::GuildSeasonEnd(ServerNow()); }

DateTime GuildDataModel::seasonCalc() const { return EndTime.AddSeconds(GameConst::GUILD_NEXTOPEN_WAITTIME_SEC); }

bool GuildDataModel::CalcServer() {
  // The end of the season is inside the settlement and the end of the wait is outside: a season
  // ending at second 100 with a wait of 50 is locked from 100 to 149 and free at 150. A default
  // `EndTime` means that no season is set, and never locks.
  isInseption = EndTime <= ServerNow() && ServerNow() < seasonCalc() && EndTime != DateTime();
  if (isInseption) GuildLock();
  return isInseption;
}

void GuildDataModel::GuildSeasonAdd() {
  // A season that is already over gets no timer for its past end but is dealt with at once.
  if (ServerNow() >= EndTime) return GuildSeasonCalc();
  isInseption = false;
  UpdateInfo::AddTimeEvent(EndTime, this, [this] { GuildSeasonCalc(); });
}

// Alternates between two states. At the season's end it finds the settlement and sets a timer for
// the end of the wait; when that fires, it sets the next season's end, sets the lock by the
// player's best stage and reads the guild again.
void GuildDataModel::GuildSeasonCalc() {
  if (!CalcServer()) {
    InitSeason();
    hooks::badges::GuildLock(BestMainStage() < GameConst::GUILD_CREATE_STAGE_NUMBER);
    SendMyGuildData(false);
  }
  // Must follow InitSeason, so that the timer takes the new `EndTime` and not the past one.
  UpdateInfo::AddTimeEvent(isInseption ? seasonCalc() : EndTime, this, [this] { GuildSeasonCalc(); });
}

void GuildDataModel::AddMedal(int64_t medal) {
  if (!Store().isGuild) return;
  // Both totals stop at their limit instead of overflowing. The rankings are not touched and show
  // the medals after their next read.
  rules::AddSaturating(info->Medal, medal);
  rules::AddSaturating(member->Medal, medal);
  CalcMemberList();
}

void GuildDataModel::AddDiaMedal(int64_t dia) {
  // The division drops the remainder: at a rate of 100 diamonds a medal, 250 diamonds give 2
  // medals and the other 50 are not carried over.
  if (dia >= GameConst::DIA_MEDAL_POINT_CONVERSION_VALUE) AddMedal(dia / GameConst::DIA_MEDAL_POINT_CONVERSION_VALUE);
}

void GuildDataModel::ChangeProfile(eItemType item) {
  if (Store().isGuild) member->ProfileImage = myMedalRank->ProfileImage = item;
}

void GuildDataModel::ChangeFrame(eItemType item) {
  if (Store().isGuild) member->ProfileFrame = myMedalRank->ProfileFrame = item;
}

void GuildDataModel::CalcMemberList() { SortByScore(memberList, &ServerCore::GuildMember::Medal); }

void GuildDataModel::CalcMemberRank() {
  SortByScore(diaRank, &GuildMemberDiaRankData::PrimePoint);
  SortByScore(medalRank, &GuildMemberMedalRankData::PrimePoint);
  for (const auto& row : diaRank) {
    auto* winners = lottoDic.Find(row->RewardIdx);
    // This runs again after each read, so an account that is already among the winners must not be
    // added twice.
    if (winners && std::ranges::count(*winners, row->AccId, &LottoData::accId) == 0) {
      winners->push_back({row->AccId, row->RewardDia});
    }
  }
  const auto mine = std::ranges::find(medalRank, Store().AccId, &GuildMemberMedalRankData::AccId);
  // Counts on the sort above: the row at index 2 gives place 3, and a player who is not listed
  // gets 0.
  prevMyRank = mine == medalRank.end() ? 0 : static_cast<int>(mine - medalRank.begin()) + 1;
}

void GuildDataModel::CalcBossRank() {
  SortByScore(memberBoss, [](const GuildBossDungeon& row) { return BigNumberOf(row.TotalDamage); });
}

void GuildDataModel::UpdateDungeonData() {
  if (!bossDungeon) return;
  const auto row = rules::FindOrAdd(memberBoss, &GuildBossDungeon::AccId, bossDungeon->AccId);
  row->MaxStep = bossDungeon->MaxStep;
  row->TotalDamage = bossDungeon->TotalDamage;
  // Only marks the list as unsorted; the rows keep their order until CalcBossRank is called.
  isUpdateBoss = true;
}

void GuildDataModel::InitLottoData() {
  for (auto& [prize, winners] : lottoDic) winners.clear();
}

bool GuildDataModel::IsOfficer() const {
  return Store().isGuild && member->MemberGrade != eGuildMemberRankType::GMRT_R3;
}

void GuildDataModel::VovDot() const {
  using enum GuildPageType;
  // The pages left out are those for finding or founding a guild, for which HasDot is false
  // anyway.
  constexpr GuildPageType kPages[] = {InfoPage,    PaybackPage, DungeonPage, ResearchPage,
                                      MissionPage, ShopPage,    RankPage};
  hooks::badges::GuildVovDot(std::ranges::any_of(kPages, [this](GuildPageType page) { return HasDot(page); }));
}

bool GuildDataModel::HasDot(GuildPageType page) const {
  // Keeps the cases below from dereferencing `detail`, `bossDungeon` and `member` while they are
  // null.
  if (!Store().isGuild) return false;
  switch (page) {
    case GuildPageType::InfoPage:
      return (!myMedalRank->IsGetMemberReward && prevMyRank != 0) || (IsOfficer() && !requestList.empty());
    case GuildPageType::PaybackPage:
      return !myDiaRank->IsGetMemberReward && detail->DiaPayback >= GameConst::GUILD_DRAW_ACTIVATION_DIA_COST;
    case GuildPageType::DungeonPage:
      // With 3 steps received and 5 reached, steps 4 and 5 can still be claimed.
      return bossDungeon->ReceivedRewardStep < bossDungeon->MaxStep;
    case GuildPageType::ResearchPage:
      return CanAffordResearch();
    case GuildPageType::MissionPage:
      return std::ranges::any_of(guildQuestList, IsAchieved);
    case GuildPageType::ShopPage:
      return std::ranges::any_of(
          Tables().Shop_DataTable.ShopGoods.FindAll(&cShopGoods::ShopType, eShopType::ST_GuildShop), IsGiftWaiting);
    case GuildPageType::RankPage:
      return !myMedalRank->IsGetGuildReward && prevMyRank != 0 && joinNextMonday < ServerNow();
    default:
      return false;
  }
}

Sprite GuildDataModel::GuildMark(eGuildMarkName type) {
  const auto& marks = Tables().GuildSystemTable.Guild_Mark;
  const cGuild_Mark* mark = marks.Find(&cGuild_Mark::GuildMarkName, type);
  // An unknown mark falls back to the table's default one, and to an empty sprite if there is
  // none.
  if (!mark) mark = marks.FindIf([](const cGuild_Mark& each) { return each.DefaultMark; });
  return mark ? Sprite::Load(mark->GuildMarkimage) : Sprite();
}

std::string GuildDataModel::GuildJoinType(eGuildJoinType type) {
  switch (type) {
    case eGuildJoinType::GJT_JoinFreedom:
      return Localize::Format("ui", 670);
    case eGuildJoinType::GJT_JoinApproval:
      return Localize::Format("ui", 671);
    case eGuildJoinType::GJT_JoinCannot:
      return Localize::Format("ui", 672);
    default:
      return "";
  }
}

int GuildDataModel::GuildMember(int level) { return rules::GuildMemberMax(Tables(), level); }

// The grade is set to R3 whatever the member's real one, and fields such as `JoinTime` keep their
// defaults, so the result cannot stand in for a row of `memberList`.
std::shared_ptr<ServerCore::GuildMember> GuildDataModel::ConvertData(const GuildMemberMedalRankData& row) {
  return std::make_shared<ServerCore::GuildMember>(ServerCore::GuildMember{
      .AccId = row.AccId,
      .MemberGrade = eGuildMemberRankType::GMRT_R3,
      .NickName = row.NickName,
      .Level = row.Level,
      .ProfileFrame = row.ProfileFrame,
      .ProfileImage = row.ProfileImage,
      .Medal = row.PrimePoint,
  });
}
