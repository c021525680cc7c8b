// A sidewalk tile drawn as an interface image under a building picture, and its game-wide pool.
#pragma once

#include "engine/core/component.h"
#include "src/services/object_pools/game_object_pool_behaviour.h"
#include "src/services/object_pools/i_object_pool_element.h"

namespace isle {

class StoepUIView : public engine::Component, public IObjectPoolElement {
 public:
  // Its tile is set anew by every use.
  void Deinitialize() override {}
};

class StoepUIViewObjectPool : public GameObjectPoolBehaviour<StoepUIView> {};

}  // namespace isle
