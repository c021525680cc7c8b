#include "src/economy/one_time_offer/one_time_offer.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <cmath>

#include "src/foundations/korv_linq/system_random_provider.h"
#include "src/buildings/accessories/accessory_utilities.h"
#include "src/buildings/building_manager/buildings_manager.h"
#include "src/buildings/building_warehouse/building_warehouse_manager.h"
#include "src/buildings/properties/building_obtain_source.h"
#include "src/buildings/properties/building_properties.h"
#include "src/buildings/properties/building_properties_list.h"
#include "src/core/wallet/balance.h"
#include "src/economy/currencies/popup/not_enough_currency_popup_request.h"
#include "src/economy/one_time_offer/one_time_offer_properties.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/foundations/korv_linq/system_random_provider.h"
#include "src/foundations/timing/timing.h"
#include "src/popups/popup_manager/popup_manager.h"

namespace isle {

bool OneTimeOfferBase::OfferEnabled() const { return _baseProperties.Enabled().Value; }

StorageDictionary OneTimeOfferBase::Serialize() const {
  StorageDictionary storage = _storage;
  Serialize(storage);
  return storage;
}

OneTimeOfferBuilding::OneTimeOfferBuilding(StorageDictionary storage, Services services,
                                           const OneTimeOfferBuildingProperties& properties)
    : OneTimeOfferBase(std::move(storage), properties),
      _services(services),
      _properties(properties),
      _lastShown(_storage.Get<double>(LastShownKey, 0.0)),
      _currentDiscount(_storage.Get<float>(CurrentDiscountKey, properties.InitialDiscount())) {
  if (std::optional<StorageDictionary> shown = _storage.TryGetStorageDict(ShownOffersKey)) {
    for (const auto& [key, value] : shown->InternalDictionary()) {
      (void)value;
      _shownOffers[key] = shown->Get<double>(key, 0.0);
    }
  }
  // A saved discount outside today's bounds is brought back into them.
  SetCurrentDiscountPercentage(_currentDiscount);
  _random = std::make_unique<SystemRandomProvider>(static_cast<std::int32_t>(std::fmod(Now(), 2147483646.0)));
}

OneTimeOfferBuilding::~OneTimeOfferBuilding() = default;

double OneTimeOfferBuilding::Now() const { return _services.timing.UtcNow(); }

void OneTimeOfferBuilding::SetCurrentDiscountPercentage(float discount) {
  _currentDiscount = std::clamp(discount, _properties.MinimumDiscount(), _properties.MaximumDiscount());
}

bool OneTimeOfferBuilding::CanDealBeOffered(std::int32_t level) {
  if (!OfferEnabled() || level < _properties.MinimumLevelRequired()) return false;
  if (Now() - _lastShown < _properties.CooldownSeconds()) return false;
  if (_buildingProperties != nullptr) return true;
  SelectBuilding();
  return _buildingProperties != nullptr;
}

void OneTimeOfferBuilding::SelectBuilding() {
  const double now = Now();
  std::erase_if(_shownOffers, [&](const auto& entry) { return entry.second < now - _properties.ExpirationSeconds(); });
  const std::int64_t gold = _services.balance.GetValue(CurrencyType::Gold);
  std::vector<const isle::BuildingProperties*> unlocked;
  std::vector<const isle::BuildingProperties*> locked;
  for (const isle::BuildingProperties* building :
       _services.buildingPropertiesList.GetBuildings(BuildingAvailability::OneTimeOffer, BuildingType::All)) {
    const Currency cost = _services.buildingsManager.GetConstructionCost(*building);
    if (!cost.IsMatchingName(CurrencyType::Gold)) continue;
    if (_shownOffers.contains(building->BaseKey())) continue;
    // Always a building the player cannot pay for yet.
    if (GetDiscountedPrice(cost).Value() <= gold) continue;
    const bool isUnlocked = _services.buildingsManager.GetBuildingUnlockStatus(*building).UnlockStatusType ==
                            BuildingUnlockStatusType::Unlocked;
    (isUnlocked ? unlocked : locked).push_back(building);
  }
  const std::vector<const isle::BuildingProperties*>& candidates = unlocked.empty() ? locked : unlocked;
  if (candidates.empty()) return;
  _buildingProperties =
      candidates[static_cast<std::size_t>(_random->Range(0, static_cast<std::int32_t>(candidates.size())))];
  _accessoryIndex = AccessoryUtilities::GetRandomAccessoryIndex(*_buildingProperties, _random.get());
}

Currency OneTimeOfferBuilding::NormalPrice() const {
  if (_buildingProperties == nullptr) return Currency::Invalid;
  return _services.buildingsManager.GetConstructionCost(*_buildingProperties);
}

Currency OneTimeOfferBuilding::GetDiscountedPrice(const Currency& price) const {
  if (!price.IsValid()) return price;
  const engine::Decimal multiplier = engine::Decimal::One - engine::Decimal::FromFloat(_currentDiscount);
  return price.Multiply(multiplier, Currency::RoundingMethod::Nearest).MaxValue(1);
}

void OneTimeOfferBuilding::Purchase() {
  if (_buildingProperties == nullptr) return;
  const Currency price = DiscountedPrice();
  if (!_services.balance.CanAfford(price)) {
    // Nothing follows the popup: the player buys the offer again once the gold is there.
    _services.popupManager.RequestInActiveSequence(std::make_shared<NotEnoughCurrencyPopupRequest>(price, 0, nullptr));
    return;
  }
  if (!_services.balance.SpendCurrencies(price, CurrenciesSpentReason::OneTimeOffer, {}, 0)) return;
  _services.buildingWarehouseManager.SaveBuilding(*_buildingProperties, _accessoryIndex, 0, true,
                                                  BuildingObtainSource::OneTimeOffer, std::nullopt);
  SetCurrentDiscountPercentage(_currentDiscount - _properties.DiscountDecrement());
  OnOfferShown();
}

void OneTimeOfferBuilding::IgnoreOffer() {
  SetCurrentDiscountPercentage(_currentDiscount + _properties.DiscountIncrement());
  OnOfferShown();
}

void OneTimeOfferBuilding::OnOfferShown() {
  if (_buildingProperties == nullptr) return;
  const double now = Now();
  _shownOffers[_buildingProperties->BaseKey()] = now;
  _buildingProperties = nullptr;
  _accessoryIndex = -1;
  _lastShown = now;
  OfferStoppedEvent.Fire();
}

void OneTimeOfferBuilding::Serialize(StorageDictionary& storage) const {
  storage.Set(CurrentDiscountKey, _currentDiscount);
  StorageDictionary shown;
  for (const auto& [key, time] : _shownOffers) shown.Set(key, time);
  storage.Set(ShownOffersKey, shown);
  storage.Set(LastShownKey, _lastShown);
}

OneTimeOfferManager::OneTimeOfferManager(StorageDictionary storage, OneTimeOfferBuilding::Services services,
                                         const OneTimeOfferBuildingProperties& buildingProperties)
    : _storage(std::move(storage)),
      _buildingOffer(_storage.GetStorageDict(BuildingOfferKey), services, buildingProperties) {}

OneTimeOfferBase* OneTimeOfferManager::GetAvailableOffer(std::int32_t level) {
  if (_buildingOffer.CanDealBeOffered(level)) return &_buildingOffer;
  return nullptr;
}

StorageDictionary OneTimeOfferManager::Serialize() const {
  StorageDictionary storage = _storage;
  storage.Set(BuildingOfferKey, static_cast<const IStorable*>(&_buildingOffer));
  return storage;
}

}  // namespace isle
