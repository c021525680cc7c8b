/*
 * Pays waiting profits into the wallet, newest first, by single taps or by a routine that repeats
 * while the finger is held. Both ways end in TryCollect, which takes one payment from the last
 * profit in the list, earns it, and erases the profit once it has no more to give. The press
 * handlers share two flags and a frame number, which let the tap that follows a hold be swallowed
 * instead of paying again. Changes in currency availability drop profits from the same list
 * without paying them.
 */
#include "src/buildings/profit/profit_collection_handler.h"

#include <algorithm>
#include <utility>

#include "engine/core/time.h"
#include "src/core/wallet/balance.h"
#include "src/economy/currencies/flying_currencies_data.h"
#include "src/foundations/scheduling/routine_runner.h"

namespace isle {

// Entries load in saved order, so the last one saved is again the first collected. The evaluation
// at the end drops loaded profits whose currencies went away between sessions.
ProfitCollectionHandler::ProfitCollectionHandler(StorageDictionary storage, RoutineRunner& routineRunner,
                                                 Balance& balance, std::function<engine::Decimal()> getXpMultiplier,
                                                 const engine::Transform* earnSource, bool allowUnavailableCurrencies)
    : _storage(std::move(storage)),
      _routineRunner(&routineRunner),
      _balance(&balance),
      _getXpMultiplier(std::move(getXpMultiplier)),
      _earnSource(earnSource),
      _allowUnavailableCurrencies(allowUnavailableCurrencies) {
  for (const StorageDictionary& entry : _storage.GetList<StorageDictionary>(AvailableProfitsKey)) {
    // An entry of unknown type comes back as null and is left out, so the next Serialize no longer
    // writes it.
    if (std::unique_ptr<ProfitCollectBehaviour> behaviour = ProfitCollectBehaviourFactory::FromStorage(entry)) {
      _availableProfits.push_back(std::move(behaviour));
    }
  }
  // The callback captures this, which is why Release has to remove it before the handler goes.
  _availabilityHandle = _balance->CurrencyAvailabilityChangedEvent.Add([this](CurrencyType, bool) { EvaluateCurrencies(); });
  EvaluateCurrencies();
}

ProfitCollectionHandler::~ProfitCollectionHandler() { Release(); }

// The new profit goes to the back and so becomes the current one, ahead of older profits. Null is
// ignored without an event.
void ProfitCollectionHandler::AddProfit(std::unique_ptr<ProfitCollectBehaviour> behaviour) {
  if (!behaviour) return;
  _availableProfits.push_back(std::move(behaviour));
  FireAvailableProfitChanged();
}

// Also true in the frame a hold was stopped, and after a hold ran out of profit until the next
// press down or tap clears the flag.
bool ProfitCollectionHandler::IsBusy() const {
  return _isCollecting || _stoppedRoutineFrame == engine::Time::frameCount() || _collectRoutineRanToEnd;
}

void ProfitCollectionHandler::OnPressDown(const engine::Vector2& position) {
  _pressedDownPosition = position;
  _collectRoutineRanToEnd = false;
  _isCollecting = false;
  StopCollectRoutine();
  // A full profit starts no routine here; it waits for OnPressed.
  if (dynamic_cast<MultiTapProfitCollectBehaviour*>(CurrentProfitCollectBehaviour()) != nullptr) StartCollectRoutine();
}

void ProfitCollectionHandler::OnPressUp() { StopCollectRoutine(); }

void ProfitCollectionHandler::OnDrag(const engine::Vector2& position) {
  // The limit itself counts as moving away: a distance of 60 stops the hold, 30 does not.
  if ((position - _pressedDownPosition).magnitude() >= HoldCollectDragThreshold) StopCollectRoutine();
}

bool ProfitCollectionHandler::OnPressed() {
  if (!_isCollecting && _stoppedRoutineFrame != engine::Time::frameCount() && !_collectRoutineRanToEnd) {
    return TryCollect();
  }
  // The holding that came before this tap already paid.
  _collectRoutineRanToEnd = false;
  _isCollecting = false;
  return true;
}

void ProfitCollectionHandler::StartCollectRoutine() {
  // Stored before it starts, because the first payment is made during StartRoutine and the
  // routine's end empties this slot.
  _collectRoutine = CollectRoutine();
  _routineRunner->StartRoutine(*_collectRoutine);
}

// Leaves _isCollecting set, so that OnPressed still knows a hold came before it. The frame is
// noted only when there was a routine to stop.
void ProfitCollectionHandler::StopCollectRoutine() {
  if (!_collectRoutine) return;
  engine::Routine routine = std::move(*_collectRoutine);
  _collectRoutine.reset();
  _routineRunner->StopRoutine(routine);
  _stoppedRoutineFrame = engine::Time::frameCount();
}

engine::Routine ProfitCollectionHandler::CollectRoutine() {
  _collectRoutineRanToEnd = false;
  _isCollecting = true;
  while (true) {
    // TryCollect also returns true for the payment that finishes a profit, so a hold runs on into
    // the next one, even a full one, until nothing can be collected.
    if (!TryCollect()) {
      _collectRoutine.reset();
      _collectRoutineRanToEnd = true;
      _isCollecting = false;
      co_return;
    }
    // Real time, so that holding keeps its pace when game time is scaled.
    co_yield engine::WaitForSecondsRealtime(HoldCollectDelay);
  }
}

bool ProfitCollectionHandler::TryCollect() {
  ProfitCollectBehaviour* behaviour = CurrentProfitCollectBehaviour();
  if (behaviour == nullptr || !behaviour->CanCollect()) return false;
  const engine::Decimal multiplier = _getXpMultiplier ? _getXpMultiplier() : engine::Decimal::One;
  Currencies payment = behaviour->Collect();
  // Only experience is multiplied: 10 at 2.5 becomes 25. Writing it back into the payment gives
  // the wallet and the event the same figure.
  if (payment.Contains(CurrencyType::XP)) {
    const engine::Decimal xp = engine::Decimal(payment.GetValue(CurrencyType::XP)) * multiplier;
    payment.SetValue(CurrencyEnumExtensions::ToCurrencyString(CurrencyType::XP), engine::Decimal::Round(xp).ToInt64());
  }
  const CurrenciesEarnedReason reason = behaviour->CurrenciesEarnedReason();
  Earn(payment, reason, multiplier);
  ProfitCollectedEvent.Fire(payment, multiplier);
  if (behaviour->CanCollect()) return true;
  // Found by identity: a listener may have added a profit behind it meanwhile.
  auto it = std::find_if(_availableProfits.begin(), _availableProfits.end(),
                         [&](const auto& pending) { return pending.get() == behaviour; });
  // Erasing comes before both events, so their listeners already see the next profit as current,
  // or none.
  if (it != _availableProfits.end()) _availableProfits.erase(it);
  FullProfitCollectedEvent.Fire();
  FireAvailableProfitChanged();
  return true;
}

// Splits experience from the rest because the two fly with different icon counts. The experience
// passed in is already multiplied; the multiplier goes along only for the flying icons.
void ProfitCollectionHandler::Earn(const Currencies& payment, CurrenciesEarnedReason reason,
                                   engine::Decimal multiplier) {
  Currencies others = payment;
  others.Remove(CurrencyType::XP);
  if (!others.IsEmpty()) _balance->EarnCurrencies(others, reason, FlyingCurrenciesData(_earnSource, 1, engine::Decimal::One));
  const Currency xp = payment.GetCurrency(CurrencyType::XP);
  if (payment.Contains(CurrencyType::XP) && xp.IsValid() && xp.Value() > 0) {
    const int icons = engine::Decimal::Round(multiplier).ToInt32();
    _balance->EarnCurrencies(xp, reason, FlyingCurrenciesData(_earnSource, icons, multiplier));
  }
}

// With the flag set a currency needs only to be registered; otherwise it must be available.
// Listeners hear of it only when something was dropped.
void ProfitCollectionHandler::EvaluateCurrencies() {
  const auto unavailable = [this](const std::unique_ptr<ProfitCollectBehaviour>& behaviour) {
    return _allowUnavailableCurrencies ? !_balance->AreCurrenciesRegistered(behaviour->Profit())
                                       : !_balance->AreCurrenciesAvailable(behaviour->Profit());
  };
  const size_t before = _availableProfits.size();
  std::erase_if(_availableProfits, unavailable);
  if (_availableProfits.size() != before) FireAvailableProfitChanged();
}

// May run more than once, as the destructor calls it too: the handle is cleared and a missing
// routine is skipped.
void ProfitCollectionHandler::Release() {
  if (_availabilityHandle) {
    _balance->CurrencyAvailabilityChangedEvent.Remove(*_availabilityHandle);
    _availabilityHandle.reset();
  }
  StopCollectRoutine();
}

StorageDictionary ProfitCollectionHandler::Serialize() const {
  // Starts from the loaded storage, so its other keys survive and only the profit list is
  // replaced.
  StorageDictionary storage = _storage;
  std::vector<StorageDictionary> entries;
  entries.reserve(_availableProfits.size());
  for (const auto& behaviour : _availableProfits) entries.push_back(behaviour->Serialize());
  storage.Set(AvailableProfitsKey, entries);
  return storage;
}

}  // namespace isle
