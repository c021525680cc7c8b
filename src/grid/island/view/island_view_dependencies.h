// The game-wide services every island view needs, built once by the game scene's start-up.
#pragma once

#include <memory>

#include "src/grid/view/grid_tile_view_dependencies.h"

namespace isle {

class CinematicHUD;
class HUDRegionUpdater;
class InputDisableRequestHandler;
class InputFilters;
class IslandInputLayerMask;
class PopupManagerView;
class Timing;

struct IslandViewDependencies {
  isle::Timing* Timing = nullptr;
  isle::InputFilters* InputFilters = nullptr;
  isle::GridTileViewDependencies GridTileViewDependencies;
  isle::PopupManagerView* PopupManagerView = nullptr;
  std::shared_ptr<isle::InputDisableRequestHandler> InputDisableRequestHandler;
  isle::IslandInputLayerMask* IslandInputLayerMask = nullptr;
  isle::CinematicHUD* CinematicHUD = nullptr;
  std::shared_ptr<isle::HUDRegionUpdater> HUDRegionUpdater;
};

}  // namespace isle
