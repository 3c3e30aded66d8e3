// The templates that others include, which are checked as parts of those rather than alone.
#pragma once

#include <regex>
#include <set>
#include <string>

#include "base/files.h"
#include "engine/resources.h"

inline std::set<std::string> IncludedTemplates() {
  const std::regex include("template=\"([^\"]+)\"");
  std::set<std::string> names;
  for (const std::filesystem::path& file : Resources::List("templates", ".xml")) {
    const std::string xml = ReadFile(file).value();
    for (std::sregex_iterator match(xml.begin(), xml.end(), include), end; match != end; ++match) {
      names.insert((*match)[1]);
    }
  }
  return names;
}
