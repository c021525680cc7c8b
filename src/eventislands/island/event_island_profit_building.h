// An event building that keeps what it produced until the player taps it. Collected profit is never
// multiplied by experience events, and saved profits survive while the event's currencies exist.
#pragma once

#include <memory>
#include <string_view>

#include "src/buildings/profit/profit_building.h"
#include "src/buildings/profit/profit_collection_handler.h"
#include "src/eventislands/island/event_island_building.h"

namespace isle {

class EventIslandProfitBuilding : public EventIslandBuilding, public IProfitBuilding {
 public:
  static constexpr std::string_view ProfitCollectionHandlerKey = "ProfitCollectionHandler";

  ~EventIslandProfitBuilding() override;

  isle::ProfitCollectionHandler* ProfitCollectionHandler() const override { return _profitCollectionHandler.get(); }
  void OnPressDown(const engine::Vector2& position) override;
  void OnPressUp() override;
  void OnDrag(const engine::Vector2& position) override;
  void OnPressed() override;
  void OnLongPressed() override;
  StorageDictionary Serialize() const override;

 protected:
  EventIslandProfitBuilding(StorageDictionary storage,
                            const BuildingInstanceData<EventIslandBuildingProperties>& instanceData,
                            const EventIslandBuildingDependencies& dependencies);

  virtual void OnFullProfitCollected() {}
  void OnDestroyed() override;

 private:
  // Kept as read when the event gave no wallet or routine runner.
  StorageDictionary _handlerStorage;
  std::unique_ptr<isle::ProfitCollectionHandler> _profitCollectionHandler;
};

}  // namespace isle
