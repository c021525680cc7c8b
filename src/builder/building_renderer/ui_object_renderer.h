// The interface counterpart of the grid object renderers: a picture part of an object shown in the
// interface, whose material and pause its group sets.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"

namespace engine {
class Image;
}

namespace isle {

class AnimatedSpriteImage;
enum class MaterialType : std::int32_t;

class UIObjectRenderer : public engine::Component {
 public:
  // Scene data.
  void Configure(engine::Image* image, AnimatedSpriteImage* animatedSpriteImage) {
    _image = image;
    _animatedSpriteImage = animatedSpriteImage;
  }
  engine::Image* Image() const { return _image; }

  // None leaves the picture as it is; a type without settings too (logged by the collection).
  void SetMaterial(MaterialType materialType);
  // Pausing keeps the current frame.
  void SetPaused(bool paused);

 private:
  engine::Image* _image = nullptr;
  AnimatedSpriteImage* _animatedSpriteImage = nullptr;
};

class UIObjectRendererGroup : public engine::Component {
 public:
  void AddRenderer(UIObjectRenderer* renderer) { _renderers.push_back(renderer); }
  void SetMaterial(MaterialType materialType);
  virtual void SetPaused(bool paused);

 private:
  std::vector<UIObjectRenderer*> _renderers;
};

}  // namespace isle
