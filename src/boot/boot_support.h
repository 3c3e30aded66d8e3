// What the boot's states, services and popups share.
#pragma once

#include <string_view>
#include <vector>

#include "base/callback.h"
#include "base/date_time.h"
#include "foundation/build_settings.h"
#include "platform/device_language.h"
#include "protocol/messages/ids.h"

namespace platform {
class Services;
}  // namespace platform

namespace boot {

inline constexpr std::string_view kFirstScene = "0_First_Scene";
inline constexpr std::string_view kIntroScene = "Intro";
inline constexpr std::string_view kGameScene = "1_GamePlay_Scene";

platform::Services& Services();

inline bool IsBuild(BuildType type) { return ClientBuildSetting::Instance().buildType == type; }

// The device's own clock, read in the server's time zone.
DateTime DeviceServerTime();

// In table order.
std::vector<DeviceLanguage> UsableLanguages();

void OpenLoading();
void CloseLoading();
// Takes the loading screen's place.
void OpenLoginPopup();
// The notice that the server cannot be reached.
inline constexpr int kUnreachableText = 437;
// The notice that the server sent a file longer than the boot reads.
inline constexpr int kTooLargeText = 9121;
// Says what has failed, by default the network. `retry` runs however the notice is closed.
void OfferRetry(Callback<void()> retry, int text = kUnreachableText);
// The same, and the retry runs the boot again.
void OfferRestart(int text = kUnreachableText);
// The notice that what a request of the boot asks for could not be loaded.
int UnloadedText(PacketId request);

// Ends the session and loads the first scene, which asks for a sign-in.
void LogOutToTitle();

}  // namespace boot
