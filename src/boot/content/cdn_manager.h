#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/callback.h"
#include "boot/content/boot_files.h"
#include "engine/scene/component.h"
#include "foundation/build_settings.h"
#include "foundation/content_archive.h"

// Fetches the boot files and the data archive, keeps what they say, and installs the downloaded tables and texts.
// It does one job at a time: a new one ends the one before. One lives for the whole run.
class CDNManager : public Component {
 public:
  using Result = Callback<void(bool)>;

  static CDNManager& Instance();

  // These four tell the player of a failure themselves, before they call back.
  // The server list.
  void DownloadCDNAsync(Result action) { Begin(FetchServerList(std::move(action))); }
  // The endpoints and the country rules.
  void DownloadServerAsync(Result action) { Begin(FetchEndpoints(std::move(action))); }
  // Takes the cached archive if the manifest says that it is current, and downloads it otherwise.
  void BundleVersionAsync(Result action) { Begin(FetchManifest(std::move(action))); }
  void DownloadBundleAsync(Result action) { Begin(FetchBundle(std::move(action))); }

  void LoadDataTableAsync(Result action) { Begin(Install(&CDNManager::InstallTables, std::move(action))); }
  void LoadLocalizeAsync(Result action) { Begin(Install(&CDNManager::InstallTexts, std::move(action))); }

  // Whether the server's clock is in the maintenance window.
  bool CompareInseption() const;
  // Whether the app has to be updated.
  bool CompareVersion() const;
  DateTime InseptionTime() const { return insEndTime; }

  // Of the download in flight: 0 to 1, and as "38%".
  float progress() const { return progress_; }
  std::string percent() const;

  TitleSetting::ServerType curServer = TitleSetting::ServerType::Release;
  bool isStopServer = false;  // the service has ended
  bool isShowIntro = false;

 private:
  using Bytes = std::optional<std::string>;

  void Begin(Routine job);
  // Both arguments belong to the awaiting routine. A body longer than `most_bytes` is not read, gives no bytes and
  // sets `tooLarge`.
  Routine DownloadAsync(const std::string& url, Bytes& bytes, size_t most_bytes);

  Routine FetchServerList(Result action);
  Routine FetchEndpoints(Result action);
  Routine DownloadCountryAsync();
  bool ApplyData(const ServerInfo& info);
  bool ApplyServer(const InseptionInfo& info);

  Routine FetchManifest(Result action);
  Routine FetchBundle(Result action);
  // Downloads the archive once, and caches it if it opens.
  Routine TryBundle();
  Routine Install(void (CDNManager::*install)() const, Result action);
  void InstallTables() const;
  void InstallTexts() const;

  float progress_ = 0;
  bool tooLarge = false;  // of the latest download

  std::string serverName;
  DateTime ineStartTime;
  DateTime insEndTime;
  std::vector<std::string> needVersion;
  bool isStopGame = false;  // the boot files have no row for this app

  std::string dataURL;
  std::string manifestURL;
  std::string manifestData;
  std::optional<ContentArchive> bundle;

  // Attempts in this run. Past its limit, a file gets one more for each restart of the boot.
  int cdnCount = 0;
  int serverCount = 0;
  int bundleCount = 0;
  bool bundleDamaged = false;  // the last download came whole but could not be opened
};
