// Builds the event island's heads-up display in the town display's style under a display's canvas:
// the event's banner top left, the event's cash, cranes and gold beside it, the warehouse and the
// way home bottom right. It starts hidden.
#pragma once

namespace engine {
class GameObject;
}

namespace isle {

class EventIslandHUDView;

// canvasRoot: the object that carries the display's canvas.
EventIslandHUDView* BuildEventIslandHUD(engine::GameObject& canvasRoot);

}  // namespace isle
