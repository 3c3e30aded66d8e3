#pragma once

#include <string>

#include "engine/scene/component.h"

// Lets a cutscene make a noise by showing a node: `sound` plays once, and `music` for as long as the node shows.
class SoundCue : public Component {
 public:
  void Configure(const Attributes& attributes) override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  std::string sound_;
  std::string music_;
};
