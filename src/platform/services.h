#pragma once

#include <filesystem>

#include "platform/adverts.h"
#include "platform/analytics.h"
#include "platform/device.h"
#include "platform/game_services.h"
#include "platform/http.h"
#include "platform/main_queue.h"
#include "platform/notifications.h"
#include "platform/preferences.h"
#include "platform/sign_in.h"
#include "platform/tcp.h"

namespace platform {

// $XDG_DATA_HOME/kalvoran
std::filesystem::path DefaultDataDirectory();

// Every outside service of one run of the game.
class Services {
 public:
  // Becomes Current() for as long as it lives. Creates the directory if need be.
  explicit Services(const std::filesystem::path& directory);
  ~Services();

  // A run that made none gets one on a scratch directory.
  static Services& Current();

  // Delivers the completions that wait for the main thread. Called at the start of every frame.
  void Pump() {
    main_queue.Drain();
    device.Pump();
  }
  // Whether a download or a connect is under way. Open connections are judged by AreLinksQuiet.
  bool IsBusy() const { return http.IsBusy() || tcp.IsConnecting(); }

  const std::filesystem::path data_directory;
  MainQueue main_queue;
  Device device;
  Preferences preferences;
  SignIn sign_in;
  GameServices game_services;
  Analytics analytics;
  Notifications notifications;
  PushMessaging push;
  Adverts adverts;
  HttpClient http;
  TcpService tcp;
};

}  // namespace platform
