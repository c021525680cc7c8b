// The overview of a player's islands: which islands the map holds, whether it is shown (no island is
// open), and which unlocked islands still wait for their reveal. BaseWorldMap serves the player's own
// map and the map of a visited player's islands alike.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/base/event.h"
#include "src/grid/island/island_id.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class BaseIsland;
class IslandsManager;

class IWorldMapIsland {
 public:
  virtual ~IWorldMapIsland() = default;
  virtual BaseIsland& Island() const = 0;
  virtual bool ShouldBeRevealed() const = 0;
  virtual void SetRevealed() = 0;
};

class IWorldMap {
 public:
  virtual ~IWorldMap() = default;
  virtual bool IsVisible() const = 0;
  virtual std::span<IWorldMapIsland* const> WorldMapIslands() const = 0;
  // Null when the map does not hold the island.
  virtual IWorldMapIsland* GetIsland(IslandId islandId) const = 0;
  virtual void ToggleWorldMap(bool visible) = 0;
  virtual void SelectIsland(IslandId islandId) = 0;

  engine::Event<bool> VisibilityChangedEvent;
  engine::Event<IslandId> IslandSelectedEvent;
};

class BaseWorldMap : public IWorldMap {
 public:
  // The islands must outlive the map. A new map is visible.
  explicit BaseWorldMap(std::vector<IWorldMapIsland*> worldMapIslands);

  bool IsVisible() const override { return _isVisible; }
  std::span<IWorldMapIsland* const> WorldMapIslands() const override { return _worldMapIslands; }
  IWorldMapIsland* GetIsland(IslandId islandId) const override;
  void ToggleWorldMap(bool visible) override;
  void SelectIsland(IslandId islandId) override;

 private:
  std::vector<IWorldMapIsland*> _worldMapIslands;
  bool _isVisible = false;
};

class WorldMapIsland final : public IWorldMapIsland, public IStorable {
 public:
  static constexpr std::string_view HasBeenRevealedKey = "HasBeenRevealed";

  // The island outlives the entry.
  WorldMapIsland(StorageDictionary storage, BaseIsland& island);

  BaseIsland& Island() const override { return _island; }
  // Opened once, or its reveal was shown.
  bool HasBeenRevealed() const;
  bool ShouldBeRevealed() const override;
  void SetRevealed() override { _hasBeenRevealed = true; }
  StorageDictionary Serialize() const override;

 private:
  StorageDictionary _storage;
  BaseIsland& _island;
  bool _hasBeenRevealed;
};

// The player's own map: one entry per island of the islands manager, in its order.
class WorldMap final : public BaseWorldMap, public IStorable {
 public:
  // The islands manager outlives the map.
  WorldMap(StorageDictionary storage, const IslandsManager& islandsManager);
  ~WorldMap() override;
  WorldMap(const WorldMap&) = delete;
  WorldMap& operator=(const WorldMap&) = delete;

  bool HasNewIslandToReveal() const;
  StorageDictionary Serialize() const override;

 private:
  WorldMap(StorageDictionary storage, std::vector<std::unique_ptr<WorldMapIsland>> islands);
  static std::vector<std::unique_ptr<WorldMapIsland>> CreateIslands(StorageDictionary& storage,
                                                                    const IslandsManager& islandsManager);
  static std::vector<IWorldMapIsland*> Faces(const std::vector<std::unique_ptr<WorldMapIsland>>& islands);

  StorageDictionary _storage;
  std::vector<std::unique_ptr<WorldMapIsland>> _islands;
};

}  // namespace isle
