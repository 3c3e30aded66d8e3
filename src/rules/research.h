// The guild research: opening it, its levels and which of its option decks counts.
#pragma once

#include "foundation/tables/data_tables.h"
#include "protocol/messages/growth.h"
#include "rules/account.h"
#include "rules/request.h"

namespace rules {

// The level row of a research; null past the table.
const cResearchLevel* ResearchLevelRow(const DataTables& tables, eResearchSystemType type, int level);

// Opens the research for a member of a guild: a first level and empty decks.
ErrorCode Check(const Asking& asking, const Account& account, const ReqGetResearch& request);
ErrorCode Apply(const Asking& asking, Account& account, const ReqGetResearch& request);
// Pays the current level's cost in the research's item for the next level. The last level costs 0 and goes no
// further.
ErrorCode Check(const Asking& asking, const Account& account, const ReqResearchLvUp& request);
ErrorCode Apply(const Asking& asking, Account& account, const ReqResearchLvUp& request);
// Selects one of the option decks; only its options count in the hero's stats.
ErrorCode Apply(const Asking& asking, Account& account, const ReqSwitchResearchOptionDeck& request);

}  // namespace rules
