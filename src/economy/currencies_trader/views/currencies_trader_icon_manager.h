// Keeps the balloons over the trader's building in step with the trader: the level balloon while
// the level is too low, the expansion balloon while its land is locked, and the countdown balloon
// while an offer stands. The building's icon manager shows the most important of them.
#pragma once

#include <functional>

#include "engine/base/event.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"

namespace isle {

class CurrenciesTrader;
class GridTileIconManager;
class OverlayManager;

class CurrenciesTraderIconManager : public engine::Component {
 public:
  // Scene data: the icon manager of the building's view.
  void SetGridTileIconManager(GridTileIconManager* iconManager);
  GridTileIconManager* IconManager() const { return _gridTileIconManager.get(); }

  void Initialize(OverlayManager& overlayManager);
  // onPressed runs when any of the balloons is tapped. The trader outlives the observation.
  void InitializeCurrenciesTrader(CurrenciesTrader* currenciesTrader, std::function<void()> onPressed);
  void DeinitializeCurrenciesTrader();

 protected:
  void OnDestroy() override { DeinitializeCurrenciesTrader(); }

 private:
  void UpdateVisuals();
  void ToggleLevelIcon();
  void ToggleExpansionIcon();
  void ToggleCountdown();

  engine::ObjectRef<GridTileIconManager> _gridTileIconManager;
  CurrenciesTrader* _currenciesTrader = nullptr;
  std::function<void()> _onPressed;
  bool _subscribed = false;
  engine::EventHandle _offerHandle = 0;
  engine::EventHandle _attentionHandle = 0;
  engine::EventHandle _unlockStateHandle = 0;
};

}  // namespace isle
