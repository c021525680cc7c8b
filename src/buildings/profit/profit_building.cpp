/*
 * Puts a profit collection handler between the player's touches and the ordinary building. Presses
 * and drags go to the handler first and then to the base, whereas a tap or long press may end at
 * the handler. The handler is optional, so each use checks for it, and without one the building
 * behaves like its base. Its state is saved as a branch of the building's own storage.
 */
#include "src/buildings/profit/profit_building.h"

#include <utility>


namespace isle {

ProfitBuilding::ProfitBuilding(StorageDictionary storage,
                               const BuildingInstanceData<isle::BuildingProperties>& instanceData,
                               const BuildingDependencies& dependencies)
    : Building(storage, instanceData, dependencies) {
  // Read from this constructor's own copy of the storage, which is why the base was given a copy
  // and not the moved original.
  StorageDictionary branch = storage.GetStorageDict(ProfitCollectionHandlerKey);
  RoutineRunner* runner = dependencies.RoutineRunner();
  isle::Balance* balance = dependencies.Balance();
  // Catalogue checks build buildings without the game's services; their saved profits stay in the
  // branch untouched.
  if (runner == nullptr || balance == nullptr) return;
  // Profits pay experience as made: an extra-experience event's multiplier is not applied to them.
  _profitCollectionHandler = std::make_unique<isle::ProfitCollectionHandler>(
      std::move(branch), *runner, *balance, [] { return engine::Decimal::One; }, nullptr, false);
  // Capturing this is sound because the building owns the handler.
  _profitCollectionHandler->FullProfitCollectedEvent.Add([this] { OnFullProfitCollected(); });
}

ProfitBuilding::~ProfitBuilding() = default;

void ProfitBuilding::OnPressDown(const engine::Vector2& position) {
  if (_profitCollectionHandler) _profitCollectionHandler->OnPressDown(position);
  Building::OnPressDown(position);
}

void ProfitBuilding::OnPressUp() {
  if (_profitCollectionHandler) _profitCollectionHandler->OnPressUp();
  Building::OnPressUp();
}

void ProfitBuilding::OnDrag(const engine::Vector2& position) {
  if (_profitCollectionHandler) _profitCollectionHandler->OnDrag(position);
  Building::OnDrag(position);
}

void ProfitBuilding::OnPressed() {
  // A tap that the handler accepts goes no further, so collecting doesn't also trigger the base's
  // reaction. In any state but Normal the handler isn't asked and the base gets the tap.
  if (State() == BuildingState::Normal && _profitCollectionHandler && _profitCollectionHandler->OnPressed()) return;
  Building::OnPressed();
}

void ProfitBuilding::OnLongPressed() {
  if (_profitCollectionHandler && _profitCollectionHandler->IsBusy()) return;
  Building::OnLongPressed();
}

void ProfitBuilding::OnDestroyed() {
  // Released before the base's teardown. The object itself stays until the destructor, so
  // ProfitCollectionHandler() doesn't turn null here.
  if (_profitCollectionHandler) _profitCollectionHandler->Release();
  Building::OnDestroyed();
}

StorageDictionary ProfitBuilding::Serialize() const {
  StorageDictionary storage = Building::Serialize();
  if (_profitCollectionHandler) storage.Set(ProfitCollectionHandlerKey, _profitCollectionHandler->Serialize());
  return storage;
}

}  // namespace isle
