/*
 * Turns folders of CSV sources into one Content in memory: table rows, texts for each language,
 * and the paths of the timelines. ImportContent lists the files, lets each sheet pick its own by
 * name, and gathers the texts from all their files before it splits them by language. Bad data
 * does not stop the run: the steps pass the same Content along and append to its list of problems,
 * so one run can report many of them.
 */
#include "content/import.h"

#include <algorithm>
#include <regex>
#include <set>

#include "base/files.h"
#include "base/strings.h"
#include "content/sheet_reader.h"
#include "foundation/tables/sheet.h"

namespace {

namespace fs = std::filesystem;

// Entry i takes its text from cell i + 1 of a text row, so this order has to match the language
// columns of kTextHeader.
constexpr std::array kLanguages{DeviceLanguage::English, DeviceLanguage::Korean};
const std::vector<std::string> kTextHeader{"key", "English", "Korean"};

struct SourceRow {
  std::string origin;
  std::vector<std::string> cells;
};

struct SourceFile {
  std::vector<std::string> header;
  std::vector<SourceRow> rows;
};

std::vector<fs::path> FilesIn(std::span<const fs::path> folders, std::string_view subfolder,
                              std::string_view extension = ".csv") {
  std::vector<fs::path> files;
  for (const fs::path& folder : folders) {
    if (!fs::exists(folder / subfolder)) continue;
    const auto first = std::ssize(files);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder / subfolder)) {
      if (entry.path().extension() == extension) files.push_back(entry.path());
    }
    // Directory iteration has no fixed order, so each folder's files are sorted, but only among
    // themselves: the files of an earlier folder stay ahead of those of a later one.
    std::sort(files.begin() + first, files.end());
  }
  return files;
}

// The reader parses the whole text when it is built, so a malformed file yields a problem, an
// empty header and no rows. Otherwise every row leaves here with as many cells as the header.
SourceFile ReadSource(const fs::path& path, Content& content) {
  SourceFile file;
  try {
    SheetReader reader(ReadFile(path).value());
    if (reader.Read()) file.header = reader.cells();
    while (reader.Read()) {
      std::string origin = Format("{0}:{1}", path.string(), reader.row_number());
      if (reader.cells().size() > file.header.size()) content.problems.push_back(origin + ": more cells than columns");
      file.rows.push_back({std::move(origin), ExcelReaderExt::GetFieldList(reader, file.header.size())});
    }
  } catch (const std::exception& error) {
    content.problems.push_back(Format("{0}: {1}", path.string(), error.what()));
  }
  return file;
}

// The rows of one file, with their cells in the sheet's column order.
std::vector<SourceRow> ReadSheetFile(const Sheet& sheet, const fs::path& path, Content& content) {
  SourceFile file = ReadSource(path, content);
  std::vector<size_t> places;
  for (const std::string& name : file.header) {
    const size_t place = std::ranges::find(sheet.columns(), name, &Column::name) - sheet.columns().begin();
    // The place equals the number of columns when the name was not found. One bad name drops all
    // rows of the file.
    if (place == sheet.columns().size() || std::ranges::count(places, place) > 0) {
      content.problems.push_back(Format("{0}: unknown or repeated column \"{1}\"", path.string(), name));
      return {};
    }
    places.push_back(place);
  }
  for (SourceRow& row : file.rows) {
    // Columns that the file does not name stay empty. With sheet columns A, B, C and the header
    // C,A, places is {2, 0}, and the row 5,7 becomes 7, empty, 5.
    std::vector<std::string> cells(sheet.columns().size());
    for (size_t i = 0; i < places.size(); ++i) cells[places[i]] = std::move(row.cells[i]);
    row.cells = std::move(cells);
  }
  return std::move(file.rows);
}

// Screens address these two lists by position in display order.
void SortForDisplay(const Sheet& sheet, std::vector<SourceRow>& rows) {
  static const std::map<std::string, std::string> order_columns{{"TierReward", "OderID"},
                                                                {"CompanionDisplay", "OderId"}};
  const auto order = order_columns.find(sheet.name());
  if (order == order_columns.end()) return;
  const size_t place = std::ranges::find(sheet.columns(), order->second, &Column::name) - sheet.columns().begin();
  // A number that cannot be read gives an empty optional, which sorts before every number. Rows
  // with equal numbers keep their file order.
  std::ranges::stable_sort(rows, {}, [&](const SourceRow& row) { return ParseNumber<int32_t>(row.cells[place]); });
}

void ImportSheet(const Sheet& sheet, std::span<const fs::path> files, Content& content) {
  std::vector<SourceRow> rows;
  for (const fs::path& path : files) {
    if (path.stem() == sheet.name()) std::ranges::move(ReadSheetFile(sheet, path, content), std::back_inserter(rows));
  }
  SortForDisplay(sheet, rows);
  std::vector<std::string>& origins = content.origins[sheet.name()];
  sheet.Fill(content.tables, rows.size(), [&](void* row) {
    // The size of origins doubles as the index of the next source row, so the row has to be picked
    // before its origin is pushed. This relies on the list being empty at the start, as it is when
    // each sheet is imported once.
    const SourceRow& source = rows[origins.size()];
    origins.push_back(source.origin);
    for (const size_t column : sheet.ImportRow(source.cells, row)) {
      content.problems.push_back(Format("{0}: column {1}: cannot read \"{2}\"", source.origin,
                                        sheet.columns()[column].name, source.cells[column]));
    }
  });
}

// A set ignores order and repeats, so a translation may move its placeholders: "{0} of {1}"
// matches "{1}: {0}". The part after the number counts, so {0} and {0:N0} differ.
std::set<std::string> PlaceholdersOf(const std::string& text) {
  static const std::regex placeholder(R"(\{\d+[^{}]*\})");
  if (!Contains(text, "{")) return {};
  return {std::sregex_token_iterator(text.begin(), text.end(), placeholder), std::sregex_token_iterator()};
}

// By table name and key; the cells are the key and one text a language.
using TextRows = std::map<std::string, std::map<int32_t, SourceRow>>;

void AddText(std::map<int32_t, SourceRow>& table, const SourceRow& row, Content& content) {
  const auto report = [&](const std::string& problem) { content.problems.push_back(row.origin + ": " + problem); };
  const std::optional<int32_t> key = ParseNumber<int32_t>(row.cells[0]);
  if (!key || *key < 0) return report("column key: cannot read \"" + row.cells[0] + "\"");
  if (row.cells[1].empty() != row.cells[2].empty()) report("one language has no text");
  if (PlaceholdersOf(row.cells[1]) != PlaceholdersOf(row.cells[2])) report("the languages' placeholders differ");
  // The first row of a key is kept. A repeat passes if its cells are the same; otherwise the
  // problem names both origins.
  const SourceRow& first = table.try_emplace(*key, row).first->second;
  if (first.cells != row.cells) report(Format("key {0} has other words in {1}", *key, first.origin));
}

TextRows ReadTexts(std::span<const fs::path> files, Content& content) {
  TextRows tables;
  for (const fs::path& path : files) {
    const SourceFile file = ReadSource(path, content);
    // The exact match also guarantees three cells in each row, which AddText and ImportTexts index
    // without a check.
    if (file.header != kTextHeader) {
      content.problems.push_back(path.string() + ": the header must be " + Join(kTextHeader, ","));
      continue;
    }
    // The folder that directly holds the file names the table, so files from several source
    // folders can add to one table.
    auto& table = tables[ToLower(path.parent_path().filename().string())];
    for (const SourceRow& row : file.rows) AddText(table, row, content);
  }
  return tables;
}

void ImportTexts(std::span<const fs::path> files, Content& content) {
  const TextRows tables = ReadTexts(files, content);
  for (size_t i = 0; i < kLanguages.size(); ++i) {
    Localize::cLocalizeData language{kLanguages[i]};
    for (const auto& [name, rows] : tables) {
      Localize::cLocalData table{name};
      for (const auto& [key, row] : rows) table.TextList.push_back({key, ReplaceAll(row.cells[i + 1], "\\n", "\n")});
      language.LocalData.push_back(std::move(table));
    }
    content.texts.LocalizeData.push_back(std::move(language));
  }
}

}  // namespace

Content ImportContent(std::span<const fs::path> folders) {
  Content content;
  const std::vector<fs::path> sheet_files = FilesIn(folders, "tables");
  // ImportSheet takes files by name, so without this loop a misnamed file would be left out
  // silently.
  for (const fs::path& path : sheet_files) {
    if (!Sheet::Named(path.stem().string())) content.problems.push_back(path.string() + ": no table has this name");
  }
  for (const Sheet& sheet : Sheet::All()) ImportSheet(sheet, sheet_files, content);
  ImportTexts(FilesIn(folders, "text"), content);
  content.timelines = FilesIn(folders, "timelines", ".xml");
  return content;
}
