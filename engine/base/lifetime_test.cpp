/*
 * Checks that guards and bound callbacks go dead on Cancel or destruction, and that a Lifetime can
 * be used again after a Cancel.
 */
#include "engine/base/lifetime.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace engine {
namespace {

TEST(LifetimeTest, GuardsEndWithTheLifetimeOrItsCancel) {
  LifeGuard none;
  EXPECT_FALSE(none);

  auto owner = std::make_unique<Lifetime>();
  LifeGuard early = owner->guard();
  EXPECT_TRUE(early);
  owner->Cancel();
  EXPECT_FALSE(early);
  LifeGuard late = owner->guard();
  EXPECT_TRUE(late) << "a cancel lets go of what was asked so far, not of what is asked next";
  EXPECT_FALSE(early) << "a cancelled guard never comes back";
  // Copies share one flag, so both turn false together.
  LifeGuard copy = late;
  owner.reset();
  EXPECT_FALSE(late);
  EXPECT_FALSE(copy);
}

TEST(LifetimeTest, BoundCallbackRunsOnlyWhileItsLifetimeHolds) {
  int calls = 0;
  std::function<void(int)> answer;
  {
    Lifetime asker;
    answer = asker.Bind([&calls](int value) { calls += value; });
    answer(1);
    asker.Cancel();
    answer(10);
    // Binding after the Cancel takes a fresh guard. The sum is 1 + 100 = 101, with the 10 and the
    // 1000 dropped.
    answer = asker.Bind([&calls](int value) { calls += value * 100; });
    answer(1);
  }
  answer(1000);  // the asker is gone
  EXPECT_EQ(calls, 101);
}

}  // namespace
}  // namespace engine
