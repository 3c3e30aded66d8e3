// Short names for the account and the tables, which most of the game reads.
#pragma once

#include "account/store.h"
#include "foundation/tables/data_tables.h"

inline Server_Data_Info_Script& Store() { return Server_Data_Info_Script::instance(); }
inline const DataTables& Tables() { return DataTables::instance(); }
// The last main stage that the hero has cleared.
inline int BestMainStage() { return Store().MainStageData->MaxClearId; }
