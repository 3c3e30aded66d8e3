/*
 * Runs the import and the checks over the given folders, and packs the result only if the list of
 * problems is still empty after both. Problems and failed writes go to the error stream and give
 * exit code 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <ranges>

#include "base/files.h"
#include "content/checks.h"
#include "foundation/content_archive.h"
#include "foundation/tables/sheet.h"

namespace {

constexpr size_t kMostProblemsShown = 40;

void PrintColumns() {
  for (const Sheet& sheet : Sheet::All()) std::cout << sheet.name() << ": " << sheet.Header() << '\n';
  // CLI11_PARSE catches this and ends the program with code 0. As the flag triggers during
  // parsing, it acts before the required options are checked, so --columns works alone.
  throw CLI::Success();
}

bool WriteArchive(const Content& content, const std::filesystem::path& folder) {
  const std::string archive = ContentArchive::Pack(content.tables, content.texts);
  // The manifest is computed from the packed bytes and written second, so a failed archive write
  // leaves the manifest untouched.
  return WriteFileAtomically(folder / ContentArchive::kFileName, archive) &&
         WriteFileAtomically(folder / ContentArchive::kManifestName, ContentArchive::ManifestOf(archive));
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Checks the design tables and texts, and packs them into the data archive with its manifest.");
  std::filesystem::path output;
  std::vector<std::filesystem::path> folders;
  app.add_option("--output", output, "Folder for the archive and its manifest")->required();
  app.add_option("folders", folders, "Folders that hold tables/ and text/")->required()->check(CLI::ExistingDirectory);
  app.add_flag_callback("--columns", PrintColumns, "Print every sheet's header row and exit")->trigger_on_parse();
  CLI11_PARSE(app, argc, argv);

  Content content = ImportContent(folders);
  CheckContent(content);
  if (!content.problems.empty()) {
    // The limit applies to the printed lines; the count below covers all problems.
    for (const std::string& problem : content.problems | std::views::take(kMostProblemsShown))
      std::cerr << problem << '\n';
    std::cerr << content.problems.size() << " problem(s); nothing was packed\n";
    return 1;
  }
  if (!WriteArchive(content, output)) {
    std::cerr << "cannot write to " << output << '\n';
    return 1;
  }
  return 0;
}
