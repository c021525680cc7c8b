/*
 * Keeps an island's expansion blocks in a dense grid and their unlock state in step with their
 * neighbours. The constructor sizes the grid, builds each block from its own part of the storage
 * and subscribes to its events; the destructor removes those subscriptions. When a block opens,
 * its four neighbours are updated before the manager's own event fires. The element and expansion
 * counts share one filtering loop, and Serialize writes each block under the key it was read from.
 */
#include "src/grid/expansions/expansion_manager.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/base/format.h"
#include "engine/core/log.h"
#include "src/grid/expansions/expansion_utilities.h"
#include "src/grid/island/island_setup.h"

namespace isle {

ExpansionManagerBase::ExpansionManagerBase(StorageDictionary storage, const IslandSetup& islandSetup,
                                           const ConstructExpansionBlockDelegate& constructExpansionBlock)
    : _storage(std::move(storage)) {
  // Two passes are needed: _blocksV is part of each cell's position, so no block can be placed
  // until the first pass has found the final extent.
  std::vector<const IslandSetupExpansion*> expansions;
  for (const IslandSetupExpansion& expansion : islandSetup.Expansions) {
    // The largest index is refused along with negative ones because the + 1 below would overflow.
    if (expansion.Index.x < 0 || expansion.Index.y < 0 || expansion.Index.x == std::numeric_limits<std::int32_t>::max() ||
        expansion.Index.y == std::numeric_limits<std::int32_t>::max()) {
      engine::Log::ErrorFormat("[{0}] The expansion at ({1},{2}) has a block index out of range and is left out.",
                               islandSetup.IslandId, expansion.Index.x, expansion.Index.y);
      continue;
    }
    expansions.push_back(&expansion);
    _blocksU = std::max(_blocksU, expansion.Index.x + 1);
    _blocksV = std::max(_blocksV, expansion.Index.y + 1);
  }
  // Block (u, v) sits at u × _blocksV + v. With indices up to (2, 3) there are 3 × 4 cells, and
  // (1, 2) is cell 6. Positions without a setup entry stay null, so readers of _blocks must check.
  _blocks.resize(static_cast<std::size_t>(_blocksU) * static_cast<std::size_t>(_blocksV));
  for (const IslandSetupExpansion* expansion : expansions) {
    const isle::ExpansionIndex index{expansion->Index.x, expansion->Index.y};
    std::unique_ptr<ExpansionBlockBase>& cell =
        _blocks[static_cast<std::size_t>(index.U) * static_cast<std::size_t>(_blocksV) + static_cast<std::size_t>(index.V)];
    // The first block has to stay: _subscriptions already holds its address, and replacing it
    // would leave that pointer dangling.
    if (cell != nullptr) {
      engine::Log::ErrorFormat("[{0}] The expansion at {1} is listed twice; the first entry holds.",
                               islandSetup.IslandId, index.ToString());
      continue;
    }
    cell = constructExpansionBlock(_storage.GetStorageDict(GetExpansionStorageKey(index)), *expansion,
                                   GridSize(BlockSizeU, BlockSizeV));
    ExpansionBlockBase& block = *cell;
    Subscriptions subscriptions{&block, 0, 0, 0};
    // The handlers capture this, so they are valid just as long as the manager stays at its
    // address. They are added after construction, so an event that a block fires in its own
    // constructor isn't heard here.
    subscriptions.unlockable = block.IsPlayerUnlockableChangedEvent.Add(
        [this](ExpansionBlockBase& changed, bool canUnlock) { OnIsPlayerUnlockableChanged(changed, canUnlock); });
    subscriptions.unlocked = block.UnlockedEvent.Add(
        [this](ExpansionBlockBase& opened, const Currency& spent) { OnUnlocked(opened, spent); });
    subscriptions.chest = block.ChestChangedEvent.Add(
        [this](ExpansionBlockBase& changed, ExpansionChest* oldChest, ExpansionChest* newChest) {
          ExpansionChestChangedEvent.Fire(changed, oldChest, newChest);
        });
    _subscriptions.push_back(subscriptions);
  }
}

ExpansionManagerBase::~ExpansionManagerBase() {
  // The blocks are members and still alive at this point. Removing the handlers now keeps a block
  // from calling into a manager that is being destroyed.
  for (const Subscriptions& subscriptions : _subscriptions) {
    subscriptions.block->IsPlayerUnlockableChangedEvent.Remove(subscriptions.unlockable);
    subscriptions.block->UnlockedEvent.Remove(subscriptions.unlocked);
    subscriptions.block->ChestChangedEvent.Remove(subscriptions.chest);
  }
}

std::string ExpansionManagerBase::GetExpansionStorageKey(const isle::ExpansionIndex& index) {
  // Names the block's entry in the save, such as (1,0). Another format would no longer find blocks
  // in existing saves.
  return engine::Format("({0},{1})", index.U, index.V);
}

void ExpansionManagerBase::UpdateExpansionBlocks() {
  // Neighbours are looked up as each block is visited. If an update opens a block, later blocks in
  // grid order see it open, and earlier ones are reached through OnUnlocked.
  for (ExpansionBlockBase* block : AllExpansionBlocks()) block->UpdateBlock(AreNeighboursUnlocked(*block));
}

// Returns non-owning pointers in grid order, with v running fastest, and skips the gaps.
std::vector<ExpansionBlockBase*> ExpansionManagerBase::AllExpansionBlocks() const {
  std::vector<ExpansionBlockBase*> blocks;
  blocks.reserve(_subscriptions.size());
  for (const std::unique_ptr<ExpansionBlockBase>& block : _blocks) {
    if (block != nullptr) blocks.push_back(block.get());
  }
  return blocks;
}

std::vector<IReadOnlyExpansionBlock*> ExpansionManagerBase::ReadOnlyExpansionBlocks() const {
  std::vector<IReadOnlyExpansionBlock*> blocks;
  for (ExpansionBlockBase* block : AllExpansionBlocks()) blocks.push_back(block);
  return blocks;
}

ExpansionBlockBase* ExpansionManagerBase::GetBlock(std::int64_t u, std::int64_t v) const {
  // The 64-bit parameters let callers pass u + 1 or v − 1 at an edge without overflow. Null means
  // outside the grid or a gap inside it.
  if (u < 0 || v < 0 || u >= _blocksU || v >= _blocksV) return nullptr;
  return _blocks[static_cast<std::size_t>(u) * static_cast<std::size_t>(_blocksV) + static_cast<std::size_t>(v)].get();
}

bool ExpansionManagerBase::IsIndexUnlocked(const GridIndex& index) const {
  const ExpansionBlockBase* block = GetBlockAt(index);
  return block != nullptr && block->Unlocked();
}

bool ExpansionManagerBase::IsNeighbourUnlocked(std::int64_t u, std::int64_t v) const {
  const ExpansionBlockBase* block = GetBlock(u, v);
  return block != nullptr && block->Unlocked();
}

bool ExpansionManagerBase::AreNeighboursUnlocked(const ExpansionBlockBase& block) const {
  const std::int64_t u = block.ExpansionIndex().U;
  const std::int64_t v = block.ExpansionIndex().V;
  // Blocks that share an edge count, diagonal ones don't, and a missing neighbour counts as
  // locked.
  return IsNeighbourUnlocked(u + 1, v) || IsNeighbourUnlocked(u - 1, v) || IsNeighbourUnlocked(u, v + 1) ||
         IsNeighbourUnlocked(u, v - 1);
}

void ExpansionManagerBase::OnIsPlayerUnlockableChanged(ExpansionBlockBase& block, bool canUnlock) {
  // The set is brought up to date before the event, so listeners run against the new state.
  if (canUnlock) {
    _unlockableBlocks.insert(&block);
  } else {
    _unlockableBlocks.erase(&block);
  }
  ExpansionCanUnlockChangedEvent.Fire(block);
}

void ExpansionManagerBase::OnUnlocked(ExpansionBlockBase& block, const Currency& spent) {
  // Erased here too, so the set doesn't depend on the block also reporting that it can no longer
  // be unlocked.
  _unlockableBlocks.erase(&block);
  // Neighbours come first, so listeners to the unlock event see what this opening made available.
  // If an update opens a neighbour in turn, that neighbour's event fires before this one.
  UpdateNeighbours(block);
  // Scenery of an opened block stays until the island's scenery keeper clears it.
  ExpansionUnlockedEvent.Fire(block, spent);
}

void ExpansionManagerBase::UpdateNeighbours(const ExpansionBlockBase& block) {
  const std::int64_t u = block.ExpansionIndex().U;
  const std::int64_t v = block.ExpansionIndex().V;
  const std::int64_t neighbours[4][2] = {{u + 1, v}, {u - 1, v}, {u, v + 1}, {u, v - 1}};
  for (const auto& at : neighbours) {
    // Each neighbour is judged by all four blocks around it, not just by the one that changed.
    if (ExpansionBlockBase* neighbour = GetBlock(at[0], at[1])) neighbour->UpdateBlock(AreNeighboursUnlocked(*neighbour));
  }
}

std::int32_t ExpansionManagerBase::GetLockedExpansionCount() const {
  std::int32_t count = 0;
  for (const ExpansionBlockBase* block : AllExpansionBlocks()) {
    if (!block->Unlocked()) ++count;
  }
  return count;
}

// Without a predicate no block is refused for its state, and without a selector each accepted
// block adds 1.
std::int32_t ExpansionManagerBase::GetAvailablePlayerUnlockableExpansionCount(const BlockPredicate& predicate,
                                                                              bool ignoreInitiallyOrAutoUnlocked,
                                                                              const BlockSelector& sumSelector) const {
  std::int32_t count = 0;
  for (const ExpansionBlockBase* block : AllExpansionBlocks()) {
    const IslandSetupExpansion& entry = block->IslandSetupExpansion();
    if (ignoreInitiallyOrAutoUnlocked && (entry.InitiallyUnlocked || entry.AutomaticallyUnlocked)) continue;
    // Blocks with nothing to build on are left out here, whereas GetLockedExpansionCount includes
    // them.
    if (block->BuildableIndices().empty()) continue;
    if (predicate && !predicate(*block)) continue;
    count += sumSelector ? sumSelector(*block) : 1;
  }
  return count;
}

namespace {

bool IsOpen(const ExpansionBlockBase& block) { return block.Unlocked(); }

}  // namespace

std::int32_t ExpansionManagerBase::NumberOfUnlockedElements() const {
  return GetAvailablePlayerUnlockableExpansionCount(IsOpen, false, [](const ExpansionBlockBase& block) {
    return block.NumberOfUnlockedElements();
  });
}

std::int32_t ExpansionManagerBase::NumberOfUsedElements() const {
  return GetAvailablePlayerUnlockableExpansionCount(IsOpen, false, [](const ExpansionBlockBase& block) {
    return block.NumberOfUsedElements();
  });
}

std::int32_t ExpansionManagerBase::NumberOfBoughtExpansions() const {
  // Blocks that the setup opens initially or automatically are skipped. Payment isn't looked at,
  // so another block opened for free counts as bought.
  return GetAvailablePlayerUnlockableExpansionCount(IsOpen, true, {});
}

std::int32_t ExpansionManagerBase::NumberOfExpansionsWithBuildableTiles() const {
  return GetAvailablePlayerUnlockableExpansionCount({}, true, {});
}

std::int32_t ExpansionManagerBase::NumberOfUnlockedExpansions() const {
  return GetAvailablePlayerUnlockableExpansionCount(IsOpen, false, {});
}

float ExpansionManagerBase::PercentageOfUnlockedElements() const {
  // No predicate is given, so locked blocks are asked for their elements too. The result is a
  // fraction: 30 of 120 gives 0.25.
  const std::int32_t all = GetAvailablePlayerUnlockableExpansionCount({}, false, [](const ExpansionBlockBase& block) {
    return block.NumberOfUnlockedElements();
  });
  if (all <= 0) return 0.0f;
  return static_cast<float>(NumberOfUnlockedElements()) / static_cast<float>(all);
}

std::vector<ExpansionBlockBase*> ExpansionManagerBase::FindExpansionBlocks(const BlockPredicate& predicate) const {
  std::vector<ExpansionBlockBase*> blocks = AllExpansionBlocks();
  if (predicate) std::erase_if(blocks, [&](const ExpansionBlockBase* block) { return !predicate(*block); });
  return blocks;
}

std::optional<GridPoint> ExpansionManagerBase::LargestUnlockedExpansionGroupCenter() const {
  return ExpansionUtilities::TryGetLargestUnlockedExpansionGroupCenter(*this);
}

IReadOnlyExpansionBlock* ExpansionManagerBase::FindClosestUnlockableExpansionBlock(const GridPoint& point) {
  ExpansionBlockBase* closest = nullptr;
  float best = 0.0f;
  for (ExpansionBlockBase* block : AllExpansionBlocks()) {
    if (!block->IsPlayerUnlockable()) continue;
    const GridPoint centre = block->GridArea().Center();
    const float du = centre.U - point.U;
    const float dv = centre.V - point.V;
    // Squared distances order the same way as real ones, so no root is taken.
    const float distance = du * du + dv * dv;
    // The null test admits the first candidate, since best starts at 0. On a tie the earlier block
    // in grid order stays; with no unlockable block the result is null.
    if (closest == nullptr || distance < best) {
      closest = block;
      best = distance;
    }
  }
  return closest;
}

StorageDictionary ExpansionManagerBase::Serialize() const {
  // Copying the loaded storage keeps entries whose block isn't in the current setup.
  StorageDictionary storage = _storage;
  for (const ExpansionBlockBase* block : AllExpansionBlocks()) {
    storage.Set(GetExpansionStorageKey(block->ExpansionIndex()), static_cast<const IStorable*>(block));
  }
  return storage;
}

// The base constructor gets a function for making blocks because a virtual call from there
// wouldn't reach this class.
ExpansionManager::ExpansionManager(StorageDictionary storage, const IslandSetup& islandSetup,
                                   const ExpansionBlockServices& services)
    : ExpansionManagerBase(std::move(storage), islandSetup,
                           [services](StorageDictionary blockStorage, const IslandSetupExpansion& expansion,
                                      const GridSize& size) -> std::unique_ptr<ExpansionBlockBase> {
                             return std::make_unique<ExpansionBlock>(std::move(blockStorage), expansion, size, services);
                           }) {}

StorageDictionary ExpansionManager::CreateVisitingStorage() const {
  // Starts empty, unlike Serialize, so nothing else from the loaded save is carried along.
  StorageDictionary storage;
  // The downcast below relies on the constructor's function, which makes each block an
  // ExpansionBlock.
  for (const ExpansionBlockBase* block : AllExpansionBlocks()) {
    storage.Set(GetExpansionStorageKey(block->ExpansionIndex()),
                static_cast<const ExpansionBlock*>(block)->CreateVisitingStorage());
  }
  return storage;
}

}  // namespace isle
