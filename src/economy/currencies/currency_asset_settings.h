// The look of one currency as its views use it; what particle effects take of it is its flip-book.
#pragma once

#include <vector>

#include "engine/render/sprite.h"

namespace isle {

class CurrencyAssetSettings {
 public:
  explicit CurrencyAssetSettings(std::vector<engine::Sprite> animatedSprites)
      : _animatedSprites(std::move(animatedSprites)) {}

  // The frames of the currency's flip-book.
  const std::vector<engine::Sprite>& AnimatedSprites() const { return _animatedSprites; }

 private:
  std::vector<engine::Sprite> _animatedSprites;
};

}  // namespace isle
