// The two requests of a building kept in a warehouse: the builder request that places it (free and
// instant for a building that stood before; timed or instant for a new one), and the building
// dialog's request that shows it before a new building is built. TManager is the warehouse manager
// (the islands' or an event island's); its Entry is the stored building.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "src/buildings/properties/building_enums.h"
#include "src/economy/currencies/currency.h"
#include "src/popups/building_popup/building_popup_request.h"
#include "src/popups/building_popup/own_purchase_building_popup_request.h"

namespace isle {

template <class TManager>
class WarehouseBuildingBuilderRequest {
 public:
  using Entry = typename TManager::Entry;

  // The manager outlives the request.
  WarehouseBuildingBuilderRequest(TManager& buildingWarehouseManager, std::shared_ptr<Entry> storedBuilding,
                                  Currency price, double durationSeconds, bool isNewBuilding)
      : _buildingWarehouseManager(&buildingWarehouseManager),
        _storedBuilding(std::move(storedBuilding)),
        _price(std::move(price)),
        _durationSeconds(durationSeconds),
        _buildingSource(buildingWarehouseManager.BuildingSource()),
        _isNewBuilding(isNewBuilding) {}

  const auto& BuildingProperties() const { return _storedBuilding->BuildingProperties(); }
  const auto& BuildingImageData() const { return _storedBuilding->BuildingImageData(); }
  auto BuildingObtainSource() const { return _storedBuilding->Source(); }
  const Currency& Price() const { return _price; }
  double DurationSeconds() const { return _durationSeconds; }
  isle::BuildingSource BuildingSource() const { return _buildingSource; }
  bool IsNewBuilding() const { return _isNewBuilding; }
  const std::shared_ptr<Entry>& StoredBuilding() const { return _storedBuilding; }

  // Decorations count what is left of their kind in the same list; other buildings have no count.
  std::optional<std::int32_t> AmountRemaining() const {
    if (BuildingProperties().BuildingType() != BuildingType::Decoration) return std::nullopt;
    return _buildingWarehouseManager->GetBuildingCount(_storedBuilding->Name(), !_isNewBuilding, _isNewBuilding);
  }

  // A decoration chains into placing the next of its kind from the same list.
  std::optional<WarehouseBuildingBuilderRequest> TryCreateNextRequest() const {
    if (BuildingProperties().BuildingType() != BuildingType::Decoration) return std::nullopt;
    std::shared_ptr<Entry> next = _buildingWarehouseManager->FindBuilding(_storedBuilding->Name(), _isNewBuilding);
    if (next == nullptr) return std::nullopt;
    return WarehouseBuildingBuilderRequest(*_buildingWarehouseManager, std::move(next), _price, _durationSeconds,
                                           _isNewBuilding);
  }

  // The placed building leaves the warehouse and comes back at the level it had. TBuilding offers
  // BuildFromWarehouse(isNew, level).
  template <class TBuilding>
  void OnBuildingBuilt(TBuilding& building) const {
    // Held: removing the entry lets go of the manager's reference.
    std::shared_ptr<Entry> stored = _storedBuilding;
    _buildingWarehouseManager->RemoveBuilding(*stored, _isNewBuilding);
    stored->Removed();
    building.BuildFromWarehouse(_isNewBuilding, stored->Level());
  }

 private:
  TManager* _buildingWarehouseManager;
  std::shared_ptr<Entry> _storedBuilding;
  Currency _price;
  double _durationSeconds;
  isle::BuildingSource _buildingSource;
  bool _isNewBuilding;
};

// The building dialog for a stored building: its properties and picture, how it was obtained, and
// whether it is new (the dialog then offers timed and instant construction, otherwise free placing).
// Its purchase buttons hand their choice to the warehouse builder's request processor.
template <class TManager>
class WarehouseBuildingPopupRequest final : public BuildingPopupRequest,
                                            public IOwnPurchaseContentBuildingPopupRequest {
 public:
  using Entry = typename TManager::Entry;
  using RequestProcessor = std::function<void(const WarehouseBuildingBuilderRequest<TManager>&)>;

  // Without a processor the dialog's buttons place nothing.
  WarehouseBuildingPopupRequest(std::shared_ptr<Entry> storedBuilding, TManager& buildingWarehouseManager,
                                bool newBuilding, RequestProcessor buildingBuilderRequestProcessor = {})
      : BuildingPopupRequest(storedBuilding->BuildingProperties(), ImageDataOf(storedBuilding),
                             storedBuilding->Source(), buildingWarehouseManager.Context(), nullptr, newBuilding),
        _storedBuilding(std::move(storedBuilding)),
        _buildingWarehouseManager(&buildingWarehouseManager),
        _newBuilding(newBuilding),
        _buildingBuilderRequestProcessor(std::move(buildingBuilderRequestProcessor)) {}

  const std::shared_ptr<Entry>& StoredBuilding() const { return _storedBuilding; }
  TManager& BuildingWarehouseManager() const { return *_buildingWarehouseManager; }
  bool NewBuilding() const { return _newBuilding; }

  // An event island's buildings never stood on it before, so they are always built anew.
  WarehousePurchase PurchaseContent() const override {
    const bool asNew =
        _newBuilding || _buildingWarehouseManager->BuildingSource() == BuildingSource::EventIslandWarehouse;
    return {BuildingProperties(), asNew,
            [processor = _buildingBuilderRequestProcessor, manager = _buildingWarehouseManager,
             stored = _storedBuilding, asNew](const Currency& price, std::int32_t durationSeconds) {
              if (!processor) return;
              processor(WarehouseBuildingBuilderRequest<TManager>(*manager, stored, price, durationSeconds, asNew));
            }};
  }

 private:
  // The picture's data belongs to the stored building, which the request keeps alive.
  static std::shared_ptr<const IBuildingImageData> ImageDataOf(const std::shared_ptr<Entry>& storedBuilding) {
    return std::shared_ptr<const IBuildingImageData>(storedBuilding, &storedBuilding->BuildingImageData());
  }

  std::shared_ptr<Entry> _storedBuilding;
  TManager* _buildingWarehouseManager;
  bool _newBuilding;
  RequestProcessor _buildingBuilderRequestProcessor;
};

}  // namespace isle
