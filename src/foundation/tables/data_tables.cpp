/*
 * Hands out the current design tables and keeps the earlier sets alive. Reads go to the set
 * installed last in this run, or to the packed copy while there is none.
 */
#include "foundation/tables/data_tables.h"

#include "base/run_local.h"
#include "foundation/content_archive.h"

namespace {

// Every store that this run has installed; the last is the current one.
struct InstalledTables {
  std::vector<std::shared_ptr<const DataTables>> stores;
};

}  // namespace

const DataTables& DataTables::instance() {
  const auto& stores = RunLocal<InstalledTables>().stores;
  return stores.empty() ? BuiltIn() : *stores.back();
}

void DataTables::SetInstance(std::shared_ptr<const DataTables> tables) {
  RunLocal<InstalledTables>().stores.push_back(std::move(tables));
}

const DataTables& DataTables::BuiltIn() { return *ContentArchive::BuiltIn().tables; }

// Text that does not parse as a number gives 0, not an error.
BigInteger nDataTables::BigNumberOf(const std::string& text) { return BigInteger::Parse(text).value_or(0); }

const Table<CompanionLevelRow>& cCompanionStatus_DataTable::Of(eCompanionType companion) const {
  static const Table<CompanionLevelRow> none;
  // The index is the enum's value, so this order must follow eCompanionType: CT_Neo is 4 and finds
  // Neo. CT_None and values outside the enum give the static empty table, so the returned
  // reference stays valid.
  const std::array by_type{&none, &Andy,   &Maria, &Mina, &Neo,       &Jason,  &Gronk, &Eri,
                           &Sam,  &Edward, &Wade,  &Jin,  &GhostMask, &Mystic, &Aurora};
  return IsEnumMember(companion) ? *by_type[ToInt(companion)] : none;
}
