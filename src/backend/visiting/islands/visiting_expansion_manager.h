// The expansion blocks of a visited island: the island's own setup decides where blocks stand, the
// pushed town only which of them its owner has opened. Nothing can be bought or opened here.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "src/backend/visiting/visiting_game.h"
#include "src/grid/expansions/i_expansion_manager.h"
#include "src/grid/island/island_setup.h"

namespace isle {

class VisitingExpansionBlock final : public IReadOnlyExpansionBlock {
 public:
  static constexpr std::int32_t BlockSize = 8;

  VisitingExpansionBlock(const isle::IslandSetupExpansion& setupExpansion, bool unlocked);

  const isle::IslandSetupExpansion& IslandSetupExpansion() const override { return _setupExpansion; }
  isle::ExpansionIndex ExpansionIndex() const override { return _index; }
  isle::GridArea GridArea() const override;
  bool IsPlayerUnlockable() const override { return false; }
  bool Unlocked() const override { return _unlocked; }
  bool GeneratePerimeter() const override { return _generatePerimeter; }
  void SetGeneratePerimeter(bool generate) { _generatePerimeter = generate; }
  bool TryOpenPopup() override { return false; }

 private:
  isle::IslandSetupExpansion _setupExpansion;
  isle::ExpansionIndex _index;
  bool _unlocked;
  bool _generatePerimeter;
};

class VisitingExpansionManager final : public IReadOnlyExpansionManager {
 public:
  // Pushed blocks that the setup does not have are ignored.
  VisitingExpansionManager(const std::vector<VisitingExpansion>& pushed, const IslandSetup& islandSetup);

  std::int32_t UCount() const { return _uCount; }
  std::int32_t VCount() const { return _vCount; }
  VisitingExpansionBlock* GetBlock(const GridIndex& index) const;
  // Null outside the table and for cells without a block.
  VisitingExpansionBlock* GetBlock(const isle::ExpansionIndex& index) const;
  std::vector<VisitingExpansionBlock*> AllExpansionBlocks() const;

  bool IsIndexUnlocked(const GridIndex& index) const override;
  std::vector<IReadOnlyExpansionBlock*> ReadOnlyExpansionBlocks() const override;
  IReadOnlyExpansionBlock* GetReadOnlyBlock(const isle::ExpansionIndex& index) const override { return GetBlock(index); }

 private:
  std::int32_t _uCount = 0;
  std::int32_t _vCount = 0;
  // u-major: the cell of (u, v) is u * _vCount + v.
  std::vector<std::unique_ptr<VisitingExpansionBlock>> _blocks;
};

}  // namespace isle
