/*
 * Finds files by relative path in an ordered list of roots kept for the run. Find and Read take
 * the first root that has the file, so earlier roots override later ones, while List gathers from
 * every root and keeps files that share a relative path.
 */
#include "engine/resources.h"

#include <algorithm>

#include "base/files.h"
#include "base/paths.h"
#include "base/run_local.h"

namespace fs = std::filesystem;

namespace {

struct RootList {
  std::vector<fs::path> roots{SourceDirectory() / "content", BuildDirectory() / "content"};
};

}  // namespace

void Resources::AddRoot(const fs::path& root) {
  std::vector<fs::path>& roots = RunLocal<RootList>().roots;
  // Goes to the front, so the root added last wins.
  roots.insert(roots.begin(), root);
}

const std::vector<fs::path>& Resources::Roots() { return RunLocal<RootList>().roots; }

std::optional<fs::path> Resources::Find(std::string_view path) {
  for (const fs::path& root : Roots()) {
    std::error_code error;
    if (fs::is_regular_file(root / path, error)) return root / path;
  }
  return std::nullopt;
}

std::optional<std::string> Resources::Read(std::string_view path) {
  const std::optional<fs::path> file = Find(path);
  return file ? ReadFile(*file) : std::nullopt;
}

std::vector<fs::path> Resources::List(std::string_view folder, std::string_view suffix) {
  std::vector<fs::path> files;
  for (const fs::path& root : Roots()) {
    const size_t first = files.size();
    std::error_code error;
    // With the error code, a root that lacks the folder gives an empty loop instead of an
    // exception.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder, error)) {
      if (entry.path().native().ends_with(suffix)) files.push_back(entry.path());
    }
    // Directory order is unspecified, so each root's files are sorted separately, keeping the
    // roots in search order.
    std::sort(files.begin() + static_cast<ptrdiff_t>(first), files.end());
  }
  return files;
}
