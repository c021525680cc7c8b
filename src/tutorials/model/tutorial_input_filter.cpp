#include "src/tutorials/model/tutorial_input_filter.h"

#include "src/tutorials/model/i_tutorial.h"

namespace isle {

TutorialInputFilter::TutorialInputFilter(ITutorial& tutorial)
    : _roadBuilderInputFilter(dynamic_cast<IRoadBuilderInputFilter*>(&tutorial)),
      _buildingInputFilter(dynamic_cast<IBuildingInputFilter*>(&tutorial)) {}

bool TutorialInputFilter::CanInteractWithIndex(const GridIndex& gridIndex, RoadType roadType) {
  return _roadBuilderInputFilter != nullptr && _roadBuilderInputFilter->CanInteractWithIndex(gridIndex, roadType);
}

bool TutorialInputFilter::CanApplyChanges() {
  return _roadBuilderInputFilter == nullptr || _roadBuilderInputFilter->CanApplyChanges();
}

bool TutorialInputFilter::CanInteractWithGrid() {
  return _buildingInputFilter != nullptr && _buildingInputFilter->CanInteractWithGrid();
}

bool TutorialInputFilter::CanInteractWithBuilding(IGridObject& gridObject) {
  return _buildingInputFilter != nullptr && _buildingInputFilter->CanInteractWithBuilding(gridObject);
}

}  // namespace isle
