// Relics and antiquity relics: one level per effect type, raised one attempt at a time on the server's roll.
#pragma once

#include "foundation/tables/data_tables.h"
#include "protocol/messages/growth.h"
#include "rules/account.h"
#include "rules/request.h"

namespace rules {

// An attempt's chance is out of this, and shown in whole percent.
inline constexpr int kRelicChanceScale = 10'000'000;
inline constexpr int kRelicChancePerPercent = kRelicChanceScale / 100;

// What tells the two families of relics apart.
struct RelicFamily {
  const Table<cRelicDisplay>& (*display)(const DataTables& tables);
  const Table<cRelicLevelup>& (*levels)(const DataTables& tables);
  OrderedMap<eEffectType, int> Account::*held;
};
const RelicFamily& Relics();
const RelicFamily& AntiquityRelics();

// A relic that the account's map lacks is at level 0.
int RelicLevel(const Account& account, const RelicFamily& family, eEffectType relic);
// The row of the attempt from the relic's level: its item, count and chance. Null past the relic's top level.
const cRelicLevelup* NextRelicAttempt(const DataTables& tables, const Account& account, const RelicFamily& family,
                                      eEffectType relic);

// The guild medals that an answered attempt gives a player in a guild.
int RelicAttemptMedals();

// An attempt: the relic is below its top and its copies are held. Whether it succeeds is the server's roll, named
// in the reply; either way the copies are taken and the attempt counted, and in a guild it gives medals.
ErrorCode Check(const Asking& asking, const Account& account, const ReqRelicLvUp& request);
ErrorCode Check(const Asking& asking, const Account& account, const ReqAntiquityRelicLvUp& request);
ErrorCode Apply(const Asking& asking, Account& account, const ReqRelicLvUp& request, const RspRelicLvUp& reply,
                Paid& paid);
ErrorCode Apply(const Asking& asking, Account& account, const ReqAntiquityRelicLvUp& request,
                const RspAntiquityRelicLvUp& reply, Paid& paid);

}  // namespace rules
