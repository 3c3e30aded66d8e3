#pragma once

#include <string>

#include "base/fields.h"
#include "base/named_enum.h"
#include "base/run_local.h"

// Inseption is the build for store review.
NAMED_ENUM(BuildType, Develop = 0, Inseption = 1, Release = 2)

namespace TitleSetting {
// The set of servers that a build talks to.
NAMED_ENUM(ServerType, Develop = 0, Inseption = 1, Release = 2)
}  // namespace TitleSetting

// The kind of build and its debugging aids.
struct ClientBuildSetting {
  static ClientBuildSetting& Instance();

  // The title does this to every build but a development one.
  void ClearTestSwitches() { isShowTestButton = isGameFT = isAdTest = false; }

  BuildType buildType = BuildType::Release;
  bool isShowDebug = false;        // turns the game's log on
  bool isShowErrorDebug = true;    // a release build reports unhandled exceptions
  bool isRecordServerLog = false;  // every game request is noted in a file
  bool isShowTestButton = false;
  bool isGameFT = false;  // the battle's functional-test mode
  bool isAdTest = false;  // a development build uses the advert service too
  FIELDS(buildType, isShowDebug, isShowErrorDebug, isRecordServerLog, isShowTestButton, isGameFT, isAdTest)
};

// Pages that open in the browser.
struct OutsideLinks {
  std::string community = "https://kalvoran.example/community";
  std::string korean_community = "https://kalvoran.example/community/ko";
  FIELDS(community, korean_community)
};

// What the advert and attribution services know the game by. Their stand-ins take any value.
struct AdvertSettings {
  std::string sdk_key = std::string(86, '0');
  std::string AOS_RewardedAdUnitId = "0000000000000001";
  std::string ONESTORE_RewardedAdUnitId = "0000000000000002";
  std::string impression_token = "advert";
  std::string platform_name = "local";
  std::string revenue_source = "local_adverts";
  FIELDS(sdk_key, AOS_RewardedAdUnitId, ONESTORE_RewardedAdUnitId, impression_token, platform_name, revenue_source)
};

// All that a deployment may set. The program fills it from its settings file and options before the first scene.
struct ClientSettings {
  static ClientSettings& Instance() { return RunLocal<ClientSettings>(); }

  std::string content_address = "http://127.0.0.1:8470";
  ClientBuildSetting build;
  // In hexadecimal. A local save reads back only under the pair that it was written with.
  std::string cipher_key = "6b1f0c9e52d7a4388e03b5f1c7692ad40f5e8c31b96d27a0e4c8135f7ab2906d";
  std::string cipher_vector = "c43a91e07d5b28f6a1094ce3b7825fd0";
  OutsideLinks links;
  AdvertSettings adverts;
  std::string alternate_store_app_id = "com.kalvoran.game.alt";
  FIELDS(content_address, build, cipher_key, cipher_vector, links, adverts, alternate_store_app_id)
};

inline ClientBuildSetting& ClientBuildSetting::Instance() { return ClientSettings::Instance().build; }

enum class DEFINE_OS { Android, iOS, Unknown };
enum class DEFINE_DEVICE { Editor, Device };

// The platform switches. They read Android and Editor until GameManager::Init has run.
struct Define_Script {
  static Define_Script& Instance() { return RunLocal<Define_Script>(); }
  static bool IsDevice() { return Instance().Device == DEFINE_DEVICE::Device; }

  DEFINE_OS OS = DEFINE_OS::Android;
  DEFINE_DEVICE Device = DEFINE_DEVICE::Editor;
};
