#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct DataTables;
class Localize;

// The design tables and the texts in one file. The build packs it once: the client reads it as its built-in copy,
// and the content server offers the same bytes for download.
struct ContentArchive {
  static constexpr std::string_view kFileName = "kalvoran.data";
  static constexpr std::string_view kManifestName = "kalvoran.data.manifest";

  // Where the build leaves the archive and its manifest.
  static std::filesystem::path PackedDirectory();

  // Read once for the process, from any thread. Throws if the build has not packed it.
  static const ContentArchive& BuiltIn();

  // Empty if the bytes are damaged or were packed for other row classes. An archive equal to the built-in copy shares
  // its memory.
  static std::optional<ContentArchive> Open(std::string_view bytes);

  static std::string Pack(const DataTables& tables, const Localize& texts);
  // A text whose second line identifies the archive's content.
  static std::string ManifestOf(std::string_view bytes);

  std::string digest;
  std::shared_ptr<const DataTables> tables;
  std::shared_ptr<const Localize> texts;
};
