#pragma once

#include <filesystem>

// The root of the source tree; hand-written content lies in its content/.
std::filesystem::path SourceDirectory();
// The build that this program came from; generated and packed content lies in its content/.
std::filesystem::path BuildDirectory();
