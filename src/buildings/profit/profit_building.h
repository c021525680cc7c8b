// A building that keeps what it produced until the player taps it.
#pragma once

#include <memory>
#include <string_view>

#include "src/buildings/building/building.h"
#include "src/buildings/profit/profit_collection_handler.h"

namespace isle {

class IProfitBuilding {
 public:
  virtual ~IProfitBuilding() = default;
  // Null when the game gave the building no wallet or routine runner.
  virtual isle::ProfitCollectionHandler* ProfitCollectionHandler() const = 0;
};

class ProfitBuilding : public Building, public IProfitBuilding {
 public:
  static constexpr std::string_view ProfitCollectionHandlerKey = "ProfitCollectionHandler";

  ~ProfitBuilding() override;

  isle::ProfitCollectionHandler* ProfitCollectionHandler() const override { return _profitCollectionHandler.get(); }

  void OnPressDown(const engine::Vector2& position) override;
  void OnPressUp() override;
  void OnDrag(const engine::Vector2& position) override;
  void OnPressed() override;
  void OnLongPressed() override;

  StorageDictionary Serialize() const override;

 protected:
  ProfitBuilding(StorageDictionary storage, const BuildingInstanceData<isle::BuildingProperties>& instanceData,
                 const BuildingDependencies& dependencies);

  virtual void OnFullProfitCollected() {}
  void OnDestroyed() override;

 private:
  std::unique_ptr<isle::ProfitCollectionHandler> _profitCollectionHandler;
};

}  // namespace isle
