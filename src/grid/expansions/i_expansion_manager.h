// An island's expansion blocks as the island and the buildings on it see them. An island without
// blocks is open end to end (UnlockedExpansionManager).
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/event.h"
#include "src/economy/currencies/currency.h"
#include "src/grid/expansions/expansion_index.h"
#include "src/grid/grid_area.h"
#include "src/grid/grid_index.h"
#include "src/grid/grid_point.h"

namespace isle {

class ExpansionChest;
struct IslandSetupExpansion;

// What portals and the island need of a block.
class IExpansionBlock {
 public:
  virtual ~IExpansionBlock() = default;
  virtual ExpansionIndex Index() const = 0;
  virtual bool IsUnlocked() const = 0;
  // Whether the player may buy it now (locked, next to open land, not kept for portals).
  virtual bool IsPlayerUnlockable() const { return false; }
  // Opens the block for a portal; false when it is open already or portals cannot open it.
  virtual bool TryPortalUnlock() = 0;
};

// A block as the camera, the perimeter, the popups and visitors see it.
class IReadOnlyExpansionBlock {
 public:
  virtual ~IReadOnlyExpansionBlock() = default;
  virtual const isle::IslandSetupExpansion& IslandSetupExpansion() const = 0;
  virtual isle::ExpansionIndex ExpansionIndex() const = 0;
  virtual isle::GridArea GridArea() const = 0;
  virtual bool IsPlayerUnlockable() const = 0;
  virtual bool Unlocked() const = 0;
  virtual bool GeneratePerimeter() const = 0;
  // Opens the block's buy dialog when it can be bought now.
  virtual bool TryOpenPopup() = 0;
};

class IReadOnlyExpansionManager {
 public:
  virtual ~IReadOnlyExpansionManager() = default;
  virtual bool IsIndexUnlocked(const GridIndex& index) const = 0;
  // Column by column (u outer, v inner), cells without a block skipped.
  virtual std::vector<IReadOnlyExpansionBlock*> ReadOnlyExpansionBlocks() const { return {}; }
  // Null where no block stands.
  virtual IReadOnlyExpansionBlock* GetReadOnlyBlock(const ExpansionIndex& /*index*/) const { return nullptr; }
};

class IExpansionManager : public IReadOnlyExpansionManager {
 public:
  static constexpr std::int32_t BlockSizeU = 8;
  static constexpr std::int32_t BlockSizeV = 8;

  // Truncates toward zero, so -1 to -7 are in block 0.
  static ExpansionIndex ToExpansionIndex(const GridIndex& index) {
    return {index.u / BlockSizeU, index.v / BlockSizeV};
  }

  // Null where no block stands.
  virtual IExpansionBlock* GetBlock(const ExpansionIndex& index) = 0;
  virtual bool HasExpansionsLeft() const = 0;
  virtual std::int32_t GetLockedExpansionCount() const = 0;
  virtual std::int32_t NumberOfBoughtExpansions() const = 0;
  virtual std::int32_t NumberOfExpansionsWithBuildableTiles() const = 0;
  // Buildable tiles of the open blocks, and how many of them are taken; 0 without blocks.
  virtual std::int32_t NumberOfUnlockedElements() const { return 0; }
  virtual std::int32_t NumberOfUsedElements() const { return 0; }
  // The centre of the largest group of unlocked blocks; none without blocks.
  virtual std::optional<GridPoint> LargestUnlockedExpansionGroupCenter() const { return std::nullopt; }
  // The block closest to the point that can be bought now; null without one.
  virtual IReadOnlyExpansionBlock* FindClosestUnlockableExpansionBlock(const GridPoint& /*point*/) { return nullptr; }

  // The block that opened and what the player paid for it (invalid when it opened for free).
  engine::Event<IExpansionBlock&, const Currency&> ExpansionUnlockedEvent;
  // A block's offer to the player appeared or went.
  engine::Event<IExpansionBlock&> ExpansionCanUnlockChangedEvent;
  // A block's chest changed: the block, the old chest and the new one (either may be null).
  engine::Event<IExpansionBlock&, ExpansionChest*, ExpansionChest*> ExpansionChestChangedEvent;
};

// True when every tile of the area is unlocked; an area that covers no tile is.
bool IsAreaUnlocked(const IReadOnlyExpansionManager& expansionManager, const GridArea& area);

// An island without blocks: all of it is open and nothing is left to buy.
class UnlockedExpansionManager final : public IExpansionManager {
 public:
  bool IsIndexUnlocked(const GridIndex& /*index*/) const override { return true; }
  IExpansionBlock* GetBlock(const ExpansionIndex& /*index*/) override { return nullptr; }
  bool HasExpansionsLeft() const override { return false; }
  std::int32_t GetLockedExpansionCount() const override { return 0; }
  std::int32_t NumberOfBoughtExpansions() const override { return 0; }
  std::int32_t NumberOfExpansionsWithBuildableTiles() const override { return 0; }
};

}  // namespace isle
