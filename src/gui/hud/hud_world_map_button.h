// Leaves the island for the world map. It shows once a second island is open; its badge asks the
// player to the map while an unlocked island waits for its reveal, or while the currencies trader
// has an unseen offer on an island other than the one in view.
#pragma once

#include "engine/base/lifetime.h"
#include "engine/core/game_object.h"
#include "engine/core/object_ref.h"
#include "src/gui/hud/hud_buttons.h"

namespace engine {
class GameObject;
}

namespace isle {

class CurrenciesTrader;
class IslandsManager;
class WorldMap;

class HUDWorldMapButton : public HUDFeatureButton {
 public:
  void SetBadge(engine::GameObject* badge) { _badge = badge; }
  engine::GameObject* Badge() const { return _badge.get(); }

  // All outlive the button, or the button is deinitialised first.
  void Initialize(WorldMap& worldMap, IslandsManager& islandsManager, CurrenciesTrader& currenciesTrader);
  void Deinitialize();
  void UpdateBadge();

 protected:
  bool ShouldShow() const override;
  void OnDestroy() override { Deinitialize(); }

 private:
  engine::ObjectRef<engine::GameObject> _badge;
  WorldMap* _worldMap = nullptr;
  IslandsManager* _islandsManager = nullptr;
  CurrenciesTrader* _currenciesTrader = nullptr;
  engine::EventHandle _clickedHandle = 0;
  engine::EventHandle _visibilityHandle = 0;
  engine::EventHandle _unlockedHandle = 0;
  engine::EventHandle _offerHandle = 0;
  engine::EventHandle _attentionHandle = 0;
};

}  // namespace isle
