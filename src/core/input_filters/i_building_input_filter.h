// What the building builder asks the input filters (a running tutorial) before it acts. The filter
// kinds derive virtually, so one tutorial step can answer several of them.
#pragma once

#include "src/core/input_filters/i_input_filter.h"

namespace isle {

class IGridObject;

class IBuildingInputFilter : public virtual IInputFilter {
 public:
  virtual bool CanInteractWithGrid() = 0;
  virtual bool CanInteractWithBuilding(IGridObject& gridObject) = 0;
};

}  // namespace isle
