// An island's grid of expansion blocks: builds them from the setup, gives each its save branch,
// offers the locked blocks beside open ones to the player, opens chains of automatic blocks, and
// forwards the blocks' changes as its own events.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "src/grid/expansions/expansion_block.h"
#include "src/grid/expansions/i_expansion_manager.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

struct IslandSetup;

class ExpansionManagerBase : public IExpansionManager, public IStorable {
 public:
  using ConstructExpansionBlockDelegate = std::function<std::unique_ptr<ExpansionBlockBase>(
      StorageDictionary storage, const IslandSetupExpansion& expansion, const GridSize& size)>;
  using BlockPredicate = std::function<bool(const ExpansionBlockBase&)>;
  using BlockSelector = std::function<std::int32_t(const ExpansionBlockBase&)>;

  // Setups with a negative block index are refused by the setup loader; such an entry is left out
  // here with an error.
  ExpansionManagerBase(StorageDictionary storage, const IslandSetup& islandSetup,
                       const ConstructExpansionBlockDelegate& constructExpansionBlock);
  ~ExpansionManagerBase() override;
  ExpansionManagerBase(const ExpansionManagerBase&) = delete;
  ExpansionManagerBase& operator=(const ExpansionManagerBase&) = delete;

  // Every block, in AllExpansionBlocks order, updates from its neighbours.
  void UpdateExpansionBlocks();

  // Column by column: u outer, v inner, cells without a block skipped.
  std::vector<ExpansionBlockBase*> AllExpansionBlocks() const;
  ExpansionBlockBase* GetBlock(std::int64_t u, std::int64_t v) const;
  ExpansionBlockBase* GetBlockAt(const GridIndex& gridIndex) const { return GetBlock(ToExpansionIndex(gridIndex)); }
  ExpansionBlockBase* GetBlock(const isle::ExpansionIndex& index) const { return GetBlock(index.U, index.V); }

  // IReadOnlyExpansionManager
  bool IsIndexUnlocked(const GridIndex& index) const override;
  std::vector<IReadOnlyExpansionBlock*> ReadOnlyExpansionBlocks() const override;
  IReadOnlyExpansionBlock* GetReadOnlyBlock(const isle::ExpansionIndex& index) const override { return GetBlock(index); }

  // IExpansionManager
  IExpansionBlock* GetBlock(const isle::ExpansionIndex& index) override { return GetBlock(index.U, index.V); }
  bool HasExpansionsLeft() const override { return !_unlockableBlocks.empty(); }
  std::int32_t GetLockedExpansionCount() const override;
  std::int32_t NumberOfBoughtExpansions() const override;
  std::int32_t NumberOfExpansionsWithBuildableTiles() const override;
  std::optional<GridPoint> LargestUnlockedExpansionGroupCenter() const override;
  IReadOnlyExpansionBlock* FindClosestUnlockableExpansionBlock(const GridPoint& point) override;

  bool AreNeighboursUnlocked(const ExpansionBlockBase& block) const;
  std::int32_t NumberOfUnlockedElements() const override;
  std::int32_t NumberOfUsedElements() const override;
  std::int32_t NumberOfUnlockedExpansions() const;
  // A fraction of 1; 0 without buildable tiles.
  float PercentageOfUnlockedElements() const;
  std::int32_t GetAvailablePlayerUnlockableExpansionCount(const BlockPredicate& predicate,
                                                          bool ignoreInitiallyOrAutoUnlocked,
                                                          const BlockSelector& sumSelector) const;
  // In AllExpansionBlocks order; no predicate keeps all.
  std::vector<ExpansionBlockBase*> FindExpansionBlocks(const BlockPredicate& predicate) const;

  StorageDictionary Serialize() const override;
  static std::string GetExpansionStorageKey(const isle::ExpansionIndex& index);

 private:
  struct Subscriptions {
    ExpansionBlockBase* block;
    engine::EventHandle unlockable;
    engine::EventHandle unlocked;
    engine::EventHandle chest;
  };

  void OnIsPlayerUnlockableChanged(ExpansionBlockBase& block, bool canUnlock);
  void OnUnlocked(ExpansionBlockBase& block, const Currency& spent);
  void UpdateNeighbours(const ExpansionBlockBase& block);
  bool IsNeighbourUnlocked(std::int64_t u, std::int64_t v) const;

  StorageDictionary _storage;
  std::int32_t _blocksU = 0;
  std::int32_t _blocksV = 0;
  // Cell u × _blocksV + v; empty where the setup has no block.
  std::vector<std::unique_ptr<ExpansionBlockBase>> _blocks;
  std::unordered_set<ExpansionBlockBase*> _unlockableBlocks;
  std::vector<Subscriptions> _subscriptions;
};

// The manager of the regular islands.
class ExpansionManager final : public ExpansionManagerBase {
 public:
  ExpansionManager(StorageDictionary storage, const IslandSetup& islandSetup, const ExpansionBlockServices& services);

  StorageDictionary CreateVisitingStorage() const;
};

}  // namespace isle
