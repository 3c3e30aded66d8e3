// Entering the game, staying in it, and the time spent away.

#include <algorithm>

#include "base/reflection.h"
#include "foundation/tables/game_const.h"
#include "rules/buffs.h"
#include "rules/claims.h"
#include "rules/quest_counting.h"
#include "rules/quest_state.h"
#include "rules/rewards.h"
#include "rules/stage_progress.h"
#include "server/accounts/new_player.h"
#include "server/accounts/profiles.h"
#include "server/handlers/handlers.h"
#include "server/play/days.h"
#include "server/play/loot.h"
#include "server/play/mailbox.h"

namespace server {
namespace {

// Pings that lie further apart than this were not separated by play.
constexpr int kLongestPingGapSeconds = 120;
constexpr size_t kLongestSettings = 16 * 1024;
constexpr int kSecondsPerOfflineClear =
    (GameConst::OFFLINE_REWARD_REWARD_GET_MIN_SEC + GameConst::OFFLINE_REWARD_REWARD_GET_MAX_SEC) / 2;

void NoteAbsence(Context& context) {
  Account& account = context.account();
  const TimeSpan away = context.now - account.last_seen;
  if (context.player().MainStageData->MaxClearId >= GameConst::OFFLINE_REWARD_START_STAGE &&
      away.TotalSeconds() >= GameConst::OFFLINE_REWARD_START_SEC) {
    account.unpaid_absence =
        std::min(account.unpaid_absence + away, TimeSpan::FromSeconds(GameConst::OFFLINE_REWARD_MAX_SEC));
  }
}

void BringUpToDate(Context& context) {
  rules::Account& player = context.player();
  if (TurnDay(context)) RenewAttendanceBoards(context);
  AddMissingRecords(context.tables, player);
  OpenStandingQuests(context.tables, player);
  DeliverDueMail(context);
  std::erase_if(player.eventData, [&](const auto& event) { return event->EndTime <= context.now; });
  player.sHotTimeScheduleData.clear();
  for (const HotTimeScheduleData& schedule : context.conditions.hot_times) {
    player.sHotTimeScheduleData.push_back(std::make_shared<HotTimeScheduleData>(schedule));
  }
  rules::RecheckQuests(context.tables, player);
}

RspEnterGame Handle(Context& context, const ReqEnterGame&) {
  Account& account = context.account();
  Require(!account.nickname.empty(), ErrorCode::NeedNickName);
  rules::Account& player = context.player();
  NoteAbsence(context);
  BringUpToDate(context);
  PublishProfile(context.store, account, player, context.now);
  *player.playerRankData = FindProfile(context.store, account.id)->StageRow(StageRankOf(context.store, account.id));
  context.session.entered = true;
  account.last_ping = context.now;

  RspEnterGame reply = DeepCopy(player.Snapshot());
  reply.ServerTime = context.now;
  reply.SaveData = account.snapshot.SaveData;

  // The client takes these steps on the snapshot, so they follow it here too. The stage played last stays the one
  // stored, as the client is told it again at its next entry: kept moved, it would take a repeating player one
  // stage further at every entry, past stages never played.
  const int last_played = player.MainStageData->LastPlayId;
  rules::ResumeMainStage(context.tables, player);
  player.MainStageData->LastPlayId = last_played;
  rules::TidyAchievements(context.tables, player);
  rules::FollowMainQuest(context.tables, player);
  rules::ApplyAdvertPackage(context.tables, player);
  return reply;
}

void CountPlayTime(Context& context) {
  Account& account = context.account();
  const TimeSpan gap = context.now - std::exchange(account.last_ping, context.now);
  if (gap > TimeSpan{} && gap.TotalSeconds() <= kLongestPingGapSeconds) account.play_time_rest += gap;
  account.play_time_count += account.play_time_rest.Minutes();
  account.play_time_rest.ticks %= TimeSpan::kTicksPerMinute;
  rules::CountPlayTime(context.tables, context.player(), account.play_time_count, account.guild_id != 0);
}

// The client pings any open connection, also from its login screen.
RspPing Handle(Context& context, const ReqPing& request) {
  if (context.session.entered) {
    CountPlayTime(context);
    if (DeliverDueMail(context)) context.pushes.push_back(NewMailNotice(context.session.account_id));
  }
  return {{}, request.tick, context.now, context.session.account_id == 0 ? 0 : context.account().play_time_count};
}

// A repeated request, whose first reply was lost, succeeds without turning the day again.
RspUpdateDailyInfo Handle(Context& context, const ReqUpdateDailyInfo&) {
  TurnDay(context);
  return {};
}

RspOfflineReward Handle(Context& context, const ReqOfflineReward& request) {
  const cMainStage& stage = FarmedStage(context);
  RspOfflineReward reply;
  reply.OfflineSec = static_cast<int>(std::exchange(context.account().unpaid_absence, {}).TotalSeconds());
  reply.RepeatStageId = stage.StageNumber;
  reply.Rewards = OfflineReward(context, stage, reply.OfflineSec / kSecondsPerOfflineClear);
  ApplyRule(context, request, reply);
  return reply;
}

// The settings travel inside the snapshot, which must go on fitting one frame.
RspSaveData Handle(Context& context, const ReqSaveData& request) {
  Require(request.SaveData.ConfigData.size() <= kLongestSettings);
  *context.account().snapshot.SaveData = request.SaveData;
  return {};
}

}  // namespace

void AddPresenceHandlers(Router& router) {
  router.Add<ReqEnterGame>(Handle);
  router.Add<ReqPing>(Handle, Access::Anyone);
  router.Add<ReqUpdateDailyInfo>(Handle);
  router.Add<ReqOfflineReward>(Handle);
  router.Add<ReqSaveData>(Handle);
}

}  // namespace server
