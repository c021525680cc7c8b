/*
 * Decides which offer follows a level-up and carries it from selection to purchase or refusal. The
 * manager asks the chest offer first and the building offer second, and each of them checks its
 * switch, the player's level and its cooldowns before saying yes. However an offer ends, it goes
 * through that class's OnOfferShown, which records the time, clears or advances what is on offer
 * and then fires OfferStoppedEvent. Times come from the same UTC clock, both in memory and in the
 * saved dictionaries. Code that needs the current building, chest kind or discount has to run
 * before OnOfferShown changes it.
 */
#include "src/economy/one_time_offer/one_time_offer.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <cmath>

#include "src/buildings/accessories/accessory_utilities.h"
#include "src/buildings/building_manager/buildings_manager.h"
#include "src/buildings/building_warehouse/building_warehouse_manager.h"
#include "src/buildings/properties/building_obtain_source.h"
#include "src/buildings/properties/building_properties.h"
#include "src/buildings/properties/building_properties_list.h"
#include "src/core/game_stats/game_stats.h"
#include "src/core/wallet/balance.h"
#include "src/economy/iap/iap_store.h"
#include "src/economy/iap/lumo_store_product.h"
#include "src/economy/iap/purchase.h"
#include "src/economy/shop/shop_product_bundle.h"
#include "src/economy/currencies/popup/not_enough_currency_popup_request.h"
#include "src/economy/one_time_offer/one_time_offer_properties.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/foundations/korv_linq/system_random_provider.h"
#include "src/foundations/timing/timing.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/quests/treasure_chests/model/treasure_chest.h"
#include "src/quests/treasure_chests/model/treasure_chest_manager.h"

namespace isle {

// Read afresh on each call, because the flag can change while the game runs.
bool OneTimeOfferBase::OfferEnabled() const { return _baseProperties.Enabled().Value; }

// Starts from the dictionary the offer was loaded with and lets the subclass write over it, so
// entries the subclass does not write are carried along.
StorageDictionary OneTimeOfferBase::Serialize() const {
  StorageDictionary storage = _storage;
  Serialize(storage);
  return storage;
}

// Restores the discount, the exclusion list and the time of the last offer. A first start has none
// of these and begins with the initial discount. No building is restored, so the first successful
// CanDealBeOffered draws one.
OneTimeOfferBuilding::OneTimeOfferBuilding(StorageDictionary storage, Services services,
                                           const OneTimeOfferBuildingProperties& properties)
    : OneTimeOfferBase(std::move(storage), properties),
      _services(services),
      _properties(properties),
      _lastShown(_storage.Get<double>(LastShownKey, 0.0)),
      _currentDiscount(_storage.Get<float>(CurrentDiscountKey, properties.InitialDiscount())) {
  if (std::optional<StorageDictionary> shown = _storage.TryGetStorageDict(ShownOffersKey)) {
    // Each entry maps a building's base key to the time its offer ended.
    for (const auto& [key, value] : shown->InternalDictionary()) {
      (void)value;
      _shownOffers[key.String()] = shown->Get<double>(key, 0.0);
    }
  }
  // A saved discount outside today's bounds is brought back into them.
  SetCurrentDiscountPercentage(_currentDiscount);
  // The remainder keeps the seed below 2147483646, which fits an int32. Casting a double beyond
  // that range would be undefined behaviour.
  _random = std::make_unique<SystemRandomProvider>(static_cast<std::int32_t>(std::fmod(Now(), 2147483646.0)));
}

OneTimeOfferBuilding::~OneTimeOfferBuilding() = default;

double OneTimeOfferBuilding::Now() const { return _services.timing.UtcNow(); }

// Constructor, purchase and refusal all set the discount through here, so it stays within the
// bounds. The clamp needs a minimum that is not above the maximum, which the properties check when
// they are built.
void OneTimeOfferBuilding::SetCurrentDiscountPercentage(float discount) {
  _currentDiscount = std::clamp(discount, _properties.MinimumDiscount(), _properties.MaximumDiscount());
}

// Not a plain query: when no building is on offer yet, it draws one and keeps it, so later calls
// return the same building until OnOfferShown clears it. With a cooldown of 3600 and a last offer
// at 10000, the answer is no at 13599 and can be yes from 13600.
bool OneTimeOfferBuilding::CanDealBeOffered(std::int32_t level) {
  if (!OfferEnabled() || level < _properties.MinimumLevelRequired()) return false;
  if (Now() - _lastShown < _properties.CooldownSeconds()) return false;
  if (_buildingProperties != nullptr) return true;
  SelectBuilding();
  return _buildingProperties != nullptr;
}

// Leaves _buildingProperties null when no building qualifies, which the caller takes as no offer.
void OneTimeOfferBuilding::SelectBuilding() {
  const double now = Now();
  // Expired entries go first, so that their buildings can be drawn again in this very pass. An
  // entry exactly as old as the expiration time still counts as shown.
  std::erase_if(_shownOffers, [&](const auto& entry) { return entry.second < now - _properties.ExpirationSeconds(); });
  const std::int64_t gold = _services.balance.GetValue(CurrencyType::Gold);
  std::vector<const isle::BuildingProperties*> unlocked;
  std::vector<const isle::BuildingProperties*> locked;
  for (const isle::BuildingProperties* building :
       _services.buildingPropertiesList.GetBuildings(BuildingAvailability::OneTimeOffer, BuildingType::All)) {
    const Currency cost = _services.buildingsManager.GetConstructionCost(*building);
    if (!cost.IsMatchingName(CurrencyType::Gold)) continue;
    // The price compared with the player's gold is the discounted one. At a cost of 1000 and a
    // discount of 0.3 it is 700: a player with 699 gold can be offered the building, one with 700
    // cannot.
    if (_shownOffers.contains(building->BaseKey())) continue;
    // Always a building the player cannot pay for yet.
    if (GetDiscountedPrice(cost).Value() <= gold) continue;
    const bool isUnlocked = _services.buildingsManager.GetBuildingUnlockStatus(*building).UnlockStatusType ==
                            BuildingUnlockStatusType::Unlocked;
    (isUnlocked ? unlocked : locked).push_back(building);
  }
  // Locked buildings are a fallback, used only when no unlocked one passed the filters.
  const std::vector<const isle::BuildingProperties*>& candidates = unlocked.empty() ? locked : unlocked;
  if (candidates.empty()) return;
  // The draw is uniform over the candidates and relies on Range leaving out its upper bound, as
  // the result is used directly as an index.
  _buildingProperties =
      candidates[static_cast<std::size_t>(_random->Range(0, static_cast<std::int32_t>(candidates.size())))];
  // Chosen together with the building, so that the accessory on offer is the one Purchase stores.
  _accessoryIndex = AccessoryUtilities::GetRandomAccessoryIndex(*_buildingProperties, _random.get());
}

Currency OneTimeOfferBuilding::NormalPrice() const {
  if (_buildingProperties == nullptr) return Currency::Invalid;
  return _services.buildingsManager.GetConstructionCost(*_buildingProperties);
}

// Multiplies by one minus the discount and rounds to the nearest whole amount: 1000 at 0.3 becomes
// 700. A full discount would give 0, which the last step lifts to 1. An invalid price passes
// through unchanged, so DiscountedPrice also works while nothing is on offer.
Currency OneTimeOfferBuilding::GetDiscountedPrice(const Currency& price) const {
  if (!price.IsValid()) return price;
  const engine::Decimal multiplier = engine::Decimal::One - engine::Decimal::FromFloat(_currentDiscount);
  return price.Multiply(multiplier, Currency::RoundingMethod::Nearest).MaxValue(1);
}

// The price is taken before the discount is lowered, since it depends on it. Too little gold, or a
// payment that does not go through, leaves both the offer and the discount as they were.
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
  // The statistics still need the building, so OnOfferShown, which clears it, has to come last.
  SetCurrentDiscountPercentage(_currentDiscount - _properties.DiscountDecrement());
  _services.gameStats.OneTimeOfferBuildingPurchased(*_buildingProperties, price);
  OnOfferShown();
}

void OneTimeOfferBuilding::IgnoreOffer() {
  SetCurrentDiscountPercentage(_currentDiscount + _properties.DiscountIncrement());
  OnOfferShown();
}

// Common end of a purchase and a refusal; without a building on offer it does nothing. The key is
// read before the pointer is cleared, and the event fires last, so listeners already find the
// offer empty and the cooldown started.
void OneTimeOfferBuilding::OnOfferShown() {
  if (_buildingProperties == nullptr) return;
  const double now = Now();
  _shownOffers[_buildingProperties->BaseKey()] = now;
  _buildingProperties = nullptr;
  _accessoryIndex = -1;
  _lastShown = now;
  OfferStoppedEvent.Fire();
}

// The building on offer is not written, so after a reload a new one is drawn.
void OneTimeOfferBuilding::Serialize(StorageDictionary& storage) const {
  storage.Set(CurrentDiscountKey, _currentDiscount);
  StorageDictionary shown;
  for (const auto& [key, time] : _shownOffers) shown.Set(key, time);
  storage.Set(ShownOffersKey, shown);
  storage.Set(LastShownKey, _lastShown);
}

// The purchase handler is added last, once the chest and the saved times it works on are in place.
OneTimeOfferTreasureChest::OneTimeOfferTreasureChest(StorageDictionary storage, Services services,
                                                     const OneTimeOfferTreasureChestProperties& properties)
    : OneTimeOfferBase(std::move(storage), properties),
      _services(services),
      _properties(properties),
      _offerLastShown(_storage.Get<double>(OfferLastShownKey, 0.0)),
      _lastIAPMade(_storage.Get<std::optional<double>>(LastIAPMadeKey, std::nullopt)) {
  const TreasureChestType stored = _storage.GetEnum(OfferedTreasureChestTypeKey, TreasureChestType::Silver);
  // A damaged kind would never be offered, so it would never move on either.
  const bool offered = stored == TreasureChestType::Silver || stored == TreasureChestType::Gold ||
                       stored == TreasureChestType::Diamond;
  SetTreasureChest(offered ? stored : TreasureChestType::Silver);
  // The handler captures this, so it must be removed before the object goes; Release does that.
  _purchaseHandle = _services.iapStore.PurchaseSuccessEvent.Add([this](const Purchase& purchase) {
    OnPurchaseSucceeded(purchase);
  });
}

OneTimeOfferTreasureChest::~OneTimeOfferTreasureChest() { Release(); }

// May run twice, once through the manager and once from the destructor; the flag makes the second
// call do nothing. Afterwards store purchases no longer restart the wait or end the offer.
void OneTimeOfferTreasureChest::Release() {
  if (_released) return;
  _released = true;
  _services.iapStore.PurchaseSuccessEvent.Remove(_purchaseHandle);
}

double OneTimeOfferTreasureChest::Now() const { return _services.timing.UtcNow(); }

// Keeps kind and chest in step. When the cast finds no keys chest the pointer is null, both store
// products are null too, and IsActive keeps the offer back.
void OneTimeOfferTreasureChest::SetTreasureChest(TreasureChestType type) {
  _offeredTreasureChestType = type;
  _treasureChest = dynamic_cast<KeysTreasureChest*>(_services.treasureChestManager.GetTreasureChest(type));
}

LumoStoreProduct* OneTimeOfferTreasureChest::OriginalChestIAP() const {
  const ChestShopProductBundle* bundle = _treasureChest != nullptr ? _treasureChest->ShopProductBundle() : nullptr;
  return bundle != nullptr ? bundle->NormalStoreProduct : nullptr;
}

LumoStoreProduct* OneTimeOfferTreasureChest::DiscountedChestIAP() const {
  const ChestShopProductBundle* bundle = _treasureChest != nullptr ? _treasureChest->ShopProductBundle() : nullptr;
  return bundle != nullptr ? bundle->SaleStoreProduct : nullptr;
}

// Two separate waits apply, one after the last offer and one after the last store purchase.
// Without a recorded purchase the second is skipped.
bool OneTimeOfferTreasureChest::CanDealBeOffered(std::int32_t level) const {
  if (!OfferEnabled() || level < _properties.MinimumLevelRequired()) return false;
  const double now = Now();
  if (now - _offerLastShown < _properties.CooldownSeconds()) return false;
  if (_lastIAPMade && now - *_lastIAPMade < _properties.IAPCooldownSeconds()) return false;
  return IsActive();
}

// Moves on in the order silver, gold, diamond and back to silver. The event comes last, so
// listeners already see the next chest.
void OneTimeOfferTreasureChest::OnOfferShown() {
  switch (_offeredTreasureChestType) {
    case TreasureChestType::Silver: SetTreasureChest(TreasureChestType::Gold); break;
    case TreasureChestType::Gold: SetTreasureChest(TreasureChestType::Diamond); break;
    default: SetTreasureChest(TreasureChestType::Silver); break;
  }
  _offerLastShown = Now();
  OfferStoppedEvent.Fire();
}

// Any successful purchase restarts the wait, which is why the time is set before the product is
// looked at. Only the sale product of the current chest ends the offer.
void OneTimeOfferTreasureChest::OnPurchaseSucceeded(const Purchase& purchase) {
  _lastIAPMade = Now();
  const LumoStoreProduct* sale = DiscountedChestIAP();
  if (purchase.Product == nullptr || sale == nullptr || purchase.Product->Identifier != sale->Identifier) return;
  // Recorded before OnOfferShown, which would replace the chest kind with the next one.
  _services.gameStats.OneTimeOfferTreasureChestPurchased(_offeredTreasureChestType, purchase.Product->FormattedPrice);
  OnOfferShown();
}

void OneTimeOfferTreasureChest::Serialize(StorageDictionary& storage) const {
  storage.Set(OfferLastShownKey, _offerLastShown);
  // The dictionary starts from the loaded one, so an absent time has to be removed rather than
  // merely not written.
  storage.SetOrRemove(LastIAPMadeKey, _lastIAPMade);
  storage.SetEnum(OfferedTreasureChestTypeKey, _offeredTreasureChestType);
}

// _storage is declared before the two offers and therefore initialised first, so both can read
// their sections from it.
OneTimeOfferManager::OneTimeOfferManager(StorageDictionary storage, OneTimeOfferBuilding::Services buildingServices,
                                         const OneTimeOfferBuildingProperties& buildingProperties,
                                         OneTimeOfferTreasureChest::Services treasureChestServices,
                                         const OneTimeOfferTreasureChestProperties& treasureChestProperties)
    : _storage(std::move(storage)),
      _treasureChestOffer(_storage.GetStorageDict(TreasureChestOfferKey), treasureChestServices,
                          treasureChestProperties),
      _buildingOffer(_storage.GetStorageDict(BuildingOfferKey), buildingServices, buildingProperties) {}

// The order matters beyond priority: asking the building offer can draw a building, and that
// happens only after the chest offer has said no.
OneTimeOfferBase* OneTimeOfferManager::GetAvailableOffer(std::int32_t level) {
  if (_treasureChestOffer.CanDealBeOffered(level)) return &_treasureChestOffer;
  if (_buildingOffer.CanDealBeOffered(level)) return &_buildingOffer;
  return nullptr;
}

StorageDictionary OneTimeOfferManager::Serialize() const {
  StorageDictionary storage = _storage;
  // Passing each offer as an IStorable nests its own serialized state under its key.
  storage.Set(TreasureChestOfferKey, static_cast<const IStorable*>(&_treasureChestOffer));
  storage.Set(BuildingOfferKey, static_cast<const IStorable*>(&_buildingOffer));
  return storage;
}

}  // namespace isle
