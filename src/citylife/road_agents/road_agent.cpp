/*
 * Moves an agent along the paths of a PathsGrid by game time. TryMoveToRandomPath must succeed
 * first, as an agent without a path is removed at its first update after time has passed. Update
 * measures the time gone by and hands it to Move, which walks the distance across as many paths as
 * it covers and lets SmoothTowards draw the position after it. When no path follows, Move reports
 * false and Update removes the agent.
 */
#include "src/citylife/road_agents/road_agent.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "src/citylife/walkers/walker_properties.h"
#include "src/foundations/korv_linq/engine_random_provider.h"
#include "src/foundations/timing/timing.h"

namespace isle {

namespace {

// The heading of a grid velocity turned back by 55 degrees and wrapped into [0, 360); a velocity of
// no length counts as heading along +u.
float AngleOf(const engine::Vector2& velocity) {
  const float length = std::sqrt(velocity.x * velocity.x + velocity.y * velocity.y);
  const float heading = length < 1e-15f ? 0.0f : std::atan2(velocity.y, velocity.x) * 180.0f / std::numbers::pi_v<float>;
  // A velocity along +u has heading 0, gives -55 and wraps to 305; one along +v gives 90 - 55 =
  // 35.
  float angle = std::fmod(heading - 55.0f, 360.0f);
  if (angle < 0) angle += 360.0f;
  // A tiny negative angle plus 360 can round to exactly 360, which this brings back to 0.
  if (angle >= 360.0f) angle -= 360.0f;
  return angle;
}

}  // namespace

RoadAgent::RoadAgent(const isle::WalkerProperties& walkerProperties, const Timing& timing, const PathsGrid& pathsGrid,
                     IRandomProvider* random)
    : _timing(timing),
      _pathsGrid(pathsGrid),
      _random(korv_detail::ProviderOrDefault(random)),
      _lastPositionUpdateTime(timing.GameTime()),
      _walkerProperties(walkerProperties) {}

isle::WalkerType RoadAgent::WalkerType() const { return _walkerProperties.WalkerType(); }

bool RoadAgent::TryMoveToRandomPath() {
  const std::vector<GridIndex>& indices = _pathsGrid.GetSpawnableIndices(WalkerType());
  // Both failures return before anything is changed, so the agent keeps its former path and
  // position.
  if (indices.empty()) return false;
  const GridIndex index = indices[static_cast<std::size_t>(_random.Range(0, static_cast<std::int32_t>(indices.size())))];
  const std::span<const RoadAgentPathPtr> paths = _pathsGrid.GetPathsAtIndex(index, WalkerType());
  if (paths.empty()) return false;
  _path = paths[static_cast<std::size_t>(_random.Range(0, static_cast<std::int32_t>(paths.size())))];
  _amountTraveledInTile = 0;
  _position = _path->Position(0);
  // Drawn facing its way from the first frame, before it has moved.
  const GridPoint ahead = _path->Position(std::min(0.01f, _path->TotalDistance()));
  _angle = AngleOf({ahead.U - _position.U, ahead.V - _position.V});
  return true;
}

void RoadAgent::Update(float speed) {
  const double now = _timing.GameTime();
  const double dt = now - _lastPositionUpdateTime;
  // Stored even when the agent stands still, so time spent at speed 0 is not made up for later.
  _lastPositionUpdateTime = now;
  if (dt > 0 && !Move(speed, static_cast<float>(dt))) Remove();
}

void RoadAgent::Remove() {
  // The agent's own hook runs before the listeners are told.
  OnRemoved();
  RemovedEvent.Fire(*this);
}

bool RoadAgent::Move(float speed, float dt) {
  if (_path == nullptr) return false;
  if (speed <= 0) {
    // A standing agent is put exactly on its path, without smoothing, and keeps its heading.
    _position = _path->Position(_amountTraveledInTile);
    return true;
  }
  // Bounds how many tiles one update can cross after a long gap.
  dt = std::min(dt, MaxDeltaTime);
  // Measured from the start of the current path. With 0.9 already travelled on a path of length 1,
  // a step of 0.3 gives 1.2, so the agent goes on 0.2 into the next path.
  float distance = dt * speed + _amountTraveledInTile;
  while (distance > 0) {
    if (distance < _path->TotalDistance()) {
      _amountTraveledInTile = distance;
      SmoothTowards(_path->Position(distance), dt);
      return true;
    }
    // A path that ends inside its tile goes on only with one that starts there.
    const std::span<const RoadAgentPathPtr> next = _pathsGrid.GetSuccessorPaths(*_path);
    if (next.empty()) return false;
    distance -= _path->TotalDistance();
    _path = next[static_cast<std::size_t>(_random.Range(0, static_cast<std::int32_t>(next.size())))];
    _amountTraveledInTile = 0;
  }
  // Reached when the distance ends exactly on a path's end: the next path is already chosen, and
  // the position follows at the next move.
  return true;
}

// Critically damped smoothing towards the target, with the velocity giving the heading.
void RoadAgent::SmoothTowards(const GridPoint& target, float dt) {
  const float omega = 2.0f / SmoothTime;
  const float x = omega * dt;
  const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const engine::Vector2 current = _position.ToVector2();
  const engine::Vector2 goal = target.ToVector2();
  const engine::Vector2 change{current.x - goal.x, current.y - goal.y};
  const engine::Vector2 temp{(_moveDirection.x + omega * change.x) * dt, (_moveDirection.y + omega * change.y) * dt};
  _moveDirection = {(_moveDirection.x - omega * temp.x) * e, (_moveDirection.y - omega * temp.y) * e};
  engine::Vector2 result{goal.x + (change.x + temp.x) * e, goal.y + (change.y + temp.y) * e};
  const engine::Vector2 toGoal{goal.x - current.x, goal.y - current.y};
  const engine::Vector2 past{result.x - goal.x, result.y - goal.y};
  // A positive dot product means the result went past the goal, so it is set on the goal and the
  // velocity is cleared to prevent swinging back.
  if (toGoal.x * past.x + toGoal.y * past.y > 0) {
    result = goal;
    _moveDirection = {0, 0};
  }
  _position = GridPoint(result);
  _angle = AngleOf(_moveDirection);
}

}  // namespace isle
