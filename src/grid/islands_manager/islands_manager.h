// IslandsManager: the player's regular islands, one per island entry of the balance data. It knows
// the open island and the regular island to return to after an event island, relays the islands'
// building and expansion events, answers counts and searches across islands, and saves them all.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "src/backend/visiting/i_visiting_convertable.h"
#include "src/buildings/properties/building_obtain_source.h"
#include "src/grid/island/island_setup.h"
#include "src/grid/islands_manager/base_islands_manager.h"
#include "src/grid/islands_manager/island_collection.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class IIslandBuilding;
class Island;
class ExpansionChestsGameplayFeature;
class IslandConnectionManager;
class IslandPropertiesList;
class PerformanceListener;
class SurfaceTypeTracker;
struct IslandDependencies;

class IslandsManager final : public BaseIslandsManager, public IStorable, public IVisitingConvertable {
 public:
  static constexpr std::array InitiallyUnlockedIslands{IslandId::IslandA};
  static constexpr std::string_view WeatherSystemPerformanceListenerKey = "WeatherSystemPerformanceListener";
  static constexpr std::string_view LastOpenedIslandKey = "LastOpenedIsland";
  static constexpr std::string_view ReturnToIslandIdKey = "ReturnToIslandId";

  struct LeaderboardScoreComponents {
    std::int32_t uniqueMaxLevelBuildingsCount = 0;
    std::int32_t maxLevelBuildingsCount = 0;
  };

  // islandSetups: the regular islands' setups; an entry of the balance data without one is logged
  // and left out. Throws std::invalid_argument when two entries name one island. The dependencies
  // and the properties outlive the manager.
  IslandsManager(StorageDictionary storage, const IslandDependencies& dependencies,
                 const IslandPropertiesList& islandPropertiesList,
                 const std::vector<std::shared_ptr<const IslandSetup>>& islandSetups);
  ~IslandsManager() override;

  // Null without the game's clock.
  PerformanceListener* WeatherSystemPerformanceListener() const { return _weatherSystemPerformanceListener.get(); }
  IslandsManager(const IslandsManager&) = delete;
  IslandsManager& operator=(const IslandsManager&) = delete;

  // The name of the island's identifier.
  static std::string GetIslandStorageKey(IslandId id);

  IslandId LastOpenedIsland() const override { return _lastOpenedIsland; }
  // None while no regular island is to be returned to.
  IslandId ReturnToIslandId() const { return _returnToIslandId; }
  const IIslandCollection& IslandCollection() const override;
  const isle::IslandCollection<Island>& Islands() const { return *_islandCollection; }
  isle::SurfaceTypeTracker& SurfaceTypeTracker() { return *_surfaceTypeTracker; }
  isle::IslandConnectionManager& IslandConnectionManager() { return *_islandConnectionManager; }

  bool IsUnlockable(IslandId islandId) const override;
  std::int32_t UnlockedIslandsCount() const;
  std::int32_t LockedIslandsCount() const;
  bool AreAllIslandsUnlocked() const;
  bool HasUnlockedAllExpansions() const;
  std::int32_t GetTotalLockedExpansionCount() const;

  std::int32_t GetTotalBuildingCount() const;
  // Buildings whose base key is exactly this one.
  std::int32_t GetBuildingCount(std::string_view baseKey) const;
  std::int32_t GetBuildingCount(std::string_view baseKey, BuildingObtainSource buildingObtainSource) const;
  LeaderboardScoreComponents GetLeaderboardScoreComponents() const;

  // The first unlocked island, in collection order, that the predicate accepts (any when absent).
  Island* FindUnlockedIsland(const std::function<bool(const Island&)>& predicate = {}) const;
  // While an event island is open: back to the regular island it was entered from, or closed.
  void CloseEventIsland();

  StorageDictionary Serialize() const override;
  VisitingStorageDictionary CreateVisitingStorage() const override;
  void Release();

  engine::Event<IIslandBuilding&, IslandId> BuildingAddedEvent;
  engine::Event<IIslandBuilding&, IslandId> BuildingRemovedEvent;
  engine::Event<> AnyExpansionUnlockedEvent;

 protected:
  void OnIslandOpened(BaseIsland& island) override;
  void OnIslandClosed(BaseIsland& island) override;

 private:
  struct IslandSubscriptions {
    Island* island = nullptr;
    engine::EventHandle buildingAdded = 0;
    engine::EventHandle buildingRemoved = 0;
    engine::EventHandle expansionUnlocked = 0;
    engine::EventHandle lockStateChanged = 0;
  };

  void CorrectGlobalStats();

  StorageDictionary _storage;
  // Shared by the weather of every island; none without the game's clock.
  std::unique_ptr<PerformanceListener> _weatherSystemPerformanceListener;
  // The game's dependencies with the weather's listener, for the islands.
  std::unique_ptr<IslandDependencies> _islandDependencies;
  const IslandDependencies& _dependencies;
  IslandId _returnToIslandId;
  IslandId _lastOpenedIsland;
  std::vector<std::unique_ptr<Island>> _islands;
  std::vector<IslandSubscriptions> _subscriptions;
  std::unique_ptr<isle::IslandCollection<Island>> _islandCollection;
  std::unique_ptr<isle::SurfaceTypeTracker> _surfaceTypeTracker;
  std::unique_ptr<isle::IslandConnectionManager> _islandConnectionManager;
  // Listens to the islands, so it goes before them.
  std::unique_ptr<ExpansionChestsGameplayFeature> _expansionChestsGameplayFeature;
  bool _released = false;
};

}  // namespace isle
