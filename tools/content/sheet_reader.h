#pragma once

#include <string>
#include <string_view>
#include <vector>

// Steps through the rows of a CSV text, passing over blank ones.
class SheetReader {
 public:
  // Throws on a malformed text.
  explicit SheetReader(std::string_view csv);

  // Moves to the next row; false when there is none.
  bool Read();
  // From 1, as a spreadsheet program counts.
  size_t row_number() const { return row_number_; }
  const std::vector<std::string>& cells() const { return rows_[row_number_ - 1]; }

 private:
  std::vector<std::vector<std::string>> rows_;
  size_t row_number_ = 0;
};

struct ExcelReaderExt {
  // The present row as exactly `fieldCountFix` texts. With 0 it gives the cells that are not empty, closed up.
  static std::vector<std::string> GetFieldList(const SheetReader& reader, size_t fieldCountFix);
};
