// The hub's arena record, rankings and season lock.
#include "protocol/messages/arena.h"

#include "account/ask.h"
#include "account/data_model_manager.h"
#include "account/model_support.h"
#include "base/format.h"
#include "foundation/debug.h"
#include "openers/social.h"
#include "protocol/messages/players.h"
#include "rules/amounts.h"
#include "rules/arena.h"
#include "rules/calendar.h"
#include "rules/request.h"

using namespace account;

namespace {

// The dialog that ArenaLock shows in the game scene when its caller asks for one.
constexpr TextKey kSeasonBeingSettled{"ERROR", 37};
constexpr char kArenaPopup[] = "ARENA_POPUP_UI_Panel";

// Gates the requests for the arena record and the player's own rank, so an account below the
// opening stage asks for neither.
bool HasReachedArena() { return BestMainStage() >= GameConst::ARENA_MODE_OPEN_STAGE_NUMBER; }

}  // namespace

// Both tiers are worked out here from accumulated points, as the reply carries points and no tier.
// They are taken from the reply's own fields, so the reset in the body leaves prevArenaTier as
// computed.
MVCData::ArenaInfo::ArenaInfo(const RspGetArenaInfo& reply)
    : AccumulateBattlePoint(reply.AccumulateBattlePoint),
      bNeedReMatching(reply.bNeedReMatching),
      CompanionDeck(reply.CompanionDeck),
      SkillDeck(reply.SkillDeck),
      SeasonNum(reply.SeasonNum),
      BattlePoint(reply.BattlePoint),
      BattlePointReward(reply.BattlePointReward),
      PrevSeasonNum(reply.PrevSeasonNum),
      PrevAccumulateBattlePoint(reply.PrevAccumulateBattlePoint),
      PrevBattlePoint(reply.PrevBattlePoint),
      bPrevTierRewardReceived(reply.bPrevTierRewardReceived),
      EndTime(reply.EndTime),
      curArenaTier(TierOf(reply.AccumulateBattlePoint)),
      prevArenaTier(TierOf(reply.PrevAccumulateBattlePoint)) {
  // Only the season just before the present one offers its tier's reward.
  if (SeasonNum - PrevSeasonNum != 1) {
    // With SeasonNum 7 and PrevSeasonNum 6 the difference is 1 and the reply's values stand; with
    // PrevSeasonNum 5 it is 2, and both fields are reset.
    PrevBattlePoint = 0;
    bPrevTierRewardReceived = false;
  }
}

eArenaTierType MVCData::ArenaInfo::TierOf(int points) { return rules::ArenaTierOf(Tables(), points); }

// While the server settles a season, it answers this and the ranking with `NotFound`.
void DataModelManager::UpdateArenaInfo() {
  if (!HasReachedArena()) return;
  // Cleared before asking and set again only by a successful reply, so UpdateArenaUser sends
  // nothing while the record is awaited or after a refusal.
  isArenaInfo = false;
  AskOnly(ReqGetArenaInfo{}, {this, [this](const RspGetArenaInfo& reply) {
                                if (reply.Error == ErrorCode::NotFound) return ArenaLock(false);
                                if (!Succeeded(reply)) return protocol::ShowRefusal(reply);
                                Store().arenaInfo = std::make_shared<MVCData::ArenaInfo>(reply);
                                isArenaInfo = true;
                                // Clearing this lets CanUseArena pass, and lets the next ArenaLock
                                // plan a new reopening.
                                isArenaInseption = false;
                                // The tier items owned count again with each arrival of the arena's state.
                                hooks::stats::Get_ArenaData();
                                hooks::stats::SetPLSData();
                                // This is the badge hook, where false takes the lock off; the
                                // false given to the member ArenaLock above only leaves out the
                                // dialog.
                                if (isGameScene()) hooks::badges::ArenaLock(false);
                              }});
}

void DataModelManager::UpdateArenaRank(int amount) {
  if (DeviceNow() < arenaRankTime) return;
  // The next allowed time is set before the answer is known, so a refused request also uses up the
  // waiting cycle. Calls made within the cycle return without asking and leave the stored ranking
  // as it is.
  arenaRankTime = DeviceNow().AddSeconds(GameConst::ARENA_RANKING_CLIENT_UPDATE_CYCLE_SEC);
  AskOnly(ReqGetArenaRanking{1, amount}, {this, [this](const RspGetArenaRanking& reply) {
                                            if (reply.Error == ErrorCode::NotFound) return ArenaLock(false);
                                            if (!Succeeded(reply)) return protocol::ShowRefusal(reply);
                                            Store().arenaRankingData = reply.RankingData;
                                            // The sort is stable, so players who share a rank keep
                                            // the order in which the server sent them.
                                            std::ranges::stable_sort(Store().arenaRankingData, {},
                                                                     &ArenaRankingData::Rank);
                                            Store().playerArenaRankData = OrBlank(reply.MyRankingData);
                                            if (arenaUI) arenaUI->OnRankUpdate();
                                          }});
}

void DataModelManager::UpdateMyArenaRank() {
  if (!HasReachedArena()) return;
  // The handler captures nothing and writes only to the store, so it needs no tie to this object's
  // lifetime.
  AskOnly(ReqGetMyArenaRanking{}, {Lifetime::Forever(), [](const RspGetMyArenaRanking& reply) {
                                     if (!Succeeded(reply)) return protocol::ShowRefusal(reply);
                                     Store().playerArenaRankData = OrBlank(reply.MyRankingData);
                                   }});
}

void DataModelManager::UpdateArenaUser() {
  if (isArenaInfo) AskOnly(ReqUpdateArenaPlayerInfo{}, {Lifetime::Forever(), IgnoreReply});
}

void DataModelManager::ArenaUserInfo(uint64_t accID, int rank) {
  // The set holds the accounts whose details are awaited. A second request for the same account is
  // dropped until the first reply erases it.
  if (!reqUlong.insert(accID).second) return;
  const ReqGetArenaPlayerInfo request{static_cast<uint32_t>(accID)};
  // Entering the game again forgets what was asked: details asked for behind that entry are not shown, and may be
  // asked for anew.
  AskOnly(request, {this, [this, accID, rank](const RspGetArenaPlayerInfo& reply) {
                      // Erased before the refusal check, so a refused account can be asked for
                      // again. A count of 0 means that the set was emptied in the meantime.
                      const bool awaited = reqUlong.erase(accID) > 0;
                      if (!Succeeded(reply)) return ShowPlayerInfoRefusal(reply.Error);
                      // The details are dropped if the player has closed the arena popup while
                      // waiting.
                      if (awaited && reply.ArenaPlayerInfoData && hooks::popups::Contains(kArenaPopup)) {
                        openers::Social.ShowArenaUserInfo(*reply.ArenaPlayerInfoData, rank);
                      }
                    }});
}

// The end of the settling period. It follows arenaEndTime, so it moves as soon as InitArenaSeason
// sets a new end.
DateTime DataModelManager::arenaCalcTime() const {
  return arenaEndTime.AddSeconds(GameConst::ARENA_NEXTOPEN_WAITTIME_SEC);
}

// Starts the season timer from the arenaEndTime already held. If that moment has passed,
// ArenaSeasonCalc decides at once whether the arena is settling or a new season has begun.
void DataModelManager::ArenaSeasonAdd() {
  if (ServerNow() >= arenaEndTime) return ArenaSeasonCalc();
  isArenaInseption = false;
  UpdateInfo::AddTimeEvent(arenaEndTime, this, [this] { ArenaSeasonCalc(); });
}

void DataModelManager::InitArenaSeason() { arenaEndTime = rules::ArenaSeasonEnd(ServerNow()); }

// Runs at each season boundary and plans its own next run, alternating between locking and
// opening. The settling period includes its start and excludes its end: if a season ended at
// second 1000 and the wait were 600, second 1000 would lock and second 1600 would open.
void DataModelManager::ArenaSeasonCalc() {
  const bool settling = arenaEndTime <= ServerNow() && ServerNow() < arenaCalcTime();
  if (settling) {
    ArenaLock(false);
  } else {
    // The new end must be set before the timer below is planned; otherwise that timer would be
    // given the season end that has already passed.
    InitArenaSeason();
    UpdateArenaInfo();
  }
  UpdateInfo::AddTimeEvent(settling ? arenaCalcTime() : arenaEndTime, this, [this] { ArenaSeasonCalc(); });
}

void DataModelManager::ArenaLock(bool show) {
  // The exchange returns the old flag, so only the first of several locks plans ArenaOpen. This
  // comes before the scene check, so the lock also holds outside the game scene, where there is
  // nothing to close or redraw.
  if (!std::exchange(isArenaInseption, true)) {
    UpdateInfo::AddTimeEvent(ServerNow().AddSeconds(GameConst::ARENA_REPORTWAIT_TIME_SEC), this,
                             [this] { ArenaOpen(); });
  }
  if (!isGameScene()) return;
  if (show) ShowDialog(kSeasonBeingSettled);
  hooks::popups::ClosePopup(kArenaPopup);
  hooks::popups::ClosePopup("ARENA_OPPONENT_SELECTION_UI_Panel");
  hooks::badges::ArenaVovDot(false);
  hooks::badges::ArenaLock(true);
}

void DataModelManager::ArenaOpen() {
  // Only the badge is unlocked here. isArenaInseption stays set until the record arrives, so
  // CanUseArena goes on refusing until then.
  hooks::badges::ArenaLock(false);
  UpdateArenaInfo();
}

// More than a query: while the arena is locked, asking also shows the dialog and closes the arena
// popups in the game scene.
bool DataModelManager::CanUseArena() {
  if (isArenaInseption) ArenaLock(true);
  return !isArenaInseption;
}

void DataModelManager::UpdateArenaUI() {
  if (arenaUI) arenaUI->OnPointUpdate();
}

bool DataModelManager::CanBattlePointReward(int idx) {
  if (!Store().arenaInfo) return false;
  const auto entry = rules::FindBy(Store().arenaInfo->BattlePointReward, &ArenaBattlePointRewardData::Idx, idx);
  const auto* row = Tables().Arena_DataTable.BattlePointReward.Find(&cBattlePointReward::IDX, idx);
  // An index with no entry in the record counts as not yet received, but one with no table row is
  // never claimable. The threshold is inclusive: a row that needs 50 points opens at 50 and not at
  // 49.
  return !(entry && entry->IsReceived) && row && Store().arenaInfo->BattlePoint >= row->BattlePoint;
}

// Returns whether the battle changed the player's tier, up or down. Without an arena record
// nothing is applied and the result is false.
bool DataModelManager::AddBattlePoint(eArenaDifficultyLevelType difficulty, bool won) {
  if (!Store().arenaInfo) return false;
  rules::ApplyArenaResult(Tables(), Store(), {Store().arenaInfo->BattlePoint, Store().arenaInfo->AccumulateBattlePoint},
                          difficulty, won);
  Store().UAT_Check();
  hooks::hud::Quest_Update();
  // Read after the result has been applied, so the ranking entry and the tier both follow the new
  // total.
  const int total = Store().arenaInfo->AccumulateBattlePoint;
  Store().playerArenaRankData->PrimePoint = total;
  const eArenaTierType tier = MVCData::ArenaInfo::TierOf(total);
  // Stores the new tier and compares it with the one it replaced.
  return std::exchange(Store().arenaInfo->curArenaTier, tier) != tier;
}

// Neither claim's refusal shows a notice; NotFound means that the arena is closed to the player.
void DataModelManager::GetArenaBattlePointReward(int idx, std::function<void(ErrorCode)> settled) {
  const auto claim = [idx](rules::Paid& paid) {
    // The record is looked up when the claim runs and not captured earlier, because
    // UpdateArenaInfo replaces the whole object.
    const auto& arena = Store().arenaInfo;
    if (!arena) return ErrorCode::InvalidRequest;
    return rules::ClaimArenaBattlePointReward(Tables(), Store(), {arena->BattlePoint, arena->BattlePointReward}, idx,
                                              paid);
  };
  const auto heard = [this, settled](ErrorCode verdict, const rules::Paid& paid,
                                     const RspGetArenaBattlePointReward& reply) {
    Debug::Log(Format("GetArenaBattlePointReward : {0}", static_cast<int>(reply.Error)));
    if (reply.Error == ErrorCode::NotFound) ArenaLock(true);
    if (verdict == ErrorCode::Success) ShowPaid(paid);
    // The caller hears the server's code, while the paid popup depends on the verdict, which can
    // also come from the local claim.
    if (settled) settled(reply.Error);
  };
  AskThenApplyBeside(ReqGetArenaBattlePointReward{idx}, ErrorCode::Success, claim, heard, NoRefusal);
}

// `InvalidRequest` means that the server has paid it before; any other refusal leaves it to be claimed again.
void DataModelManager::GetPrevArenaTierReward(std::function<void(ErrorCode)> settled) {
  const auto claim = [](rules::Paid& paid) {
    const auto& arena = Store().arenaInfo;
    if (!arena) return ErrorCode::InvalidRequest;
    return rules::ClaimPrevArenaTierReward(
        Tables(), Store(), {arena->PrevBattlePoint, arena->prevArenaTier, arena->bPrevTierRewardReceived}, paid);
  };
  const auto heard = [this, settled](ErrorCode verdict, const rules::Paid& paid,
                                     const RspGetPrevArenaTierReward& reply) {
    Debug::Log(Format("GetPrevArenaTierReward : {0}", static_cast<int>(reply.Error)));
    if (reply.Error == ErrorCode::NotFound) ArenaLock(true);
    if (verdict == ErrorCode::Success) ShowPaid(paid);
    // Tests the server's code and not the verdict, since the local claim also gives InvalidRequest
    // when there is no record.
    if (reply.Error == ErrorCode::InvalidRequest && Store().arenaInfo)
      Store().arenaInfo->bPrevTierRewardReceived = true;
    if (settled) settled(reply.Error);
  };
  AskThenApplyBeside(ReqGetPrevArenaTierReward{}, ErrorCode::Success, claim, heard, NoRefusal);
}
