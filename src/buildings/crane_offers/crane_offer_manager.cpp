/*
 * Counts canceled crane hires and, once enough have built up and no cooldown holds, runs one offer
 * at a time from the configured order. A cancel event goes through TryStartOffer to CreateOffer
 * and MakeOffer, and SetOffer then takes ownership and starts the offer's routine. Expiry moves
 * the index on, sets the cooldown and clears the offer, so that a later cancel can start the next
 * one. The constructor resumes a saved offer through the same MakeOffer and SetOffer path, and
 * Serialize writes the keys that it reads.
 */
#include "src/buildings/crane_offers/crane_offer_manager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/deferred_destruction.h"
#include "engine/core/log.h"
#include "src/buildings/crane_offers/crane_offer_properties.h"
#include "src/buildings/cranes/crane_manager.h"
#include "src/foundations/acdt/anti_cheat_date_time.h"

namespace isle {

CraneOfferManager::CraneOfferManager(StorageDictionary storage, const CraneOfferManagerProperties& properties,
                                     const CraneOffer::Services& services, Balance& balance, GameStats& gameStats,
                                     CraneManager& craneManager, const CraneIAPManager& craneIAPManager)
    : _storage(std::move(storage)),
      _properties(properties),
      _services(services),
      _balance(balance),
      _gameStats(gameStats),
      _craneManager(craneManager),
      _craneIAPManager(craneIAPManager) {
  _canceledHandle = _craneManager.CraneHireCanceledEvent.Add([this] { OnHireCraneCanceled(); });
  _hireCraneCloseCount = _storage.Get<std::int32_t>(HireCraneCloseCountKey, 0);
  _cooldownTime = _storage.GetDateTime(CooldownTimeKey, std::optional<engine::DateTime>());
  if (_cooldownTime) {
    // A cooldown cannot reach further than the longest one; a save from a wrong clock must not lock
    // the offers away.
    const engine::DateTime now = _services.Clock.UtcNow();
    const engine::DateTime latest = now.AddMinutes(LargestCooldownMinutes());
    if (*_cooldownTime > latest) _cooldownTime = latest;
  }
  // An index never goes back, so a broken negative one starts at the first offer.
  _currentOfferIndex = std::max<std::int32_t>(0, _storage.Get<std::int32_t>(CurrentOfferIndexKey, 0));
  const std::string baseKey = _storage.Get<std::string>(ActiveCraneOfferBaseKeyKey, "");
  // Resuming needs a saved key that still names an offer in the balance data, and its saved
  // branch. If one is missing, the manager starts without an offer, but keeps the loaded index,
  // count and cooldown.
  if (baseKey.empty()) return;
  const CraneOfferBaseProperties* offerProperties = _properties.FindOffer(baseKey);
  std::optional<StorageDictionary> branch = _storage.TryGetStorageDict(ActiveCraneOfferKey);
  if (offerProperties == nullptr || !branch) return;
  if (std::unique_ptr<isle::CraneOffer> offer = MakeOffer(*offerProperties, std::move(branch))) {
    SetOffer(std::move(offer));
  }
}

// Both callbacks capture this, so they must be removed before the manager goes.
CraneOfferManager::~CraneOfferManager() {
  _craneManager.CraneHireCanceledEvent.Remove(_canceledHandle);
  if (_craneOffer) _craneOffer->OfferExpiredEvent.Remove(_expiredHandle);
}

// Looks only at offers in the order. An empty order gives 0, which cuts a saved future cooldown
// down to the current time.
double CraneOfferManager::LargestCooldownMinutes() const {
  double largest = 0;
  for (const CraneOfferBaseProperties* offer : _properties.OfferOrder()) {
    largest = std::max(largest, offer->CooldownMinutes());
  }
  return largest;
}

void CraneOfferManager::OnHireCraneCanceled() {
  ++_hireCraneCloseCount;
  TryStartOffer();
}

// Runs only on a cancel, so the end of a cooldown starts nothing by itself. The count is reset
// only once an offer has been made; cancels during an offer or a cooldown therefore count towards
// the next one.
void CraneOfferManager::TryStartOffer() {
  if (!_properties.Enabled().Value || _craneOffer) return;
  if (_cooldownTime && _services.Clock.UtcNow() < *_cooldownTime) return;
  if (_hireCraneCloseCount < _properties.RequiredCloseHireCraneCount()) return;
  std::unique_ptr<isle::CraneOffer> offer = CreateOffer(_currentOfferIndex);
  if (!offer) return;
  _hireCraneCloseCount = 0;
  SetOffer(std::move(offer));
}

std::unique_ptr<CraneOffer> CraneOfferManager::CreateOffer(std::int32_t index) const {
  const auto& order = _properties.OfferOrder();
  auto position = static_cast<std::size_t>(index);
  // The stored index keeps growing and is wrapped only here: with three offers, index 4 gives
  // position 1. The check for an empty order prevents a modulo by zero.
  if (_properties.LoopOffersEnabled().Value && !order.empty()) position %= order.size();
  if (position >= order.size()) return nullptr;
  return MakeOffer(*order[position], std::nullopt);
}

// With storage the offer resumes from its saved state; without it a fresh one is made. A new kind
// of properties needs its own branch here, or it is logged and yields null, which both callers
// accept.
std::unique_ptr<CraneOffer> CraneOfferManager::MakeOffer(const CraneOfferBaseProperties& properties,
                                                         std::optional<StorageDictionary> storage) const {
  if (const auto* currency = dynamic_cast<const CraneOfferCurrencyProperties*>(&properties)) {
    if (storage) return std::make_unique<CraneOfferCurrency>(std::move(*storage), *currency, _services, _balance, _craneManager);
    return std::make_unique<CraneOfferCurrency>(*currency, _services, _balance, _craneManager);
  }
  if (const auto* iap = dynamic_cast<const CraneOfferIAPProperties*>(&properties)) {
    if (storage) return std::make_unique<CraneOfferIAP>(std::move(*storage), *iap, _services, _gameStats, _craneIAPManager);
    return std::make_unique<CraneOfferIAP>(*iap, _services, _gameStats, _craneIAPManager);
  }
  engine::Log::Error("Unknown CraneOfferBaseProperties type: " + std::string(properties.TypeName()));
  return nullptr;
}

void CraneOfferManager::SetOffer(std::unique_ptr<isle::CraneOffer> offer) {
  _craneOffer = std::move(offer);
  // Subscribing has to come before StartRoutine, or an expiry in the first step would be missed.
  _expiredHandle = _craneOffer->OfferExpiredEvent.Add([this] { OnOfferExpired(); });
  _craneOffer->StartRoutine();
  // The routine's first step may have ended the offer already.
  if (_craneOffer) OfferChangedEvent.Fire(_craneOffer.get());
}

void CraneOfferManager::OnOfferExpired() {
  if (!_craneOffer) return;
  ++_currentOfferIndex;
  // The cooldown counts from the moment the offer ends, and must be read while _craneOffer still
  // holds it.
  _cooldownTime = _services.Clock.UtcNow().AddMinutes(_craneOffer->Properties().CooldownMinutes());
  _craneOffer->OfferExpiredEvent.Remove(_expiredHandle);
  // Called from the offer's own event or routine: it goes at the end of the frame.
  engine::DestroyAtEndOfFrame(std::move(_craneOffer));
  OfferChangedEvent.Fire(nullptr);
}

StorageDictionary CraneOfferManager::Serialize() const {
  // Starts from a copy of the loaded data, so an ended offer's keys must be removed explicitly
  // below, or the next load would resume it.
  StorageDictionary storage = _storage;
  storage.Set(HireCraneCloseCountKey, _hireCraneCloseCount);
  storage.SetOrRemove(CooldownTimeKey, _cooldownTime);
  storage.Set(CurrentOfferIndexKey, _currentOfferIndex);
  if (_craneOffer) {
    storage.Set(ActiveCraneOfferBaseKeyKey, std::string_view(_craneOffer->Properties().BaseKey()));
    storage.Set(ActiveCraneOfferKey, _craneOffer->Serialize());
  } else {
    storage.Remove(ActiveCraneOfferBaseKeyKey);
    storage.Remove(ActiveCraneOfferKey);
  }
  return storage;
}

}  // namespace isle
