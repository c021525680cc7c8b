// The pooled parts of building pictures: the child images of a building drawn in the interface
// and the child sprites of one drawn in the world, with the game-wide pools they come from. What
// they show is set up by the building pictures that pop them.
#pragma once

#include "engine/core/component.h"
#include "src/services/object_pools/game_object_pool_behaviour.h"
#include "src/services/object_pools/i_object_pool_element.h"

namespace isle {

class BuildingImageChild : public engine::Component, public IObjectPoolElement {
 public:
  void Deinitialize() override {}
};

class BuildingSpriteChild : public engine::Component, public IObjectPoolElement {
 public:
  void Deinitialize() override {}
};

class BuildingImageChildObjectPool : public GameObjectPoolBehaviour<BuildingImageChild> {};
class BuildingSpriteChildObjectPool : public GameObjectPoolBehaviour<BuildingSpriteChild> {};

}  // namespace isle
