// What tutorial views show on an island: the spot and the hand around a grid area, and the camera
// moved onto it. An object is shown by its footprint.
#pragma once

#include <functional>
#include <optional>

namespace isle {

class BaseIslandView;
class GridArea;
class TutorialMask;
class TutorialPointer;

enum class TutorialZoom { Max, Center, Min };

// Clicks inside the spot reach the island.
void PointToGridArea(const BaseIslandView& island, const GridArea& area, TutorialMask* mask, TutorialPointer* pointer);
// Queued camera moves are dropped by default, so the camera ends on the area. onFinished hears
// whether the move ran to its end.
void ScrollToGridArea(BaseIslandView& island, const GridArea& area, std::optional<TutorialZoom> zoom,
                      float duration = 0.6f, bool stopQueuedAnimations = true,
                      std::function<void(bool completed)> onFinished = {});

}  // namespace isle
