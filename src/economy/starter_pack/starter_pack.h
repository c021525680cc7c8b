// A running starter pack: one discounted store product (shown beside its full-price twin, when
// there is one) until its end time on the trusted clock.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/date_time.h"
#include "engine/base/time_span.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class AntiCheatDateTime;
class IAPStore;
class LumoStoreProduct;
class PopupManager;
class StarterPackProperties;

class StarterPack final : public IStorable {
 public:
  static constexpr std::string_view IdKey = "Id";
  static constexpr std::string_view IAPKey = "IAP";
  static constexpr std::string_view IAPFullPriceKey = "IAPFullPrice";
  static constexpr std::string_view EndTimeKey = "EndTime";

  // The services outlive the pack.
  StarterPack(const StarterPackProperties& properties, PopupManager& popupManager, IAPStore& iapStore,
              const AntiCheatDateTime& clock);
  StarterPack(StorageDictionary storage, PopupManager& popupManager, IAPStore& iapStore,
              const AntiCheatDateTime& clock);

  const std::string& Id() const { return _id; }
  const engine::DateTime& EndTime() const { return _endTime; }
  engine::TimeSpan TimeLeft() const;
  bool IsActive() const;
  // None while the store does not sell it (not initialised, or no such product).
  LumoStoreProduct* StoreProduct() const;
  LumoStoreProduct* StoreProductFullPrice() const;
  bool CanBeShown() const;
  // The request shares the pack, so a pack that ends while its offer waits is still there to say so.
  static void TryShowOffer(const std::shared_ptr<StarterPack>& pack);
  // "unknown" without the product, "none" without the full-price one.
  void GetGameProductNames(std::string& iap, std::string& iapFullPrice) const;

  StorageDictionary Serialize() const override;

 private:
  LumoStoreProduct* Find(const std::string& gameProductName) const;

  StorageDictionary _storage;
  PopupManager& _popupManager;
  IAPStore& _iapStore;
  const AntiCheatDateTime& _clock;
  std::string _gameProductName;
  std::string _gameProductNameFullPrice;
  std::string _id;
  engine::DateTime _endTime;
};

}  // namespace isle
