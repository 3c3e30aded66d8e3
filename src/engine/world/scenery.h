#pragma once

#include "engine/world/visual.h"

namespace engine {
struct MapDefinition;
}

// One piece of a map of content/maps, from its node's origin to the map's length along +z: bands of ground with
// decals and props strewn over them. At an end where no sibling piece follows it repeats, so the ground never runs
// out. <scenery map="Story_Beach"/>
class Scenery : public Visual {
 public:
  void Configure(const Attributes& attributes) override;
  void SetMap(std::string_view name);

 private:
  void Paint(Painter& painter, const Placement& placement) const override;
  bool HasNeighbour(float direction) const;

  const engine::MapDefinition* map_ = nullptr;
};
