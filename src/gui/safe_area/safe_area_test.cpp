// Safe areas: insets in canvas units, the listeners that apply them, and when they apply again.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/testing/log_capture.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/vertical_layout_group.h"
#include "src/gui/safe_area/root_canvas.h"
#include "src/gui/safe_area/safe_area_listener.h"
#include "src/gui/safe_area/safe_area_manager.h"
#include "src/gui/recycler/recycler_scroll_rect.h"
#include "src/gui/safe_area/safe_area_rect.h"

namespace isle {
namespace {

// These calls pass the safe area and screen size in, so no screen has to be simulated. In the
// third conversion the scale is 0.5: the right inset is 1000 - 985 = 15 pixels, and its 7.5 units
// round to 8.
TEST(SafeAreaManagerTest, InsetsAreConvertedIntoCanvasUnitsAndRoundedToEven) {
  // A tall phone: the notch takes 90 pixels at the top, the gesture bar 63 at the bottom.
  const engine::RectOffset phone = SafeAreaManager::GetAdjustedSafeAreaOffsets({720, 1600}, {0, 63, 1080, 2247}, 1080, 2400);
  // Both axes scale by 2/3, so 90 pixels become 60 units and 63 become 42.
  EXPECT_EQ(phone, (engine::RectOffset{0, 0, 60, 42}));
  EXPECT_EQ(SafeAreaManager::GetAdjustedSafeAreaOffsets({720, 1600}, {0, 0, 1080, 2400}, 1080, 2400),
            (engine::RectOffset{}));
  // 5 pixels of a 2x screen are 2.5 units: halves go to the even neighbour.
  EXPECT_EQ(SafeAreaManager::GetAdjustedSafeAreaOffsets({500, 500}, {5, 7, 980, 986}, 1000, 1000),
            (engine::RectOffset{2, 8, 4, 4}));
  EXPECT_EQ(RoundToEven(2.5f), 2);
  EXPECT_EQ(RoundToEven(3.5f), 4);
}

// A 720 x 1600 root canvas on a 1080 x 2400 screen with the phone's notch and bar.
class SafeAreaListenerTest : public ::testing::Test {
 protected:
  // The screen is set up before the manager exists and before the first step reads it.
  SafeAreaListenerTest() {
    engine::Screen::Set(1080, 2400, 420);
    engine::Screen::SimulateSafeAreaInsets(engine::ScreenInsets{0, 0, 90, 63});
    engine::GameObject* root = engine::GameObject::Create("Canvas");
    canvasRect = root->AddComponent<engine::RectTransform>();
    canvasRect->SetSizeDelta({720, 1600});
    rootCanvas = root->AddComponent<RootCanvas>();
    manager = engine::GameObject::Create("SafeAreaManager")->AddComponent<SafeAreaManager>();
    // Until this step canvasSize() is 0 by 0, which would scale every inset to 0.
    loop.Step(1.0 / 60);  // the root canvas learns its size
  }
  ~SafeAreaListenerTest() override {
    // The screen's state is static and outlives the fixture, so it is reset for the tests that
    // follow.
    engine::Screen::SimulateSafeAreaInsets(std::nullopt);
    engine::Screen::Set(0, 0, 0);
  }

  // A child that fills the canvas, with its listener built while the object sleeps.
  template <class T>
  T* Listener(engine::RectTransform*& rect) {
    rect = engine::RectTransform::Create("Panel", canvasRect);
    // With the anchors in the canvas's corners, offsetMin and offsetMax measure straight from its
    // edges, and 0 means flush.
    rect->SetAnchors({0, 0}, {1, 1});
    // Keeps OnEnable from running until the test has called Configure; otherwise the first update
    // would find no target set.
    rect->gameObject()->SetActive(false);
    return rect->gameObject()->AddComponent<T>();
  }

  engine::Loop loop;
  engine::RectTransform* canvasRect = nullptr;
  RootCanvas* rootCanvas = nullptr;
  SafeAreaManager* manager = nullptr;
};

TEST_F(SafeAreaListenerTest, ARectMovesOnlyByWhatExceedsItsMarginAndToggleOffRestoresIt) {
  engine::RectTransform* rect = nullptr;
  auto* safe = Listener<SafeAreaRect>(rect);
  // The bottom margin comes before the top one in this call, so the 40 is the top margin.
  safe->Configure(rect, true, 0, 0, true, 0, 40);
  rect->gameObject()->SetActive(true);
  // The top inset is 60 units, 20 more than its margin; the bottom has no margin and moves by the
  // full 42.
  EXPECT_FLOAT_EQ(safe->AdjustedSafeAreaMargins().top, 20);
  EXPECT_FLOAT_EQ(safe->AdjustedSafeAreaMargins().bottom, 42);
  // Offsets count upwards, so moving the top edge inward makes its offset negative.
  EXPECT_FLOAT_EQ(rect->offsetMax().y, -20);
  EXPECT_FLOAT_EQ(rect->offsetMin().y, 42);

  safe->Toggle(false);
  EXPECT_FLOAT_EQ(safe->AdjustedSafeAreaMargins().top, 0);
  EXPECT_FLOAT_EQ(rect->offsetMin().y, 0);

  // A smaller notch than the margin moves nothing.
  safe->Toggle(true);
  // 45 pixels are 30 units, less than the margin of 40.
  engine::Screen::SimulateSafeAreaInsets(engine::ScreenInsets{0, 0, 45, 0});
  // The change arrives through the manager, whose Update compares the areas and fires the event
  // during this step.
  loop.Step(1.0 / 60);
  EXPECT_FLOAT_EQ(safe->AdjustedSafeAreaMargins().top, 0);
  EXPECT_FLOAT_EQ(safe->AdjustedSafeAreaMargins().bottom, 0);
}

TEST_F(SafeAreaListenerTest, AnOffsetSubtractsOrAddsTheInsetsAndSpacingPadsALayoutGroup) {
  // The 45 pixels on the left become 30 units.
  engine::Screen::SimulateSafeAreaInsets(engine::ScreenInsets{45, 0, 90, 63});
  loop.Step(1.0 / 60);
  engine::RectTransform* rect = nullptr;
  auto* offset = Listener<SafeAreaOffset>(rect);
  // False subtracts the insets, so the edges move outward past the canvas; the third flag leaves
  // the top alone.
  offset->Configure(rect, {10, 0, 0, 0}, false, {true, true, false, true});
  rect->gameObject()->SetActive(true);
  EXPECT_FLOAT_EQ(rect->offsetMin().x, -20);  // 10 - 30
  // No bottom padding is configured, so this is 0 - 42.
  EXPECT_FLOAT_EQ(rect->offsetMin().y, -42);
  EXPECT_FLOAT_EQ(rect->offsetMax().y, 0);    // top not followed

  engine::RectTransform* listRect = nullptr;
  auto* spacing = Listener<SafeAreaSpacing>(listRect);
  auto* group = listRect->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
  spacing->Configure(group, {5, 5, 5, 5}, {true, true, true, false});
  listRect->gameObject()->SetActive(true);
  // Left is 5 + 30 and top 5 + 60; the right inset is 0, and the bottom one is switched off.
  EXPECT_EQ(group->padding(), (engine::RectOffset{35, 5, 65, 5}));
  spacing->Toggle(false);
  // The configured padding comes back exactly, since each update starts from it and not from the
  // group's current value.
  EXPECT_EQ(group->padding(), (engine::RectOffset{5, 5, 5, 5}));
}

TEST_F(SafeAreaListenerTest, AResizedCanvasAppliesAgainAndAListenerWithoutRootCanvasSaysSo) {
  engine::RectTransform* rect = nullptr;
  auto* safe = Listener<SafeAreaRect>(rect);
  safe->Configure(rect, true, 0, 0, true, 0, 0);
  rect->gameObject()->SetActive(true);
  EXPECT_FLOAT_EQ(safe->AdjustedSafeAreaMargins().top, 60);
  // The screen stays as it was, so only the scale changes: 90 pixels times 3200 / 2400 is 120
  // units.
  canvasRect->SetSizeDelta({1440, 3200});
  // Here the root canvas's Update notices the new size and fires SizeChangedEvent.
  loop.Step(1.0 / 60);
  EXPECT_FLOAT_EQ(safe->AdjustedSafeAreaMargins().top, 120);

  // Must exist before the object is activated, because the error is logged during enabling.
  engine::testing::LogCapture log;
  engine::GameObject* loose = engine::GameObject::Create("Loose");
  loose->SetActive(false);
  auto* orphan = loose->AddComponent<SafeAreaRect>();
  loose->SetActive(true);
  EXPECT_FALSE(orphan->isActive());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                           "The parents of SafeAreaListener do not have a RootCanvas component: Loose"));
}

struct Row {
  int id = 0;
  engine::Vector2 Size() const { return {100, 50}; }
  friend bool operator==(const Row&, const Row&) = default;
};
class RowView : public engine::Component {};
class RowList : public RecyclerScrollRect<Row, RowView> {
 protected:
  // Left empty because the test reads only the list's padding, never the content of a view.
  void InitializeElementView(RowView&, const Row&) override {}
  void DeinitializeElementView(RowView&) override {}
};

TEST_F(SafeAreaListenerTest, AListGetsThePartOfEachInsetBeyondItsMarginAsPadding) {
  engine::RectTransform* rect = nullptr;
  auto* handler = Listener<RecyclerScrollRectSafeAreaHandler>(rect);
  auto* list = rect->gameObject()->AddComponent<RowList>();
  list->SetPadding({5, 5, 5, 5});
  // Empty braces mean enabled with a margin of 0; left and right still gain nothing, as their
  // insets are 0.
  handler->Configure(list, {}, {}, {true, 20}, {true, 50});
  rect->gameObject()->SetActive(true);
  // Top 60 beyond a margin of 20; bottom 42 within its margin of 50.
  EXPECT_EQ(list->dynamicPadding(), (engine::RectOffset{5, 5, 45, 5}));
  // A disabled edge adds 0 whatever its inset, so the top falls from 5 + 40 back to the list's own
  // 5.
  handler->ToggleTop(false);
  EXPECT_EQ(list->dynamicPadding(), (engine::RectOffset{5, 5, 5, 5}));
}

}  // namespace
}  // namespace isle
