// The input filter a tutorial registers while it runs: it narrows grid, building and road input to
// what the running tutorial allows. A tutorial that answers neither question itself allows no grid,
// building or road-index input, but lets pending road changes be applied.
#pragma once

#include "src/core/input_filters/i_building_input_filter.h"
#include "src/core/input_filters/i_road_builder_input_filter.h"

namespace isle {

class ITutorial;

class TutorialInputFilter final : public IRoadBuilderInputFilter, public IBuildingInputFilter {
 public:
  explicit TutorialInputFilter(ITutorial& tutorial);

  bool CanInteractWithIndex(const GridIndex& gridIndex, RoadType roadType) override;
  bool CanApplyChanges() override;
  bool CanInteractWithGrid() override;
  bool CanInteractWithBuilding(IGridObject& gridObject) override;

 private:
  IRoadBuilderInputFilter* _roadBuilderInputFilter;
  IBuildingInputFilter* _buildingInputFilter;
};

}  // namespace isle
