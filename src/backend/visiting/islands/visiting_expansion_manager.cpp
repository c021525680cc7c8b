/*
 * Lays the blocks of an island's setup out in a dense table and marks each as open or closed from
 * the pushed list. The table is sized and filled once, in the manager's constructor, and the
 * lookups then only read it. The manager owns the blocks, so the raw pointers it hands out last no
 * longer than it does.
 */
#include "src/backend/visiting/islands/visiting_expansion_manager.h"

#include <algorithm>

namespace isle {

VisitingExpansionBlock::VisitingExpansionBlock(const isle::IslandSetupExpansion& setupExpansion, bool unlocked)
    : _setupExpansion(setupExpansion),
      _index{setupExpansion.Index.x, setupExpansion.Index.y},
      _unlocked(unlocked),
      _generatePerimeter(setupExpansion.GeneratePerimeter) {}

isle::GridArea VisitingExpansionBlock::GridArea() const { return _index.ToGridArea(GridSize(BlockSize, BlockSize)); }

VisitingExpansionManager::VisitingExpansionManager(const std::vector<VisitingExpansion>& pushed,
                                                   const IslandSetup& islandSetup) {
  // The first pass finds the table's extent: blocks at (0,0) and (2,1) give 3 by 2.
  for (const IslandSetupExpansion& expansion : islandSetup.Expansions) {
    // Negative indices are skipped in both passes, since the cast to size_t below would turn them
    // into huge offsets.
    if (expansion.Index.x < 0 || expansion.Index.y < 0) continue;
    _uCount = std::max(_uCount, expansion.Index.x + 1);
    _vCount = std::max(_vCount, expansion.Index.y + 1);
  }
  // New cells hold null, which marks positions where the setup has no block.
  _blocks.resize(static_cast<std::size_t>(_uCount) * static_cast<std::size_t>(_vCount));
  for (const IslandSetupExpansion& expansion : islandSetup.Expansions) {
    if (expansion.Index.x < 0 || expansion.Index.y < 0) continue;
    // If the pushed list names a block twice, its first entry decides.
    const auto stored = std::find_if(pushed.begin(), pushed.end(), [&](const VisitingExpansion& block) {
      return block.X == expansion.Index.x && block.Y == expansion.Index.y;
    });
    // A block that the pushed town does not mention stays closed.
    const bool unlocked = stored != pushed.end() && stored->Unlocked;
    // A later entry with the same index replaces an earlier one.
    _blocks[static_cast<std::size_t>(expansion.Index.x) * static_cast<std::size_t>(_vCount) +
            static_cast<std::size_t>(expansion.Index.y)] = std::make_unique<VisitingExpansionBlock>(expansion, unlocked);
  }
}

VisitingExpansionBlock* VisitingExpansionManager::GetBlock(const GridIndex& index) const {
  return GetBlock(IExpansionManager::ToExpansionIndex(index));
}

VisitingExpansionBlock* VisitingExpansionManager::GetBlock(const isle::ExpansionIndex& index) const {
  // Both axes need checking: with a V count of 2, (0,3) would otherwise land on cell 3, which
  // belongs to (1,1).
  if (index.U < 0 || index.V < 0 || index.U >= _uCount || index.V >= _vCount) return nullptr;
  return _blocks[static_cast<std::size_t>(index.U) * static_cast<std::size_t>(_vCount) + static_cast<std::size_t>(index.V)]
      .get();
}

std::vector<VisitingExpansionBlock*> VisitingExpansionManager::AllExpansionBlocks() const {
  std::vector<VisitingExpansionBlock*> blocks;
  for (const auto& block : _blocks) {
    // Gaps are left out, so a position in this list is not a table offset; the order is by u, then
    // v.
    if (block) blocks.push_back(block.get());
  }
  return blocks;
}

// A place without a block counts as closed.
bool VisitingExpansionManager::IsIndexUnlocked(const GridIndex& index) const {
  const VisitingExpansionBlock* block = GetBlock(index);
  return block != nullptr && block->Unlocked();
}

std::vector<IReadOnlyExpansionBlock*> VisitingExpansionManager::ReadOnlyExpansionBlocks() const {
  std::vector<IReadOnlyExpansionBlock*> blocks;
  for (VisitingExpansionBlock* block : AllExpansionBlocks()) blocks.push_back(block);
  return blocks;
}

}  // namespace isle
