#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "account/store.h"
#include "boot/title/title_manager.h"
#include "drive/session.h"
#include "foundation/localize.h"
#include "server/server.h"

// A game at its launch. No frame has run, so a test can still change the device and the server.
class BootGame : public drive::Driver {
 public:
  // A country without terms of use, so that the boot's first question is the sign-in.
  explicit BootGame(drive::Options options = {}) : Driver(std::move(options)) { device().country = "KR"; }

  platform::Services& services() { return game().services; }
  platform::Device& device() { return services().device; }
  const std::string& scene() { return game().engine.scene_name(); }
  static tfs::TitleManager& title() { return *InstanceOf<tfs::TitleManager>(); }
  static Server_Data_Info_Script& store() { return Server_Data_Info_Script::instance(); }

  // Changes what both the boot files and the game server say.
  void Announce(const std::function<void(server::Conditions&)>& change) {
    server::Conditions conditions = server().conditions;
    change(conditions);
    server().Announce(conditions);
  }

  void ExpectNotice(int key) { ExpectNotice("UI", key); }
  void ExpectNotice(std::string_view sheet, int key) {
    Until("Notice_Popup_UI");
    EXPECT_EQ(TextOf("descriptionText"), Localize::Format(sheet, key));
  }

  void TapMaintenanceGesture() {
    for (const char* corner : {"First", "First", "Second", "Second", "Third", "Third", "Third"}) Tap(corner);
  }
};
