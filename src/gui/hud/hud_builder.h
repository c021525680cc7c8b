// Builds the town's heads-up display on a canvas object: the level, cash and gold bars along the
// top, the shop and roads buttons in the bottom right, their regions, and the layer the flying
// icons cross.
#pragma once

namespace engine {
class GameObject;
}

namespace isle {

class CurrencyAnimationSpawner;
class HUDController;
class HUDNotificationsManager;
class HUDView;

struct HUDObjects {
  HUDController* controller = nullptr;
  HUDView* view = nullptr;
  CurrencyAnimationSpawner* spawner = nullptr;
  HUDNotificationsManager* notifications = nullptr;
};

// root becomes a screen overlay canvas; layout and pictures come from data/ui/hud.json.
HUDObjects BuildHUD(engine::GameObject& root);

}  // namespace isle
