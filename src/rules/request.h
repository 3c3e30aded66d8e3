// What every request's rule shares.
//
// A request has one rule: a function `rules::Apply(asking, account, request)` that runs its checks (prices, locks,
// limits), then makes its change to the account, then counts it for the quests. The server's handler calls it on
// the stored account, and the client's account layer on the store, before sending the request or once the reply has
// come. Anything but Success leaves the account exactly as it was.
#pragma once

#include <functional>

#include "base/date_time.h"
#include "foundation/tables/enums.h"
#include "protocol/messages/ids.h"
#include "rules/rewards.h"

struct DataTables;

namespace rules {

// What a rule reads beside the account and the request.
struct Asking {
  const DataTables& tables;
  DateTime now{};       // the server's time, UTC+9
  TimeSpan lenience{};  // how far the asker's clock may run ahead of `now` in a check of a waiting time
  bool in_guild = false;
  // The hero's total of an effect, for the rewards that grow with it; both sides sum it by the same stat rules.
  std::function<float(eEffectType)> hero_total{};

  float HeroTotal(eEffectType effect) const { return hero_total ? hero_total(effect) : 0.0f; }
};

// What a rule that pays out has credited, for the client to show and to announce.
struct Paid {
  RewardData reward;
  Credited credited;
  int guild_medals = 0;
  int64_t guild_diamonds = 0;  // spent, which count in the guild's diamond ranking and its payback
};

}  // namespace rules
