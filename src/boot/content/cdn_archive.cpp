// The data archive: its cache, its download and its installation.
#include <algorithm>
#include <charconv>

#include "base/files.h"
#include "base/strings.h"
#include "boot/boot_support.h"
#include "boot/content/cdn_manager.h"
#include "boot/state_machine.h"
#include "foundation/debug.h"
#include "foundation/localize.h"
#include "foundation/save_data.h"
#include "foundation/tables/data_tables.h"
#include "foundation/text_keys/ui.h"
#include "platform/services.h"

namespace {

constexpr int kBundleAttempts = 10;
constexpr double kRetrySeconds = 1;
constexpr double kOfflineSeconds = 2;
// A manifest is three short lines.
constexpr size_t kMostManifestBytes = 4096;

std::filesystem::path CachePath(std::string_view name) { return platform::Services::Current().data_directory / name; }

// The second line of a manifest identifies its archive.
std::string KeyOf(std::string_view manifest) {
  const std::vector<std::string_view> lines = Split(manifest, '\n');
  return lines.size() > 1 ? std::string(lines[1]) : "";
}

// The archive's length as its manifest gives it; a manifest without one leaves the download its general bound.
size_t ArchiveBytesOf(std::string_view manifest) {
  constexpr std::string_view kSizeField = "Size: ";
  for (const std::string_view line : Split(manifest, '\n')) {
    if (!line.starts_with(kSizeField)) continue;
    const std::string_view digits = line.substr(kSizeField.size());
    size_t size = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), size);
    if (error == std::errc{} && end == digits.data() + digits.size()) return size;
  }
  return platform::HttpClient::kMostBodyBytes;
}

bool IsCacheCurrent(std::string_view manifest) {
  const std::optional<std::string> cached = ReadFile(CachePath(ContentArchive::kManifestName));
  if (!cached) return false;
  Debug::Log("[CDN] " + KeyOf(manifest) + " / " + KeyOf(*cached));
  return KeyOf(manifest) == KeyOf(*cached);
}

}  // namespace

Routine CDNManager::FetchManifest(Result action) {
  Bytes manifest;
  co_await DownloadAsync(manifestURL, manifest, kMostManifestBytes);
  // The boot waits on the notice, in its state, for the player's retry.
  if (!manifest) co_return boot::OfferRestart(tooLarge ? boot::kTooLargeText : boot::kUnreachableText);
  manifestData = *manifest;
  if (!IsCacheCurrent(manifestData)) co_return DownloadBundleAsync(action);
  // A damaged copy leaves no archive, and installing then downloads one.
  bundle = ContentArchive::Open(ReadFile(CachePath(ContentArchive::kFileName)).value_or(""));
  action(true);
}

Routine CDNManager::FetchBundle(Result action) {
  while (true) {
    if (!tfs::IsReachable()) co_await RealSeconds(kOfflineSeconds);
    co_await TryBundle();
    ++bundleCount;
    if (bundle) co_return action(true);
    if (tooLarge || bundleCount >= kBundleAttempts) break;
    co_await RealSeconds(kRetrySeconds);
  }
  boot::OfferRestart(tooLarge ? boot::kTooLargeText : bundleDamaged ? ui_text::kDamagedText : boot::kUnreachableText);
  action(false);
}

Routine CDNManager::TryBundle() {
  Bytes bytes;
  co_await DownloadAsync(dataURL, bytes, std::min(ArchiveBytesOf(manifestData), platform::HttpClient::kMostBodyBytes));
  bundle = bytes ? ContentArchive::Open(*bytes) : std::nullopt;
  bundleDamaged = bytes && !bundle;
  // The manifest vouches for the archive beside it, so it is written last.
  if (bundle && WriteFileAtomically(CachePath(ContentArchive::kFileName), *bytes)) {
    WriteFileAtomically(CachePath(ContentArchive::kManifestName), manifestData);
  }
}

Routine CDNManager::Install(void (CDNManager::*install)() const, Result action) {
  if (!bundle) co_await TryBundle();
  if (bundle) (this->*install)();
  action(bundle.has_value());
}

void CDNManager::InstallTables() const { DataTables::SetInstance(bundle->tables); }

void CDNManager::InstallTexts() const {
  Localize::SetInstance(bundle->texts);
  SaveData_Script::SetActiveLanguage(boot::UsableLanguages());
  SaveData_Script::Language_Init(SaveData_Script::Save_Data().Language_Index);
}
