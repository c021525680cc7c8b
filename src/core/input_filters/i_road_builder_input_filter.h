// What the road builder asks the input filters (a running tutorial) before it draws or applies.
#pragma once

#include <cstdint>

#include "src/core/input_filters/i_input_filter.h"

namespace isle {

struct GridIndex;
enum class RoadType : std::int32_t;

class IRoadBuilderInputFilter : public virtual IInputFilter {
 public:
  virtual bool CanInteractWithIndex(const GridIndex& gridIndex, RoadType roadType) = 0;
  virtual bool CanApplyChanges() = 0;
};

}  // namespace isle
