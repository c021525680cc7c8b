// An island's blocks where the ones a test names are locked until it opens them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "src/economy/currencies/currency.h"
#include "src/grid/expansions/i_expansion_manager.h"

namespace isle::testing {

// Keeps one list of locked blocks that only shrinks: the lock queries and the count read it, and
// Open takes a block out before raising the event.
class LockedBlocksExpansionManager final : public IExpansionManager {
 public:
  explicit LockedBlocksExpansionManager(std::vector<ExpansionIndex> locked) : _locked(std::move(locked)) {}

  bool IsIndexUnlocked(const GridIndex& index) const override {
    // The tile's index is mapped to its block first, so naming one block locks every tile in it.
    return std::find(_locked.begin(), _locked.end(), ToExpansionIndex(index)) == _locked.end();
  }
  IExpansionBlock* GetBlock(const ExpansionIndex& /*index*/) override { return nullptr; }
  bool HasExpansionsLeft() const override { return !_locked.empty(); }
  std::int32_t GetLockedExpansionCount() const override { return static_cast<std::int32_t>(_locked.size()); }
  std::int32_t NumberOfBoughtExpansions() const override { return 0; }
  std::int32_t NumberOfExpansionsWithBuildableTiles() const override { return 0; }

  void Open(ExpansionIndex index) {
    // Erased before the event fires, so a handler that asks about the block already finds it
    // unlocked. A block that is not in the list changes nothing here, yet the event still fires.
    std::erase(_locked, index);
    Block block(index);
    // The block is a local, so a handler must not keep a reference to it.
    ExpansionUnlockedEvent.Fire(block, Currency::Invalid);
  }

 private:
  class Block final : public IExpansionBlock {
   public:
    explicit Block(ExpansionIndex index) : _index(index) {}
    ExpansionIndex Index() const override { return _index; }
    bool IsUnlocked() const override { return true; }
    bool TryPortalUnlock() override { return false; }

   private:
    ExpansionIndex _index;
  };

  std::vector<ExpansionIndex> _locked;
};

}  // namespace isle::testing
