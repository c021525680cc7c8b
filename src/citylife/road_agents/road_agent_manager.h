// The living road agents of one island, in spawn order.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/event.h"
#include "src/citylife/road_agents/road_agent.h"

namespace isle {

class RoadAgentManager {
 public:
  explicit RoadAgentManager(const PathsGrid& pathsGrid) : _pathsGrid(pathsGrid) {}
  ~RoadAgentManager();
  RoadAgentManager(const RoadAgentManager&) = delete;
  RoadAgentManager& operator=(const RoadAgentManager&) = delete;

  // The agent is owned by its spawner, which outlives neither this nor its agents' listing: it stays
  // listed until its RemovedEvent or Forget.
  bool TrySpawnRoadAgent(RoadAgent& roadAgent);
  const std::vector<GridIndex>& GetSpawnableIndices(WalkerType walkerType) const {
    return _pathsGrid.GetSpawnableIndices(walkerType);
  }
  const std::vector<RoadAgent*>& RoadAgents() const { return _roadAgents; }
  // Drops an agent that is freed without leaving town (its owner goes), with no event.
  void Forget(RoadAgent& roadAgent);
  // Moves every agent one frame at speed; the views do it at their own speeds instead.
  void UpdateAll(float speed);

  engine::Event<RoadAgent&> RoadAgentSpawnedEvent;
  engine::Event<RoadAgent&> RoadAgentRemovedEvent;

 private:
  void OnRoadAgentRemoved(RoadAgent& roadAgent);

  const PathsGrid& _pathsGrid;
  std::vector<RoadAgent*> _roadAgents;
  std::unordered_map<RoadAgent*, engine::EventHandle> _removedHandles;
};

}  // namespace isle
