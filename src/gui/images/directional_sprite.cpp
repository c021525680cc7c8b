#include "src/gui/images/directional_sprite.h"

#include <algorithm>

namespace isle {

const DirectionalSprite& DirectionalSprites::GetDirectionalSprite(float angle) const {
  // An empty set shows nothing rather than stopping the frame.
  static const DirectionalSprite kNone;
  if (_directionalSprites.empty()) return kNone;
  const int n = static_cast<int>(_directionalSprites.size());
  // A heading that is not a number faces the first sector rather than indexing with garbage.
  if (!std::isfinite(angle)) return _directionalSprites.front();
  float wrapped = angle - std::floor(angle / 360.0f) * 360.0f;
  wrapped = std::clamp(wrapped, 0.0f, 360.0f);
  const int sector = static_cast<int>(wrapped / (90.0f / (n * 0.25f))) % n;
  return _directionalSprites[static_cast<std::size_t>(sector)];
}

}  // namespace isle
