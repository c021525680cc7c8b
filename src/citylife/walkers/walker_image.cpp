/*
 * Turns an angle over time and shows the sprite that matches it. Initialize finds the kind's look
 * and draws the first picture; each Update advances the angle and touches the image only when the
 * directional sprite changes.
 */
#include "src/citylife/walkers/walker_image.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/image.h"
#include "src/citylife/walkers/walker_properties.h"

namespace isle {

bool WalkerImage::Initialize(const WalkerProperties& walkerProperties,
                             std::shared_ptr<const RoadAgentAssetSettingsList> looks) {
  _looks = looks != nullptr ? std::move(looks)
                            : std::make_shared<const RoadAgentAssetSettingsList>(RoadAgentAssetSettingsList::Load());
  _roadAgentAssetSettings = _looks->Find(walkerProperties.BaseKey());
  _rotation = _startRotation;
  // Forgets the sprite of an earlier kind, so it doesn't count as already shown.
  _currentDirectionalSprite = {};
  if (_roadAgentAssetSettings == nullptr) {
    engine::Log::Error("Missing RoadAgentAnimationDefinition for key '" + walkerProperties.BaseKey() + "'");
    return false;
  }
  UpdateImage(0);
  return true;
}

void WalkerImage::Deinitialize() {
  _roadAgentAssetSettings = nullptr;
  _looks.reset();
}

void WalkerImage::Update() { UpdateImage(engine::Time::deltaTime()); }

void WalkerImage::UpdateImage(float deltaTime) {
  // fmod keeps the sign: 350 plus 90 * 0.2 wraps to 8, while a negative speed runs from 0 down
  // towards -360.
  _rotation = std::fmod(_rotation + _rotationSpeed * deltaTime, 360.0f);
  if (_roadAgentAssetSettings == nullptr) return;
  const DirectionalSprite sprite = GetDirectionalSprite(*_roadAgentAssetSettings, _rotation);
  if (sprite == _currentDirectionalSprite || _image == nullptr) return;
  _currentDirectionalSprite = sprite;
  _image->SetSprite(engine::SpriteLibrary::Load(*sprite.Key));
  engine::Transform* imageTransform = _image->transform();
  const engine::Vector3 scale = imageTransform->localScale();
  // Starts from the absolute width, so repeated flips can't cancel out: 2 becomes -2 when flipped
  // and 2 again when not.
  imageTransform->SetLocalScale({sprite.Flipped ? -std::abs(scale.x) : std::abs(scale.x), scale.y, scale.z});
}

}  // namespace isle
