#pragma once

#include "base/callback.h"
#include "protocol/messages/account.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/companions.h"
#include "protocol/messages/growth.h"
#include "protocol/messages/players.h"
#include "protocol/messages/quests.h"
#include "protocol/messages/shop.h"
#include "rules/stage_progress.h"

// The requests of the battle modes and the older screens, built from their arguments and the store.
//
//   Network_Example_Script::Send_ArenaStart(difficulty, {this, [this](const RspArenaBattleStart& reply) { ... }});
//
// A handler gets the reply whatever its code. Where there is none, or its owner is gone, a refusal opens the error
// notice.
class Network_Example_Script {
 public:
  template <class Reply>
  using Handler = Callback<void(const Reply&)>;

  // Corrects the clocks, counts the play time and refreshes what goes by the clock.
  static void Send_Ping();

  // These report the store's current mode and stage, and only while logged in. A clear's rule moves the account on
  // at once, online or not, and the report gives what it decided of the main stage; it sets `Delay_Stage` until its
  // reply, which pays the reward.
  static void Send_DungeonStart();
  static rules::MainStageOutcome Send_DungeonClear(int kill_count, int streak, const std::string& power,
                                                   bool overwhelming);
  static void Send_DungeonClear(const std::string& total_damage, const std::string& power, bool overwhelming);

  // Starts a battle of `difficulty` from the arena's lobby. Once the server agrees, the ticket is taken as it takes
  // it, the battle becomes the one whose result is due, and `handler` hears of the reply; nothing is sent unless the
  // verdict of the checks is Success.
  static ErrorCode Send_ArenaStart(eArenaDifficultyLevelType difficulty, Handler<RspArenaBattleStart> handler);
  // The result of the battle that the server started last, and false when there is none. Sets `Delay_Stage` until
  // the reply; once the server agrees, its points are added as it adds them and the result opens. `answered` hears
  // of the reply after that.
  static bool Send_ArenaResult(bool win, Handler<RspArenaBattleResult> answered = {});

  static void Send_MainRanking(int high, int low, Handler<RspGetMainStageRanking> handler);

  // What the replies do.
  static void Receive_Ping(const RspPing& reply);
  static void Receive_DungeonStart(const ReqDungeonStart& request, const RspDungeonStart& reply);
  static void Receive_DungeonClear(const ReqDungeonClear& request, const RspDungeonClear& reply);
  // Lets the battle go on, and opens the result that the server has taken.
  static void Receive_ArenaResult(const ReqArenaBattleResult& request, const RspArenaBattleResult& reply);
};
