// One building pack: its full-price store product, the sale product that replaces it while a sale of
// its theme runs with its artwork loaded, and the flags that say what can be shown now.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/base/decimal.h"
#include "engine/base/event.h"
#include "src/economy/building_packs/building_pack_properties.h"

namespace isle {

class BuildingPackSaleLiveOpsEvent;
class IAPStore;
class IAPWatcher;
class LiveOpsEventQuery;
class LiveOpsEventQueryManager;
class LumoStoreProduct;

class BuildingPack {
 public:
  // The properties, the query manager and the store outlive the pack, or Release is called first.
  BuildingPack(const BuildingPackProperties& properties, const LiveOpsEventQueryManager& queries, IAPStore& iapStore,
               std::int32_t sortOrder);
  ~BuildingPack();
  BuildingPack(const BuildingPack&) = delete;
  BuildingPack& operator=(const BuildingPack&) = delete;

  const BuildingPackProperties& Properties() const { return _buildingPackProperties; }
  isle::BuildingPackType BuildingPackType() const { return _buildingPackProperties.BuildingPackType(); }
  bool IsNew() const { return _buildingPackProperties.IsNew(); }
  const std::string& Group() const { return _buildingPackProperties.Group(); }
  BuildingPackProductType ProductType() const { return _buildingPackProperties.ProductType(); }
  std::int32_t SortOrder() const { return _sortOrder; }
  // The running sale of the theme, or none.
  BuildingPackSaleLiveOpsEvent* SaleEvent() const { return _saleEvent.get(); }

  // The sale product when isOnSale, the full-price one otherwise; none while the store has none.
  LumoStoreProduct* GetStoreProduct(bool isOnSale) const;
  // The share taken off the full price (0.4 is 40 % off); 0 without both products or a full price.
  engine::Decimal SalePercentage() const;
  bool IsOnSale() const;
  bool CanShowNormalProduct() const;
  bool CanShowSaleProduct() const;
  bool IsAvailable() const { return CanShowNormalProduct() || CanShowSaleProduct(); }
  // A sale of the theme has started but its artwork or its product is not there yet.
  bool IsLoadingSale() const;
  // Stops listening to the store, the query and the sale; a second call does nothing.
  void Release();

  engine::Event<BuildingPack&> AvailabilityChangedEvent;

 private:
  void OnActiveEventChanged();
  void StopListeningToSale();
  void FireAvailabilityChanged() { AvailabilityChangedEvent.Fire(*this); }

  const BuildingPackProperties& _buildingPackProperties;
  std::unique_ptr<IAPWatcher> _fullPriceIap;
  std::unique_ptr<IAPWatcher> _saleIap;
  std::unique_ptr<LiveOpsEventQuery> _liveOpsEventQuery;
  std::int32_t _sortOrder;
  std::shared_ptr<BuildingPackSaleLiveOpsEvent> _saleEvent;
  engine::EventHandle _fullPriceHandle = 0;
  engine::EventHandle _saleHandle = 0;
  engine::EventHandle _activeHandle = 0;
  engine::EventHandle _assetsHandle = 0;
  bool _released = false;
};

}  // namespace isle
