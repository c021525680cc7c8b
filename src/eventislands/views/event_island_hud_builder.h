// Builds the event island's heads-up display in the town display's style under a display's canvas:
// the event's banner top left with the video offer under it, the event's cash, cranes and gold beside
// it, the island's statistics and the town's toggles on the right, the roads, the warehouse and the
// way home bottom right. It starts hidden.
#pragma once

#include "src/economy/currencies/currency_type.h"

namespace engine {
class GameObject;
}

namespace isle {

class EventIslandHUDView;

// The event's own currencies, as its bars show them.
struct EventIslandHUDCurrencies {
  CurrencyType Cash = CurrencyType::EventIsland_Currency1;
  CurrencyType Crane = CurrencyType::EventIsland_Crane;
};

// canvasRoot: the object that carries the display's canvas.
EventIslandHUDView* BuildEventIslandHUD(engine::GameObject& canvasRoot, const EventIslandHUDCurrencies& currencies = {});

}  // namespace isle
