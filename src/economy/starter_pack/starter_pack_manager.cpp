/*
 * Keeps the single running starter pack and the list of ids already used. Construction restores
 * the saved pack or evaluates the definitions; after that a collected level or an expiry evaluates
 * them again. Each new pack goes through Start, which reports it, marks it used, notifies, offers
 * it and sets a routine to watch its end. A consumed purchase of its product stops it.
 */
#include "src/economy/starter_pack/starter_pack_manager.h"

#include <algorithm>
#include <utility>

#include "src/adsanalytics/analytics/analytics.h"
#include "src/adsanalytics/analytics/recorded_analytics.h"
#include "src/economy/iap/iap_store.h"
#include "src/economy/iap/lumo_store_product.h"
#include "src/economy/iap/purchase.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/foundations/scheduling/routine_runner.h"

namespace isle {

namespace {

// Sent to both analytics channels with the pack and its two products.
void Report(std::string_view eventName, const StarterPack& pack) {
  std::string iap;
  std::string iapFullPrice;
  pack.GetGameProductNames(iap, iapFullPrice);
  RecordedAnalytics::Record("Analytics.LogEvent", eventName, "id=" + pack.Id(), "iap=" + iap,
                            "iap_full_price=" + iapFullPrice, true, true);
  Analytics::LogEvent(eventName, {{"id", pack.Id()}, {"iap", iap}, {"iap_full_price", iapFullPrice}});
}

}  // namespace

StarterPackManager::StarterPackManager(StorageDictionary storage, XPLevel& xpLevel, RoutineRunner& routineRunner,
                                       PopupManager& popupManager, IAPStore& iapStore,
                                       std::vector<StarterPackProperties> properties, const AntiCheatDateTime& clock)
    : _storage(std::move(storage)),
      _xpLevel(xpLevel),
      _routineRunner(routineRunner),
      _popupManager(popupManager),
      _iapStore(iapStore),
      _clock(clock),
      _allStarterPackProperties(std::move(properties)),
      _usedStarterPackIds(_storage.GetList<std::string>(UsedStarterPackIdsKey)) {
  // A saved pack is started even when its time is over: no offer is shown then, and the expiry
  // routine ends it and evaluates the next.
  if (std::optional<StorageDictionary> saved = _storage.TryGetStorageDict(ActiveStarterPackKey)) {
    Start(std::make_shared<StarterPack>(*saved, _popupManager, _iapStore, _clock));
  } else {
    Evaluate();
  }
  _levelUpHandle = _xpLevel.LevelUpEvent.Add([this](std::int32_t) { Evaluate(); });
  _consumedHandle = _iapStore.PurchaseConsumedEvent.Add([this](const Purchase& purchase) { OnPurchaseConsumed(purchase); });
}

StarterPackManager::~StarterPackManager() { Release(); }

// The active pack is left in place, so Serialize still writes it after a release. The flag makes
// the destructor's second call do nothing.
void StarterPackManager::Release() {
  if (_released) return;
  _released = true;
  if (!_expireRoutine.IsEmpty()) _routineRunner.StopRoutine(_expireRoutine);
  _expireRoutine = engine::Routine();
  _xpLevel.LevelUpEvent.Remove(_levelUpHandle);
  _iapStore.PurchaseConsumedEvent.Remove(_consumedHandle);
}

void StarterPackManager::Evaluate() {
  if (_released) return;
  // A pack that has ended but whose routine has not run yet does not block a new one; Start stops
  // it first.
  if (_activeStarterPack != nullptr && _activeStarterPack->IsActive()) return;
  // The order of the definitions is their priority: the first that is enabled, unused and unlocked
  // wins.
  for (const StarterPackProperties& definition : _allStarterPackProperties) {
    if (!definition.Enabled()) continue;
    if (std::find(_usedStarterPackIds.begin(), _usedStarterPackIds.end(), definition.Id()) !=
        _usedStarterPackIds.end()) {
      continue;
    }
    // With UnlockLevel 3, a last collected level of 2 skips the definition and 3 lets it through.
    if (definition.UnlockLevel() > _xpLevel.LastRewardedLevel()) continue;
    Start(std::make_shared<StarterPack>(definition, _popupManager, _iapStore, _clock));
    return;
  }
}

void StarterPackManager::Start(std::shared_ptr<StarterPack> pack) {
  if (_activeStarterPack != nullptr) Stop();
  _activeStarterPack = std::move(pack);
  Report("starter_pack_started", *_activeStarterPack);
  // Marked used before the handlers run, so an evaluation they cause cannot pick this definition
  // again. A restored id is normally listed already and is not added twice.
  if (std::find(_usedStarterPackIds.begin(), _usedStarterPackIds.end(), _activeStarterPack->Id()) ==
      _usedStarterPackIds.end()) {
    _usedStarterPackIds.push_back(_activeStarterPack->Id());
  }
  // Held here, as a handler may start or stop another pack.
  const std::shared_ptr<StarterPack> started = _activeStarterPack;
  ActiveStarterPackChangedEvent.Fire(started);
  StarterPack::TryShowOffer(started);
  // If a handler replaced the pack, the nested Start has already set up the watch for the new one.
  if (_activeStarterPack == started) RestartExpireWatch();
}

// Chooses no successor: after a purchase the next pack waits for another collected level or a new
// manager.
void StarterPackManager::Stop() {
  if (!_expireRoutine.IsEmpty()) _routineRunner.StopRoutine(_expireRoutine);
  _expireRoutine = engine::Routine();
  _activeStarterPack = nullptr;
  ActiveStarterPackChangedEvent.Fire(nullptr);
}

void StarterPackManager::RestartExpireWatch() {
  if (!_expireRoutine.IsEmpty()) _routineRunner.StopRoutine(_expireRoutine);
  _expireRoutine = ExpireRoutine();
  _routineRunner.StartRoutine(_expireRoutine);
}

engine::Routine StarterPackManager::ExpireRoutine() {
  const std::shared_ptr<StarterPack> pack = _activeStarterPack;
  while (pack != nullptr && pack->IsActive()) co_yield nullptr;
  // Forgotten before the stop, which would otherwise stop this very routine.
  _expireRoutine = engine::Routine();
  if (pack != nullptr) Report("starter_pack_expired", *pack);
  _activeStarterPack = nullptr;
  ActiveStarterPackChangedEvent.Fire(nullptr);
  // Comes last, as it may start the next pack and store a new watch in _expireRoutine, which a
  // later reset would lose.
  Evaluate();
}

void StarterPackManager::OnPurchaseConsumed(const Purchase& purchase) {
  if (_activeStarterPack == nullptr || purchase.Product == nullptr) return;
  const LumoStoreProduct* product = _activeStarterPack->StoreProduct();
  // Matched by store identifier against the discounted product only, not the full-price one.
  if (product == nullptr || product->Identifier != purchase.Product->Identifier) return;
  // Reported before Stop, which clears the pointer.
  Report("starter_pack_purchased", *_activeStarterPack);
  Stop();
}

StorageDictionary StarterPackManager::Serialize() const {
  StorageDictionary storage = _storage;
  storage.SetCollection(UsedStarterPackIdsKey, _usedStarterPackIds);
  // Without a running pack the key is removed; otherwise the copy of the loaded dictionary would
  // bring the old pack back.
  storage.SetOrRemove(ActiveStarterPackKey, static_cast<const IStorable*>(_activeStarterPack.get()));
  return storage;
}

}  // namespace isle
