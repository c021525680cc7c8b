// The event island's button on the town's display: greyed, with the event's level on a lock, until
// the player reaches that level, and a badge while the island calls the player back (a free crane,
// a chest to collect, every shop's profit waiting, or play not pressed yet). A press hides the badge
// until the next change.
#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "src/gui/hud/hud_view.h"

namespace engine {
class GameObject;
class Graphic;
}  // namespace engine

namespace isle {

class EventIsland;
class EventIslandBuilding;
class EventIslandEventBase;
class LiveOpsEventButton;
class LumoText;
class ProfitCollectionHandler;

class EventIslandEventButton final : public HUDButton {
 public:
  // Scene data, set by the display's builder.
  struct Parts {
    // Drawn greyscale while the event's level is not reached.
    std::vector<engine::Graphic*> greyedWhileLocked;
    engine::GameObject* levelRoot = nullptr;
    LumoText* levelText = nullptr;
    engine::GameObject* attentionBadge = nullptr;
    // The package's picture and the time the event has left; may be null.
    LiveOpsEventButton* eventButton = nullptr;
  };
  void SetParts(Parts parts) { _parts = std::move(parts); }
  const Parts& GetParts() const { return _parts; }

  // island may be null (not built yet); both outlive the button or Deinitialize runs first.
  void Initialize(EventIslandEventBase& event, EventIsland* island);
  void Deinitialize();
  // Bound to the button's press, before the event hears of it.
  void OnClicked();

  bool IsLocked() const { return _locked; }

 protected:
  void OnDestroy() override { Deinitialize(); }

 private:
  struct Shop {
    EventIslandBuilding* building;
    engine::LifeGuard guard;
    ProfitCollectionHandler* handler;
    engine::EventHandle handle;
  };

  void UpdateLock();
  void UpdateBadge();
  void Listen(EventIslandBuilding& building);
  void StopListening(EventIslandBuilding& building);

  Parts _parts;
  EventIslandEventBase* _event = nullptr;
  engine::LifeGuard _eventGuard;
  EventIsland* _island = nullptr;
  std::vector<Shop> _shops;
  bool _locked = false;
  engine::EventHandle _unlockedHandle = 0;
  engine::EventHandle _cranesHandle = 0;
  engine::EventHandle _buildCountHandle = 0;
  engine::EventHandle _addedHandle = 0;
  engine::EventHandle _removedHandle = 0;
  engine::EventHandle _expansionHandle = 0;
};

// Shows an event's button on the town's display and hands its presses to the event: its help until
// play was pressed once, then its island. island may be null. Unwire before the event goes.
engine::EventHandle WireEventIslandButton(HUDButton& button, EventIslandEventBase& event, EventIsland* island);
void UnwireEventIslandButton(HUDButton& button, engine::EventHandle clickedHandle);

}  // namespace isle
