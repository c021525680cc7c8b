/*
 * Runs one limited-time offer. A pack is built from a definition, which fixes its end time, or
 * from a save, which brings that end time back, and is active while the trusted clock is before
 * it. Products are kept by name and looked up in the store at each call, so a pack can run while
 * the store does not sell it.
 */
#include "src/economy/starter_pack/starter_pack.h"

#include "src/economy/iap/iap_store.h"
#include "src/economy/iap/lumo_store_product.h"
#include "src/economy/starter_pack/starter_pack_popup_request.h"
#include "src/economy/starter_pack/starter_pack_properties.h"
#include "src/foundations/acdt/anti_cheat_date_time.h"
#include "src/popups/popup_manager/popup_manager.h"

namespace isle {

StarterPack::StarterPack(const StarterPackProperties& properties, PopupManager& popupManager, IAPStore& iapStore,
                         const AntiCheatDateTime& clock)
    : _popupManager(popupManager),
      _iapStore(iapStore),
      _clock(clock),
      _gameProductName(properties.IAP()),
      _gameProductNameFullPrice(properties.IAPFullPrice()),
      _id(properties.Id()),
      _endTime(clock.UtcNow().AddHours(properties.DurationHours())) {}

// _storage is declared first in the class, so it is filled before the initialisers below read it;
// the parameter is already moved from. A missing end time becomes MinValue, which makes the pack
// count as over.
StarterPack::StarterPack(StorageDictionary storage, PopupManager& popupManager, IAPStore& iapStore,
                         const AntiCheatDateTime& clock)
    : _storage(std::move(storage)),
      _popupManager(popupManager),
      _iapStore(iapStore),
      _clock(clock),
      _gameProductName(_storage.Get<std::string>(IAPKey, "unknown")),
      _gameProductNameFullPrice(_storage.Get<std::string>(IAPFullPriceKey, "")),
      _id(_storage.Get<std::string>(IdKey, "unknown")),
      _endTime(_storage.GetDateTime(EndTimeKey, engine::DateTime::MinValue)) {}

engine::TimeSpan StarterPack::TimeLeft() const { return _endTime - _clock.UtcNow(); }

// At the exact end time nothing is left and the pack is no longer active.
bool StarterPack::IsActive() const { return TimeLeft() > engine::TimeSpan::Zero; }

LumoStoreProduct* StarterPack::Find(const std::string& gameProductName) const {
  return _iapStore.FindProduct(
      [&gameProductName](const LumoStoreProduct& product) {
        // The category must match too: a product of another category with the same name is not
        // taken.
        return product.Category == StoreProductCategory::StarterPack && product.GameProductName == gameProductName;
      },
      false);
}

LumoStoreProduct* StarterPack::StoreProduct() const { return Find(_gameProductName); }

LumoStoreProduct* StarterPack::StoreProductFullPrice() const {
  if (_gameProductNameFullPrice.empty()) return nullptr;
  return Find(_gameProductNameFullPrice);
}

bool StarterPack::CanBeShown() const { return IsActive() && StoreProduct() != nullptr; }

void StarterPack::TryShowOffer(const std::shared_ptr<StarterPack>& pack) {
  if (pack == nullptr || !pack->CanBeShown()) return;
  // The request holds the pack, so the pointer lives as long as the question.
  const StarterPack* shown = pack.get();
  pack->_popupManager.RequestSinglePopup(
      std::make_shared<StarterPackPopupRequest>(pack, [shown] { return shown->CanBeShown(); }));
}

void StarterPack::GetGameProductNames(std::string& iap, std::string& iapFullPrice) const {
  const LumoStoreProduct* product = StoreProduct();
  const LumoStoreProduct* fullPrice = StoreProductFullPrice();
  // The names come from the products found, so a pack whose stored name the store does not know
  // reports "unknown".
  iap = product != nullptr ? product->GameProductName : "unknown";
  iapFullPrice = fullPrice != nullptr ? fullPrice->GameProductName : "none";
}

StorageDictionary StarterPack::Serialize() const {
  // Starting from the loaded dictionary keeps keys this class does not write. The end is saved as
  // a moment, not as time left, so it does not move between runs.
  StorageDictionary storage = _storage;
  storage.Set(IdKey, _id);
  storage.Set(IAPKey, _gameProductName);
  storage.Set(IAPFullPriceKey, _gameProductNameFullPrice);
  storage.SetDateTime(EndTimeKey, _endTime);
  return storage;
}

}  // namespace isle
