/*
 * Runs a crane offer from its start to its end. StartRoutine launches a routine that shows the
 * popup, fires OfferStartedEvent and sleeps until the end date, then expires the offer. AwardOffer
 * runs the subclass's reward step and then goes through ExpireOffer as well, so both endings fire
 * OfferExpiredEvent. The end date and the started flag are saved, so a resumed offer keeps its
 * deadline and does not log its start again.
 */
#include "src/buildings/crane_offers/crane_offer.h"

#include <string>
#include <utility>

#include "src/adsanalytics/analytics/analytics.h"
#include "src/adsanalytics/analytics/recorded_analytics.h"
#include "src/buildings/crane_offers/crane_iap_manager.h"
#include "src/buildings/crane_offers/crane_offer_properties.h"
#include "src/buildings/cranes/crane_manager.h"
#include "src/buildings/cranes/crane_popup_requests.h"
#include "src/core/game_stats/game_stats.h"
#include "src/core/wallet/balance.h"
#include "src/economy/iap/lumo_store_product.h"
#include "src/foundations/acdt/anti_cheat_date_time.h"
#include "src/foundations/scheduling/routine_runner.h"
#include "src/foundations/timing/timing_waits.h"
#include "src/popups/popup_manager/popup_manager.h"

namespace isle {

namespace {

void Record(std::string_view eventName) { RecordedAnalytics::Record("Analytics.LogEvent", eventName, true, true); }

void LogPresentOffer(std::string_view id) {
  RecordedAnalytics::Record("Analytics.LogEvent", "present_offer", std::string("id=") + std::string(id), true, true);
  Analytics::PresentOffer(id);
}

}  // namespace

// The deadline is fixed here, not when the routine starts: with a duration of 3600 seconds, an
// offer created at 12:00 ends at 13:00 even if it is started at 12:30.
CraneOffer::CraneOffer(const CraneOfferBaseProperties& properties, const Services& services)
    : _routineRunner(services.Runner),
      _popupManager(services.Popups),
      _clock(services.Clock),
      _properties(properties),
      _endDateTime(services.Clock.UtcNow().AddSeconds(properties.DurationSeconds())) {}

// The flag and the date are read from the member, as the parameter has been moved from by then;
// this relies on _storage being declared before them. A branch without an end date gives the
// minimum date, so such an offer counts as over.
CraneOffer::CraneOffer(StorageDictionary storage, const CraneOfferBaseProperties& properties,
                       const Services& services)
    : _storage(std::move(storage)),
      _routineRunner(services.Runner),
      _popupManager(services.Popups),
      _clock(services.Clock),
      _hasStarted(_storage.Get<bool>(HasStartedKey, false)),
      _properties(properties),
      _endDateTime(_storage.GetDateTime(EndDateTimeKey, engine::DateTime::MinValue)) {}

// The routine's body uses this offer, so it must not resume after the offer is gone. Destruction
// fires no event, unlike ExpireOffer.
CraneOffer::~CraneOffer() {
  if (_offerRoutine && _routineRunner.HasLiveHost()) _routineRunner.StopRoutine(*_offerRoutine);
}

engine::DateTime CraneOffer::UtcNow() const { return _clock.UtcNow(); }

engine::TimeSpan CraneOffer::TimeRemaining() const { return _endDateTime - UtcNow(); }

// The end itself is excluded: at exactly _endDateTime the offer can no longer be shown.
bool CraneOffer::CanBeShown() const { return UtcNow() < _endDateTime; }

void CraneOffer::ShowOffer() {
  _popupManager.RequestInActiveSequence(std::make_shared<CraneHireBuyPopupRequest>(nullptr, nullptr, false));
}

// The reward comes first, so listeners see it already given. ExpireOffer must stay last, because
// its listeners may release the offer.
void CraneOffer::AwardOffer() {
  AwardOfferInternal();
  OfferAwardedEvent.Fire();
  ExpireOffer();
}

void CraneOffer::ExpireOffer() {
  // Cancelled before anything else, so a payment answered from here on finds its guard dead and
  // awards nothing.
  _lifetime.Cancel();
  if (_offerRoutine) {
    // Moved to a local and cleared before the stop, so RoutineRunning is already false by then.
    // The reset is needed because an optional that was moved from still holds a value. When the
    // routine ended by itself, the field is empty and this is skipped.
    const engine::Routine stopped = std::move(*_offerRoutine);
    _offerRoutine.reset();
    _routineRunner.StopRoutine(stopped);
  }
  OfferExpiredEvent.Fire();
}

void CraneOffer::StartRoutine() {
  // A second call while the routine runs is ignored, so the popup is not requested twice.
  if (_offerRoutine) return;
  // Stored before it is handed to the runner, so RoutineRunning is true by the time the body first
  // runs.
  _offerRoutine = OfferRoutine();
  _routineRunner.StartRoutine(*_offerRoutine);
}

engine::Routine CraneOffer::OfferRoutine() {
  // Only the log entries depend on the flag; a resumed offer still shows its popup and fires
  // OfferStartedEvent.
  if (!_hasStarted) {
    Record("crane_offer_started");
    Analytics::CraneOfferStarted();
    _hasStarted = true;
  }
  ShowOffer();
  OfferStartedEvent.Fire();
  co_yield WaitUntilUTCDateTime(_clock, _endDateTime);
  // Cleared first so that ExpireOffer does not try to stop the routine it is being called from.
  _offerRoutine.reset();
  // Ending may release this offer; nothing of it is touched afterwards.
  ExpireOffer();
}

StorageDictionary CraneOffer::Serialize() const {
  // Starts from a copy of the loaded branch, so keys other than the two set here are kept.
  StorageDictionary storage = _storage;
  storage.SetDateTime(EndDateTimeKey, _endDateTime);
  storage.Set(HasStartedKey, _hasStarted);
  return storage;
}

CraneOfferCurrency::CraneOfferCurrency(const CraneOfferCurrencyProperties& properties, const Services& services,
                                       Balance& balance, CraneManager& craneManager)
    : CraneOffer(properties, services), _currencyProperties(properties), _balance(balance), _craneManager(craneManager) {}

CraneOfferCurrency::CraneOfferCurrency(StorageDictionary storage, const CraneOfferCurrencyProperties& properties,
                                       const Services& services, Balance& balance, CraneManager& craneManager)
    : CraneOffer(std::move(storage), properties, services),
      _currencyProperties(properties),
      _balance(balance),
      _craneManager(craneManager) {}

std::int64_t CraneOfferCurrency::Cranes() const { return _currencyProperties.Cranes(); }

const Currency& CraneOfferCurrency::Price() const { return _currencyProperties.Price(); }

void CraneOfferCurrency::ViewOffer() { LogPresentOffer("crane_offer_currency"); }

// The answer may come after the offer has ended or been destroyed. Both callbacks therefore hold
// the guard by value, and the first tests it before touching this. A failed payment changes
// nothing, so the player can try again while the offer runs.
void CraneOfferCurrency::PurchaseOffer() {
  const engine::LifeGuard guard = _lifetime.guard();
  _balance.SpendCurrencies(
      Price(), CurrenciesSpentReason::CraneOffer,
      [this, guard](bool success) {
        if (success && guard) AwardOffer();
      },
      0, [guard] { return guard.alive(); });
}

void CraneOfferCurrency::AwardOfferInternal() { _craneManager.AddCranes(Cranes()); }

CraneOfferIAP::CraneOfferIAP(const CraneOfferIAPProperties& properties, const Services& services,
                             GameStats& gameStats, const CraneIAPManager& craneIAPManager)
    : CraneOffer(properties, services),
      _iapProperties(properties),
      _gameStats(gameStats),
      _craneIAPManager(craneIAPManager) {}

CraneOfferIAP::CraneOfferIAP(StorageDictionary storage, const CraneOfferIAPProperties& properties,
                             const Services& services, GameStats& gameStats, const CraneIAPManager& craneIAPManager)
    : CraneOffer(std::move(storage), properties, services),
      _iapProperties(properties),
      _gameStats(gameStats),
      _craneIAPManager(craneIAPManager) {}

// Only a found product is remembered. A null result is looked up again on the next call, so an
// offer created before the store has its products picks its product up later.
LumoStoreProduct* CraneOfferIAP::Product() const {
  if (_product == nullptr) _product = _craneIAPManager.GetProduct(_iapProperties.IAP());
  return _product;
}

// Filled on demand in the same way; while Product is null the manager returns null too, and
// nothing is cached.
LumoStoreProduct* CraneOfferIAP::LowestValueProduct() const {
  if (_lowestValueProduct == nullptr) _lowestValueProduct = _craneIAPManager.GetLowestValueProduct(Product());
  return _lowestValueProduct;
}

std::int64_t CraneOfferIAP::Cranes() const {
  const LumoStoreProduct* product = Product();
  return product == nullptr ? 0 : product->Currencies.GetValue(CurrencyType::Crane);
}

// The date is checked first, so an offer past its end makes no product lookup.
bool CraneOfferIAP::CanBeShown() const { return CraneOffer::CanBeShown() && Product() != nullptr; }

void CraneOfferIAP::ViewOffer() {
  _gameStats.IAPViewed();
  LogPresentOffer("crane_offer_iap");
}

// Records the purchase and grants nothing; adding cranes here would give them on top of those in
// the product.
void CraneOfferIAP::AwardOfferInternal() {
  Record("crane_offer_iap_purchased");
  Analytics::CraneOfferIAPPurchased();
}

}  // namespace isle
