// The fence on screen after an opening on a 16 × 16-block island (128 × 128 tiles): the border is
// recomputed and only the pieces that appeared or vanished are made or destroyed. Each iteration
// opens one block at the open region's edge and closes it again, so the fence goes back and forth
// between two shapes.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/transform.h"
#include "src/grid/expansions/i_expansion_manager.h"
#include "src/grid/expansions/perimeter/expansion_perimeter_manager.h"
#include "src/grid/expansions/perimeter/views/expansion_perimeter_manager_view.h"
#include "src/grid/island/island_setup.h"
#include "src/grid/isometric_grid.h"
#include "src/grid/testing/setup_builder.h"

namespace {

using isle::ExpansionIndex;
using isle::GridSize;

constexpr std::int32_t kBlocks = 16;

// Implements both the read-only and the mutable block interface, so the object the perimeter
// queries is the same one the unlock event carries. The open flag is public so that the benchmark
// can flip it directly.
class ViewBenchBlock final : public isle::IReadOnlyExpansionBlock, public isle::IExpansionBlock {
 public:
  ViewBenchBlock(isle::ExpansionIndex index, bool open) : unlocked(open), _index(index) { _setup.Index = {index.U, index.V}; }
  // IReadOnlyExpansionBlock
  const isle::IslandSetupExpansion& IslandSetupExpansion() const override { return _setup; }
  isle::ExpansionIndex ExpansionIndex() const override { return _index; }
  // Eight tiles a side, matching the kBlocks * 8 grid built in the benchmark.
  isle::GridArea GridArea() const override { return _index.ToGridArea(GridSize(8, 8)); }
  bool IsPlayerUnlockable() const override { return false; }
  bool Unlocked() const override { return unlocked; }
  bool GeneratePerimeter() const override { return true; }
  bool TryOpenPopup() override { return false; }
  // IExpansionBlock
  isle::ExpansionIndex Index() const override { return _index; }
  bool IsUnlocked() const override { return unlocked; }
  bool TryPortalUnlock() override { return false; }

  bool unlocked;

 private:
  isle::IslandSetupExpansion _setup;
  isle::ExpansionIndex _index;
};

// Owns the blocks, U by U with V running fastest, and answers both kinds of lookup from the same
// objects, so a flipped flag is seen through either.
class ViewBenchBlocks final : public isle::IExpansionManager {
 public:
  ViewBenchBlocks() {
    for (std::int32_t u = 0; u < kBlocks; ++u) {
      for (std::int32_t v = 0; v < kBlocks; ++v) {
        const std::int32_t du = u - kBlocks / 2;
        const std::int32_t dv = v - kBlocks / 2;
        // A plain disc with no randomness: offset (4, 2) gives 20 and is open, (5, 0) gives 25 and
        // is locked. That opens 69 blocks.
        _blocks.push_back(std::make_unique<ViewBenchBlock>(ExpansionIndex{u, v}, du * du + dv * dv <= 20));
      }
    }
  }
  bool IsIndexUnlocked(const isle::GridIndex& index) const override {
    const auto* block = GetReadOnlyBlock(ToExpansionIndex(index));
    return block != nullptr && block->Unlocked();
  }
  std::vector<isle::IReadOnlyExpansionBlock*> ReadOnlyExpansionBlocks() const override {
    std::vector<isle::IReadOnlyExpansionBlock*> blocks;
    for (const auto& block : _blocks) blocks.push_back(block.get());
    return blocks;
  }
  isle::IReadOnlyExpansionBlock* GetReadOnlyBlock(const isle::ExpansionIndex& index) const override { return Find(index); }
  isle::IExpansionBlock* GetBlock(const isle::ExpansionIndex& index) override { return Find(index); }
  // These answers are fixed and do not follow the blocks' state.
  bool HasExpansionsLeft() const override { return true; }
  std::int32_t GetLockedExpansionCount() const override { return 0; }
  std::int32_t NumberOfBoughtExpansions() const override { return 0; }
  std::int32_t NumberOfExpansionsWithBuildableTiles() const override { return 0; }

  // Returns the concrete type so that the benchmark can write the flag, and null for an index off
  // the island.
  ViewBenchBlock* Find(const isle::ExpansionIndex& index) const {
    // Needed before flattening, as a V of 16 would otherwise reach the first block of the next U.
    if (index.U < 0 || index.V < 0 || index.U >= kBlocks || index.V >= kBlocks) return nullptr;
    return _blocks[static_cast<std::size_t>(index.U * kBlocks + index.V)].get();
  }

 private:
  std::vector<std::unique_ptr<ViewBenchBlock>> _blocks;
};

void BM_ExpansionPerimeterViewAfterOpening(benchmark::State& state) {
  // Created before any game object and, as the first local, destroyed after all the others.
  engine::Loop loop;
  const isle::IslandSetup setup = isle::testing::UniformSetup(kBlocks * 8, kBlocks * 8, 'G', isle::IslandId::IslandA);
  const isle::IsometricGrid grid(setup);
  ViewBenchBlocks blocks;
  isle::ExpansionPerimeterManager perimeter("IslandA", blocks, grid);
  auto assets = std::make_shared<isle::ExpansionPerimeterAssetCollection>();
  assets->Add(isle::SurfaceType::Grass, isle::ExpansionPerimeterSettings());
  engine::GameObject* root = engine::GameObject::Create("Perimeter");
  auto* view = root->AddComponent<isle::ExpansionPerimeterManagerView>();
  // The view gets its piece builder, the parent for its pieces and the assets before it is
  // initialised with the border. The parent is itself a child of the root.
  view->SetSceneObjects(&isle::ExpansionPerimeterManagerView::BuildPiece,
                        engine::GameObject::Create("Pieces", root->transform())->transform(), assets);
  view->Initialize(perimeter);
  // A locked block on the open region's edge.
  ViewBenchBlock* edge = blocks.Find({kBlocks / 2 + 5, kBlocks / 2});
  for (auto _ : state) {
    // The flag must change before the event fires, since whoever recomputes the border on the
    // event reads the block's state.
    edge->unlocked = !edge->unlocked;
    // The same event is fired for opening and for closing, so each iteration is one change of
    // shape and two bring the fence back.
    blocks.ExpansionUnlockedEvent.Fire(*edge, isle::Currency::Invalid);
    // Without a step in each iteration, removed pieces would pile up over the run. Zero seconds
    // lets the frame finish without advancing time.
    loop.Step(0);  // destroyed pieces go at the end of the frame
    benchmark::DoNotOptimize(view->PieceCount());
  }
  // The count depends on parity: after an even number of iterations the block is locked again,
  // after an odd number it is still open.
  state.counters["pieces"] = static_cast<double>(view->PieceCount());
  // The view goes before the border it draws.
  engine::Destroy(root);
  // Runs the deferred destruction now, while the perimeter, the grid and the blocks still exist.
  // They go when the function returns.
  loop.Step(0);
}
BENCHMARK(BM_ExpansionPerimeterViewAfterOpening)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
