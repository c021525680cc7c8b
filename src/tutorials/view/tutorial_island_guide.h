// What tutorial views show on an island: the spot and the hand around a grid area, and the camera
// moved onto it. An object is shown by its footprint.
#pragma once

#include <functional>
#include <optional>

#include "engine/base/vector.h"

namespace isle {

class BaseIslandView;
class GridArea;
class IslandCameraOperatorView;
class TutorialMask;
class TutorialPointer;

enum class TutorialZoom { Max, Center, Min };

// The layer of the grid objects the player may touch while a step blocks the island's input.
inline constexpr const char* TutorialGridObjectsLayerName = "TutorialGridObjects";

// The camera's own zoom of the kind.
float TutorialZoomValue(const IslandCameraOperatorView& camera, TutorialZoom zoom);

// Clicks inside the spot reach the island.
void PointToGridArea(const BaseIslandView& island, const GridArea& area, TutorialMask* mask, TutorialPointer* pointer);
// Queued camera moves are dropped by default, so the camera ends on the area. onFinished hears
// whether the move ran to its end.
void ScrollToGridArea(BaseIslandView& island, const GridArea& area, std::optional<TutorialZoom> zoom,
                      float duration = 0.6f, bool stopQueuedAnimations = true,
                      std::function<void(bool completed)> onFinished = {});
// The same onto a world position, with a zoom value of the camera's own (none: as it is).
void ScrollIslandCameraTo(BaseIslandView& island, engine::Vector2 position, std::optional<float> zoom,
                          float duration = 0.6f, bool stopQueuedAnimations = true,
                          std::function<void(bool completed)> onFinished = {});

}  // namespace isle
