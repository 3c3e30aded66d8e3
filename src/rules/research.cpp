/*
 * Opens guild research, raises its level and switches its option deck, on the records in the
 * account's research list. Level and deck requests go through HeldResearch, while opening requires
 * that no record is held yet. The attribute row names the item to pay with, and the row of the
 * current level names how many. Records are shared pointers, so a change made through the one that
 * HeldResearch returns lands in the account.
 */
#include "rules/research.h"

#include "foundation/tables/data_tables.h"
#include "rules/amounts.h"
#include "rules/claims.h"
#include "rules/quest_counting.h"

namespace rules {
namespace {

const cResearchAttribute* AttributeRow(const DataTables& tables, eResearchSystemType type) {
  return tables.ResearchSystemTable.ResearchAttribute.Find(&cResearchAttribute::ResearchSystemType, type);
}

// The research of a guild member, when its system exists.
std::shared_ptr<ResearchData> HeldResearch(const Asking& asking, const Account& account, eResearchSystemType type) {
  // Outside a guild the answer is null even when the account still has the record, so its level
  // and deck can't be changed through these rules.
  if (!asking.in_guild || !AttributeRow(asking.tables, type)) return nullptr;
  return FindBy(account.sResearchData, &ResearchData::ResearchType, type);
}

}  // namespace

const cResearchLevel* ResearchLevelRow(const DataTables& tables, eResearchSystemType type, int level) {
  return tables.ResearchSystemTable.ResearchLevel.Find(&cResearchLevel::ResearchSystemType, type,
                                                       &cResearchLevel::ResearchLevel, level);
}

ErrorCode Check(const Asking& asking, const Account& account, const ReqGetResearch& request) {
  // A research already held is refused, so OpenResearch does not run again over its level and
  // decks.
  const bool held = FindBy(account.sResearchData, &ResearchData::ResearchType, request.ResearchSystemType) != nullptr;
  return asking.in_guild && AttributeRow(asking.tables, request.ResearchSystemType) && !held
             ? ErrorCode::Success
             : ErrorCode::InvalidRequest;
}

ErrorCode Apply(const Asking& asking, Account& account, const ReqGetResearch& request) {
  if (const ErrorCode refused = Check(asking, account, request); refused != ErrorCode::Success) return refused;
  OpenResearch(account, request.ResearchSystemType);
  return ErrorCode::Success;
}

ErrorCode Check(const Asking& asking, const Account& account, const ReqResearchLvUp& request) {
  const auto research = HeldResearch(asking, account, request.ResearchType);
  if (!research) return ErrorCode::InvalidRequest;
  const cResearchLevel* level = ResearchLevelRow(asking.tables, request.ResearchType, research->Level);
  // Level 3, for instance, needs its own row with a cost above 0 and also a row for level 4.
  if (!level || level->LevelCost <= 0 || !ResearchLevelRow(asking.tables, request.ResearchType, research->Level + 1)) {
    return ErrorCode::Restriction;
  }
  // The attribute row needs no null test, because HeldResearch returns a record only when that row
  // exists.
  const eItemType item = AttributeRow(asking.tables, request.ResearchType)->ResearchLevelItem;
  return CanAfford(account, item, level->LevelCost) ? ErrorCode::Success : ErrorCode::NotEnoughResource;
}

ErrorCode Apply(const Asking& asking, Account& account, const ReqResearchLvUp& request) {
  if (const ErrorCode refused = Check(asking, account, request); refused != ErrorCode::Success) return refused;
  const auto research = HeldResearch(asking, account, request.ResearchType);
  // The price is looked up by the level still held, so this must come before the increment.
  Consume(account, AttributeRow(asking.tables, request.ResearchType)->ResearchLevelItem,
          ResearchLevelRow(asking.tables, request.ResearchType, research->Level)->LevelCost);
  ++research->Level;
  CountAction(asking.tables, account, Action::ResearchLevelUp);
  return ErrorCode::Success;
}

ErrorCode Apply(const Asking& asking, Account& account, const ReqSwitchResearchOptionDeck& request) {
  const auto research = HeldResearch(asking, account, request.ResearchType);
  // Positions start at 0: with three decks, 0 to 2 pass, and with no decks every position is
  // refused.
  if (!research || request.DeckIdx < 0 || request.DeckIdx >= static_cast<int>(research->OptionDeck.size())) {
    return ErrorCode::InvalidRequest;
  }
  research->DeckIdx = request.DeckIdx;
  return ErrorCode::Success;
}

}  // namespace rules
