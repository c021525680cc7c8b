// The chase's agents on the island: the police car with its siren and a balloon that starts the
// chase when tapped, and the robbers, who vanish in a puff with a grunt when caught.
#pragma once

#include "engine/base/event.h"
#include "engine/core/component.h"
#include "engine/ui/events/event_interfaces.h"

namespace engine {
class BoxCollider2D;
}  // namespace engine

namespace isle {

class PoliceCar;
class RoadAgentView;
class Robber;
struct RoadAgentAssetSettings;
struct RoadAgentViewDependencies;

// The balloon over the police car; a tap on it is a tap on the car.
class PoliceCarBalloon : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerClickHandler {
 public:
  // Over every grid object, whichever the car passes behind.
  static constexpr int SortingOrder = 1 << 24;
  static constexpr float Height = 46.0f;

  static PoliceCarBalloon* Instantiate(engine::Transform* parent);
  void Initialize(PoliceCar* policeCar) { _policeCar = policeCar; }
  void OnPointerDown(engine::PointerEventData&) override {}
  void OnPointerClick(engine::PointerEventData& eventData) override;

 private:
  PoliceCar* _policeCar = nullptr;
};

class PoliceCarView : public engine::Component {
 public:
  // Scene data, set by the template's builder.
  void SetRoadAgentView(RoadAgentView* roadAgentView) { _roadAgentView = roadAgentView; }
  RoadAgentView* Initialize(PoliceCar& policeCar, const RoadAgentAssetSettings& settings,
                            const RoadAgentViewDependencies& dependencies);
  PoliceCarBalloon* Balloon() const { return _balloon; }

 protected:
  void OnDestroy() override;

 private:
  void OnRemoved();

  RoadAgentView* _roadAgentView = nullptr;
  PoliceCar* _policeCar = nullptr;
  PoliceCarBalloon* _balloon = nullptr;
  engine::EventHandle _removedHandle = 0;
};

class RobberView : public engine::Component {
 public:
  static constexpr float GruntVolume = 0.75f;

  void SetRoadAgentView(RoadAgentView* roadAgentView) { _roadAgentView = roadAgentView; }
  RoadAgentView* Initialize(Robber& robber, const RoadAgentAssetSettings& settings,
                            const RoadAgentViewDependencies& dependencies);

 protected:
  void OnDestroy() override;

 private:
  void OnCaught();
  void Unsubscribe();

  RoadAgentView* _roadAgentView = nullptr;
  Robber* _robber = nullptr;
  engine::EventHandle _caughtHandle = 0;
  engine::EventHandle _removedHandle = 0;
};

}  // namespace isle
