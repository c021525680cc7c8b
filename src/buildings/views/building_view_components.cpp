/*
 * Attaches profit balloons and a conversion icon to buildings that have a profit handler or a
 * currency converter. Each component subscribes to its model's events, draws the current state
 * once, and redraws when an event arrives. Deinitialize drops the subscriptions and icons, and it
 * also runs at the start of Initialize, so attaching again never doubles a subscription.
 */
#include "src/buildings/views/building_view_components.h"

#include "src/buildings/profit/profit_building.h"
#include "src/buildings/profit/profit_collect_behaviour.h"
#include "src/buildings/views/building_view.h"
#include "src/buildings/views/building_view_overlays.h"
#include "src/citylife/audio/audio_manager.h"
#include "src/economy/currency_conversion/currency_converter.h"
#include "src/grid/island/i_city_stat_buildings.h"

namespace isle {

void ProfitBuildingViewComponent::Initialize(IProfitBuilding& building,
                                             const BuildingViewComponentDependencies& dependencies) {
  // Must precede the assignments, because it needs the old handler and overlays to remove what was
  // registered with them.
  Deinitialize();
  _profitBuilding = &building;
  _buildingView = dependencies.BuildingView;
  _overlays = dependencies.Overlays;
  _handler = building.ProfitCollectionHandler();
  // A building may offer the interface and yet have no handler; the component then stays inert.
  if (_handler == nullptr) return;
  _collectedHandle = _handler->ProfitCollectedEvent.Add(
      [this](const Currencies& currencies, engine::Decimal multiplier) { OnProfitCollected(currencies, multiplier); });
  _availableHandle = _handler->AvailableProfitChangedEvent.Add([this](ProfitCollectBehaviour*) { ShowProfitIcon(); });
  ShowProfitIcon();
}

void ProfitBuildingViewComponent::ShowProfitIcon() {
  if (_overlays == nullptr || _handler == nullptr) return;
  // Both balloons go first, since the behaviour may have switched from Full to MultiTap or ended.
  // That way two never stand together and none is left over.
  _overlays->RemoveIcon(BuildingIconType::ProfitBalloon);
  _overlays->RemoveIcon(BuildingIconType::MultiTapProfitBalloon);
  const ProfitCollectBehaviour* behaviour = _handler->CurrentProfitCollectBehaviour();
  if (behaviour == nullptr) return;
  // The callbacks capture the handler and not this component, so they are valid only as long as
  // the handler is; Deinitialize removes the icons for that reason.
  ProfitCollectionHandler* handler = _handler;
  BuildingIconSetup setup;
  setup.Click = [handler] { handler->OnPressed(); };
  setup.Profit = behaviour;
  switch (behaviour->ProfitCollectBehaviourType()) {
    case ProfitCollectBehaviour::BehaviourType::Full:
      _overlays->SetIcon(BuildingIconType::ProfitBalloon, true, std::move(setup));
      break;
    case ProfitCollectBehaviour::BehaviourType::MultiTap:
      // A multi-tap balloon needs the press, release and drag as well as the click, so that
      // holding can be followed.
      setup.PressDown = [handler](const engine::Vector2& position) { handler->OnPressDown(position); };
      setup.PressUp = [handler] { handler->OnPressUp(); };
      setup.Drag = [handler](const engine::Vector2& position) { handler->OnDrag(position); };
      _overlays->SetIcon(BuildingIconType::MultiTapProfitBalloon, true, std::move(setup));
      break;
    default:
      break;
  }
}

// The balloon is not touched here; it changes through AvailableProfitChangedEvent.
void ProfitBuildingViewComponent::OnProfitCollected(const Currencies& currencies, const engine::Decimal& multiplier) {
  if (_overlays != nullptr) _overlays->ShowCurrencyPlings(currencies, multiplier);
  AudioManager::PlayClip(Clip::CollectCoinsCash);
  if (_buildingView != nullptr) _buildingView->PlayScaleAnimation();
}

// May run more than once, from the view, from Initialize and from OnDestroy. The null handler
// makes later calls harmless.
void ProfitBuildingViewComponent::Deinitialize() {
  if (_handler != nullptr) {
    _handler->ProfitCollectedEvent.Remove(_collectedHandle);
    _handler->AvailableProfitChangedEvent.Remove(_availableHandle);
    // Their taps reach the handler, which goes with the building.
    if (_overlays != nullptr) {
      _overlays->RemoveIcon(BuildingIconType::ProfitBalloon);
      _overlays->RemoveIcon(BuildingIconType::MultiTapProfitBalloon);
    }
  }
  _collectedHandle = _availableHandle = 0;
  _handler = nullptr;
  _profitBuilding = nullptr;
}

void CurrencyConversionBuildingViewComponent::Initialize(ICurrencyConversionBuilding& building,
                                                         const BuildingViewComponentDependencies& dependencies) {
  Deinitialize();
  _converter = building.CurrencyConverter();
  _overlays = dependencies.Overlays;
  if (_converter == nullptr) return;
  _stateHandle = _converter->StateChangedEvent.Add([this](CurrencyConverter&) { ShowIcon(); });
  // The event tells only of changes, so a conversion already running is shown here.
  ShowIcon();
}

void CurrencyConversionBuildingViewComponent::ShowIcon() {
  if (_overlays == nullptr || _converter == nullptr) return;
  if (_converter->IsConverting()) {
    _overlays->SetIcon(BuildingIconType::CurrencyConversionIcon, true, {});
  } else {
    _overlays->RemoveIcon(BuildingIconType::CurrencyConversionIcon);
  }
}

// The icon is removed only if a converter was attached, so an inert component leaves the overlays
// alone.
void CurrencyConversionBuildingViewComponent::Deinitialize() {
  if (_converter != nullptr) {
    _converter->StateChangedEvent.Remove(_stateHandle);
    if (_overlays != nullptr) _overlays->RemoveIcon(BuildingIconType::CurrencyConversionIcon);
  }
  _stateHandle = 0;
  _converter = nullptr;
}

}  // namespace isle
