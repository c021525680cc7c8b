// Anything that moves along the island's tile paths: walkers, and the police car and robber of a
// city situation. It starts on a random path of its walker type and, at the end of each, goes on
// with a random path of the next tile that enters from where it came; with none it leaves town.
#pragma once

#include <string_view>

#include "engine/base/event.h"
#include "engine/base/vector.h"
#include "src/citylife/road_agents/paths_grid.h"

namespace isle {

class Timing;
class WalkerProperties;
class IRandomProvider;

class RoadAgent {
 public:
  static constexpr float MaxDeltaTime = 300.0f;
  static constexpr float SmoothTime = 0.2f;

  virtual ~RoadAgent() = default;
  RoadAgent(const RoadAgent&) = delete;
  RoadAgent& operator=(const RoadAgent&) = delete;

  bool TryMoveToRandomPath();
  // speed: grid units per second of game time.
  void Update(float speed);
  void Remove();

  const isle::WalkerProperties& WalkerProperties() const { return _walkerProperties; }
  isle::WalkerType WalkerType() const;
  const GridPoint& Position() const { return _position; }
  // Degrees in [0, 360).
  float Angle() const { return _angle; }
  const RoadAgentPath* Path() const { return _path.get(); }
  float AmountTraveledInTile() const { return _amountTraveledInTile; }

  virtual bool ShouldPlayRemoveAnimation() const { return true; }
  virtual std::string_view InteractionLayerName() const { return "GridObjects"; }
  virtual bool IsClickable() const = 0;
  virtual void OnClicked() = 0;

  engine::Event<RoadAgent&> RemovedEvent;
  engine::Event<> ClickableChangedEvent;

 protected:
  // random may be null: the engine's shared one.
  RoadAgent(const isle::WalkerProperties& walkerProperties, const Timing& timing, const PathsGrid& pathsGrid,
            IRandomProvider* random = nullptr);
  virtual void OnRemoved() = 0;

 private:
  // False when the agent has nowhere to go.
  bool Move(float speed, float dt);
  void SmoothTowards(const GridPoint& target, float dt);

  const Timing& _timing;
  const PathsGrid& _pathsGrid;
  IRandomProvider& _random;
  double _lastPositionUpdateTime;
  RoadAgentPathPtr _path;
  float _amountTraveledInTile = 0;
  engine::Vector2 _moveDirection{0, 0};
  GridPoint _position;
  float _angle = 0;
  const isle::WalkerProperties& _walkerProperties;
};

}  // namespace isle
