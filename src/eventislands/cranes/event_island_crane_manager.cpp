/*
 * Counts an event's cranes from two sources: the wallet's amount of the crane currency and a list
 * of running processes. Nothing is subtracted from the wallet when a crane is put to work; the
 * free count is worked out again on each call as total minus occupied. StartTracking and
 * StopTracking change the list and announce how the free count moved, while currency earned in the
 * wallet is passed on as a crane count change. CheckCraneAvailable compares the free count with
 * the need and answers at once or through a popup.
 */
#include "src/eventislands/cranes/event_island_crane_manager.h"

#include <algorithm>
#include <utility>

#include "src/buildings/cranes/crane_popup_requests.h"
#include "src/core/wallet/balance.h"
#include "src/economy/currencies/currencies.h"
#include "src/eventislands/properties/event_island_settings_properties.h"
#include "src/popups/generic_popup/generic_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"

namespace isle {

EventIslandCraneManager::EventIslandCraneManager(Balance& wallet, PopupManager* popups,
                                                 const EventIslandCraneManagerProperties& properties,
                                                 isle::GameContext gameContext, CurrencyType craneType,
                                                 AssetsProvider assets, ShowWarehouse showWarehouse)
    : _wallet(wallet),
      _popups(popups),
      _properties(properties),
      _gameContext(gameContext),
      _craneType(craneType),
      _assets(std::move(assets)),
      _showWarehouse(std::move(showWarehouse)) {
  // The event carries everything earned at once, so the crane part is picked out, and earnings
  // without cranes fire nothing. The handler captures this, so it must be removed before the
  // manager goes.
  _earnedHandle = _wallet.CurrenciesEarnedEvent.Add([this](const Currencies& earned, CurrenciesEarnedReason) {
    const std::int64_t cranes = earned.GetValue(_craneType);
    if (cranes != 0) CraneCountChangedEvent.Fire(static_cast<std::int32_t>(cranes), _craneType);
  });
}

EventIslandCraneManager::~EventIslandCraneManager() { Release(); }

void EventIslandCraneManager::Release() {
  // The handle doubles as the released mark: zero means there is nothing to remove, so the
  // destructor may follow an explicit call.
  if (_earnedHandle == 0) return;
  _wallet.CurrenciesEarnedEvent.Remove(_earnedHandle);
  _earnedHandle = 0;
}

std::int64_t EventIslandCraneManager::TotalCraneCount() const { return _wallet.GetValue(_craneType); }

std::int64_t EventIslandCraneManager::OccupiedCraneCount() const {
  std::int64_t occupied = 0;
  // Negative counts add nothing, and processes on cranes other than permanent ones are skipped.
  // The sum is then capped by the wallet: if permanent processes hold 2 but the wallet has dropped
  // to 1, the result is 1, so the free count is 0 and not -1.
  for (const auto& process : _occupiedCranes) {
    if (process->CraneType == CraneType::Permanent) occupied += std::max(process->CraneCount, 0);
  }
  return std::min(occupied, std::max<std::int64_t>(TotalCraneCount(), 0));
}

std::vector<CurrencyType> EventIslandCraneManager::GetUnoccupiedCranes() const {
  // One entry per free crane, all of the same currency: 3 owned and 2 occupied give a list of one.
  // The clamp matters because a negative count cast to size_t would ask for a huge vector.
  return std::vector<CurrencyType>(static_cast<std::size_t>(std::max<std::int64_t>(AvailableCraneCount(), 0)), _craneType);
}

void EventIslandCraneManager::CheckCraneAvailable(CraneAvailableAction craneAvailableAction,
                                                  std::function<void()> cancelAction, std::int32_t requiredCraneCount) {
  // Currency::Invalid tells the caller that the crane costs nothing extra. With 3 free cranes, a
  // need of 3 is answered here at once and a need of 4 goes on to a popup.
  if (AvailableCraneCount() >= requiredCraneCount) {
    if (craneAvailableAction) craneAvailableAction(Currency::Invalid);
    return;
  }
  // With no way to ask the player, the request counts as declined, so the caller still gets an
  // answer.
  if (_popups == nullptr) {
    if (cancelAction) cancelAction();
    return;
  }
  // Wrapped so that a button can run it even when the caller gave no cancel action.
  auto cancel = [cancelAction = std::move(cancelAction)] {
    if (cancelAction) cancelAction();
  };
  const CraneAssets assets = _assets ? _assets() : CraneAssets{Localization::Key("currency.crane$1"),
                                                                Localization::Key("currency.crane$n"), std::string()};
  auto request = std::make_shared<GenericPopupRequest>("crane_unavailable", _gameContext);
  const Currency& extraCost = _properties.ExtraCraneCost();
  if (extraCost.IsValid()) {
    request
        ->SetTexts(Localization::Format(Localization::Key("hire_extra_constructor"), {assets.SingularName}),
                   Localization::Format(Localization::Key("too_many_builds"),
                                        {Localization::Integer(TotalCraneCount())}))
        .SetIcon(assets.Icon)
        .SetLeftButton(extraCost,
                       [craneAvailableAction = std::move(craneAvailableAction), extraCost] {
                         // The capture copies the Currency although extraCost is a reference, so
                         // the callback gets the price the button was made with. Nothing is spent
                         // here; the callback is only told the price.
                         if (craneAvailableAction) craneAvailableAction(extraCost);
                       })
        .SetRightCancelButton(cancel);
  } else {
    request
        ->SetTexts(assets.PluralName,
                   Localization::Format(Localization::Key("all_constructors_are_occupied"), {assets.PluralName}))
        .SetIcon(assets.Icon)
        .SetLeftOkButton(cancel);
  }
  _popups->RequestInActiveSequence(request);
}

std::shared_ptr<const CraneProcess> EventIslandCraneManager::StartTracking(
    IBuilding& building, std::shared_ptr<UpspeedableProcess> upspeedableProcess, BuildingProcessType processType,
    CraneType craneType, std::int32_t craneCount) {
  // Must be read before the list changes, since the event carries the difference. With 3 free
  // cranes, a permanent process taking 2 fires 1 - 3 = -2; a hired one fires 0.
  const std::int64_t before = AvailableCraneCount();
  const CurrencyType currency = craneType == CraneType::Permanent ? _craneType : CurrencyType::Crane12h;
  auto process = std::make_shared<const CraneProcess>(
      CraneProcess{building, std::move(upspeedableProcess), processType, craneType, craneCount, currency});
  _occupiedCranes.push_back(process);
  FireBuildCountChanged(before);
  return process;
}

void EventIslandCraneManager::StopTracking(const CraneProcess& craneProcess) {
  // Matched by address, not by content, so the caller must pass the very record StartTracking
  // returned. A record already stopped is not found and fires no second event.
  const auto found = std::find_if(_occupiedCranes.begin(), _occupiedCranes.end(),
                                  [&](const auto& tracked) { return tracked.get() == &craneProcess; });
  if (found == _occupiedCranes.end()) return;
  const std::int64_t before = AvailableCraneCount();
  // Kept alive until the event has gone out: the caller's record may be the last owner.
  const std::shared_ptr<const CraneProcess> removed = *found;
  _occupiedCranes.erase(found);
  FireBuildCountChanged(before);
}

void EventIslandCraneManager::FireBuildCountChanged(std::int64_t availableBefore) {
  BuildCountChangedEvent.Fire(static_cast<std::int32_t>(AvailableCraneCount() - availableBefore));
}

void EventIslandCraneManager::ShowCranesOverview() {
  if (_popups == nullptr) return;
  _popups->RequestInActiveSequence(std::make_shared<CranesOverviewPopupRequest>(*this, false, _gameContext));
}

void EventIslandCraneManager::ShowStartUsingCrane() {
  if (_showWarehouse) _showWarehouse();
}

}  // namespace isle
