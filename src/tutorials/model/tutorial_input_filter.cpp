/*
 * Passes each input question to the tutorial's own filter interface, or gives a fixed answer when
 * it has none.
 */
#include "src/tutorials/model/tutorial_input_filter.h"

#include "src/tutorials/model/i_tutorial.h"

namespace isle {

// A cast to an interface the tutorial lacks gives null, which the methods below test for. The
// pointers are borrowed, so the tutorial must outlive this object.
TutorialInputFilter::TutorialInputFilter(ITutorial& tutorial)
    : _road(dynamic_cast<IRoadBuilderInputFilter*>(&tutorial)), _building(dynamic_cast<IBuildingInputFilter*>(&tutorial)) {}

bool TutorialInputFilter::Road::CanInteractWithIndex(const GridIndex& gridIndex, RoadType roadType) {
  return _tutorial != nullptr && _tutorial->CanInteractWithIndex(gridIndex, roadType);
}

bool TutorialInputFilter::Road::CanApplyChanges() { return _tutorial == nullptr || _tutorial->CanApplyChanges(); }

bool TutorialInputFilter::Building::CanInteractWithGrid() {
  return _tutorial != nullptr && _tutorial->CanInteractWithGrid();
}

bool TutorialInputFilter::Building::CanInteractWithBuilding(IGridObject& gridObject) {
  return _tutorial != nullptr && _tutorial->CanInteractWithBuilding(gridObject);
}

}  // namespace isle
