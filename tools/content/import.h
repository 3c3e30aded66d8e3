#pragma once

#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "foundation/localize.h"
#include "foundation/tables/data_tables.h"

// Everything that was read from the source folders, with whatever is wrong with it.
struct Content {
  DataTables tables;
  Localize texts;
  // By sheet, the "file:row" that each row came from.
  std::map<std::string, std::vector<std::string>> origins;
  // The attack timelines, timelines/*.xml of each folder.
  std::vector<std::filesystem::path> timelines;
  std::vector<std::string> problems;
};

// Reads tables/**/<Sheet>.csv and text/<TABLE>/*.csv of each folder, and finds its timelines. A sheet's header names
// the columns that the file fills, in any order. Rows from several files follow one another by folder and then by path.
Content ImportContent(std::span<const std::filesystem::path> folders);
