#pragma once

#include <filesystem>

#include "engine/scene/engine.h"
#include "platform/services.h"

// One run of the client, with or without a window: the outside services and the engine.
class Game {
 public:
  Game(const std::filesystem::path& data_directory, const EngineOptions& options);

  // Asks for the first scene, which is there after the next step.
  void Start();
  void Step(double real_seconds);

  platform::Services services;
  Engine engine;
};
