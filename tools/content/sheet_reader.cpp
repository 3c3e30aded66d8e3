/*
 * Parses a whole CSV text at once into rows of its own strings, then steps through them. A caller
 * may use cells() only after Read has returned true.
 */
#include "content/sheet_reader.h"

#include <algorithm>
#include <orcus/csv_parser.hpp>

#include "base/strings.h"

namespace {

struct RowCollector : orcus::csv_handler {
  std::vector<std::vector<std::string>> rows;

  void begin_row() { rows.emplace_back(); }
  // The parser may pass a temporary buffer, so the text is copied at once.
  void cell(const char* text, size_t length, bool) { rows.back().emplace_back(std::string_view(text, length)); }
};

}  // namespace

SheetReader::SheetReader(std::string_view csv) {
  const std::string text = ReplaceAll(csv, "\r\n", "\n");
  orcus::csv::parser_config config;
  config.delimiters = ",";
  config.text_qualifier = '"';
  RowCollector collector;
  orcus::csv_parser<RowCollector>(text.data(), text.size(), collector, config).parse();
  rows_ = std::move(collector.rows);
}

bool SheetReader::Read() {
  while (row_number_ < rows_.size()) {
    // Blank rows are counted too, so row numbers still match the source.
    ++row_number_;
    if (!std::ranges::all_of(cells(), &std::string::empty)) return true;
  }
  return false;
}

std::vector<std::string> ExcelReaderExt::GetFieldList(const SheetReader& reader, size_t fieldCountFix) {
  std::vector<std::string> fields = reader.cells();
  if (fieldCountFix == 0) {
    std::erase(fields, "");
  } else {
    // With a count of 3, two cells gain an empty third, and five lose their last two.
    fields.resize(fieldCountFix);
  }
  return fields;
}
