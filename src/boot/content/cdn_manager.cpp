// Downloading, and the boot files.
#include "boot/content/cdn_manager.h"

#include <algorithm>
#include <cmath>

#include "account/server_clock.h"
#include "account/shop/shop_model.h"
#include "base/json.h"
#include "boot/boot_support.h"
#include "boot/popups/inspection_popup.h"
#include "foundation/debug.h"
#include "platform/services.h"
#include "protocol/connector.h"
#include "ui/popups/popup_manager.h"

namespace {

constexpr int kBootFileRetries = 10;
constexpr double kRetrySeconds = 1;
// The boot files are a few rows each: a longer one comes from a broken or hostile server, and reading and parsing it
// would hold the loading screen up for long.
constexpr size_t kMostBootFileBytes = size_t{1} << 20;

// In the order of `TitleSetting::ServerType` and of `BuildType`.
constexpr std::string_view kServerNames[] = {"개발서버", "검수서버", "상용서버"};

std::string BootFileUrl(std::string_view name) {
  return Format("{0}/Version/{1}", ClientSettings::Instance().content_address, name);
}

// A file that did not arrive or cannot be read has no `data`.
template <class File>
File Read(const std::optional<std::string>& bytes) {
  return bytes ? FromJson<File>(*bytes).value_or(File{}) : File{};
}

template <class Row>
const Row* RowOfServer(const std::vector<Row>& rows, const std::string& server) {
  const auto found = std::ranges::find(rows, server, &Row::serverName);
  return found == rows.end() ? nullptr : &*found;
}

const std::string& AppVersion() { return platform::Services::Current().device.app_version; }

bool IsAppleStore() { return curMarket() == eMarketType::AppStore; }

}  // namespace

CDNManager& CDNManager::Instance() { return *EnsureInstance<CDNManager>("CDNManager"); }

bool CDNManager::CompareInseption() const {
  const DateTime now = UpdateInfo::ServerTime();
  return ineStartTime <= now && now < insEndTime;
}

bool CDNManager::CompareVersion() const {
  return !boot::IsBuild(BuildType::Develop) && !std::ranges::count(needVersion, AppVersion());
}

std::string CDNManager::percent() const { return Format("{0}%", SaturateCast<int>(std::nearbyint(progress_ * 100))); }

void CDNManager::Begin(Routine job) {
  StopAllRoutines();
  StartRoutine(std::move(job));
}

Routine CDNManager::DownloadAsync(const std::string& url, Bytes& bytes, size_t most_bytes) {
  const auto download = platform::Services::Current().http.Get(url, most_bytes);
  while (!download->done) {
    progress_ = download->progress;
    co_await NextFrame();
  }
  progress_ = 1;
  tooLarge = download->too_large;
  if (tooLarge) Debug::LogErrorFormat("[CDN] {0}: {1}", url, download->error);
  bytes = download->succeeded ? Bytes(download->body) : std::nullopt;
}

Routine CDNManager::FetchServerList(Result action) {
  const std::string url = BootFileUrl("Server.json");
  // Files that had no row for this app are not asked again in this run.
  if (isStopGame) {
    PopupUIManager::OpenPopup(PopupEnum::VERSION_UPDATE_POPUP_Panel);
    co_return action(false);
  }
  do {
    Bytes bytes;
    co_await DownloadAsync(url, bytes, kMostBootFileBytes);
    if (tooLarge) break;
    if (ApplyData(Read<ServerInfo>(bytes))) co_return action(true);
    if (isStopGame) {
      PopupUIManager::OpenPopup(PopupEnum::VERSION_UPDATE_POPUP_Panel);
      co_return action(false);
    }
    // A file that came but cannot be used is asked for again at once; only a missed one is waited for.
    if (!bytes) co_await RealSeconds(kRetrySeconds);
  } while (++cdnCount <= kBootFileRetries);
  boot::OfferRestart(tooLarge ? boot::kTooLargeText : boot::kUnreachableText);
  action(false);
}

bool CDNManager::ApplyData(const ServerInfo& info) {
  if (!info.data) return false;
  const BuildType build = ClientBuildSetting::Instance().buildType;
  const std::string os = IsAppleStore() ? "IOS" : "Android";
  const std::string folder = Format("{0}/DataTable/{1}/{2}{3}/", ClientSettings::Instance().content_address, os, build,
                                    build == BuildType::Develop ? "" : "/Version_" + AppVersion());
  dataURL = folder + std::string(ContentArchive::kFileName);
  manifestURL = folder + std::string(ContentArchive::kManifestName);

  Debug::Log(EnumName(build));
  if (build == BuildType::Release) {
    const auto row = std::ranges::find_if(
        *info.data, [&](const ServerData& server) { return server.version == AppVersion() && server.store == os; });
    if (row == info.data->end()) {
      isStopGame = true;
      return false;
    }
    serverName = row->serverName;
  } else {
    serverName = kServerNames[ToInt(build)];
  }
  for (const auto type : EnumValues<TitleSetting::ServerType>()) {
    if (serverName == kServerNames[ToInt(type)]) curServer = type;
  }
  return true;
}

Routine CDNManager::FetchEndpoints(Result action) {
  const std::string url = BootFileUrl("Inseption.json");
  if (isStopGame) {
    Inspection_UI::Open().InitTime();
    co_return action(false);
  }
  do {
    Bytes bytes;
    co_await DownloadAsync(url, bytes, kMostBootFileBytes);
    if (tooLarge) break;
    co_await DownloadCountryAsync();
    if (ApplyServer(Read<InseptionInfo>(bytes))) co_return action(true);
    if (isStopGame) {
      Inspection_UI::Open().InitTime();
      co_return action(false);
    }
    if (!bytes) co_await RealSeconds(kRetrySeconds);
  } while (++serverCount <= kBootFileRetries);
  // The boot waits on the notice, in its state, for the player's retry.
  boot::OfferRestart(tooLarge ? boot::kTooLargeText : boot::kUnreachableText);
}

bool CDNManager::ApplyServer(const InseptionInfo& info) {
  if (!info.data) return false;
  const InseptionData* row = RowOfServer(*info.data, serverName);
  if (!row) {
    isStopGame = true;
    return false;
  }

  isStopServer = row->isStop;
  isShowIntro = row->isShowIntro;
  const std::optional<DateTime> start = DateTime::Parse(row->ineStartTime);
  const std::optional<DateTime> end = DateTime::Parse(row->insEndTime);
  if (!start || !end) return false;
  ineStartTime = *start;
  insEndTime = *end;
  needVersion = IsAppleStore() ? row->needVersionGameCenter : row->needVersionGoogle;

  NEW_NETWORK_Script& connector = NEW_NETWORK_Script::Instance();
  connector.Game_Server_IP = row->serverIP;
  connector.Game_Server_Port = row->serverPort;
  connector.Chat_Server_IP = row->chatIP;
  connector.Chat_Server_Port = row->chatPort;
  Debug::LogFormat("Server Name {0} \nServer IP : {1}:{2}", serverName, row->serverIP, row->serverPort);
  return true;
}

Routine CDNManager::DownloadCountryAsync() {
  const std::string url = BootFileUrl("Country.json");
  Bytes bytes;
  // Without its file the country rules stay as they were, as when it does not arrive.
  co_await DownloadAsync(url, bytes, kMostBootFileBytes);
  tooLarge = false;
  const auto info = Read<CountryInfo>(bytes);
  if (!info.data) co_return;
  const CountryCode* row = RowOfServer(*info.data, serverName);
  DataModelManager::Instance().countryData = row ? std::optional(*row) : std::nullopt;
}
