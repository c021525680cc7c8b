// A walker kind in a dialog: its picture slowly turning in place, facing each heading in turn.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "src/citylife/road_agents/road_agent_asset_settings.h"

namespace engine {
class Image;
}

namespace isle {

class WalkerProperties;

class WalkerImage : public engine::Component {
 public:
  // Scene data, set by the picture's template.
  void Setup(engine::Image* image, float startRotation, float rotationSpeed = 90) {
    _image = image;
    _startRotation = startRotation;
    _rotationSpeed = rotationSpeed;
  }
  // looks: the kinds' looks; read from the data folder when none are given. Returns false, showing
  // nothing, for a kind without a look.
  bool Initialize(const WalkerProperties& walkerProperties,
                  std::shared_ptr<const RoadAgentAssetSettingsList> looks = nullptr);
  void Deinitialize();

  // Degrees; the sign follows the rotation speed's.
  float Rotation() const { return _rotation; }

 protected:
  void Update() override;

 private:
  void UpdateImage(float deltaTime);

  engine::Image* _image = nullptr;
  float _startRotation = 0;
  float _rotationSpeed = 90;
  std::shared_ptr<const RoadAgentAssetSettingsList> _looks;
  const RoadAgentAssetSettings* _roadAgentAssetSettings = nullptr;
  DirectionalSprite _currentDirectionalSprite;
  float _rotation = 0;
};

}  // namespace isle
