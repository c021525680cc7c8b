// A tutorial that works on one building of the current island. It lets the player tap the grid and,
// while its state allows, that building alone; losing the building makes it look for another of the
// kind, and stop without one.
#pragma once

#include "src/buildings/building/building.h"
#include "src/core/input_filters/i_building_input_filter.h"
#include "src/grid/island/island.h"
#include "src/tutorials/model/tutorial.h"

namespace isle {

template <class TProperties, class TState, class TBuilding>
class BuildingTutorial : public Tutorial<TProperties, TState, Island>, public IBuildingInputFilter {
  using Base = Tutorial<TProperties, TState, Island>;

 public:
  TBuilding* Building() const { return _buildingGuard ? _building : nullptr; }

  void Begin() override {
    Base::Begin();
    if (this->IsRunning() && _building != nullptr) SubscribeBuilding(*_building);
  }

  bool CanInteractWithGrid() override { return true; }
  bool CanInteractWithBuilding(IGridObject& gridObject) override {
    return _building != nullptr && static_cast<IGridObject*>(_building) == &gridObject && CanInteractWithBuildings();
  }

 protected:
  using Base::Base;

  virtual bool CanInteractWithBuildings() const = 0;
  virtual void SubscribeBuilding(TBuilding& /*building*/) {}
  virtual void UnsubscribeBuilding(TBuilding& /*building*/) { _building = nullptr; }
  virtual bool BuildingPredicate(const TBuilding& building) const = 0;

  bool HasMetHardStartRequirements() const override { return Base::HasMetHardStartRequirements() && FindBuilding(); }

  void Deinitialize() override {
    if (TBuilding* held = Building()) UnsubscribeBuilding(*held);
    _building = nullptr;
    Base::Deinitialize();
  }

  void OnIslandOpened(Island& island) override {
    if (!FindBuilding()) {
      this->Stop();
      return;
    }
    _removedHandle = island.BuildingRemovedEvent.Add(
        [this](IIslandBuilding& building, IslandId islandId) { OnBuildingRemoved(building, islandId); });
  }
  void OnIslandClosed(Island& island) override {
    island.BuildingRemovedEvent.Remove(_removedHandle);
    _removedHandle = 0;
    if (TBuilding* held = Building()) UnsubscribeBuilding(*held);
    _building = nullptr;
  }

  virtual void OnBuildingRemoved(IIslandBuilding& removed, IslandId /*islandId*/) {
    if (_building == nullptr || static_cast<IIslandBuilding*>(_building) != &removed) return;
    UnsubscribeBuilding(*_building);
    _building = nullptr;
    if (FindBuilding()) {
      SubscribeBuilding(*_building);
      // The views move to the new building.
      this->FireStateChangedEvent(this->CurrentState());
    } else {
      this->Stop();
    }
  }

  // Keeps the held building while it qualifies on the current island, else takes the first that does.
  bool FindBuilding() const {
    // Found while the tutorial waited to begin, the building may be gone since.
    if (!_buildingGuard) _building = nullptr;
    Island* island = this->CurrentIsland();
    if (island == nullptr) {
      _building = nullptr;
      return false;
    }
    if (_building != nullptr && (_building->CurrentIsland() == nullptr ||
                                 _building->CurrentIsland()->IslandId() != island->IslandId() ||
                                 !BuildingPredicate(*_building))) {
      _building = nullptr;
    }
    if (_building == nullptr) {
      _building = island->GridObjectCollection().template FindBuilding<TBuilding>(
          [this](const TBuilding& building) { return BuildingPredicate(building); });
      _buildingGuard = _building != nullptr ? _building->Guard() : engine::LifeGuard();
    }
    return _building != nullptr;
  }

 private:
  mutable TBuilding* _building = nullptr;
  mutable engine::LifeGuard _buildingGuard;
  engine::EventHandle _removedHandle = 0;
};

}  // namespace isle
