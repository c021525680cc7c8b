// A sidewalk tile drawn as an interface image under a building picture, and its game-wide pool.
#pragma once

#include "engine/core/component.h"
#include "src/foundations/utilities/object_template.h"
#include "src/services/object_pools/game_object_pool_behaviour.h"
#include "src/services/object_pools/i_object_pool_element.h"

namespace engine {
class Image;
}

namespace isle {

class Stoep;

class StoepUIView : public engine::Component, public IObjectPoolElement {
 public:
  // An interface image that no pointer hits.
  static ObjectTemplate<StoepUIView> Template();

  // Scene data, set by the template's builder.
  void SetImage(engine::Image* image) { _image = image; }
  engine::Image* Image() const { return _image; }

  // The tile's picture where it lies beside a building at the grid's origin, in world units times
  // scale. The stoep is read here and not kept.
  void Initialize(const Stoep& stoep, float scale);
  // Its tile is set anew by every use.
  void Deinitialize() override;

 private:
  engine::Image* _image = nullptr;
};

class StoepUIViewObjectPool : public GameObjectPoolBehaviour<StoepUIView> {};

}  // namespace isle
