// A road type shown in the interface (rewards, the road selection): its icon, and components that
// show its frame look and its name.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "src/citylife/roads/road_type.h"

namespace engine {
class Image;
}

namespace isle {

class FrameViewBase;
class LumoText;
class RoadSettings;

class RoadImageComponent : public engine::Component {
 public:
  virtual void Initialize(RoadType roadType, const RoadSettings& roadSettings) = 0;
  virtual void Deinitialize() {}

 protected:
  void OnDestroy() override { Deinitialize(); }
};

class RoadImageFrameComponent : public RoadImageComponent {
 public:
  void SetFrameView(FrameViewBase* frameView) { _frameView = frameView; }
  void Initialize(RoadType roadType, const RoadSettings& roadSettings) override;

 private:
  FrameViewBase* _frameView = nullptr;
};

class RoadImageNameComponent : public RoadImageComponent {
 public:
  void SetText(LumoText* text) { _text = text; }
  void Initialize(RoadType roadType, const RoadSettings& roadSettings) override;

 private:
  LumoText* _text = nullptr;
};

class RoadImage : public engine::Component {
 public:
  // Scene data.
  void SetParts(engine::Image* icon, std::vector<RoadImageComponent*> components) {
    _icon = icon;
    _components = std::move(components);
  }
  // A type without settings is reported by the collection and leaves the picture as it was.
  void Initialize(RoadType roadType);
  void Deinitialize();

 private:
  engine::Image* _icon = nullptr;
  std::vector<RoadImageComponent*> _components;
};

}  // namespace isle
