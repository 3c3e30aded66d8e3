/*
 * Reads and replaces whole files, reporting failure by the return value, and makes temporary
 * folders, whose constructor throws instead.
 */
#include "base/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

bool WriteAll(int file, std::string_view contents) {
  while (!contents.empty()) {
    const ssize_t written = write(file, contents.data(), contents.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) contents.remove_prefix(written);
  }
  return true;
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path) {
  std::error_code error;
  const uintmax_t size = fs::file_size(path, error);
  if (error) return std::nullopt;
  std::string contents(size, '\0');
  std::ifstream file(path, std::ios::binary);
  // An empty file gives an empty string; one that shrank after it was measured gives nullopt.
  if (!file.read(contents.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return contents;
}

bool WriteFileAtomically(const fs::path& path, std::string_view contents) {
  std::error_code error;
  fs::create_directories(path.parent_path(), error);
  // The draft lies beside the target because a rename can replace a file in one step just within
  // one file system.
  const fs::path draft = fs::path(path) += ".new";
  const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (file < 0) return false;
  // The data must reach the disk before the rename, or a power cut could leave the final name on
  // an incomplete file.
  const bool written = WriteAll(file, contents) && fsync(file) == 0;
  // close stands first so that it runs even after a failed write.
  if (close(file) != 0 || !written) {
    fs::remove(draft, error);
    return false;
  }
  fs::rename(draft, path, error);
  return !error;
}

TemporaryDirectory::TemporaryDirectory() {
  std::string pattern = fs::temp_directory_path() / "kalvoran-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
  path_ = pattern;
}

TemporaryDirectory::~TemporaryDirectory() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}
