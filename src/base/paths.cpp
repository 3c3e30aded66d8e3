#include "base/paths.h"

std::filesystem::path SourceDirectory() { return KALVORAN_SOURCE_DIR; }

std::filesystem::path BuildDirectory() { return KALVORAN_BUILD_DIR; }
