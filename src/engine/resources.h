#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The game's built-in files: the hand-written content/ of the source tree and the generated one of the build.
class Resources {
 public:
  Resources() = delete;

  // Adds a folder with the same layout, searched first, for the rest of this run.
  static void AddRoot(const std::filesystem::path& root);
  static const std::vector<std::filesystem::path>& Roots();

  // `path` is relative to a root: "theme.xml".
  static std::optional<std::filesystem::path> Find(std::string_view path);
  static std::optional<std::string> Read(std::string_view path);
  // Every file below `folder` of any root whose name ends in `suffix`, in a fixed order.
  static std::vector<std::filesystem::path> List(std::string_view folder, std::string_view suffix);
};
