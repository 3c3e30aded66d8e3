// The three small files that tell the app where it belongs. Each is one object whose `data` holds the rows.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "account/data_model_manager.h"
#include "base/fields.h"

// The server set that one version of the app uses.
struct ServerData {
  std::string version;
  std::string store;
  std::string serverName;

  FIELDS(version, store, serverName)
};

// The endpoints, the maintenance window and the accepted versions of one server set.
struct InseptionData {
  std::string serverName;
  std::string serverIP;
  int serverPort = 0;
  std::string chatIP;
  int chatPort = 0;
  std::string ineStartTime;
  std::string insEndTime;
  std::vector<std::string> needVersionGoogle;
  std::vector<std::string> needVersionGameCenter;
  bool isStop = false;  // the service has ended
  bool isShowIntro = false;

  FIELDS(serverName, serverIP, serverPort, chatIP, chatPort, ineStartTime, insEndTime, needVersionGoogle,
         needVersionGameCenter, isStop, isShowIntro)
};

template <class Row>
struct BootFile {
  std::optional<std::vector<Row>> data;

  FIELDS(data)
};

using ServerInfo = BootFile<ServerData>;
using InseptionInfo = BootFile<InseptionData>;
using CountryInfo = BootFile<CountryCode>;
