#include "account/requests.h"

#include "account/ask.h"
#include "account/battle_events.h"
#include "account/data_model_manager.h"
#include "account/dungeon_model.h"
#include "account/hooks.h"
#include "account/server_clock.h"
#include "account/shorthand.h"
#include "account/store.h"
#include "account/ui_state.h"
#include "account/user/user_model.h"
#include "base/run_local.h"
#include "engine/scene/clock.h"
#include "foundation/debug.h"
#include "foundation/localize.h"
#include "foundation/tables/game_const.h"
#include "foundation/text_keys/error.h"
#include "foundation/text_keys/ui.h"
#include "openers/dungeons.h"
#include "platform/services.h"
#include "rules/arena.h"
#include "rules/stage_progress.h"

namespace hooks = account::hooks;

namespace {

using enum eKlvModeType;

// The arena battle that the server has started and whose result is still to be reported: the only one it takes a
// result of.
struct ArenaBattleDue {
  std::optional<eArenaDifficultyLevelType> difficulty;
  DateTime started;  // on the game's clock, when the server's start came
};

// A battle left without its result may still be under way for the server until its time, its closing poses and a
// result's way to the server have passed; no other starts before then.
constexpr double kOpenArenaBattleSeconds = GameConst::ARENA_TIME_LIMIT + 10;

// The reply is handled together with what was asked, because play has moved on by then.
template <class Request>
auto Receiving(const Request& request, void (*receive)(const Request&, const typename Request::Reply&)) {
  return [request, receive](const typename Request::Reply& reply) { receive(request, reply); };
}

// The clear's rule moves the account on at once, before the battle goes on, and gives what it decided of the main
// stage; the battle then waits (`Delay_Stage`) for the reply, which pays the drawn reward. Offline the rule is applied
// all the same and nothing is sent: the battle waits until the game is entered again, which brings the server's account
// back and lets it go on.
rules::MainStageOutcome ReportClear(ReqDungeonClear request) {
  request.ModeType = Store().NowDungeonModeType;
  request.DungeonId = Store().NowDungeonID;
  rules::MainStageOutcome outcome;
  if (!Store().IsLoggedIn()) {
    account::ApplyOnly(request, outcome);
    SharedUiState::instance().Delay_Stage = true;
    return outcome;
  }
  const auto receive = Receiving(request, Network_Example_Script::Receive_DungeonClear);
  if (account::Ask(request, outcome, {Lifetime::Forever(), receive}) == ErrorCode::Success) {
    SharedUiState::instance().Delay_Stage = true;
  }
  return outcome;
}

// The analytics of a clear, and for a main stage beyond the best the player's info, which the rankings show. The info
// goes after the clear's report, so that the server shows the stage just cleared; `new_best` is judged before the
// report moves the best on.
void TellOfClear(eKlvModeType mode, int stage, bool new_best) {
  if (mode != KMT_MainMode) return hooks::analytics::DungeonClear(mode, stage);
  if (stage == 1) hooks::ui_hub::FrameFirebaseEvent();
  hooks::analytics::MainStageClear(stage);
  if (new_best) UserDataModel::UpdateUserInfo();
}

void CheckHotTime() {
  hooks::stats::Check_Hottime();
  hooks::hud::HotTimeCheck();
}

void ShowRefusedClear(eKlvModeType mode, ErrorCode error) {
  if (error != ErrorCode::InvalidRequest) Debug::LogErrorFormat("{0}: 에러 발생으로 인한 진행불가", error);
  // The won run has already been counted here. A refusal means that the server has not counted it, and the account is
  // loaded again at once, however the notice is closed. Of an answer that could not be read nothing is known, so the
  // notice says just that, and its closing loads the account again, as after any such answer.
  const bool unread = error == ErrorCode::ReplyUnreadable;
  if (!unread && Server_Data_Info_Script::instance().IsLoggedIn())
    DataModelManager::Instance().SendEnterGame({}, false);
  const std::string text =
      unread ? Localize::Format("ERROR", error_text::kReplyUnreadableText)
             : Localize::Format("UI", mode == KMT_MainMode ? ui_text::kStageRefusedText : ui_text::kDungeonRefusedText);
  if (mode == KMT_MainMode) {
    hooks::popups::OpenNotice(text, [] { DelegateManager_Script::instance().On_Change_Mode_MainStage(); });
  } else {
    hooks::popups::OpenNotice(text, [] { DelegateManager_Script::instance().OnExit_Dungeon(); });
  }
}

// The points of a result that the server has taken, on the totals kept beside the account, and what shows them.
ErrorCode AddArenaPoints(const ReqArenaBattleResult& request) {
  const auto& arena = Store().arenaInfo;
  if (!arena) return ErrorCode::NotFound;
  const ErrorCode verdict =
      rules::Apply(account::Asking(), Store(), {arena->BattlePoint, arena->AccumulateBattlePoint}, request);
  Store().playerArenaRankData->PrimePoint = arena->AccumulateBattlePoint;
  arena->curArenaTier = MVCData::ArenaInfo::TierOf(arena->AccumulateBattlePoint);
  return verdict;
}

}  // namespace

// The ping carries the device's own wall clock, in its time zone; the server only hands it back.
void Network_Example_Script::Send_Ping() {
  account::AskOnly(ReqPing{platform::Services::Current().device.LocalNow().ticks()},
                   {Lifetime::Forever(), Receive_Ping});
}

void Network_Example_Script::Receive_Ping(const RspPing& reply) {
  if (reply.Error != ErrorCode::Success) return protocol::ShowRefusal(reply);
  UpdateInfo::SetServerTime(reply.ServerTime);
  SharedUiState::instance().Online_Status_Timer = reply.ServerTime;
  const int64_t now = platform::Services::Current().device.LocalNow().ticks();
  Store().DiffSeconds = (TimeSpan{now} - TimeSpan{reply.tick}).TotalMilliseconds();
  Store().PlaytimeQuest_Check(reply.PlayTimeQuestCount);
  hooks::scene_popups::Update_by_Stage();
  hooks::hud::Buff_Update();
  CheckHotTime();
}

void Network_Example_Script::Send_DungeonStart() {
  if (!Store().IsLoggedIn()) return;
  auto& store = Store();
  const ReqDungeonStart request{store.NowDungeonModeType, store.NowDungeonID};
  account::Ask(request, {Lifetime::Forever(), Receiving(request, Receive_DungeonStart)});
  hooks::stats::All_Status_Set();
  if (request.ModeType == KMT_MainMode && request.DungeonId == 1) hooks::analytics::MainStageStart();
  DungeonDataModel::instance().isMainBreak = store.MainStageData->IsBreakThrough;
  hooks::badges::StageStart(request.ModeType);
}

void Network_Example_Script::Receive_DungeonStart(const ReqDungeonStart& request, const RspDungeonStart& reply) {
  if (reply.Error != ErrorCode::Success) return protocol::ShowRefusal(reply);
  hooks::hud::Init_SpeechCount();
  if (request.ModeType == KMT_MainMode) {
    if (request.DungeonId == 1) SharedUiState::instance().First_Stage = true;
  } else if (request.ModeType != KMT_Arena) {
    hooks::hud::Bubble_Active(elinesConditions::LC_EnterDungeon);
  }
}

rules::MainStageOutcome Network_Example_Script::Send_DungeonClear(int kill_count, int streak, const std::string& power,
                                                                  bool overwhelming) {
  const eKlvModeType mode = Store().NowDungeonModeType;
  const int stage = Store().NowDungeonID;
  const bool new_best = stage < 1 || stage > BestMainStage();
  const bool online = Store().IsLoggedIn();
  const rules::MainStageOutcome outcome = ReportClear({.AndroidKillMax = kill_count,
                                                       .AndroidKillStreak = streak,
                                                       .CombatPower = power,
                                                       .IsOverwhelming = overwhelming});
  if (online) TellOfClear(mode, stage, new_best);
  return outcome;
}

void Network_Example_Script::Send_DungeonClear(const std::string& total_damage, const std::string& power,
                                               bool overwhelming) {
  ReportClear({.TotalDamage = total_damage, .CombatPower = power, .IsOverwhelming = overwhelming});
}

void Network_Example_Script::Receive_DungeonClear(const ReqDungeonClear& request, const RspDungeonClear& reply) {
  // First, so that no fault further down can hold the battle up.
  SharedUiState::instance().Delay_Stage = false;
  const eKlvModeType mode = request.ModeType;
  if (reply.Error != ErrorCode::Success) return ShowRefusedClear(mode, reply.Error);

  auto& store = Store();
  CheckHotTime();
  if (mode == KMT_AndroidDungeon) {
    hooks::hud::Android_Achieve(store.Android_SetValue);
  } else if (mode != KMT_GuildBossDungeon) {
    store.Set_DungeonRewardData(reply.Rewards, mode);
  }
  if (mode == KMT_MainMode && request.DungeonId >= store.MainStageData->MaxClearId) {
    DataModelManager::Instance().CheckStagePass();
  }
  DataModelManager::Instance().StageClear();
}

ErrorCode Network_Example_Script::Send_ArenaStart(eArenaDifficultyLevelType difficulty,
                                                  Handler<RspArenaBattleStart> handler) {
  const ArenaBattleDue& due = RunLocal<ArenaBattleDue>();
  if (due.difficulty && (Clock::UtcNow() - due.started).TotalSeconds() < kOpenArenaBattleSeconds) {
    return ErrorCode::Restriction;
  }
  return account::AskThenApply(
      ReqArenaBattleStart{difficulty},
      [difficulty, handler](ErrorCode verdict, const rules::Paid&, const RspArenaBattleStart& reply) {
        if (verdict == ErrorCode::Success) {
          RunLocal<ArenaBattleDue>() = {Store().sArenaDifficultyLevelType = difficulty, Clock::UtcNow()};
        }
        handler(reply);
      },
      account::NoRefusal);  // a refused start leaves the offers as they were, without a word
}

bool Network_Example_Script::Send_ArenaResult(bool win, Handler<RspArenaBattleResult> answered) {
  auto& due = RunLocal<ArenaBattleDue>().difficulty;
  if (!due) return false;
  const ReqArenaBattleResult request{*std::exchange(due, std::nullopt), win};
  if (const auto& arena = Store().arenaInfo) arena->bNeedReMatching = true;
  SharedUiState::instance().Delay_Stage = true;
  // Once the server agrees, the points go onto the arena's totals kept beside the account; then, in this order, the
  // quests are looked at again, a refusal of a fought battle opens its notice, the battle is let go on and the result
  // opens. The easiest opponent's settle is the opponent screen's, which words no refusal.
  const auto rule = [request](rules::Paid&) { return AddArenaPoints(request); };
  const bool settle = request.DifficultyType == eArenaDifficultyLevelType::ADLT_Normal;
  account::AskThenApplyBeside(
      request, ErrorCode::Success, rule,
      [request, answered](ErrorCode, const rules::Paid&, const RspArenaBattleResult& reply) {
        Receive_ArenaResult(request, reply);
        if (answered) answered(reply);
      },
      settle ? account::NoRefusal : account::detail::AnyRefusal);
  return true;
}

void Network_Example_Script::Receive_ArenaResult(const ReqArenaBattleResult& request,
                                                 const RspArenaBattleResult& reply) {
  SharedUiState::instance().Delay_Stage = false;
  if (reply.Error == ErrorCode::Success) openers::Dungeons.OpenArenaResult(request.DifficultyType, request.bWin);
}

void Network_Example_Script::Send_MainRanking(int high, int low, Handler<RspGetMainStageRanking> handler) {
  account::AskOnly(ReqGetMainStageRanking{.Top = high, .Bottom = low}, std::move(handler));
}
