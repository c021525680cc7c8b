/*
 * Checks the yard's layout, drawing order and timing by playing a game clock by hand in small
 * frames. MakeYard builds a yard whose hooks write into the fixture's flags, so a test can see
 * what the yard asks of its building. The timing tests start a process, play the clock and compare
 * the pieces and the state with the moments worked out from the process's length.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "src/buildings/testing/game_clock.h"
#include "src/buildings/upspeedable_process/timing_process.h"
#include "src/buildings/views/construction_yard_animation_view.h"
#include "src/foundations/scheduling/routine_runner.h"

namespace isle {
namespace {

using Yard = ConstructionYardAnimationView;

class ConstructionYardTest : public ::testing::Test {
 public:
  // The hooks capture the fixture, and constructing is stored in it, so a second call also changes
  // the answer that earlier yards get.
  Yard* MakeYard(GridSize size, float spriteHeight, bool constructing = true) {
    _constructing = constructing;
    Yard::Settings settings;
    settings.Size = size;
    settings.SortingOrder = 40;
    settings.SpriteHeight = spriteHeight;
    settings.MaxChildSortingOrderOffset = 2;
    // The sprites are blank; only their number matters. Without centre sprites a 1 by 1 yard would
    // have no floor tile at all.
    settings.Floor._centerSprites.resize(2);
    for (auto* side : {&settings.Scaffolding._northEastSprites, &settings.Scaffolding._southEastSprites,
                       &settings.Scaffolding._southWestSprites, &settings.Scaffolding._northWestSprites}) {
      // Three stages per side make stage 2 the last one, which the tests compare against.
      side->resize(3);
    }
    Yard::BuildingHooks hooks;
    hooks.IsConstructing = [this] { return _constructing; };
    hooks.SetBuildingVisible = [this](bool visible) { buildingVisible = visible; };
    hooks.SetBuildingPaused = [this](bool paused) { buildingPaused = paused; };
    auto* yard = engine::GameObject::Create("Yard")->AddComponent<Yard>();
    yard->Initialize(settings, hooks, clock.timing(), runner);
    return yard;
  }

  // Compares each piece's own active flag as well as its stage. A yard without pieces would also
  // give true.
  static bool AllAtStage(const Yard& yard, std::int32_t stage, bool active) {
    for (const auto& layer : yard.ScaffoldingTiles()) {
      for (const ConstructionScaffolding* piece : layer) {
        if (piece->Stage() != stage || piece->gameObject()->activeSelf() != active) return false;
      }
    }
    return true;
  }

  testing::GameClock clock;
  RoutineRunner runner{"YardRunner"};
  bool buildingVisible = true;
  bool buildingPaused = false;

 private:
  bool _constructing = true;
};

// Floor tiles are counted per cell and scaffolding per side, so the 3 by 2 yard has six tiles but
// 2 * (3 + 2) = 10 pieces in each layer.
TEST_F(ConstructionYardTest, AYardHasFloorTilesAndTwoPiecesPerSideAndLayer) {
  const struct {
    GridSize size;
    float height;
    std::size_t floorTiles;
    std::int32_t layers;
  } cases[] = {
      {{1, 1}, 40, 1, 1},    // shorter than a layer still gets one
      {{2, 2}, 250, 4, 2},   // corners only
      {{3, 2}, 1000, 6, 3},  // very tall: three at most
      {{3, 3}, 100, 9, 1},
  };
  for (const auto& c : cases) {
    Yard* yard = MakeYard(c.size, c.height);
    EXPECT_EQ(yard->FloorTiles().size(), c.floorTiles) << c.size.u << "x" << c.size.v;
    EXPECT_EQ(yard->ScaffoldingLayers(), c.layers);
    ASSERT_EQ(yard->ScaffoldingTiles().size(), static_cast<std::size_t>(c.layers));
    for (const auto& layer : yard->ScaffoldingTiles()) EXPECT_EQ(layer.size(), static_cast<std::size_t>(2 * (c.size.u + c.size.v)));
  }
}

TEST_F(ConstructionYardTest, NorthSidesDrawBehindTheBuildingAndSouthSidesInFrontOfAllItsParts) {
  Yard* yard = MakeYard({2, 2}, 50);
  const auto& layer = yard->ScaffoldingTiles().front();
  // North-east, south-east, south-west, north-west, two pieces each.
  EXPECT_EQ(layer[0]->SpriteRenderer()->sortingOrder(), 41);
  // Index 2 is the first south-east piece, since the two north-east pieces come first. The 5 is
  // the building's offset 3, the side's own 1 and one more.
  EXPECT_EQ(layer[2]->SpriteRenderer()->sortingOrder(), 40 + 2 + 5);
  EXPECT_EQ(layer[4]->SpriteRenderer()->sortingOrder(), 40 + 2 + 6);
  EXPECT_EQ(layer[6]->SpriteRenderer()->sortingOrder(), 42);
  EXPECT_EQ(yard->FloorTiles().front()->SpriteRenderer()->sortingOrder(), 40);
}

// Half of 30 s is 15 s: the rise takes 14.5 s, the shake fills the last half second, and the
// take-down runs from 15 to 30 s.
TEST_F(ConstructionYardTest, AThirtySecondConstructionRisesShakesStandsAndComesDown) {
  Yard* yard = MakeYard({2, 2}, 50);
  TimingProcess process(clock.timing(), 30, DeltaTimeType::Game);
  int built = 0;
  yard->ScaffoldingBuiltEvent.Add([&built] { ++built; });
  yard->StartAnimation(process);
  EXPECT_EQ(yard->State(), Yard::AnimationState::BuildUpScaffolding);
  EXPECT_FALSE(buildingVisible);  // hidden behind the rising scaffolding
  EXPECT_TRUE(yard->FloorShown());
  EXPECT_FALSE(yard->CanShowStoep());

  double builtAt = -1, shakeEndedAt = -1, takeDownAt = -1, doneAt = -1;
  const double frame = 0.05;
  // The limit of 32 s ends the loop if the yard never finishes; doneAt then stays -1 and its check
  // fails.
  for (double t = frame; t < 32 && doneAt < 0; t += frame) {
    clock.Play(frame);
    if (builtAt < 0 && yard->HasBuiltScaffolding()) {
      builtAt = t;
      EXPECT_TRUE(AllAtStage(*yard, 2, true));
      EXPECT_TRUE(yard->IsShaking());
    }
    if (builtAt > 0 && shakeEndedAt < 0 && !yard->IsShaking()) shakeEndedAt = t;
    if (takeDownAt < 0 && yard->State() == Yard::AnimationState::TakeDownScaffolding) takeDownAt = t;
    if (builtAt > 0 && yard->State() == Yard::AnimationState::None) doneAt = t;
  }
  // A change is seen only on a frame, so it can appear up to 0.05 s late. The shake starts from
  // such a late moment and is rounded to a frame again, hence its wider tolerance of 0.11.
  EXPECT_NEAR(builtAt, 14.5, 0.06);
  EXPECT_NEAR(shakeEndedAt, 15.0, 0.11);
  EXPECT_NEAR(takeDownAt, 15.0, 0.06);
  EXPECT_NEAR(doneAt, 30.0, 0.06);
  EXPECT_EQ(built, 1);
  EXPECT_TRUE(buildingVisible);
  EXPECT_FALSE(buildingPaused);
  EXPECT_FALSE(yard->FloorShown());
  EXPECT_TRUE(AllAtStage(*yard, 0, false));
  EXPECT_TRUE(yard->CanShowStoep());
}

// The process starts before the yard exists, so StartAnimation has to work out the missed steps
// from the time left.
TEST_F(ConstructionYardTest, AYardMadeHalfWayThroughTheBuildUpCatchesUpAtOnce) {
  TimingProcess process(clock.timing(), 30, DeltaTimeType::Game);
  for (int i = 0; i < 100; ++i) clock.Play(0.1);  // 10 s of the 14.5 s build-up
  Yard* yard = MakeYard({1, 1}, 50);
  yard->StartAnimation(process);
  // 12 steps over 14.5 s: the first 8 are due after 10 s.
  std::size_t shown = 0;
  for (const ConstructionScaffolding* piece : yard->ScaffoldingTiles().front()) shown += piece->gameObject()->activeSelf();
  // The eight steps are four pieces at stage 0 and then the same four at stage 1, so the whole
  // ring is visible but not yet at stage 2.
  EXPECT_EQ(shown, 4u);
  EXPECT_EQ(yard->ScaffoldingTiles().front().front()->Stage(), 1);
  EXPECT_FALSE(yard->HasBuiltScaffolding());
}

TEST_F(ConstructionYardTest, AProcessShorterThanTheLeadTimeShowsItsStepsAtOnce) {
  Yard* yard = MakeYard({1, 1}, 50);
  TimingProcess process(clock.timing(), 0.8, DeltaTimeType::Game);  // build-up of 0.4 - 0.5 s
  yard->StartAnimation(process);
  // No frame has been played since the start, so the whole rise has to happen inside
  // StartAnimation.
  EXPECT_TRUE(yard->HasBuiltScaffolding());
  for (int i = 0; i < 20; ++i) clock.Play(0.05);
  EXPECT_EQ(yard->State(), Yard::AnimationState::None);
  EXPECT_TRUE(AllAtStage(*yard, 0, false));
}

// A 600 s process reaches the cap of 60 s, so the scaffolding is complete at 59.5 s. After the 60
// s played here the yard stands idle, and it would do so until 540 s.
TEST_F(ConstructionYardTest, AnUpgradeKeepsTheBuildingVisibleAndShowsNoFloor) {
  Yard* yard = MakeYard({2, 2}, 50, /*constructing=*/false);
  TimingProcess process(clock.timing(), 600, DeltaTimeType::Game);
  yard->StartAnimation(process);
  EXPECT_TRUE(buildingVisible);
  EXPECT_FALSE(yard->FloorShown());
  EXPECT_TRUE(yard->CanShowStoep());
  // Ten minutes build up over at most a minute.
  for (int i = 0; i < 600; ++i) clock.Play(0.1);
  EXPECT_TRUE(yard->HasBuiltScaffolding());
  EXPECT_EQ(yard->State(), Yard::AnimationState::Idle);
}

// No process and no clock are involved: the event, both layers and the state have to be in place
// when the call returns. The listener is added first because the event fires inside it.
TEST_F(ConstructionYardTest, ALockedBuildingShowsTheWholeScaffoldingAtOnce) {
  Yard* yard = MakeYard({2, 2}, 250);
  int built = 0;
  yard->ScaffoldingBuiltEvent.Add([&built] { ++built; });
  yard->ShowFullScaffolding();
  EXPECT_EQ(built, 1);
  EXPECT_TRUE(AllAtStage(*yard, 2, true));
  EXPECT_EQ(yard->State(), Yard::AnimationState::Idle);
  EXPECT_TRUE(buildingPaused);
  EXPECT_TRUE(buildingVisible);
}

}  // namespace
}  // namespace isle
