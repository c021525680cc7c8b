// Recomputing an island's expansion border after an opening: a 16 × 16-block island (128 × 128
// tiles, a tenth of them water scattered over the land) with a ragged open region of 60 blocks.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "src/grid/expansions/i_expansion_manager.h"
#include "src/grid/expansions/perimeter/expansion_perimeter_manager.h"
#include "src/grid/island/island_setup.h"
#include "src/grid/isometric_grid.h"
#include "src/grid/testing/setup_builder.h"

namespace {

using isle::ExpansionIndex;
using isle::GridArea;
using isle::GridSize;

// Blocks along each side. With 8 x 8 tiles to a block this gives the 128 x 128 tile grid, so the
// setup and the block areas must both use the same 8.
constexpr std::int32_t kBlocks = 16;

// A block whose index and open state are fixed at construction, so the border is computed from the
// same input every time.
class BenchBlock final : public isle::IReadOnlyExpansionBlock {
 public:
  BenchBlock(isle::ExpansionIndex index, bool unlocked) : _index(index), _unlocked(unlocked) { _setup.Index = {index.U, index.V}; }
  const isle::IslandSetupExpansion& IslandSetupExpansion() const override { return _setup; }
  isle::ExpansionIndex ExpansionIndex() const override { return _index; }
  isle::GridArea GridArea() const override { return _index.ToGridArea(GridSize(8, 8)); }
  bool IsPlayerUnlockable() const override { return false; }
  bool Unlocked() const override { return _unlocked; }
  bool GeneratePerimeter() const override { return true; }
  bool TryOpenPopup() override { return false; }

 private:
  isle::IslandSetupExpansion _setup;
  isle::ExpansionIndex _index;
  bool _unlocked;
};

// Owns the blocks in one flat vector, V running fastest. The lookup relies on that fill order.
class BenchBlocks final : public isle::IReadOnlyExpansionManager {
 public:
  BenchBlocks() {
    // A fixed seed gives the same open region on every run, so timings can be compared.
    std::mt19937 random(11);
    for (std::int32_t u = 0; u < kBlocks; ++u) {
      for (std::int32_t v = 0; v < kBlocks; ++v) {
        const std::int32_t du = u - kBlocks / 2;
        const std::int32_t dv = v - kBlocks / 2;
        // The squared distance from the centre is tested against a limit drawn from 18 to 23.
        // Offset (3, 3) gives 18 and is always open, (5, 0) gives 25 and never is, and (4, 2)
        // gives 20 and is open only when the draw is 2 or more. Those eight blocks at distance 20
        // make the edge ragged, with 61 to 69 blocks open.
        const bool open = du * du + dv * dv <= 18 + static_cast<std::int32_t>(random() % 6);
        _blocks.push_back(std::make_unique<BenchBlock>(ExpansionIndex{u, v}, open));
      }
    }
  }
  bool IsIndexUnlocked(const isle::GridIndex& index) const override {
    const auto* block = GetReadOnlyBlock(isle::IExpansionManager::ToExpansionIndex(index));
    // A tile outside the island has no block and counts as locked.
    return block != nullptr && block->Unlocked();
  }
  std::vector<isle::IReadOnlyExpansionBlock*> ReadOnlyExpansionBlocks() const override {
    std::vector<isle::IReadOnlyExpansionBlock*> blocks;
    for (const auto& block : _blocks) blocks.push_back(block.get());
    return blocks;
  }
  isle::IReadOnlyExpansionBlock* GetReadOnlyBlock(const isle::ExpansionIndex& index) const override {
    // Both axes are checked before flattening: {0, 16} would otherwise land on slot 16, which
    // belongs to {1, 0}, and a negative index would turn into a huge one in the cast.
    if (index.U < 0 || index.V < 0 || index.U >= kBlocks || index.V >= kBlocks) return nullptr;
    return _blocks[static_cast<std::size_t>(index.U * kBlocks + index.V)].get();
  }

 private:
  std::vector<std::unique_ptr<BenchBlock>> _blocks;
};

isle::IslandSetup CoastSetup() {
  isle::IslandSetup setup = isle::testing::UniformSetup(kBlocks * 8, kBlocks * 8, 'G', isle::IslandId::IslandA);
  std::mt19937 random(5);
  for (std::size_t cell = 0; cell < setup.Buildable.size(); ++cell) {
    // Roughly one cell in ten becomes water. Both arrays share the cell index and are changed
    // together, so a water tile is never left buildable.
    if (random() % 10 == 0) {
      setup.Buildable[cell] = false;
      setup.SurfaceTypes[cell] = isle::SurfaceType::Water;
    }
  }
  return setup;
}

void BM_ExpansionPerimeterRecompute(benchmark::State& state) {
  const isle::IslandSetup setup = CoastSetup();
  const isle::IsometricGrid grid(setup);
  const BenchBlocks blocks;
  // Built last from the blocks and the grid, and so destroyed before them.
  isle::ExpansionPerimeterManager perimeter("IslandA", blocks, grid);
  for (auto _ : state) {
    // Nothing changes between iterations, so every pass works out the same border in full from the
    // same blocks and tiles.
    perimeter.CalculatePerimeterBoundaries();
    benchmark::DoNotOptimize(perimeter.PerimeterBoundaries().data());
  }
  // Read once after the loop: the size of the last border, not a running total.
  state.counters["tiles"] = static_cast<double>(perimeter.PerimeterBoundaries().size());
}
BENCHMARK(BM_ExpansionPerimeterRecompute)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
