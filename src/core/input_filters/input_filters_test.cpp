#include "src/core/input_filters/input_filters.h"

#include <gtest/gtest.h>

#include <functional>

namespace isle {
namespace {

class IBuildingFilter : public IInputFilter {
 public:
  virtual bool CanTouch(int building) = 0;
};

class TutorialFilter : public IBuildingFilter {
 public:
  explicit TutorialFilter(int allowed) : _allowed(allowed) {}
  bool CanTouch(int building) override {
    ++asked;
    return building == _allowed;
  }
  int asked = 0;

 private:
  int _allowed;
};

class OtherFilter : public IInputFilter {};

TEST(InputFiltersTest, AnInteractionIsAllowedWhenEveryFilterOfItsKindAllowsIt) {
  InputFilters filters;
  OtherFilter other;
  filters.RegisterInputFilter(other);
  const std::function<bool(IBuildingFilter&)> touchSeven = [](IBuildingFilter& f) { return f.CanTouch(7); };

  const InputFilters::Answer none = filters.AskInteractionAllowed(touchSeven);
  EXPECT_TRUE(none.IsAllowed);
  EXPECT_FALSE(none.HasFilter);

  TutorialFilter onlySeven(7);
  TutorialFilter onlyEight(8);
  filters.RegisterInputFilter(onlySeven);
  EXPECT_TRUE(filters.IsInteractionAllowed(touchSeven));
  filters.RegisterInputFilter(onlyEight);
  filters.RegisterInputFilter(onlySeven);
  const InputFilters::Answer refused = filters.AskInteractionAllowed(touchSeven);
  EXPECT_FALSE(refused.IsAllowed);
  EXPECT_TRUE(refused.HasFilter);
  EXPECT_EQ(onlySeven.asked, 2);  // the refusal of the second decides; the third is not asked

  filters.DeregisterInputFilter(onlyEight);
  EXPECT_TRUE(filters.IsInteractionAllowed(touchSeven));
  filters.DeregisterInputFilter(onlySeven);
  filters.DeregisterInputFilter(onlySeven);
  EXPECT_FALSE(filters.AskInteractionAllowed(touchSeven).HasFilter);
}

}  // namespace
}  // namespace isle
