/*
 * Holds one key deal's state, restores it from storage and reports when it is seen or bought. The
 * building's base key is kept beside the pointer to its definition, which lets a deal with a null
 * pointer still be serialized under its own name. OnViewed and OnPurchased set their flag before
 * firing their event, so listeners read the new state.
 */
#include "src/economy/key_deals/key_deal.h"

#include <stdexcept>
#include <utility>

#include "engine/core/log.h"
#include "src/builder/building_renderer/building_image_data.h"
#include "src/buildings/properties/building_properties_list.h"
#include "src/core/game_stats/game_stats.h"

namespace isle {

KeyDeal::KeyDeal(const isle::BuildingProperties& buildingProperties, GameStats& gameStats, std::int32_t accessoryIndex,
                 Currency price)
    : KeyDeal(&buildingProperties, buildingProperties.BaseKey(), gameStats, accessoryIndex, std::move(price)) {}

KeyDeal::KeyDeal(const isle::BuildingProperties* buildingProperties, std::string buildingBaseKey, GameStats& gameStats,
                 std::int32_t accessoryIndex, Currency price)
    : _buildingProperties(buildingProperties),
      _buildingBaseKey(std::move(buildingBaseKey)),
      _gameStats(gameStats),
      _accessoryIndex(accessoryIndex),
      _buildingImageData(std::make_shared<ManualBuildingImageData>(accessoryIndex, 0)),
      _price(std::move(price)) {}

// The saved flags are written straight to the fields, not through OnViewed and OnPurchased, so
// loading fires no event and does not count an old purchase again.
std::shared_ptr<KeyDeal> KeyDeal::FromStorage(const StorageDictionary& storage, GameStats& gameStats,
                                              const BuildingPropertiesList& buildings) {
  // Looked up and logged before the constructor call below moves the string away; later code must
  // read the key from the deal.
  std::string baseKey = storage.Get<std::string>(BuildingBaseKeyKey, std::string(UnknownBuildingBaseKey));
  const isle::BuildingProperties* building = buildings.GetBuildingProperties(baseKey);
  if (building == nullptr) engine::Log::Warning("Key deal of unknown building '" + baseKey + "' kept until the next renewal");
  // A record without a price dictionary gets Currency::Invalid and still loads.
  std::optional<StorageDictionary> price = storage.TryGetStorageDict(PriceKey);
  // The constructor is private; make_shared cannot reach it.
  std::shared_ptr<KeyDeal> deal(new KeyDeal(building, std::move(baseKey), gameStats,
                                            storage.Get<std::int32_t>(AccessoryIndexKey, -1),
                                            price ? Currency(*price) : Currency::Invalid));
  deal->_viewed = storage.Get<bool>(ViewedKey, false);
  deal->_purchased = storage.Get<bool>(PurchasedKey, false);
  return deal;
}

const isle::BuildingProperties& KeyDeal::BuildingProperties() const {
  if (_buildingProperties == nullptr) throw std::logic_error("Key deal of unknown building '" + _buildingBaseKey + "' has no building");
  return *_buildingProperties;
}

// Because the flag is set first, a listener that calls OnViewed again returns at once and the
// event does not recurse.
void KeyDeal::OnViewed() {
  if (_viewed) return;
  _viewed = true;
  ViewedEvent.Fire();
}

// Each call counts one purchase at the deal's own price, which already includes the random
// modifier. The statistics are told before the listeners are.
void KeyDeal::OnPurchased(IIslandBuilding& /*building*/) {
  _purchased = true;
  _gameStats.KeydealPurchased(BuildingProperties(), _price);
  PurchasedEvent.Fire();
}

// Writes the stored base key, not one read from the definition, since the definition may be null
// here.
StorageDictionary KeyDeal::Serialize() const {
  StorageDictionary storage;
  storage.Set(BuildingBaseKeyKey, std::string_view(_buildingBaseKey));
  storage.Set(AccessoryIndexKey, _accessoryIndex);
  storage.Set(PriceKey, _price.Serialize());
  storage.Set(ViewedKey, _viewed);
  storage.Set(PurchasedKey, _purchased);
  return storage;
}

}  // namespace isle
