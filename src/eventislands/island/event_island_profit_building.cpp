/*
 * Puts a profit collection handler in front of the event building's input. Presses and drags reach
 * both, the handler first, while a tap or long press goes to the base class only if the handler
 * does not claim it. Without a handler the building acts as its base class does and saves the
 * branch it read.
 */
#include "src/eventislands/island/event_island_profit_building.h"

#include <utility>

namespace isle {

EventIslandProfitBuilding::EventIslandProfitBuilding(
    StorageDictionary storage, const BuildingInstanceData<EventIslandBuildingProperties>& instanceData,
    const EventIslandBuildingDependencies& dependencies)
    : EventIslandBuilding(storage, instanceData, dependencies),
      _handlerStorage(storage.GetStorageDict(ProfitCollectionHandlerKey)) {
  RoutineRunner* runner = dependencies.RoutineRunner();
  isle::Balance* balance = dependencies.Balance();
  if (runner == nullptr || balance == nullptr) return;
  _profitCollectionHandler = std::make_unique<isle::ProfitCollectionHandler>(
      _handlerStorage, *runner, *balance, [] { return engine::Decimal::One; }, nullptr, true);
  // No handle is kept for removal, because the building owns the handler and its event.
  _profitCollectionHandler->FullProfitCollectedEvent.Add([this] { OnFullProfitCollected(); });
}

EventIslandProfitBuilding::~EventIslandProfitBuilding() = default;

void EventIslandProfitBuilding::OnPressDown(const engine::Vector2& position) {
  if (_profitCollectionHandler) _profitCollectionHandler->OnPressDown(position);
  EventIslandBuilding::OnPressDown(position);
}

void EventIslandProfitBuilding::OnPressUp() {
  if (_profitCollectionHandler) _profitCollectionHandler->OnPressUp();
  EventIslandBuilding::OnPressUp();
}

void EventIslandProfitBuilding::OnDrag(const engine::Vector2& position) {
  if (_profitCollectionHandler) _profitCollectionHandler->OnDrag(position);
  EventIslandBuilding::OnDrag(position);
}

void EventIslandProfitBuilding::OnPressed() {
  // The state is tested first, so outside Normal the handler is not asked and the tap goes to the
  // base class.
  if (State() == BuildingState::Normal && _profitCollectionHandler && _profitCollectionHandler->OnPressed()) return;
  EventIslandBuilding::OnPressed();
}

void EventIslandProfitBuilding::OnLongPressed() {
  // A long press during a collection is swallowed.
  if (_profitCollectionHandler && _profitCollectionHandler->IsBusy()) return;
  EventIslandBuilding::OnLongPressed();
}

void EventIslandProfitBuilding::OnDestroyed() {
  if (_profitCollectionHandler) _profitCollectionHandler->Release();
  EventIslandBuilding::OnDestroyed();
}

StorageDictionary EventIslandProfitBuilding::Serialize() const {
  StorageDictionary storage = EventIslandBuilding::Serialize();
  // Once a handler exists, _handlerStorage is only what was read at loading, so the handler's
  // current state is saved instead.
  storage.Set(ProfitCollectionHandlerKey,
              _profitCollectionHandler ? _profitCollectionHandler->Serialize() : _handlerStorage);
  return storage;
}

}  // namespace isle
