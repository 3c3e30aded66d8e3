#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Replaces the file in one step, making its folder if need be: a kill in mid-write leaves the old contents. The file
// is readable by its owner alone.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view contents);

// A fresh folder that is removed with everything in it.
class TemporaryDirectory {
 public:
  TemporaryDirectory();
  TemporaryDirectory(const TemporaryDirectory&) = delete;
  TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
  ~TemporaryDirectory();

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};
