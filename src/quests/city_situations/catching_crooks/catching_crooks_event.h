// The catching-crooks situation: a police car drives through the town until the player notices
// it; after the intro dialog robbers walk the pedestrian paths, and each one tapped is caught. The
// chase succeeds with at least one catch and pays a fixed reward per caught robber.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "src/citylife/road_agents/road_agent.h"
#include "src/quests/city_situations/base_city_situation_event.h"

namespace isle {

class BaseIsland;
class CatchingCrooksEvent;
class CatchingCrooksProperties;
class DialogManager;
class RoadAgentManager;
class Timing;
class WalkerProperties;
class WalkerPropertiesList;

class Robber final : public RoadAgent {
 public:
  static constexpr std::string_view InteractionLayer = "CatchingCrooks";

  Robber(const isle::WalkerProperties& walkerProperties, const Timing& timing, const PathsGrid& pathsGrid)
      : RoadAgent(walkerProperties, timing, pathsGrid) {}

  bool IsCaught() const { return _isCaught; }
  bool ShouldPlayRemoveAnimation() const override { return _isCaught; }
  std::string_view InteractionLayerName() const override { return InteractionLayer; }
  bool IsClickable() const override { return !_isCaught; }
  // Caught once; a caught robber leaves the roads.
  void OnClicked() override;

  engine::Event<> CaughtEvent;

 protected:
  void OnRemoved() override {}

 private:
  bool _isCaught = false;
};

class PoliceCar final : public RoadAgent {
 public:
  PoliceCar(const isle::WalkerProperties& walkerProperties, const Timing& timing, const PathsGrid& pathsGrid,
            CatchingCrooksEvent& catchingCrooksEvent)
      : RoadAgent(walkerProperties, timing, pathsGrid), _catchingCrooksEvent(catchingCrooksEvent) {}

  bool IsClickable() const override { return true; }
  // Starts the chase's intro.
  void OnClicked() override;

 protected:
  void OnRemoved() override {}

 private:
  CatchingCrooksEvent& _catchingCrooksEvent;
};

// Puts the situation's agents on one island's roads and takes them off again. It owns them; an
// agent that left the roads stays alive until the spawner goes, so late listeners never dangle.
class CatchingCrooksRoadAgentSpawner {
 public:
  CatchingCrooksRoadAgentSpawner(const Timing& timing, BaseIsland& island,
                                 const WalkerPropertiesList& walkerPropertiesList);
  ~CatchingCrooksRoadAgentSpawner();
  CatchingCrooksRoadAgentSpawner(const CatchingCrooksRoadAgentSpawner&) = delete;
  CatchingCrooksRoadAgentSpawner& operator=(const CatchingCrooksRoadAgentSpawner&) = delete;

  // Null when the island has no road for it or the game has no such kind.
  PoliceCar* TrySpawnPoliceCar(CatchingCrooksEvent& event);
  Robber* TrySpawnRobber();
  void RemoveAllRoadAgents();
  const std::vector<RoadAgent*>& ActiveRoadAgents() const { return _activeRoadAgents; }

 private:
  bool TrySpawn(std::unique_ptr<RoadAgent> agent);
  void OnRoadAgentRemoved(RoadAgent& agent);

  const Timing& _timing;
  PathsGrid& _pathsGrid;
  RoadAgentManager& _roadAgentManager;
  const WalkerProperties* _policeCarProperties = nullptr;
  std::vector<const WalkerProperties*> _allRobberProperties;
  std::vector<RoadAgent*> _activeRoadAgents;
  std::vector<std::pair<RoadAgent*, engine::EventHandle>> _removedHandles;
  std::vector<std::unique_ptr<RoadAgent>> _ownedRoadAgents;
};

class CatchingCrooksEvent final : public BaseCitySituationEvent {
 public:
  CatchingCrooksEvent(const CatchingCrooksProperties& properties, PopupManager& popupManager,
                      IslandsManager& islandsManager, RoutineRunner* routineRunner, DialogManager& dialogManager,
                      const Timing& timing, const WalkerPropertiesList& walkerPropertiesList);
  ~CatchingCrooksEvent() override;

  // IntroDialog to the outro.
  bool HasStarted() const override;
  bool IsEnabled() const override;
  void StartPlaying() override;
  void OnSuccessOutroDialogFinished() override;
  void StopEvent(bool showEndDialog) override;

  const std::vector<Robber*>& SpawnedRobbers() const { return _spawnedRobbers; }
  std::int32_t CaughtRobbers() const;
  // Null when none could drive out (the island had no road for it).
  PoliceCar* ThePoliceCar() const { return _policeCar; }

 protected:
  void ShowIntroDialog() override;
  void ShowOutroDialog() override;
  void OnReleased() override;

 private:
  void SpawnCrooks();
  void OnRobberCaught();

  const CatchingCrooksProperties& _crooksProperties;
  DialogManager& _dialogManager;
  std::unique_ptr<CatchingCrooksRoadAgentSpawner> _catchingCrooksRoadAgentSpawner;
  std::vector<Robber*> _spawnedRobbers;
  std::vector<std::pair<Robber*, engine::EventHandle>> _caughtHandles;
  PoliceCar* _policeCar = nullptr;
  // Dialog answers that come after the event is gone find this expired.
  engine::Lifetime _lifetime;
};

}  // namespace isle
