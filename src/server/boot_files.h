#pragma once

#include <cstdint>
#include <filesystem>

#include "server/conditions.h"
#include "server/content_host.h"

namespace server {

// Writes Server.json, Inseption.json and Country.json. All three server sets lead to this server.
void PublishBootFiles(ContentHost& host, const Conditions& conditions, uint16_t game_port, uint16_t chat_port);

// Offers the archive and its manifest. Throws when either cannot be read.
void PublishArchive(ContentHost& host, const std::filesystem::path& directory);

}  // namespace server
