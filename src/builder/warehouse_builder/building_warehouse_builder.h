// Turns the wish to build a stored building into the building dialog (for a new building, which the
// player builds timed or instantly) or straight into a builder request (a building that stood before
// is only placed: free and at once). The builder request goes through a seam, the building builder's
// request processor in the game; the dialog's purchase buttons call back here.
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/base/lifetime.h"
#include "src/builder/warehouse_builder/warehouse_building_requests.h"
#include "src/economy/currencies/currency.h"
#include "engine/core/log.h"
#include "src/popups/popup_manager/popup_manager.h"

namespace isle {

template <class TManager>
class BuildingWarehouseBuilder {
 public:
  using Entry = typename TManager::Entry;
  using Request = WarehouseBuildingBuilderRequest<TManager>;
  // "Place this stored building": hands the request to the building builder's request processor.
  using RequestProcessor = std::function<void(const Request&)>;

  // The manager and the popup manager outlive the builder.
  BuildingWarehouseBuilder(TManager& buildingWarehouseManager, RequestProcessor buildingBuilderRequestProcessor,
                           PopupManager& popupManager)
      : _buildingWarehouseManager(buildingWarehouseManager),
        _buildingBuilderRequestProcessor(std::move(buildingBuilderRequestProcessor)),
        _popupManager(popupManager) {}

  void ShowBuildingInfo(const std::shared_ptr<Entry>& storedBuilding, bool isNew) {
    if (storedBuilding == nullptr) return;
    _popupManager.RequestInActiveSequence(
        std::make_shared<WarehouseBuildingPopupRequest<TManager>>(storedBuilding, _buildingWarehouseManager, isNew,
                                                                  // The dialog may outlive an event's builder.
                                                                  _lifetime.Bind([this](const Request& request) { Process(request); })));
  }

  void BuildFromWarehouse(const std::shared_ptr<Entry>& storedBuilding, bool isNew) {
    if (storedBuilding == nullptr) return;
    if (isNew) {
      ShowBuildingInfo(storedBuilding, true);
      return;
    }
    PlaceStoredBuilding(storedBuilding);
  }

  // The dialog's buttons. A building that stood before is placed free and instantly.
  void PlaceStoredBuilding(const std::shared_ptr<Entry>& storedBuilding) {
    Process(Request(_buildingWarehouseManager, storedBuilding, Currency::CashCurrency(0), 0, false));
  }
  // A new building: timed at the given price for its properties' construction time, or instant.
  void BuildNewTimed(const std::shared_ptr<Entry>& storedBuilding, const Currency& price, double durationSeconds) {
    Process(Request(_buildingWarehouseManager, storedBuilding, price, durationSeconds, true));
  }
  void BuildNewInstant(const std::shared_ptr<Entry>& storedBuilding, const Currency& price) {
    Process(Request(_buildingWarehouseManager, storedBuilding, price, 0, true));
  }

  TManager& WarehouseManager() const { return _buildingWarehouseManager; }
  // Without a processor requests are dropped (logged).
  void SetRequestProcessor(RequestProcessor buildingBuilderRequestProcessor) {
    _buildingBuilderRequestProcessor = std::move(buildingBuilderRequestProcessor);
  }

 private:
  void Process(const Request& request) {
    if (!_buildingBuilderRequestProcessor) {
      engine::Log::ErrorFormat("No building builder can place {0} from the warehouse.", request.StoredBuilding()->Name());
      return;
    }
    _buildingBuilderRequestProcessor(request);
  }

  TManager& _buildingWarehouseManager;
  RequestProcessor _buildingBuilderRequestProcessor;
  PopupManager& _popupManager;
  engine::Lifetime _lifetime;
};

}  // namespace isle
