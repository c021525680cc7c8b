// An island's background tiles laid out from its setup and loaded from the picture store.
#include "src/grid/island/view/island_background_loader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/core/testing/log_capture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/testing/screen_fixture.h"
#include "src/grid/island/island_setup.h"
#include "src/gui/images/addressable_sprite_loader.h"

namespace isle {
namespace {

class IslandBackgroundLoaderTest : public engine::testing::ScreenFixture {
 protected:
  // No view offset is set on the loader, so these tests also cover Initialize without one.
  IslandBackgroundLoader* NewLoader() {
    return engine::GameObject::Create("Background")->AddComponent<IslandBackgroundLoader>();
  }

  // The keys repeat after four, so six pictures are Beach_0 to Beach_3 and then Beach_0 and
  // Beach_1. The tests care about how many there are, not about distinct pictures.
  static std::vector<std::string> Pictures(int count) {
    std::vector<std::string> keys;
    for (int i = 0; i < count; ++i) keys.push_back("ground/Beach_" + std::to_string(i % 4));
    return keys;
  }
};

// Waits for the routine on a component of its own.
class RoutineHost : public engine::Component {};

// Uses more columns than rows, so that swapping the two would change both the indices and the
// expected scale.
TEST_F(IslandBackgroundLoaderTest, TilesRunRowByRowAndTheColourGradingCoversThemAll) {
  IslandBackgroundLoader* background = NewLoader();
  background->Initialize(Pictures(6), IntPair{3, 2}, "ground/Beach_0");
  const std::vector<AddressableSpriteLoader*>& loaders = background->Loaders();
  // Six tiles and the colour grading, which shares the list.
  ASSERT_EQ(loaders.size(), 7u);
  // Column 1, row 1 is picture 1 + 1 × 3.
  const AddressableSpriteLoader* four = nullptr;
  // Searches by name because the list is filled column by column while the indices run by row. The
  // list holds 0, 3, 1, 4, 2, 5, so picture 4 is at position 3.
  for (const AddressableSpriteLoader* loader : loaders) {
    if (loader->gameObject()->name() == "BackgroundLoader_4") four = loader;
  }
  ASSERT_NE(four, nullptr);
  EXPECT_EQ(four->transform()->localPosition().x, 1024);
  EXPECT_EQ(four->transform()->localPosition().y, -1024);
  ASSERT_NE(background->ColorGradingLoader(), nullptr);
  EXPECT_EQ(background->ColorGradingLoader()->gameObject()->name(), "ColorGradingLoader");
  EXPECT_EQ(background->ColorGradingLoader()->transform()->localScale().x, 6);
  EXPECT_EQ(background->ColorGradingLoader()->transform()->localScale().y, 4);
}

// One picture short of the six that 3 by 2 needs, so the gap shows at the very last tile.
TEST_F(IslandBackgroundLoaderTest, TooFewPicturesWarnAndLeaveOutTheRestAndTheColourGrading) {
  engine::testing::LogCapture log;
  IslandBackgroundLoader* background = NewLoader();
  background->Initialize(Pictures(5), IntPair{3, 2}, "ground/Beach_0");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                           "Failed to load background image. The size ((3, 2)) does not match the amount of images (5)"));
  // Columns 0 and 1 whole, then column 2's first row; its second row is index 5.
  EXPECT_EQ(background->Loaders().size(), 5u);
  // The key passed in is the same one that works in the test above. The early return is what
  // leaves the colour grading out.
  EXPECT_EQ(background->ColorGradingLoader(), nullptr);
}

TEST_F(IslandBackgroundLoaderTest, TheRoutineEndsOnceEveryPictureIsShown) {
  IslandBackgroundLoader* background = NewLoader();
  background->Initialize(Pictures(2), IntPair{2, 1}, "");
  EXPECT_EQ(background->ColorGradingLoader(), nullptr) << "no colour grading without a key";
  auto* host = engine::GameObject::Create("Host")->AddComponent<RoutineHost>();
  bool done = false;
  // The lambda takes its pointers as parameters because a coroutine copies those into its own
  // frame. Captures would live in the temporary lambda object, which is gone once this statement
  // ends, while the routine still runs.
  host->StartCoroutine([](IslandBackgroundLoader* loader, bool* finished) -> engine::Routine {
    // The flag is set after the nested routine ends, so it shows when LoadRoutine has really
    // finished.
    co_yield loader->LoadRoutine();
    *finished = true;
  }(background, &done));
  EXPECT_FALSE(done) << "the pictures arrive on a later frame";
  // Lets a few frames pass so that the loads complete and the waiting routine gets resumed.
  Run(3);
  EXPECT_TRUE(done);
  for (AddressableSpriteLoader* loader : background->Loaders()) {
    EXPECT_TRUE(loader->HasFinishedLoading());
    const auto* renderer = loader->gameObject()->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(renderer, nullptr);
    // Finishing alone is not enough: the picture must also have reached the renderer on the
    // loader's own object.
    EXPECT_TRUE(renderer->sprite()) << loader->gameObject()->name();
    EXPECT_EQ(renderer->sortingLayerName(), "Ground");
  }
}

}  // namespace
}  // namespace isle
