/*
 * Exercises the static screen stack, its bottom screen and the breadcrumb trail built from them.
 * That state outlives a single test, so the fixture resets it on both sides of each one. While a
 * test runs, the publisher collects the trails it is handed, to be compared with the trail read
 * directly.
 */
#include "src/adsanalytics/analytics/screen_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace isle {
namespace {

using Trail = std::vector<std::string>;

class ScreenViewTest : public ::testing::Test {
 protected:
  ScreenViewTest() {
    ScreenView::ResetForTests();
    ScreenView::SetTrailPublisher([this](const Trail& trail) { published.push_back(trail); });
  }
  ~ScreenViewTest() override {
    // The publisher captures this fixture, so it has to go before the published list is destroyed.
    ScreenView::SetTrailPublisher(nullptr);
    ScreenView::ResetForTests();
  }
  std::vector<Trail> published;
};

TEST_F(ScreenViewTest, TheTrailHoldsEachChangeOfTheCurrentScreen) {
  ScreenView::PopScreenView("x");  // nothing open: no change
  ScreenView::SetBottomScreenView("");
  EXPECT_EQ(ScreenView::ScreenBreadcrumbTrail(), Trail{"none"});
  ScreenView::PushScreenView("a");
  ScreenView::PushScreenView("a");  // already current
  ScreenView::PushScreenView("b");
  // Takes one of the two "a" entries from under "b". The current screen stays "b", so the trail
  // gains nothing.
  ScreenView::PopScreenView("a");  // "b" stays on top
  EXPECT_EQ(ScreenView::ScreenBreadcrumbTrail(), (Trail{"none", "a", "b"}));
  ScreenView::PopScreenView("b");
  EXPECT_EQ(ScreenView::CurrentScreenView(), "a");
  ScreenView::PopScreenView("a");  // the second push of "a" needs its own pop
  EXPECT_EQ(ScreenView::CurrentScreenView(), "none");
  EXPECT_EQ(published.back(), ScreenView::ScreenBreadcrumbTrail());
}

TEST_F(ScreenViewTest, TheBottomScreenCountsWhileNothingIsOpen) {
  ScreenView::SetBottomScreenView("Normal_1");
  ScreenView::UpdateScreenView("", "shop_Shop_gold");
  // With an old name given, the new screen replaces it instead of stacking on it, so one pop
  // empties the list.
  ScreenView::UpdateScreenView("shop_Shop_gold", "shop_Shop_cash");
  EXPECT_EQ(ScreenView::Screens(), Trail{"shop_Shop_cash"});
  ScreenView::PopScreenView("shop_Shop_cash");
  ScreenView::RemoveBottomScreenView("Normal_1");
  EXPECT_EQ(ScreenView::CurrentScreenView(), "Normal_1");  // until the next update
  ScreenView::PushScreenView("a");
  ScreenView::PopScreenView("a");
  EXPECT_EQ(ScreenView::ScreenBreadcrumbTrail(),
            (Trail{"Normal_1", "shop_Shop_gold", "shop_Shop_cash", "Normal_1", "a", "none"}));
}

TEST_F(ScreenViewTest, TheTrailKeepsTheLastTenNewestFirstInItsText) {
  // Pushes s0 to s11. The trail drops s0 and s1, which leaves s2 as the oldest and, in the text,
  // as number 10.
  for (int i = 0; i < 12; ++i) ScreenView::PushScreenView("s" + std::to_string(i));
  const Trail trail = ScreenView::ScreenBreadcrumbTrail();
  ASSERT_EQ(trail.size(), 10u);
  EXPECT_EQ(trail.front(), "s2");
  const std::string text = ScreenView::GetScreenBreadcrumbTrailText("\n");
  EXPECT_EQ(text.substr(0, text.find('\n')), "1. s11");
  EXPECT_EQ(text.substr(text.rfind('\n') + 1), "10. s2");
}

}  // namespace
}  // namespace isle
