// How a tutorial limits road drawing: which tiles may be drawn on with which road type, and whether
// the drawing may be applied or thrown away yet.
#pragma once

#include "src/citylife/roads/road_type.h"
#include "src/core/input_filters/i_input_filter.h"
#include "src/grid/grid_index.h"

namespace isle {

class IRoadBuilderInputFilter : public IInputFilter {
 public:
  virtual bool CanInteractWithIndex(const GridIndex& gridIndex, RoadType roadType) = 0;
  virtual bool CanApplyChanges() = 0;
};

}  // namespace isle
