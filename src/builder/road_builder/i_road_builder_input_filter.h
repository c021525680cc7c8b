// How a tutorial limits road drawing: which tiles may be drawn on with which road type, and whether
// the drawing may be applied or thrown away yet. The one definition lives with the other filters; two
// would give one class two layouts in the same program.
#pragma once

#include "src/citylife/roads/road_type.h"
#include "src/core/input_filters/i_road_builder_input_filter.h"
#include "src/grid/grid_index.h"
