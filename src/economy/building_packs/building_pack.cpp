/*
 * Combines two store watchers and a live-ops query into the answers for what one pack can show.
 * Any change of a product, of the active sale or of the sale's artwork ends in
 * AvailabilityChangedEvent, and listeners then ask the flags again, which are worked out on each
 * call. The constructor subscribes and Release undoes it, from the destructor at the latest.
 */
#include "src/economy/building_packs/building_pack.h"

#include <string>

#include "src/economy/building_packs/building_pack_sale_live_ops_event.h"
#include "src/economy/iap/iap_store.h"
#include "src/economy/iap/lumo_store_product.h"
#include "src/liveops/event_managers/live_ops_event_query.h"
#include "src/liveops/event_managers/live_ops_event_query_manager.h"

namespace isle {

namespace {

// Both category and name must match, since the full-price and the sale product share one game
// product name.
IAPStore::Predicate ProductOf(StoreProductCategory category, std::string gameProductName) {
  return [category, name = std::move(gameProductName)](const LumoStoreProduct& product) {
    return product.Category == category && product.GameProductName == name;
  };
}

// DollarPrice steps in when the store's own price is zero or below.
engine::Decimal PriceOf(const LumoStoreProduct& product) {
  return product.Price > engine::Decimal::Zero ? product.Price : product.DollarPrice;
}

}  // namespace

BuildingPack::BuildingPack(const BuildingPackProperties& properties, const LiveOpsEventQueryManager& queries,
                           IAPStore& iapStore, std::int32_t sortOrder)
    : _buildingPackProperties(properties),
      _fullPriceIap(std::make_unique<IAPWatcher>(
          iapStore, ProductOf(StoreProductCategory::BuildingPack, properties.GameProductName()))),
      _saleIap(std::make_unique<IAPWatcher>(
          iapStore, ProductOf(StoreProductCategory::BuildingPackSale, properties.GameProductName()))),
      _sortOrder(sortOrder) {
  const isle::BuildingPackType theme = properties.BuildingPackType();
  _liveOpsEventQuery = queries.GetQuery([theme](const LiveOpsEvent& event) {
    const auto* sale = dynamic_cast<const BuildingPackSaleLiveOpsEvent*>(&event);
    return sale != nullptr && sale->Properties() && sale->Properties()->BuildingPackType == theme;
  });
  // The watchers and the query are the pack's own, so they go before it.
  _fullPriceHandle = _fullPriceIap->StoreProductChangedEvent.Add([this](LumoStoreProduct*) { FireAvailabilityChanged(); });
  _saleHandle = _saleIap->StoreProductChangedEvent.Add([this](LumoStoreProduct*) { FireAvailabilityChanged(); });
  _activeHandle = _liveOpsEventQuery->ActiveEventChangedEvent.Add([this] { OnActiveEventChanged(); });
  // Picks up a sale that is already active at construction; later ones arrive through the handler.
  OnActiveEventChanged();
}

BuildingPack::~BuildingPack() { Release(); }

void BuildingPack::Release() {
  // The destructor calls this again after an explicit Release, and the handles must not be removed
  // twice.
  if (_released) return;
  _released = true;
  StopListeningToSale();
  _saleEvent = nullptr;
  _fullPriceIap->StoreProductChangedEvent.Remove(_fullPriceHandle);
  _saleIap->StoreProductChangedEvent.Remove(_saleHandle);
  _fullPriceIap->Release();
  _saleIap->Release();
  _liveOpsEventQuery->ActiveEventChangedEvent.Remove(_activeHandle);
  _liveOpsEventQuery->Follow(nullptr, nullptr);
}

// Call this while _saleEvent still points to the old sale, because the handle belongs to that
// sale's event.
void BuildingPack::StopListeningToSale() {
  if (_saleEvent != nullptr) _saleEvent->AssetsChangedEvent.Remove(_assetsHandle);
  _assetsHandle = 0;
}

void BuildingPack::OnActiveEventChanged() {
  StopListeningToSale();
  // The active event decides whether there is a sale at all; the tracked one supplies the shared
  // pointer that keeps it alive.
  _saleEvent = _liveOpsEventQuery->ActiveEvent() != nullptr
                   ? std::dynamic_pointer_cast<BuildingPackSaleLiveOpsEvent>(_liveOpsEventQuery->TrackedEvent())
                   : nullptr;
  // The sale is held by the pack, so the handler goes with it.
  if (_saleEvent != nullptr) _assetsHandle = _saleEvent->AssetsChangedEvent.Add([this] { FireAvailabilityChanged(); });
  FireAvailabilityChanged();
}

LumoStoreProduct* BuildingPack::GetStoreProduct(bool isOnSale) const {
  return isOnSale ? _saleIap->StoreProduct() : _fullPriceIap->StoreProduct();
}

engine::Decimal BuildingPack::SalePercentage() const {
  const LumoStoreProduct* full = _fullPriceIap->StoreProduct();
  const LumoStoreProduct* sale = _saleIap->StoreProduct();
  if (full == nullptr || sale == nullptr) return engine::Decimal::Zero;
  const engine::Decimal fullPrice = PriceOf(*full);
  // A free full price has no share to take off.
  if (fullPrice <= engine::Decimal::Zero) return engine::Decimal::Zero;
  // With a full price of 10 and a sale price of 6 this gives 1 - 0.6 = 0.4. A sale price above the
  // full one gives a negative share.
  return engine::Decimal::One - PriceOf(*sale) / fullPrice;
}

bool BuildingPack::IsOnSale() const {
  return _saleEvent != nullptr && _saleEvent->Assets().has_value() && _saleIap->StoreProduct() != nullptr;
}

// Enabled guards only the normal offer, so a disabled pack can still become available through a
// sale.
bool BuildingPack::CanShowNormalProduct() const {
  return _buildingPackProperties.Enabled() && _fullPriceIap->StoreProduct() != nullptr;
}

bool BuildingPack::CanShowSaleProduct() const { return IsOnSale() && _fullPriceIap->StoreProduct() != nullptr; }

bool BuildingPack::IsLoadingSale() const {
  // Asks the query directly, not _saleEvent, and counts only an event that is active itself. Once
  // artwork and sale product are both there, loading is over.
  const auto tracked = std::dynamic_pointer_cast<BuildingPackSaleLiveOpsEvent>(_liveOpsEventQuery->TrackedEvent());
  if (tracked == nullptr || !tracked->IsActive()) return false;
  return !tracked->Assets().has_value() || _saleIap->StoreProduct() == nullptr;
}

}  // namespace isle
