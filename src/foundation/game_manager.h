#pragma once

#include <functional>
#include <optional>
#include <string>

namespace GameManager {

// Marks the program as running on a device.
void Init();

// The name under which the built-in template can be instantiated. A missing one is logged at every request.
// The engine keeps each template loaded for the run.
std::optional<std::string> Resources_Load(const std::string& Path);

// Opens a web address in the system's browser. False when it could not be opened; `failed` is called at a later
// frame where the browser fails only after it has started.
bool Open_URL(const std::string& url, std::function<void()> failed = {});

}  // namespace GameManager
