#include "src/citylife/road_agents/road_agent_manager.h"

#include <algorithm>

namespace isle {

// The agents' owners (the spawners) go first and take their agents out with Forget.
RoadAgentManager::~RoadAgentManager() = default;

bool RoadAgentManager::TrySpawnRoadAgent(RoadAgent& roadAgent) {
  if (!roadAgent.TryMoveToRandomPath()) return false;
  if (!_removedHandles.contains(&roadAgent)) {
    _removedHandles[&roadAgent] = roadAgent.RemovedEvent.Add([this](RoadAgent& agent) { OnRoadAgentRemoved(agent); });
    _roadAgents.push_back(&roadAgent);
  }
  RoadAgentSpawnedEvent.Fire(roadAgent);
  return true;
}

// An agent removed a second time is no longer listed and is ignored.
void RoadAgentManager::OnRoadAgentRemoved(RoadAgent& roadAgent) {
  const auto handle = _removedHandles.find(&roadAgent);
  if (handle == _removedHandles.end()) return;
  roadAgent.RemovedEvent.Remove(handle->second);
  _removedHandles.erase(handle);
  _roadAgents.erase(std::find(_roadAgents.begin(), _roadAgents.end(), &roadAgent));
  RoadAgentRemovedEvent.Fire(roadAgent);
}

void RoadAgentManager::Forget(RoadAgent& roadAgent) {
  const auto handle = _removedHandles.find(&roadAgent);
  if (handle == _removedHandles.end()) return;
  roadAgent.RemovedEvent.Remove(handle->second);
  _removedHandles.erase(handle);
  _roadAgents.erase(std::find(_roadAgents.begin(), _roadAgents.end(), &roadAgent));
}

void RoadAgentManager::UpdateAll(float speed) {
  // An agent may leave, and be replaced, while the list is walked.
  const std::vector<RoadAgent*> agents = _roadAgents;
  for (RoadAgent* agent : agents) {
    if (_removedHandles.contains(agent)) agent->Update(speed);
  }
}

}  // namespace isle
