/*
 * Fetches a small JSON record over HTTP, retrying until a request succeeds, and compares its
 * version and time with the device's. Download fills webData, which the comparisons read and
 * SaveData writes to disk, while LoadData reads the disk copy into localData. Download has to
 * finish first, or the comparisons and a newly made copy work from empty fields.
 */
#include "boot/content/web_loader.h"

#include "base/files.h"
#include "base/json.h"
#include "boot/boot_support.h"
#include "boot/state_machine.h"
#include "foundation/build_settings.h"
#include "foundation/debug.h"
#include "foundation/text_keys/error.h"
#include "platform/services.h"
#include "ui/popups/popup_manager.h"

namespace {

constexpr int kFailuresBeforeNotice = 10;
constexpr double kRetrySeconds = 0.5;

using boot::Services;

std::filesystem::path CopyPath() { return Services().data_directory / "Test.json"; }

}  // namespace

Routine WebLoader::Download() {
  while (!tfs::IsReachable()) co_await NextFixedStep();
  for (int attempt = 1;; ++attempt) {
    const auto download = Services().http.Get(ClientSettings::Instance().content_address + "/Version/Test.json");
    while (!download->done) co_await NextFrame();
    if (download->succeeded) {
      Debug::Log(download->body);
      // A body that cannot be parsed still ends the loop, as a record with empty fields.
      webData = FromJson<Test>(download->body).value_or(Test{});
      co_return PopupUIManager::ClosePopup(PopupEnum::Notice_Popup_UI);
    }
    // The test is for equality, so the notice opens once, on the tenth failure, while the loop
    // goes on trying behind it.
    if (attempt == kFailuresBeforeNotice) PopupUIManager::OpenNotice().Text("ERROR", error_text::kDownloadError, false);
    co_await Seconds(kRetrySeconds);
  }
}

void WebLoader::LoadData() {
  if (!std::filesystem::exists(CopyPath())) SaveData();
  localData = FromJson<Test>(ReadFile(CopyPath()).value_or("")).value_or(Test{});
}

void WebLoader::SaveData() const { WriteFileAtomically(CopyPath(), ToJson(webData)); }

bool WebLoader::CompareVersion() const { return webData.version != Services().device.app_version; }

TimeSpan WebLoader::RemainTime() const { return Time() - Services().device.LocalNow(); }
