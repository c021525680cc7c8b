// One walker on the island: the road-agent view that moves and draws it, the balloon it may carry
// floating above its head, and the sound of a balloon paying out.
#pragma once

#include "engine/base/event.h"
#include "engine/core/component.h"

namespace engine {
class Transform;
}

namespace isle {

class RoadAgentView;
class Walker;
class WalkerBalloon;
class WalkerBalloonView;
struct RoadAgentAssetSettings;
struct RoadAgentViewDependencies;

class WalkerView : public engine::Component {
 public:
  // Height of the balloon above the walker's feet, in world units.
  static constexpr float BalloonHeight = 34.0f;

  // Scene data, set by the template's builder.
  void SetRoadAgentView(RoadAgentView* roadAgentView) { _roadAgentView = roadAgentView; }
  RoadAgentView* Initialize(Walker& walker, const RoadAgentAssetSettings& settings,
                            const RoadAgentViewDependencies& dependencies);

  // The balloon's icon while the walker carries one, else null.
  WalkerBalloonView* BalloonView() const { return _balloonView; }

 protected:
  void OnDestroy() override;

 private:
  void OnWalkerBalloonChanged(WalkerBalloon* balloon);
  void OnCurrenciesCollected(const class Currency& currency);
  void Unsubscribe();

  RoadAgentView* _roadAgentView = nullptr;
  Walker* _walker = nullptr;
  WalkerBalloon* _walkerBalloon = nullptr;
  WalkerBalloonView* _balloonView = nullptr;
  engine::EventHandle _balloonChangedHandle = 0;
  engine::EventHandle _removedHandle = 0;
  engine::EventHandle _collectedHandle = 0;
};

}  // namespace isle
