// Asking the server through a request's rule, on the client. A screen calls these, or the functions of a model built
// on them, and never changes the account itself:
//
//   account::Ask(ReqTechResearchLvUp{.Idx = node});  // applied to the store at once, then sent
//   account::AskThenApply(ReqGetQuestReward{idx}, [view = Ref(this)](ErrorCode verdict, const rules::Paid& paid) {
//     if (view && verdict == ErrorCode::Success) view->ShowReward(paid.reward);
//   });
//
// Both give the rule's verdict on the store as it is now, and send nothing unless it is Success. The rule is found by
// its request: `Apply` (and `Check`) of the namespace `rules`, declared beside the rules that it is made of (see
// rules/request.h). Include that header where you ask, or the rule is not found.
//
// A request that changes nothing of the account, such as a query, goes through `AskOnly`, which runs only the checks:
//
//   account::AskOnly(ReqSearchGuild{name}, {this, [this](const RspSearchGuild& reply) { Show(reply); }});
//
// Nothing else sends on the game connection: its sends are private to `detail::SendAsked`.
#pragma once

#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

#include "account/hooks.h"
#include "account/journal.h"
#include "account/store.h"
#include "base/callback.h"
#include "protocol/game_network.h"
#include "protocol/reply.h"
#include "rules/request.h"

namespace account {

// The tables, the server's time and whether the player is in a guild.
rules::Asking Asking();

// How many requests under `packet` this path has sent in the run. Every request that a rule settles goes out through
// it, so the count is that of all such requests sent.
int AskedCount(PacketId packet);

// The rule's verdict and what it paid, once the server's reply has come. It is called even when the asking screen
// has gone, so it holds no plain pointer to one.
using Settled = std::function<void(ErrorCode verdict, const rules::Paid& paid)>;

namespace detail {

void CountAsked(PacketId packet);

// Every send of this path goes through here.
template <class Request, class... Handler>
void SendAsked(const Request& request, Handler&&... handler) {
  CountAsked(Request::kId);
  NEW_GAME_NETWORK_Script::Instance().Send(request, std::forward<Handler>(handler)...);
}

template <class Request>
concept Pays = requires(rules::Account& account, const Request& request, rules::Paid& paid) {
  { Apply(Asking(), account, request, paid) } -> std::same_as<ErrorCode>;
};
template <class Request>
concept TakesOutcomeAndPays = requires(rules::Account& account, const Request& request,
                                       const typename Request::Reply& reply, rules::Paid& paid) {
  { Apply(Asking(), account, request, reply, paid) } -> std::same_as<ErrorCode>;
};
template <class Request>
concept TakesOutcome = requires(rules::Account& account, const Request& request, const typename Request::Reply& reply) {
  { Apply(Asking(), account, request, reply) } -> std::same_as<ErrorCode>;
};

template <class Request>
concept Plain = requires(rules::Account& account, const Request& request) {
  { Apply(Asking(), account, request) } -> std::same_as<ErrorCode>;
};
// The request has a rule of its own, which the server applies too.
template <class Request>
concept HasRule = Plain<Request> || Pays<Request> || TakesOutcome<Request> || TakesOutcomeAndPays<Request>;

// The rule, with what the server decided or what it paid where it has those.
template <class Request>
ErrorCode ApplyRuleOnly(const Request& request, const typename Request::Reply& reply, rules::Paid& paid) {
  Server_Data_Info_Script& store = Server_Data_Info_Script::instance();
  if constexpr (TakesOutcomeAndPays<Request>) {
    return Apply(Asking(), store, request, reply, paid);
  } else if constexpr (TakesOutcome<Request>) {
    return Apply(Asking(), store, request, reply);
  } else if constexpr (Pays<Request>) {
    return Apply(Asking(), store, request, paid);
  } else {
    return Apply(Asking(), store, request);
  }
}

// As the server does after every request it takes, the quests are looked at again, so that one that the change has
// achieved can be claimed at once, whether or not a quest bar is showing.
template <class Request>
ErrorCode ApplyRule(const Request& request, const typename Request::Reply& reply, rules::Paid& paid) {
  const ErrorCode verdict = ApplyRuleOnly(request, reply, paid);
  if (verdict == ErrorCode::Success) Server_Data_Info_Script::instance().UAT_Check();
  return verdict;
}

// A reply handler that hands the reply to `handler` while its owner lives, and otherwise opens the notice of a refusal.
template <class Reply>
auto HandOrTell(Callback<void(const Reply&)> handler) {
  return [handler = std::move(handler)](const Reply& reply) {
    if (handler) return handler(reply);
    protocol::ShowRefusal(reply);
  };
}

template <class Request>
ErrorCode Precheck(const Request& request) {
  if constexpr (requires { Check(Asking(), Server_Data_Info_Script::instance(), request); }) {
    return Check(Asking(), Server_Data_Info_Script::instance(), request);
  } else {
    return ErrorCode::Success;
  }
}

// Applies `rule` to the store ahead of the server's answer, kept in the journal, and tells the quest bar.
template <class Rule>
ErrorCode ApplyAhead(const Rule& rule) {
  Journal::Change change;
  const ErrorCode verdict = rule();
  if (verdict != ErrorCode::Success) return verdict;
  change.Keep();
  hooks::hud::Quest_Update();
  return verdict;
}

// A rule that hands back what it decided beside its change, for the asker to go on with before the reply comes.
template <class Request, class Decided>
concept Decides = requires(rules::Account& account, const Request& request, Decided& decided) {
  { Apply(Asking(), account, request, decided) } -> std::same_as<ErrorCode>;
};

}  // namespace detail

// For a request whose outcome the client knows: the store changes at once and the quest bar is told. A refusal
// opens the error notice, whose re-entry brings the server's account back; a reply that cannot be read, or none,
// puts the account back as it was (see account/journal.h).
template <class Request>
ErrorCode ApplyOnly(const Request& request) {
  return detail::ApplyAhead([&request] {
    rules::Paid unused;
    return detail::ApplyRule(request, typename Request::Reply{}, unused);
  });
}

template <class Request>
ErrorCode Ask(const Request& request) {
  const ErrorCode verdict = ApplyOnly(request);
  if (verdict == ErrorCode::Success) detail::SendAsked(request);
  return verdict;
}

// The same, with a handler tied to its owner that gets the reply whatever its code. Once the owner is gone, a refusal
// opens the error notice.
template <class Request>
ErrorCode Ask(const Request& request, Callback<void(const typename Request::Reply&)> handler) {
  const ErrorCode verdict = ApplyOnly(request);
  if (verdict != ErrorCode::Success) return verdict;
  detail::SendAsked(request, detail::HandOrTell(std::move(handler)));
  return verdict;
}

// The same for a request whose rule decides what the asker goes on with at once, such as where a won main stage
// leads: the rule fills in `decided`, which is left as it was unless the verdict is Success.
//
//   rules::MainStageOutcome outcome;
//   account::Ask(clear, outcome, {Lifetime::Forever(), handler});
//   if (outcome.first_clear) ...
template <class Request, class Decided>
requires detail::Decides<Request, Decided> ErrorCode ApplyOnly(const Request& request, Decided& decided) {
  return detail::ApplyAhead([&] {
    Server_Data_Info_Script& store = Server_Data_Info_Script::instance();
    const ErrorCode verdict = Apply(Asking(), store, request, decided);
    if (verdict == ErrorCode::Success) store.UAT_Check();
    return verdict;
  });
}

template <class Request, class Decided>
requires detail::Decides<Request, Decided> ErrorCode Ask(const Request& request, Decided& decided,
                                                         Callback<void(const typename Request::Reply&)> handler) {
  const ErrorCode verdict = ApplyOnly(request, decided);
  if (verdict == ErrorCode::Success) detail::SendAsked(request, detail::HandOrTell(std::move(handler)));
  return verdict;
}

// For a request that changes nothing of the asker's account: a query, or a request whose effect is on the server's
// side only. Its checks are its rule's `Check` where it has one, and `checked`, the verdict of a check on records kept
// beside the account, such as the guild that the model last read; nothing is sent unless both give Success, and the
// verdict is given either way. `handler`, tied to its owner, gets the reply whatever its code; without one, or once
// the owner is gone, a refusal opens the error notice.
template <class Request>
ErrorCode AskOnly(const Request& request, ErrorCode checked, Callback<void(const typename Request::Reply&)> handler) {
  static_assert(!detail::HasRule<Request>, "a request that changes the account is asked through its rule");
  const ErrorCode verdict = checked == ErrorCode::Success ? detail::Precheck(request) : checked;
  if (verdict != ErrorCode::Success) return verdict;
  detail::SendAsked(request, detail::HandOrTell(std::move(handler)));
  return verdict;
}

template <class Request>
ErrorCode AskOnly(const Request& request, Callback<void(const typename Request::Reply&)> handler = {}) {
  return AskOnly(request, ErrorCode::Success, std::move(handler));
}

namespace detail {

// Which refusals open the error notice.
inline bool AnyRefusal(ErrorCode) { return true; }
// Those that stop play whatever was asked, for a request that the client makes on its own.
inline bool StopsPlay(ErrorCode code) {
  return code == ErrorCode::IsMaintenance || code == ErrorCode::Blocked || code == ErrorCode::FatalError;
}

// What the reply settles: the rule, applied once the server agrees, the quests and the refusal's notice, then
// `settled`, called as a `Settled` is or with the reply as well.
template <class Reply, class Rule, class Then>
void Settle(const Reply& reply, const Rule& rule, const Then& settled, bool (*tells)(ErrorCode) = AnyRefusal) {
  rules::Paid paid;
  ErrorCode result = reply.Error;
  if (result == ErrorCode::Success) result = rule(reply, paid);
  if (result == ErrorCode::Success) hooks::hud::Quest_Update();
  if (tells(reply.Error)) protocol::ShowRefusal(reply);
  if constexpr (std::is_invocable_v<const Then&, ErrorCode, const rules::Paid&, const Reply&>) {
    settled(result, paid, reply);
  } else if constexpr (std::is_constructible_v<bool, const Then&>) {
    if (settled) settled(result, paid);
  } else {
    settled(result, paid);
  }
}

}  // namespace detail

// For the `tells` below of a request whose asker words every refusal itself, or keeps it silent: none opens the notice.
inline bool NoRefusal(ErrorCode) { return false; }

// For a request that pays out or whose outcome the server draws: the rule is applied once the server agrees, and
// `settled` hears of it, also of a refusal, whose notice has opened. `settled` is called as a `Settled` is, or with
// the reply as well. Gives the verdict of the checks that the client can make before sending; nothing is sent unless
// it is Success.
template <class Request, class Then = Settled>
ErrorCode AskThenApply(const Request& request, Then settled = {}, bool (*tells)(ErrorCode) = detail::AnyRefusal) {
  using Reply = typename Request::Reply;
  const ErrorCode verdict = detail::Precheck(request);
  if (verdict != ErrorCode::Success) return verdict;
  detail::SendAsked(request, [request, settled, tells](const Reply& reply) {
    const auto rule = [&](const Reply& agreed, rules::Paid& paid) { return detail::ApplyRule(request, agreed, paid); };
    detail::Settle(reply, rule, settled, tells);
  });
  return verdict;
}

namespace detail {

// A request whose price its rule lets the client take as it asks, and give back.
template <class Request>
concept Reserves = requires(rules::Account& account, const Request& press) {
  { Reserve(Asking(), account, press) } -> std::same_as<ErrorCode>;
  GiveBack(Asking(), account, press);
};

}  // namespace detail

// The same for a request whose price leaves the store as it is asked for, while its outcome is the server's to draw:
// the price is taken ahead, kept in the journal, and given back when a readable reply comes, before the rule takes it
// again with the outcome if the server agrees. A reply that cannot be read, or none, puts the account back as the
// journal does for every change made ahead.
template <class Request, class Then = Settled>
requires detail::Reserves<Request> ErrorCode AskReservedThenApply(const Request& request, Then settled = {}) {
  using Reply = typename Request::Reply;
  const ErrorCode verdict =
      detail::ApplyAhead([&request] { return Reserve(Asking(), Server_Data_Info_Script::instance(), request); });
  if (verdict != ErrorCode::Success) return verdict;
  detail::SendAsked(request, [request, settled](const Reply& reply) {
    if (reply.Error != ErrorCode::ReplyUnreadable) GiveBack(Asking(), Server_Data_Info_Script::instance(), request);
    const auto rule = [&](const Reply& agreed, rules::Paid& paid) { return detail::ApplyRule(request, agreed, paid); };
    detail::Settle(reply, rule, settled);
  });
  return verdict;
}

// The same for a request that the client makes on its own, unasked: only a refusal that stops play opens the notice.
template <class Request, class Then>
ErrorCode AskUnseenThenApply(const Request& request, Then settled) {
  return AskThenApply(request, std::move(settled), detail::StopsPlay);
}

// The same for a request whose rule also changes what a model keeps beside the account, such as the guild that it
// last read: `checked` is the verdict of the rule's checks now, and `rule(paid)`, or `rule(reply, paid)` where it reads
// what the server sent, applies the rule to the store and those records once the server agrees. `tells` chooses, as
// for `AskThenApply`, which refusals open the notice.
template <class Request, class Rule, class Then = Settled>
ErrorCode AskThenApplyBeside(const Request& request, ErrorCode checked, Rule rule, Then settled = {},
                             bool (*tells)(ErrorCode) = detail::AnyRefusal) {
  using Reply = typename Request::Reply;
  if (checked != ErrorCode::Success) return checked;
  detail::SendAsked(request, [rule = std::move(rule), settled, tells](const Reply& reply) {
    const auto applied = [&](const Reply& agreed, rules::Paid& paid) {
      ErrorCode verdict;
      if constexpr (std::is_invocable_r_v<ErrorCode, const Rule&, const Reply&, rules::Paid&>) {
        verdict = rule(agreed, paid);
      } else {
        verdict = rule(paid);
      }
      if (verdict == ErrorCode::Success) Server_Data_Info_Script::instance().UAT_Check();
      return verdict;
    };
    detail::Settle(reply, applied, settled, tells);
  });
  return checked;
}

// The same for a request whose rule changes only what is kept beside the account and that the asker has applied to
// those records at once, as the arena's decks are: `applied` is that rule's verdict, and nothing is sent unless it is
// Success. `handler`, tied to its owner, gets the reply whatever its code; without one, or once the owner is gone, a
// refusal opens the error notice.
template <class Request>
ErrorCode AskAppliedBeside(const Request& request, ErrorCode applied,
                           Callback<void(const typename Request::Reply&)> handler = {}) {
  if (applied == ErrorCode::Success) detail::SendAsked(request, detail::HandOrTell(std::move(handler)));
  return applied;
}

// The steps of a held button, sent as one request when the press ends. `Merge` adds a step to the request under way,
// or says that it is of another kind. Where the request's rule reserves, each step takes only the price of the press
// so far from the store, and the rule is applied to the whole press when it is sent; otherwise each step is applied
// to the store as it is taken.
template <class Request, bool (*Merge)(Request& into, const Request& step)>
class HeldAsk {
 public:
  ErrorCode Step(const Request& step) {
    if constexpr (detail::Reserves<Request>) {
      std::optional<Request> press = pending_;
      if (press && !Merge(*press, step)) {
        Send();
        press.reset();
      }
      if (!press) press = step;
      Server_Data_Info_Script& store = Server_Data_Info_Script::instance();
      if (pending_) GiveBack(Asking(), store, *pending_);
      const ErrorCode verdict = Reserve(Asking(), store, *press);
      if (verdict != ErrorCode::Success) {
        if (pending_) Reserve(Asking(), store, *pending_);
        return verdict;
      }
      pending_ = press;
      return verdict;
    } else {
      const ErrorCode verdict = ApplyOnly(step);
      if (verdict != ErrorCode::Success) return verdict;
      if (pending_ && !Merge(*pending_, step)) Send();
      if (!pending_) pending_ = step;
      return verdict;
    }
  }
  // Sends the steps taken; `handler` gets the reply, and without one a refusal opens the error notice. Nothing when
  // there were none.
  void Send() { Send(&protocol::ShowRefusal); }
  template <class Handler>
  void Send(Handler handler) {
    if (!pending_) return;
    const Request press = *std::exchange(pending_, std::nullopt);
    if constexpr (detail::Reserves<Request>) {
      GiveBack(Asking(), Server_Data_Info_Script::instance(), press);
      if (ApplyOnly(press) != ErrorCode::Success) return;
    }
    detail::SendAsked(press, std::move(handler));
  }
  // Forgets the steps: entering the game again has undone them.
  void Drop() { pending_.reset(); }
  const std::optional<Request>& pending() const { return pending_; }

 private:
  std::optional<Request> pending_;
};

}  // namespace account
