#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "base/reflection.h"

struct DataTables;
class TableBase;

// One cell of every row. Arrays and nested records are spread out: "RewardItem2.Count".
struct Column {
  std::string name;
  size_t offset;
  const FieldType* type;

  FieldRef In(const void* row) const { return {const_cast<char*>(static_cast<const char*>(row)) + offset, type}; }
  int64_t IntegerIn(const void* row) const { return type->get_integer(In(row).address); }
};

// Describes one table of the store at run time, for import, checking and packing.
class Sheet {
 public:
  // Every sheet, in the order of the store's fields.
  static const std::vector<Sheet>& All();
  static const Sheet* Named(std::string_view name);

  const std::string& name() const { return name_; }
  const std::vector<Column>& columns() const { return columns_; }
  // The column names as the first line of a CSV file.
  std::string Header() const;

  size_t RowCount(const DataTables& tables) const;
  const void* RowAt(const DataTables& tables, size_t position) const;
  // Gives the table `count` rows of defaults and has `fill_row` write each in turn.
  void Fill(DataTables& tables, size_t count, const std::function<void(void* row)>& fill_row) const;

  // Column k takes cell k. A cell that is empty or does not parse leaves its column's default; the positions of
  // those that do not parse are returned. Too few cells throw std::out_of_range.
  std::vector<size_t> ImportRow(const std::vector<std::string>& cells, void* row) const;

 private:
  struct Collector;

  void AddColumns(const std::string& name, FieldRef field, const void* row);
  const TableBase& TableIn(const DataTables& tables) const;

  std::string name_;
  std::vector<Column> columns_;
  size_t table_offset_ = 0;
  size_t row_size_ = 0;
  void* (*new_rows_)(size_t count) = nullptr;
  void (*delete_rows_)(void* rows) = nullptr;
};
