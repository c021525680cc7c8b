// One building offered for keys instead of cash or gold: its definition, the look it is shown and
// placed with, and its price. The deal remembers that it was seen and bought and tells the game's
// statistics; the key deals manager selects, renews and saves deals.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "src/buildings/properties/building_properties.h"
#include "src/economy/currencies/currency.h"
#include "src/economy/key_deals/i_key_deal.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class BuildingPropertiesList;
class GameStats;

// Held in a std::shared_ptr, so that a popup or a placement under way keeps the deal it shows even
// when the selection is renewed meanwhile.
class KeyDeal final : public IKeyDeal, public IStorable {
 public:
  static constexpr std::string_view BuildingBaseKeyKey = "BuildingBaseKey";
  static constexpr std::string_view AccessoryIndexKey = "AccessoryIndex";
  static constexpr std::string_view PriceKey = "Price";
  static constexpr std::string_view ViewedKey = "Viewed";
  static constexpr std::string_view PurchasedKey = "Purchased";
  // Read when a stored deal names no building.
  static constexpr std::string_view UnknownBuildingBaseKey = "unknown_keydeal_building";

  // The definition and the statistics outlive the deal. A negative accessory index shows none.
  KeyDeal(const isle::BuildingProperties& buildingProperties, GameStats& gameStats, std::int32_t accessoryIndex,
          Currency price);
  KeyDeal(const KeyDeal&) = delete;
  KeyDeal& operator=(const KeyDeal&) = delete;

  // The stored deal. One whose building is not in the catalogue stays in the selection, with a
  // warning, and is saved again as it was; it cannot be shown or bought.
  static std::shared_ptr<KeyDeal> FromStorage(const StorageDictionary& storage, GameStats& gameStats,
                                              const BuildingPropertiesList& buildings);

  bool HasBuilding() const { return _buildingProperties != nullptr; }
  const std::string& BuildingBaseKey() const { return _buildingBaseKey; }
  // Only for a deal that HasBuilding.
  const isle::BuildingProperties& BuildingProperties() const override;
  std::shared_ptr<const IBuildingImageData> BuildingImageData() const override { return _buildingImageData; }
  std::int32_t AccessoryIndex() const { return _accessoryIndex; }
  const Currency& Price() const { return _price; }
  bool Viewed() const { return _viewed; }
  bool Purchased() const { return _purchased; }

  // The first time only: marks the deal seen.
  void OnViewed();
  // The bought building stands: the deal is marked bought and counted with its price.
  void OnPurchased(IIslandBuilding& building) override;

  StorageDictionary Serialize() const override;

  engine::Event<> ViewedEvent;
  engine::Event<> PurchasedEvent;

 private:
  KeyDeal(const isle::BuildingProperties* buildingProperties, std::string buildingBaseKey, GameStats& gameStats,
          std::int32_t accessoryIndex, Currency price);

  const isle::BuildingProperties* _buildingProperties;
  std::string _buildingBaseKey;
  GameStats& _gameStats;
  std::int32_t _accessoryIndex;
  std::shared_ptr<const IBuildingImageData> _buildingImageData;
  Currency _price;
  bool _viewed = false;
  bool _purchased = false;
};

}  // namespace isle
