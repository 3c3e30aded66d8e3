/*
 * Raises relics of two families along one shared path: the public functions only pick a family and
 * hand the request to CheckAttempt or ApplyAttempt. A RelicFamily supplies the tables and the
 * account's level map, so the shared code never names a family. NextRelicAttempt turns the stored
 * level into a table row, and that row prices both the check and the payment. ApplyAttempt runs
 * the check before it touches the account, so a refused attempt changes nothing.
 */
#include "rules/relics.h"

#include "foundation/tables/game_const.h"
#include "rules/amounts.h"
#include "rules/quest_counting.h"

namespace rules {
namespace {

// A null row covers several refusals at once: an unknown relic, one at its top level, or a level
// without a row in the table.
ErrorCode CheckAttempt(const Asking& asking, const Account& account, const RelicFamily& family, eEffectType relic) {
  const cRelicLevelup* attempt = NextRelicAttempt(asking.tables, account, family, relic);
  if (!attempt) return ErrorCode::InvalidRequest;
  if (!CanAfford(account, attempt->ConsumableItem, attempt->ConsumableItemCount)) {
    return ErrorCode::NotEnoughResource;
  }
  return ErrorCode::Success;
}

ErrorCode ApplyAttempt(const Asking& asking, Account& account, const RelicFamily& family, eEffectType relic,
                       bool promoted, Paid& paid) {
  if (const ErrorCode refused = CheckAttempt(asking, account, family, relic); refused != ErrorCode::Success) {
    return refused;
  }
  // Not null, because the check above has just found the same row. It is fetched before the level
  // changes, since a raised level would select the next row.
  const cRelicLevelup& attempt = *NextRelicAttempt(asking.tables, account, family, relic);
  Consume(account, attempt.ConsumableItem, attempt.ConsumableItemCount);
  // The row's RelicLv equals the held level, so the new level is one above it. A relic that the
  // map lacks gets its entry here, at level 1.
  if (promoted) {
    (account.*family.held)[relic] = attempt.RelicLv + 1;
    UpdateRecord(account, eRecordDataType::RDT_RelicLevelCount_Total, 1);
  }
  if (asking.in_guild) {
    paid.guild_medals = RelicAttemptMedals();
    paid.guild_diamonds = GameConst::RELIC_RECORD_DIA_COST;
  }
  CountAction(asking.tables, account, Action::RelicLevelUp, {.amount = 1});
  CountAction(asking.tables, account, Action::RelicLevel);
  return ErrorCode::Success;
}

}  // namespace

const RelicFamily& Relics() {
  static const RelicFamily family{
      [](const DataTables& tables) -> const Table<cRelicDisplay>& { return tables.Relic_DataTable.RelicDisplay; },
      [](const DataTables& tables) -> const Table<cRelicLevelup>& { return tables.Relic_DataTable.RelicLevelup; },
      &Account::sRelicData};
  return family;
}

const RelicFamily& AntiquityRelics() {
  static const RelicFamily family{[](const DataTables& tables) -> const Table<cRelicDisplay>& {
                                    return tables.Relic_DataTable.AntiquityRelicDisplay;
                                  },
                                  [](const DataTables& tables) -> const Table<cRelicLevelup>& {
                                    return tables.Relic_DataTable.AntiquityRelicLevelup;
                                  },
                                  &Account::sAntiquityRelicData};
  return family;
}

int RelicLevel(const Account& account, const RelicFamily& family, eEffectType relic) {
  const int* level = (account.*family.held).Find(relic);
  return level ? *level : 0;
}

const cRelicLevelup* NextRelicAttempt(const DataTables& tables, const Account& account, const RelicFamily& family,
                                      eEffectType relic) {
  const cRelicDisplay* display = family.display(tables).Find(&cRelicDisplay::EffectType, relic);
  const int level = RelicLevel(account, family, relic);
  // With a MaxLv of 5, level 4 still finds the row whose RelicLv is 4, while level 5 gives null. A
  // negative stored level is refused as well.
  if (!display || level < 0 || level >= display->MaxLv) return nullptr;
  return family.levels(tables).Find(&cRelicLevelup::EffectType, relic, &cRelicLevelup::RelicLv, level);
}

// The result is a whole number and the rest is dropped: a cost of 250 at 100 diamonds per medal
// would give 2.
int RelicAttemptMedals() { return GameConst::RELIC_RECORD_DIA_COST / GameConst::DIA_MEDAL_POINT_CONVERSION_VALUE; }

ErrorCode Check(const Asking& asking, const Account& account, const ReqRelicLvUp& request) {
  return CheckAttempt(asking, account, Relics(), request.EffectType);
}

ErrorCode Check(const Asking& asking, const Account& account, const ReqAntiquityRelicLvUp& request) {
  return CheckAttempt(asking, account, AntiquityRelics(), request.EffectType);
}

ErrorCode Apply(const Asking& asking, Account& account, const ReqRelicLvUp& request, const RspRelicLvUp& reply,
                Paid& paid) {
  return ApplyAttempt(asking, account, Relics(), request.EffectType, reply.IsPromoted, paid);
}

ErrorCode Apply(const Asking& asking, Account& account, const ReqAntiquityRelicLvUp& request,
                const RspAntiquityRelicLvUp& reply, Paid& paid) {
  return ApplyAttempt(asking, account, AntiquityRelics(), request.EffectType, reply.IsPromoted, paid);
}

}  // namespace rules
