/*
 * Builds a run-time description of the tables in DataTables and uses it to read text cells into
 * rows and to reach or replace a table's rows without knowing their C++ type. The description is
 * made once, by walking the field lists of a default store and recording byte offsets, which then
 * hold for every DataTables object. A caller can import a table by having the callback of Fill
 * pass each row to ImportRow.
 */
#include "foundation/tables/sheet.h"

#include <algorithm>

#include "base/strings.h"
#include "foundation/tables/data_tables.h"

namespace {

size_t OffsetIn(const void* whole, const void* part) {
  return static_cast<const char*>(part) - static_cast<const char*>(whole);
}

// Tries the cell as a number first and, for an enumeration, then as a member name. The range check
// precedes the store, so a number too large for a narrow field is refused instead of being cut
// down.
bool ParseInteger(std::string_view cell, FieldRef field) {
  const bool is_enum = field.kind() == FieldKind::Enum;
  std::optional<int64_t> value = ParseNumber<int64_t>(cell);
  if (!value && is_enum) value = field.type->enum_info().ValueOf(cell);
  if (!value || *value < field.type->least || *value > static_cast<int64_t>(field.type->most)) return false;
  // An enumeration's number names one of its members, like its name does.
  if (is_enum && !field.type->enum_info().Has(static_cast<int32_t>(*value))) return false;
  field.type->set_integer(field.address, *value);
  return true;
}

bool ParseCell(std::string_view cell, FieldRef field) {
  switch (field.kind()) {
    case FieldKind::String:
      field.As<std::string>() = cell;
      return true;
    case FieldKind::Bool: {
      const std::string word = ToLower(Trim(cell));
      // Every word but "true" stores false; the return value tells a real false from an unreadable
      // cell such as "yes".
      field.As<bool>() = word == "true";
      return word == "true" || word == "false";
    }
    case FieldKind::Float: {
      // Commas are removed first, so "1,250.5" is read as 1250.5.
      const std::optional<float> value = ParseNumber<float>(ReplaceAll(cell, ",", ""));
      field.As<float>() = value.value_or(0);
      return value.has_value();
    }
    default:
      return ParseInteger(cell, field);
  }
}

}  // namespace

// Walks the field lists of the store and of its groups.
struct Sheet::Collector {
  DataTables store;
  std::vector<Sheet> sheets;

  template <class... Fields>
  void operator()(std::string_view names, Fields&... fields) {
    const std::vector<std::string_view> list = Split(names, ',');
    // The comma fold runs left to right, which keeps each name paired with its field.
    size_t next = 0;
    (Visit(list[next++], fields), ...);
  }

  template <class Group>
  void Visit(std::string_view, Group& group) {
    group.VisitFields(*this);
  }

  template <class Row>
  void Visit(std::string_view name, Table<Row>& table) {
    Add(
        name, table, FieldTypeOf<Row>(), sizeof(Row), [](size_t count) -> void* { return new Row[count]; },
        [](void* rows) { delete[] static_cast<Row*>(rows); });
  }

  void Add(std::string_view name, const TableBase& table, const FieldType& row_type, size_t row_size,
           void* (*new_rows)(size_t), void (*delete_rows)(void*)) {
    Sheet& sheet = sheets.emplace_back();
    sheet.name_ = Trim(name);
    sheet.table_offset_ = OffsetIn(&store, &table);
    sheet.row_size_ = row_size;
    sheet.new_rows_ = new_rows;
    sheet.delete_rows_ = delete_rows;
    // One default row is enough to measure the columns; it is freed on return, as the sheet keeps
    // only offsets and type pointers.
    const std::shared_ptr<void> sample(new_rows(1), delete_rows);
    sheet.AddColumns("", {sample.get(), &row_type}, sample.get());
  }
};

const std::vector<Sheet>& Sheet::All() {
  static const std::vector<Sheet> sheets = [] {
    Collector collector;
    collector.store.VisitFields(collector);
    return std::move(collector.sheets);
  }();
  return sheets;
}

const Sheet* Sheet::Named(std::string_view name) {
  const auto found = std::ranges::find(All(), name, &Sheet::name);
  return found == All().end() ? nullptr : &*found;
}

std::string Sheet::Header() const {
  std::string header;
  for (const Column& column : columns_) header.append(header.empty() ? "" : ",").append(column.name);
  return header;
}

size_t Sheet::RowCount(const DataTables& tables) const { return TableIn(tables).size(); }

const void* Sheet::RowAt(const DataTables& tables, size_t position) const {
  return static_cast<const char*>(TableIn(tables).rows()) + position * row_size_;
}

void Sheet::Fill(DataTables& tables, size_t count, const std::function<void(void* row)>& fill_row) const {
  // The new rows are filled before Reset puts them in place, so an exception from fill_row leaves
  // the table as it was.
  const std::shared_ptr<void> rows(new_rows_(count), delete_rows_);
  for (size_t i = 0; i < count; ++i) fill_row(static_cast<char*>(rows.get()) + i * row_size_);
  const_cast<TableBase&>(TableIn(tables)).Reset(rows, count, row_size_);
}

std::vector<size_t> Sheet::ImportRow(const std::vector<std::string>& cells, void* row) const {
  std::vector<size_t> unparsed;
  for (size_t i = 0; i < columns_.size(); ++i) {
    // The at() call throws on a short line before cells[i] is read unchecked; cells parsed earlier
    // stay written in the row.
    if (!cells.at(i).empty() && !ParseCell(cells[i], columns_[i].In(row))) unparsed.push_back(i);
  }
  return unparsed;
}

// Recurses until it reaches single values and adds a column for each. An array field Effect with
// three elements gives the name prefixes Effect1, Effect2 and Effect3, counted from one.
void Sheet::AddColumns(const std::string& name, FieldRef field, const void* row) {
  const FieldType& type = *field.type;
  if (type.kind == FieldKind::Record) {
    for (size_t i = 0; i < type.field_names.size(); ++i) {
      AddColumns((name.empty() ? "" : name + ".").append(type.field_names[i]), type.field(field.address, i), row);
    }
  } else if (type.kind == FieldKind::List) {
    for (size_t i = 0; i < type.size(field.address); ++i) {
      AddColumns(name + std::to_string(i + 1), type.element(field.address, i), row);
    }
  } else {
    columns_.push_back({name, OffsetIn(row, field.address), &type});
  }
}

const TableBase& Sheet::TableIn(const DataTables& tables) const {
  return *reinterpret_cast<const TableBase*>(reinterpret_cast<const char*>(&tables) + table_offset_);
}
