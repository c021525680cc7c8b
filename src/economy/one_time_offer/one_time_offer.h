// The one-time offers asked for right after a level-up. The building offer sells a gold building
// the player cannot yet pay for at a discount that adapts: each decline makes the next offer
// cheaper, each purchase dearer, within bounds. An offered building is excluded for a while.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "src/economy/currencies/currency.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class Balance;
class BuildingProperties;
class BuildingPropertiesList;
class BuildingWarehouseManager;
class BuildingsManager;
class OneTimeOfferBaseProperties;
class OneTimeOfferBuildingProperties;
class IRandomProvider;
class PopupManager;
class Timing;
class XPLevel;

enum class OneTimeOfferType : std::int32_t { Building = 0, TreasureChest = 1 };

class OneTimeOfferBase : public IStorable {
 public:
  ~OneTimeOfferBase() override = default;
  virtual isle::OneTimeOfferType OneTimeOfferType() const = 0;
  // The player declined.
  virtual void IgnoreOffer() = 0;
  bool OfferEnabled() const;
  StorageDictionary Serialize() const override;
  // Ends when the offer is destroyed, so a view that outlives the game lets go of it.
  engine::LifeGuard Guard() const { return _lifetime.guard(); }

  // Raised when the offer on display ends (bought, declined or moved on).
  engine::Event<> OfferStoppedEvent;

 protected:
  OneTimeOfferBase(StorageDictionary storage, const OneTimeOfferBaseProperties& properties)
      : _storage(std::move(storage)), _baseProperties(properties) {}
  virtual void Serialize(StorageDictionary& storage) const = 0;

  StorageDictionary _storage;

 private:
  const OneTimeOfferBaseProperties& _baseProperties;
  engine::Lifetime _lifetime;
};

class OneTimeOfferBuilding final : public OneTimeOfferBase {
 public:
  static constexpr std::string_view CurrentDiscountKey = "CurrentDiscount";
  static constexpr std::string_view ShownOffersKey = "ShownOffers";
  static constexpr std::string_view LastShownKey = "LastShown";

  struct Services {
    PopupManager& popupManager;
    BuildingWarehouseManager& buildingWarehouseManager;
    Balance& balance;
    const XPLevel& xpLevel;
    const BuildingsManager& buildingsManager;
    const BuildingPropertiesList& buildingPropertiesList;
    const Timing& timing;
  };

  // Everything given outlives the offer.
  OneTimeOfferBuilding(StorageDictionary storage, Services services, const OneTimeOfferBuildingProperties& properties);
  ~OneTimeOfferBuilding() override;

  isle::OneTimeOfferType OneTimeOfferType() const override { return OneTimeOfferType::Building; }
  // May put a building on offer.
  bool CanDealBeOffered(std::int32_t level);
  // None while nothing is on offer.
  const isle::BuildingProperties* BuildingProperties() const { return _buildingProperties; }
  std::int32_t AccessoryIndex() const { return _accessoryIndex; }
  // The invalid currency while nothing is on offer.
  Currency NormalPrice() const;
  Currency GetDiscountedPrice(const Currency& price) const;
  Currency DiscountedPrice() const { return GetDiscountedPrice(NormalPrice()); }
  float CurrentDiscountPercentage() const { return _currentDiscount; }
  void SetCurrentDiscountPercentage(float discount);
  const std::map<std::string, double>& ShownOffers() const { return _shownOffers; }

  void Purchase();
  void IgnoreOffer() override;
  void OnOfferShown();

 protected:
  void Serialize(StorageDictionary& storage) const override;

 private:
  void SelectBuilding();
  double Now() const;

  Services _services;
  const OneTimeOfferBuildingProperties& _properties;
  std::map<std::string, double> _shownOffers;
  double _lastShown;
  float _currentDiscount;
  const isle::BuildingProperties* _buildingProperties = nullptr;
  std::int32_t _accessoryIndex = -1;
  // A generator of its own, so an offer leaves the shared one's sequence to the town's scenery.
  std::unique_ptr<IRandomProvider> _random;
};

class OneTimeOfferManager final : public IStorable {
 public:
  static constexpr std::string_view BuildingOfferKey = "BuildingOffer";
  static constexpr std::string_view TreasureChestOfferKey = "TreasureChestOffer";

  OneTimeOfferManager(StorageDictionary storage, OneTimeOfferBuilding::Services services,
                      const OneTimeOfferBuildingProperties& buildingProperties);

  // The offer to show after the level-ups of a flow, or none.
  OneTimeOfferBase* GetAvailableOffer(std::int32_t level);
  OneTimeOfferBuilding& BuildingOffer() { return _buildingOffer; }
  void Release() {}
  StorageDictionary Serialize() const override;

 private:
  StorageDictionary _storage;
  OneTimeOfferBuilding _buildingOffer;
};

}  // namespace isle
