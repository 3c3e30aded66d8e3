/*
 * Builds the services of a run around one data directory and one main queue, and keeps a pointer
 * to the set constructed last.
 */
#include "platform/services.h"

#include <cstdlib>

#include "base/files.h"
#include "base/run_local.h"

namespace platform {
namespace {

Services* current = nullptr;

// The directory comes first so that it outlives the services, whose stores flush into it when
// destroyed.
struct ScratchServices {
  TemporaryDirectory directory;
  Services services{directory.path()};
};

// Used in the first member's initialiser, so the directory exists before the stores read from it.
std::filesystem::path Created(const std::filesystem::path& directory) {
  std::filesystem::create_directories(directory);
  return directory;
}

}  // namespace

std::filesystem::path DefaultDataDirectory() {
  const char* data_home = std::getenv("XDG_DATA_HOME");
  if (data_home && *data_home) return std::filesystem::path(data_home) / "kalvoran";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home ? home : ".") / ".local/share/kalvoran";
}

Services::Services(const std::filesystem::path& directory)
    : data_directory(Created(directory)),
      preferences(directory / "preferences.json"),
      sign_in(main_queue, directory / "sign_in.json"),
      game_services(main_queue),
      notifications(main_queue),
      push(main_queue),
      adverts(main_queue),
      http(main_queue) {
  current = this;
}

Services::~Services() {
  // Joins the socket thread before the other services are torn down.
  tcp.Stop();
  // A newer set may have taken over, and its pointer must stay.
  if (current == this) current = nullptr;
}

Services& Services::Current() { return current ? *current : RunLocal<ScratchServices>().services; }

}  // namespace platform
