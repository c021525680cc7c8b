// Builds a visit's heads-up display in the town display's style under a display's canvas: the
// visited player's name, likes and the like button top left, their level, their town's bars and the
// way out top right, the way back to their map bottom right. It starts hidden.
#pragma once

namespace engine {
class GameObject;
}

namespace isle {

class IslandVisitingHUDView;

// canvasRoot: the object that carries the display's canvas.
IslandVisitingHUDView* BuildIslandVisitingHUD(engine::GameObject& canvasRoot);

}  // namespace isle
