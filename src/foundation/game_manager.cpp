#include "foundation/game_manager.h"

#include "engine/templates/templates.h"
#include "foundation/build_settings.h"
#include "foundation/debug.h"
#include "platform/services.h"

namespace GameManager {

void Init() { Define_Script::Instance() = {DEFINE_OS::Android, DEFINE_DEVICE::Device}; }

std::optional<std::string> Resources_Load(const std::string& Path) {
  if (TemplateExists(Path)) return Path;
  Debug::LogError("리소드 로드 에러 : " + Path);
  return std::nullopt;
}

bool Open_URL(const std::string& url, std::function<void()> failed) {
  return platform::Services::Current().device.OpenUrl(url, std::move(failed));
}

}  // namespace GameManager
