/*
 * Builds the three JSON files that describe the service from the conditions and ports, and puts
 * them and the content archive into the content host. Server.json leads from a version and store
 * to a server name, and the other two files hold a row for each such name. The rows show the
 * conditions as they were at the call, so a later change appears only after publishing again.
 */
#include "server/boot_files.h"

#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

#include "base/files.h"
#include "foundation/content_archive.h"

namespace server {
namespace {

using Json = nlohmann::ordered_json;

// The name ServerRows gives out must also stand in `kServerNames`, or the other two files would
// have no row for it.
constexpr const char* kLiveServer = "상용서버";
constexpr const char* kServerNames[] = {"개발서버", "검수서버", kLiveServer};
// The loopback address, so a client reaches the server only from the same machine.
constexpr char kHost[] = "127.0.0.1";

// The present version keeps its row when it is no longer accepted, as a released one would.
Json ServerRows(const Conditions& conditions) {
  // The set drops duplicates and sorts the versions as text. With an empty accepted list, the
  // present version still gives two rows, one for each store.
  std::set<std::string> versions(conditions.accepted_versions.begin(), conditions.accepted_versions.end());
  versions.insert(platform::kAppVersion);
  Json rows = Json::array();
  for (const std::string& version : versions) {
    for (const char* store : {"Android", "IOS"}) {
      rows.push_back({{"version", version}, {"store", store}, {"serverName", kLiveServer}});
    }
  }
  return rows;
}

// The rows differ only in their server name; ports, maintenance times and versions are the same
// for all three.
Json EndpointRows(const Conditions& conditions, uint16_t game_port, uint16_t chat_port) {
  Json rows = Json::array();
  for (const char* name : kServerNames) {
    rows.push_back({{"serverName", name},
                    {"serverIP", kHost},
                    {"serverPort", game_port},
                    {"chatIP", kHost},
                    {"chatPort", chat_port},
                    {"ineStartTime", conditions.maintenance_start.ToString()},
                    {"insEndTime", conditions.maintenance_end.ToString()},
                    {"needVersionGoogle", conditions.accepted_versions},
                    {"needVersionGameCenter", conditions.accepted_versions},
                    {"isStop", conditions.service_ended},
                    {"isShowIntro", conditions.shows_intro}});
  }
  return rows;
}

// An empty list goes out as an empty array; for the allowed countries that means all of them.
Json CountryRows(const Conditions& conditions) {
  Json rows = Json::array();
  for (const char* name : kServerNames) {
    rows.push_back({{"serverName", name},
                    {"activeCountry", conditions.allowed_countries},
                    {"deActiveCountry", conditions.refused_countries}});
  }
  return rows;
}

// nlohmann reads a braced list of pairs that start with a string as an object, so this gives
// {"data": [...]} and not a nested array.
std::string BootFile(Json rows) { return Json{{"data", std::move(rows)}}.dump(2); }

}  // namespace

void PublishBootFiles(ContentHost& host, const Conditions& conditions, uint16_t game_port, uint16_t chat_port) {
  host.SetFile("Server.json", BootFile(ServerRows(conditions)));
  host.SetFile("Inseption.json", BootFile(EndpointRows(conditions, game_port, chat_port)));
  host.SetFile("Country.json", BootFile(CountryRows(conditions)));
}

void PublishArchive(ContentHost& host, const std::filesystem::path& directory) {
  for (const std::string_view name : {ContentArchive::kFileName, ContentArchive::kManifestName}) {
    auto contents = ReadFile(directory / name);
    if (!contents) throw std::runtime_error("Cannot read " + (directory / name).string());
    host.SetFile(std::string(name), std::move(*contents));
  }
}

}  // namespace server
