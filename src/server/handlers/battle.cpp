// The start and the clear of a run, and the main stages' settings and daily reward.

#include "base/strings.h"
#include "rules/guild_content.h"
#include "rules/lookup.h"
#include "rules/rewards.h"
#include "rules/stage_progress.h"
#include "server/accounts/profiles.h"
#include "server/handlers/handlers.h"
#include "server/play/battle_modes.h"
#include "server/play/run_checks.h"

namespace server {
namespace {

// Every report of a run carries the hero's power as its client counts it. Others see the server's own figure.
void NotePower(Context& context, std::string_view power) {
  NoteReportedPower(context.account(), context.player(), context.now, power);
}

const BattleMode& OpenMode(Context& context, eKlvModeType type, int stage) {
  const BattleMode* mode = FindBattleMode(type);
  Require(mode && mode->is_open(context, stage));
  return *mode;
}

RspDungeonStart Handle(Context& context, const ReqDungeonStart& request) {
  NoteRunStart(context, request.ModeType, request.DungeonId);
  OpenMode(context, request.ModeType, request.DungeonId);
  ApplyRule(context, request);
  return {{}, context.account().play_time_count};
}

RspDungeonClear Handle(Context& context, const ReqDungeonClear& request) {
  CheckClear(context, request);
  rules::Account& player = context.player();
  // The reward is drawn on the account before the clear, which tells a first clear from a repeated one.
  const RewardData reward = OpenMode(context, request.ModeType, request.DungeonId).reward(context, request);
  rules::MainStageOutcome outcome;
  Require(rules::Apply(context.asking(), player, request, outcome));
  rules::CreditDungeonReward(context.tables, player, reward);
  if (request.ModeType == eKlvModeType::KMT_AndroidDungeon) context.session.android_step = request.DungeonId + 1;
  if (outcome.first_clear) PublishProfile(context.store, context.account(), player, context.now);
  NotePower(context, request.CombatPower);
  return {{}, reward};
}

// The kill count goes on from the starting count of the run's first step, and the streak is what the run added to it.
RspAndroidKillRecord Handle(Context& context, const ReqAndroidKillRecord& request) {
  CheckKillRecord(context, request);
  OpenMode(context, eKlvModeType::KMT_AndroidDungeon, request.DungeonId);
  const int latest_start = std::min(request.DungeonId, rules::AndroidStartStage(context.tables, context.player()));
  const int64_t start = int64_t{request.AndroidKillMax} - request.AndroidKillStreak;
  const auto* first_step = context.tables.KlvDungeon_DataTable.AndroidDungeon.FindIf(
      [start](const cAndroidDungeon& step) { return step.MonsterStartKill == start; });
  Require(request.AndroidKillStreak >= 0 && first_step && first_step->StageNumber <= latest_start);
  context.session.android_step = 0;
  ApplyRule(context, request);
  NotePower(context, request.CombatPower);
  return {};
}

RspGuildDamageRecord Handle(Context& context, const ReqGuildDamageRecord& request) {
  // Plain digits alone: no sign, no blanks.
  const std::optional<BigInteger> total =
      IsDigits(request.TotalDamage) ? BigInteger::Parse(request.TotalDamage) : std::nullopt;
  Require(context.account().guild_id != 0 && total &&
          request.DungeonId == rules::GuildBossStepsPassed(context.tables, *total));
  CheckGuildDamageRecord(context, request, *total);
  NotePower(context, request.CombatPower);
  if (rules::RecordGuildBossAttempt(context.account().guild_boss_damage, *total)) ApplyRule(context, request);
  return {};
}

}  // namespace

void AddBattleHandlers(Router& router) {
  router.Add<ReqDungeonStart>(Handle);
  router.Add<ReqDungeonClear>(Handle);
  router.Add<ReqAndroidKillRecord>(Handle);
  router.Add<ReqGuildDamageRecord>(Handle);
  router.Add<ReqSetBreakThrough>(Handle);
  router.Add<ReqMainStageDailyReward>(Handle);
}

}  // namespace server
