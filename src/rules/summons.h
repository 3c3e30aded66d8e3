// Summons: the options of a summon level, the draw, the summon experience and the level rewards.
#pragma once

#include "base/random.h"
#include "protocol/messages/shop.h"
#include "rules/request.h"

inline namespace nDataTables {
struct cSummonBase;
}

namespace rules {

// Relics and antiquity relics are summoned with their own request, and pay no guild medals.
bool IsRelicSummon(eSummonSystemType type);
// The options of a kind at a level, in button order.
std::vector<const cSummonBase*> SummonOptions(const DataTables& tables, eSummonSystemType type, int level);
// The experience that leaves a level; 0 at the last level and for a level without a row.
int SummonNeedExp(const DataTables& tables, eSummonSystemType type, int level);
// The option of the kind's present level that gives `count` items; null for none.
const cSummonBase* SummonOption(const DataTables& tables, const Account& account, eSummonSystemType type, int count);
// Adds summoned items to the kind's experience; one level at the most, the surplus staying.
void AddSummonExp(const DataTables& tables, SummonSystemData& record, int amount);

// `count` items of the kind's present level, one entry each: a rarity by its chance, then an item of its group.
RewardData DrawSummon(const DataTables& tables, const Account& account, eSummonSystemType type, int count,
                      Random& random);

// Whether the summon may be asked: a kind of its request, an option of the present level, and its price held.
ErrorCode Check(const Asking& asking, const Account& account, const ReqSummonItem& request);
ErrorCode Check(const Asking& asking, const Account& account, const ReqSummonRelic& request);
// Takes the price, credits what the server drew, counts the summon and raises the summon level.
ErrorCode Apply(const Asking& asking, Account& account, const ReqSummonItem& request, const RspSummonItem& reply,
                Paid& paid);
ErrorCode Apply(const Asking& asking, Account& account, const ReqSummonRelic& request, const RspSummonRelic& reply,
                Paid& paid);
ErrorCode Check(const Asking& asking, const Account& account, const ReqGetSummonLvReward& request);
// The table's reward of the lowest level reached and not yet claimed, which the server sends.
RewardData SummonLevelReward(const DataTables& tables, const Account& account, eSummonSystemType type);
// Credits the reward that the server sent for that level, and counts the level as rewarded.
ErrorCode Apply(const Asking& asking, Account& account, const ReqGetSummonLvReward& request,
                const RspGetSummonLvReward& reply, Paid& paid);

}  // namespace rules
