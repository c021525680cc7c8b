/*
 * Checks how the registered filters combine into one answer, using small filters with fixed rules.
 * The first test puts the same question to a growing list: no filter of the asked kind, one that
 * allows, then one that refuses, and then takes the filters out again. The second asks a single
 * object two kinds of question through its two interfaces.
 */
#include "src/core/input_filters/input_filters.h"

#include <gtest/gtest.h>

#include <functional>

#include "src/citylife/roads/road_type.h"
#include "src/core/input_filters/i_building_input_filter.h"
#include "src/core/input_filters/i_road_builder_input_filter.h"
#include "src/grid/grid_index.h"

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
  // Counts the questions that reached this filter, which shows where the asking stopped.
  int asked = 0;

 private:
  int _allowed;
};

// Not an IBuildingFilter, so the dynamic_cast leaves it out of the questions below.
class OtherFilter : public IInputFilter {};

TEST(InputFiltersTest, AnInteractionIsAllowedWhenEveryFilterOfItsKindAllowsIt) {
  InputFilters filters;
  OtherFilter other;
  filters.RegisterInputFilter(other);
  // The std::function type is written out because T is deduced from it; a bare lambda would not
  // match the parameter.
  const std::function<bool(IBuildingFilter&)> touchSeven = [](IBuildingFilter& f) { return f.CanTouch(7); };

  const InputFilters::Answer none = filters.AskInteractionAllowed(touchSeven);
  EXPECT_TRUE(none.IsAllowed);
  EXPECT_FALSE(none.HasFilter);

  TutorialFilter onlySeven(7);
  TutorialFilter onlyEight(8);
  filters.RegisterInputFilter(onlySeven);
  EXPECT_TRUE(filters.IsInteractionAllowed(touchSeven));
  filters.RegisterInputFilter(onlyEight);
  // The same object a second time, placed behind the filter that refuses 7.
  filters.RegisterInputFilter(onlySeven);
  const InputFilters::Answer refused = filters.AskInteractionAllowed(touchSeven);
  EXPECT_FALSE(refused.IsAllowed);
  EXPECT_TRUE(refused.HasFilter);
  // One question came from IsInteractionAllowed above and one from the refused ask; asking the
  // duplicate too would make it 3.
  EXPECT_EQ(onlySeven.asked, 2);  // the refusal of the second decides; the third is not asked

  // Leaves the two entries of onlySeven, and both allow 7.
  filters.DeregisterInputFilter(onlyEight);
  EXPECT_TRUE(filters.IsInteractionAllowed(touchSeven));
  filters.DeregisterInputFilter(onlySeven);
  // Each call removes one entry, so the filter registered twice needs two calls before it is gone.
  filters.DeregisterInputFilter(onlySeven);
  EXPECT_FALSE(filters.AskInteractionAllowed(touchSeven).HasFilter);
}

// A tutorial step that lets the player draw roads on one row only and touch no building.
class RoadStep : public IBuildingInputFilter, public IRoadBuilderInputFilter {
 public:
  bool CanInteractWithGrid() override { return false; }
  bool CanInteractWithBuilding(IGridObject& /*gridObject*/) override { return false; }
  bool CanInteractWithIndex(const GridIndex& gridIndex, RoadType roadType) override {
    return gridIndex.v == 3 && roadType == RoadType::Road;
  }
  bool CanApplyChanges() override { return true; }
};

TEST(InputFiltersTest, OneFilterAnswersEachKindOfQuestionItServes) {
  InputFilters filters;
  RoadStep step;
  // RoadStep reaches IInputFilter through two interfaces. Their virtual inheritance leaves one
  // shared base, without which this conversion would be ambiguous.
  filters.RegisterInputFilter(step);
  const std::function<bool(IRoadBuilderInputFilter&)> onRow = [](IRoadBuilderInputFilter& f) {
    return f.CanInteractWithIndex(GridIndex{5, 3}, RoadType::Road);
  };
  const std::function<bool(IRoadBuilderInputFilter&)> offRow = [](IRoadBuilderInputFilter& f) {
    return f.CanInteractWithIndex(GridIndex{5, 4}, RoadType::Road);
  };
  const std::function<bool(IBuildingInputFilter&)> grid = [](IBuildingInputFilter& f) { return f.CanInteractWithGrid(); };
  EXPECT_TRUE(filters.IsInteractionAllowed(onRow));
  EXPECT_FALSE(filters.IsInteractionAllowed(offRow));
  // Registered once, it is asked both kinds of question.
  const InputFilters::Answer building = filters.AskInteractionAllowed(grid);
  EXPECT_TRUE(building.HasFilter);
  EXPECT_FALSE(building.IsAllowed);
}

}  // namespace
}  // namespace isle
