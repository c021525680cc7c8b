/*
 * Runs the trader as a repeating cycle: a routine waits for the current offer to end, then for the
 * refresh time, after which one candidate is drawn, installed as the new offer and the routine
 * started again. The cycle begins when the unlock state turns to Unlocked, which takes both the
 * level and the expansion. Viewing and buying come back as events of the offer itself, and ending
 * an offer by either purchase or expiry goes through ClearCurrentOffer, which sets the next
 * refresh time.
 */
#include "src/economy/currencies_trader/currencies_trader.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/base/random.h"
#include "engine/core/custom_yield_instruction.h"
#include "src/core/wallet/balance.h"
#include "src/economy/currencies_trader/currencies_trader_properties.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/foundations/acdt/anti_cheat_date_time.h"
#include "src/foundations/scheduling/routine_runner.h"
#include "src/foundations/timing/timing_waits.h"
#include "src/popups/character_with_message_popup/character_with_message_popup_request.h"
#include "src/popups/currencies_trader_popup/currencies_trader_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/services/localization/localization.h"

namespace isle {

namespace {

// A bound of the refresh interval as a whole number of seconds, within what a draw can take.
std::int32_t WholeSeconds(double seconds) {
  const double truncated = std::trunc(seconds);
  // Written as a negated comparison so that NaN also ends up here, along with negatives and
  // fractions such as 0.9 that truncate to 0.
  if (!(truncated > 0)) return 0;
  // Checked before the cast, because converting an out-of-range double to an integer is undefined.
  // 3e9 seconds, for example, becomes 2147483647.
  if (truncated >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
    return std::numeric_limits<std::int32_t>::max();
  }
  return static_cast<std::int32_t>(truncated);
}

}  // namespace

CurrenciesTrader::CurrenciesTrader(StorageDictionary storage, const CurrenciesTraderProperties& properties,
                                   PopupManager& popupManager, Balance& balance, XPLevel& xpLevel,
                                   RoutineRunner& routineRunner, const PersistentProperty<bool>& enabledFlag,
                                   const AntiCheatDateTime& clock, RandomRange random)
    : _storage(std::move(storage)),
      _popupManager(popupManager),
      _balance(balance),
      _xpLevel(xpLevel),
      _routineRunner(routineRunner),
      _enabledFlag(enabledFlag),
      _clock(clock),
      _properties(properties),
      _random(random ? std::move(random)
                     : RandomRange([](std::int32_t min, std::int32_t max) { return engine::Random::Range(min, max); })),
      _excessGenerator(properties, balance),
      _missingGenerator(properties, balance),
      _offerGenerators{&_excessGenerator, &_missingGenerator},
      _levelRequirement(std::make_unique<XPLevelRequirement>(xpLevel, properties.UnlockLevel())) {
  // With nothing stored the refresh time is the present, so a new player's first offer has no
  // random wait before it.
  _refreshTime = _storage.GetDateTime(RefreshTimeKey, clock.UtcNow());
  _previousOfferEndTime = _storage.GetDateTime(PreviousOfferEndTimeKey, engine::DateTime::MinValue);
  _hasVisitedTrader = _storage.Get<bool>(HasVisitedTraderKey, false);
  _hasCurrencyTraderEverBeenEnabled = _storage.Get<bool>(WasCurrenciesTraderEnabledKey, false);
  // No offer is set yet, so the clearing step inside SetCurrentOffer returns at once and the
  // refresh time loaded above is kept.
  if (std::optional<StorageDictionary> stored = _storage.TryGetStorageDict(CurrentOfferKey)) {
    SetCurrentOffer(std::make_shared<CurrenciesTraderOffer>(*stored, balance, clock));
  }
  // The expansion flag is still false here, so the state can reach ExpansionLocked at most and the
  // refresh routine does not start during construction.
  UpdateUnlockState();
  _unlockedHandle = _levelRequirement->UnlockedEvent.Add([this] { OnUnlocked(); });
}

CurrenciesTrader::~CurrenciesTrader() { Release(); }

void CurrenciesTrader::Release() {
  // The destructor calls this too, so a second call after an explicit Release must do nothing.
  if (_released) return;
  _released = true;
  StopRefreshRoutine();
  _levelRequirement->UnlockedEvent.Remove(_unlockedHandle);
  _levelRequirement->Release();
  // The offer is shared and can outlive the trader, and its handlers capture this, so they have to
  // be removed. The offer itself is kept and no event fires, so Serialize still writes it after a
  // release.
  if (_currentOffer) {
    _currentOffer->OfferViewedEvent.Remove(_offerViewedHandle);
    _currentOffer->OfferPurchasedEvent.Remove(_offerPurchasedHandle);
  }
}

bool CurrenciesTrader::CanAffordOffer() const {
  return _currentOffer != nullptr && _balance.CanAfford(_currentOffer->FromCurrencies());
}

CurrenciesTrader::UnlockStateType CurrenciesTrader::DetermineUnlockState() const {
  // The level is tested first, so a trader that lacks both level and expansion reports
  // LevelLocked.
  if (!_levelRequirement->IsUnlocked()) return UnlockStateType::LevelLocked;
  if (!_isBuildingOnUnlockedExpansion) return UnlockStateType::ExpansionLocked;
  return UnlockStateType::Unlocked;
}

void CurrenciesTrader::UpdateUnlockState() {
  const UnlockStateType state = DetermineUnlockState();
  // Repeated calls with an unchanged state neither fire the event again nor restart the refresh
  // routine.
  if (state == _unlockState) return;
  _unlockState = state;
  UnlockStateChangedEvent.Fire(state);
  if (state == UnlockStateType::Unlocked) StartRefreshRoutine();
}

void CurrenciesTrader::OnUnlocked() {
  // While the trader is disabled, reaching the level leaves the state as it is until a later
  // UpdateUnlockState call.
  if (IsCurrenciesTraderEnabled()) UpdateUnlockState();
}

void CurrenciesTrader::SetExpansionUnlocked() {
  // Serialize does not write this flag, so it has to be set again for each newly constructed
  // trader.
  _isBuildingOnUnlockedExpansion = true;
  UpdateUnlockState();
}

void CurrenciesTrader::ShowOffer() {
  const auto characterMessage = [this](std::string_view title, LocalizedString body) {
    _popupManager.RequestSinglePopup(std::make_shared<CharacterWithMessagePopupRequest>(
        Localization::Key(title), std::move(body), CharacterType::CurrencyTrader, std::nullopt, true));
  };
  // Goes by the stored state rather than working it out afresh, so the popup agrees with what
  // UnlockState() reports.
  switch (_unlockState) {
    case UnlockStateType::Unlocked:
      if (_currentOffer) {
        _popupManager.RequestSinglePopup(std::make_shared<CurrenciesTraderPopupRequest>(_currentOffer));
      } else {
        characterMessage("be_right_back", Localization::Key("currenciesTrader.noOfferBody"));
      }
      return;
    case UnlockStateType::ExpansionLocked:
      characterMessage("almost_there_dots", Localization::Key("purchase_expansion_to_unlock_building"));
      return;
    case UnlockStateType::LevelLocked:
      characterMessage("almost_there_dots",
                       Localization::Format(Localization::Key("currenciesTrader.lockedBody"),
                                            {Localization::Literal(std::to_string(_properties.UnlockLevel()))}));
      return;
  }
}

void CurrenciesTrader::SetCurrentOffer(std::shared_ptr<CurrenciesTraderOffer> offer) {
  // Detaches the handlers of an offer being replaced. Listeners then hear of null first and of the
  // new offer after it.
  ClearCurrentOffer();
  _currentOffer = std::move(offer);
  // A restored offer that was already viewed does not ask for attention again.
  _requiresAttention = !_currentOffer->DidViewOffer();
  _offerViewedHandle = _currentOffer->OfferViewedEvent.Add([this] { OnOfferViewed(); });
  _offerPurchasedHandle = _currentOffer->OfferPurchasedEvent.Add([this] { OnOfferPurchased(); });
  CurrentOfferChangedEvent.Fire(_currentOffer);
  AttentionRequiredChangedEvent.Fire(_requiresAttention);
}

void CurrenciesTrader::ClearCurrentOffer() {
  // Leaving early also keeps the refresh time: with no offer to end, no new wait is drawn.
  if (!_currentOffer) return;
  _currentOffer->OfferViewedEvent.Remove(_offerViewedHandle);
  _currentOffer->OfferPurchasedEvent.Remove(_offerPurchasedHandle);
  _currentOffer.reset();
  _requiresAttention = false;
  CurrentOfferChangedEvent.Fire(_currentOffer);
  AttentionRequiredChangedEvent.Fire(false);
  UpdateRefreshTime();
}

void CurrenciesTrader::UpdateRefreshTime() {
  const std::int32_t min = WholeSeconds(_properties.RefreshIntervalSecondsMin());
  const std::int32_t max = WholeSeconds(_properties.RefreshIntervalSecondsMax());
  // The upper bound is exclusive: 60 and 120 give 60 to 119. Bounds that are equal after
  // truncation, such as 60.2 and 60.9, or reversed ones, give the minimum without a draw.
  const std::int32_t interval = min >= max ? min : _random(min, max);
  const engine::DateTime now = _clock.UtcNow();
  // This is the moment the offer was cleared, not its expiry time. If an offer ran out while the
  // game was closed, the wait counts from when the routine notices.
  _previousOfferEndTime = now;
  _refreshTime = now.AddSeconds(interval);
}

void CurrenciesTrader::OnOfferViewed() {
  _requiresAttention = false;
  AttentionRequiredChangedEvent.Fire(false);
}

// The routine needs no restart here, since its wait also ends once the offer is gone.
void CurrenciesTrader::OnOfferPurchased() { ClearCurrentOffer(); }

void CurrenciesTrader::StopRefreshRoutine() {
  if (!_refreshRoutine) return;
  // The member is emptied before the runner is called, and the runner is asked to stop the routine
  // only while its host is alive.
  const engine::Routine running = std::move(*_refreshRoutine);
  _refreshRoutine.reset();
  if (_routineRunner.HasLiveHost()) _routineRunner.StopRoutine(running);
}

void CurrenciesTrader::StartRefreshRoutine() {
  // Keeps at most one refresh routine waiting at a time.
  StopRefreshRoutine();
  _refreshRoutine = RefreshRoutine();
  _routineRunner.StartRoutine(*_refreshRoutine);
}

engine::Routine CurrenciesTrader::RefreshRoutine() {
  if (_currentOffer) {
    co_yield engine::WaitUntil([this] { return !_currentOffer || _currentOffer->HasExpired(); });
    // Does nothing after a purchase, which has already cleared the offer, so the refresh time
    // drawn at the purchase stands. After an expiry this call draws it, which is why it comes
    // before the next wait.
    ClearCurrentOffer();
  }
  co_yield WaitUntilUTCDateTime(_clock, _refreshTime);
  // RefreshCurrentOffer ends by starting a new routine, which first stops the one held here.
  // Without this reset, that would be the routine now running.
  _refreshRoutine.reset();
  RefreshCurrentOffer();
}

void CurrenciesTrader::RefreshCurrentOffer() {
  if (_unlockState != UnlockStateType::Unlocked) return;
  const std::vector<CurrenciesTraderOfferCurrencies> candidates = CollectAvailableOffers(_xpLevel.Level());
  if (!candidates.empty()) {
    const std::int32_t count = static_cast<std::int32_t>(std::min<std::size_t>(candidates.size(), 0x7fffffff));
    // The clamp keeps the index valid even if a supplied random function returns its upper bound:
    // with 3 candidates the draws are 0 to 2, and a 3 would become 2. The count is at least 1
    // here, so the clamp's bounds are in order.
    const std::int32_t pick = std::clamp(_random(0, count), 0, count - 1);
    const CurrenciesTraderOfferCurrencies& candidate = candidates[static_cast<std::size_t>(pick)];
    SetCurrentOffer(std::make_shared<CurrenciesTraderOffer>(
        _balance, _clock, candidate.FromCurrencies, candidate.ToCurrencies,
        _clock.UtcNow().AddSeconds(_properties.OfferDurationSeconds()), _balance.CanAfford(candidate.FromCurrencies)));
  } else {
    ClearCurrentOffer();
  }
  StartRefreshRoutine();
}

StorageDictionary CurrenciesTrader::Serialize() const {
  // Starts from a copy of the loaded branch, so entries this class does not write are carried
  // over.
  StorageDictionary storage = _storage;
  storage.SetOrRemove(CurrentOfferKey, static_cast<const IStorable*>(_currentOffer.get()));
  storage.SetDateTime(RefreshTimeKey, _refreshTime);
  storage.SetDateTime(PreviousOfferEndTimeKey, _previousOfferEndTime);
  storage.Set(HasVisitedTraderKey, _hasVisitedTrader);
  // Saves the combined value, not just the stored flag. Once a save is made with the feature flag
  // on, the next load reads true and the trader stays enabled even if the feature flag is later
  // turned off.
  storage.Set(WasCurrenciesTraderEnabledKey, IsCurrenciesTraderEnabled());
  return storage;
}

}  // namespace isle
