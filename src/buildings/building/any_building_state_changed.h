// The state changes of every building at once, for listeners that care about any building rather
// than one (the tutorials' search for a tutorial that can begin). Lives as long as the run.
#pragma once

#include "engine/base/event.h"
#include "src/buildings/building/building_state.h"

namespace isle {

// Null without a running loop: then nothing can listen.
engine::Event<BuildingState>* AnyBuildingStateChangedEvent();
// Null also while nothing has listened yet, and once the run's state is gone: a listener that
// outlives the loop removes its handler through this.
engine::Event<BuildingState>* FindAnyBuildingStateChangedEvent();

}  // namespace isle
