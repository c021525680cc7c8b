// The one-time offers asked for right after a level-up. The building offer sells a gold building
// the player cannot yet pay for at a discount that adapts: each decline makes the next offer
// cheaper, each purchase dearer, within bounds. An offered building is excluded for a while. The
// treasure-chest offer sells a keys chest at its store sale price, silver, gold and diamond in turn,
// and waits after any store purchase.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "src/economy/currencies/currency.h"
#include "src/quests/treasure_chests/treasure_chest_type.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class Balance;
class BuildingProperties;
class BuildingPropertiesList;
class BuildingWarehouseManager;
class BuildingsManager;
class GameStats;
class IAPStore;
class KeysTreasureChest;
class LumoStoreProduct;
class OneTimeOfferBaseProperties;
class OneTimeOfferBuildingProperties;
class OneTimeOfferTreasureChestProperties;
class IRandomProvider;
class PopupManager;
class Timing;
class TreasureChestManager;
struct Purchase;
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
    GameStats& gameStats;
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

class OneTimeOfferTreasureChest final : public OneTimeOfferBase {
 public:
  static constexpr std::string_view OfferedTreasureChestTypeKey = "OfferedTreasureChestType";
  static constexpr std::string_view OfferLastShownKey = "OfferLastShown";
  static constexpr std::string_view LastIAPMadeKey = "LastIAPMade";

  struct Services {
    TreasureChestManager& treasureChestManager;
    IAPStore& iapStore;
    GameStats& gameStats;
    const Timing& timing;
  };

  // Everything given outlives the offer.
  OneTimeOfferTreasureChest(StorageDictionary storage, Services services,
                            const OneTimeOfferTreasureChestProperties& properties);
  ~OneTimeOfferTreasureChest() override;

  isle::OneTimeOfferType OneTimeOfferType() const override { return OneTimeOfferType::TreasureChest; }
  bool CanDealBeOffered(std::int32_t level) const;
  TreasureChestType OfferedTreasureChestType() const { return _offeredTreasureChestType; }
  // None when the balance data has no keys chest of the offered kind.
  KeysTreasureChest* TreasureChest() const { return _treasureChest; }
  // The normal and the sale product of the chest's store pair, or none while either is missing.
  LumoStoreProduct* OriginalChestIAP() const;
  LumoStoreProduct* DiscountedChestIAP() const;
  bool IsActive() const { return OriginalChestIAP() != nullptr && DiscountedChestIAP() != nullptr; }
  void SetTreasureChest(TreasureChestType type);
  std::optional<double> LastIAPMade() const { return _lastIAPMade; }

  void IgnoreOffer() override { OnOfferShown(); }
  // Moves on to the next kind of chest and starts the cooldown.
  void OnOfferShown();
  void Release();

 protected:
  void Serialize(StorageDictionary& storage) const override;

 private:
  void OnPurchaseSucceeded(const Purchase& purchase);
  double Now() const;

  Services _services;
  const OneTimeOfferTreasureChestProperties& _properties;
  double _offerLastShown;
  std::optional<double> _lastIAPMade;
  TreasureChestType _offeredTreasureChestType = TreasureChestType::Silver;
  KeysTreasureChest* _treasureChest = nullptr;
  engine::EventHandle _purchaseHandle = 0;
  bool _released = false;
};

class OneTimeOfferManager final : public IStorable {
 public:
  static constexpr std::string_view BuildingOfferKey = "BuildingOffer";
  static constexpr std::string_view TreasureChestOfferKey = "TreasureChestOffer";

  OneTimeOfferManager(StorageDictionary storage, OneTimeOfferBuilding::Services buildingServices,
                      const OneTimeOfferBuildingProperties& buildingProperties,
                      OneTimeOfferTreasureChest::Services treasureChestServices,
                      const OneTimeOfferTreasureChestProperties& treasureChestProperties);

  // The offer to show after the level-ups of a flow, or none; the chest comes first.
  OneTimeOfferBase* GetAvailableOffer(std::int32_t level);
  OneTimeOfferBuilding& BuildingOffer() { return _buildingOffer; }
  OneTimeOfferTreasureChest& TreasureChestOffer() { return _treasureChestOffer; }
  void Release() { _treasureChestOffer.Release(); }
  StorageDictionary Serialize() const override;

 private:
  StorageDictionary _storage;
  OneTimeOfferTreasureChest _treasureChestOffer;
  OneTimeOfferBuilding _buildingOffer;
};

}  // namespace isle
