// The walkers of one island: one spawner per walker type keeps the island's share of free walkers
// on its paths and the walkers its buildings claim, and tops them up whenever paths change or a
// walker leaves. Nothing of it is saved.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/event.h"
#include "src/citylife/walkers/i_walker_building.h"
#include "src/citylife/walkers/walker.h"
#include "src/citylife/walkers/walker_properties.h"

namespace isle {

class IsometricGrid;
class RoadAgentManager;

class IWalkerCollection {
 public:
  using Predicate = std::function<bool(const Walker&)>;
  virtual ~IWalkerCollection() = default;
  virtual std::vector<Walker*> FindWalkers(const Predicate& predicate) const = 0;
  virtual Walker* FindWalker(const Predicate& predicate) const = 0;
};

class WalkerSpawner {
 public:
  static constexpr float RefreshAgentRatio = 0.33f;

  WalkerSpawner(const IsometricGrid& grid, const Timing& timing, const PathsGrid& pathsGrid,
                RoadAgentManager& roadAgentManager, const WalkerPropertiesList& walkerPropertiesList,
                isle::WalkerType walkerType, float roadToAgentRatio, IRandomProvider* random);
  ~WalkerSpawner();
  WalkerSpawner(const WalkerSpawner&) = delete;
  WalkerSpawner& operator=(const WalkerSpawner&) = delete;

  isle::WalkerType WalkerType() const { return _walkerType; }
  const std::vector<Walker*>& ActiveWalkers() const { return _activeWalkers; }
  const std::vector<Walker*>& IslandWalkers() const { return _islandWalkers; }
  const std::vector<const WalkerProperties*>& IslandWalkerKinds() const { return _islandWalkerKinds; }

  WalkerReservation& CreateReservation(const WalkerProperties& walkerProperties);
  void CancelReservation(WalkerReservation& reservation);
  void SpawnReservedWalkers();
  void SpawnIslandWalkers(bool refreshRoadAgents);

 private:
  Walker* TrySpawnWalker(const WalkerProperties& walkerProperties);
  void RemoveWalkerWithoutCallback(Walker& walker);
  void OnRoadAgentRemoved(Walker& walker);

  const Timing& _timing;
  const PathsGrid& _pathsGrid;
  RoadAgentManager& _roadAgentManager;
  IRandomProvider& _random;
  std::vector<const WalkerProperties*> _islandWalkerKinds;
  isle::WalkerType _walkerType;
  float _roadToAgentRatio;
  std::vector<std::unique_ptr<WalkerReservation>> _reservations;
  std::vector<Walker*> _islandWalkers;
  std::vector<Walker*> _activeWalkers;
  // Every walker this spawner made that is on the map, with its RemovedEvent handler.
  std::unordered_map<Walker*, std::pair<std::unique_ptr<Walker>, engine::EventHandle>> _owned;
};

class WalkerSpawnerManager final : public IWalkerRegistrar, public IWalkerCollection {
 public:
  // The order spawners are made, searched and topped up in.
  static constexpr std::array<std::pair<WalkerType, float>, 3> RoadToRoadAgentRatio{
      {{WalkerType::Car, 1.0f / 7.0f}, {WalkerType::Pedestrian, 1.0f / 3.0f}, {WalkerType::Boat, 0.08f}}};

  // roadsChangedEvent: fired when the island's roads change; it outlives the manager.
  WalkerSpawnerManager(const IsometricGrid& grid, engine::Event<>& roadsChangedEvent, const Timing& timing,
                       const PathsGrid& pathsGrid, RoadAgentManager& roadAgentManager,
                       const WalkerPropertiesList& walkerPropertiesList, IRandomProvider* random = nullptr);
  ~WalkerSpawnerManager() override;
  WalkerSpawnerManager(const WalkerSpawnerManager&) = delete;
  WalkerSpawnerManager& operator=(const WalkerSpawnerManager&) = delete;

  const std::vector<IWalkerReservation*>& RegisterBuilding(const IWalkerBuilding& walkerBuilding) override;
  void DeregisterBuilding(const IWalkerBuilding& walkerBuilding) override;
  std::vector<Walker*> FindWalkers(const Predicate& predicate) const override;
  Walker* FindWalker(const Predicate& predicate) const override;
  void SpawnRoadAgents(bool refreshRoadAgents);
  // The island goes: every walker leaves at once, and buildings that deregister afterwards find
  // nothing to cancel.
  void Release();

  // Null for a type without a spawner.
  WalkerSpawner* GetSpawner(WalkerType walkerType) const;

 private:
  engine::Event<>& _roadsChangedEvent;
  engine::EventHandle _roadsChangedHandle = 0;
  const WalkerPropertiesList& _walkerPropertiesList;
  std::vector<std::unique_ptr<WalkerSpawner>> _spawners;
  std::unordered_map<const IWalkerBuilding*, std::vector<IWalkerReservation*>> _reservationsPerBuilding;
};

}  // namespace isle
