/*
 * Keeps the number of permanent cranes, the temporary cranes with their timers, and the processes
 * that occupy cranes. Free cranes are computed from these on demand and not stored. Each temporary
 * crane has a routine that waits for its timer and then removes the entry, while StartTracking and
 * StopTracking record which cranes are busy. CheckCraneAvailable lets the caller go on at once or
 * asks through a popup, whose cancellation fires an event for listeners. Serialize saves the
 * permanent count and the timers, but not the occupied list.
 */
#include "src/buildings/cranes/crane_manager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "src/buildings/cranes/crane_popup_requests.h"
#include "src/buildings/upspeedable_process/timing_process.h"
#include "src/core/feature_flags/feature_flag_properties.h"
#include "src/economy/currencies/currencies.h"
#include "src/economy/currencies/currency.h"
#include "src/foundations/scheduling/routine_runner.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/services/notifications/notifications_manager.h"
#include "src/services/localization/localization.h"

namespace isle {

CraneManager::CraneManager(StorageDictionary storage, const Timing& timing, PopupManager& popupManager,
                           RoutineRunner& routineRunner, NotificationsManager* localNotificationManager,
                           const FeatureFlagProperties& featureFlagProperties)
    : _storage(std::move(storage)),
      _timing(timing),
      _popupManager(popupManager),
      _routineRunner(routineRunner),
      _localNotificationManager(localNotificationManager),
      _featureFlagProperties(featureFlagProperties) {
  // A broken count must not hand out cranes the player never had.
  _permanentCranes = std::max<std::int64_t>(0, _storage.Get<std::int32_t>(CraneCountKey, 0));
  for (StorageDictionary& branch : _storage.GetList<StorageDictionary>(TemporaryCranesKey)) {
    _temporaryCranes.push_back({std::make_shared<TimingProcess>(branch, _timing), std::nullopt});
  }
  // A second pass, so that the list is complete before the first routine starts.
  for (TemporaryCrane& crane : _temporaryCranes) StartExpiry(crane);
  if (_localNotificationManager != nullptr) _localNotificationManager->RegisterNotificationProvider(*this);
}

// A waiting expiry routine works on this manager's list, so it must be stopped before the list
// goes. The runner is asked to stop it only while it still has a live host.
CraneManager::~CraneManager() {
  if (_localNotificationManager != nullptr) _localNotificationManager->UnregisterNotificationProvider(*this);
  for (TemporaryCrane& crane : _temporaryCranes) {
    if (crane.Expiry && _routineRunner.HasLiveHost()) _routineRunner.StopRoutine(*crane.Expiry);
  }
}

// Gives 0 for a currency that is not a temporary crane, so callers should pass only the five kinds
// listed. For example, Crane12h gives 43200 seconds.
double CraneManager::TemporaryCraneDurationSeconds(CurrencyType currencyType) {
  constexpr double kHour = 3600;
  switch (currencyType) {
    case CurrencyType::Crane12h: return 12 * kHour;
    case CurrencyType::Crane18h: return 18 * kHour;
    case CurrencyType::Crane24h: return 24 * kHour;
    case CurrencyType::Crane48h: return 48 * kHour;
    case CurrencyType::Crane72h: return 72 * kHour;
    default: return 0;
  }
}

// Adds up cranes, not processes: one process that uses two cranes counts as 2. The sum is not
// limited to the cranes owned.
std::int64_t CraneManager::TrackedCount(CraneType craneType) const {
  std::int64_t sum = 0;
  for (const auto& process : _occupiedCranes) {
    if (process->CraneType == craneType) sum += process->CraneCount;
  }
  return sum;
}

std::int64_t CraneManager::OccupiedPermanentCranes() const {
  return std::min(TrackedCount(CraneType::Permanent), _permanentCranes);
}

// A temporary crane can expire while its process is still tracked. With two tracked and one left
// the result is 1, not 2.
std::int64_t CraneManager::OccupiedTemporaryCranes() const {
  return std::min(TrackedCount(CraneType::Temporary), TemporaryCranesCount());
}

// Each occupied count is capped at what is owned, so the result cannot drop below zero. With two
// permanent cranes, one temporary crane and two tracked as temporary, it is 2 + 1 - 0 - 1 = 2.
std::int64_t CraneManager::AvailableCraneCount() const {
  return _permanentCranes + TemporaryCranesCount() - OccupiedPermanentCranes() - OccupiedTemporaryCranes();
}

// A free permanent crane is not enough: with one temporary crane that is already tracked, 1 < 1
// fails and the answer is false.
bool CraneManager::HasTemporaryCraneAvailable() const {
  return AvailableCraneCount() >= 1 && TrackedCount(CraneType::Temporary) < TemporaryCranesCount();
}

// The pointers are borrowed from entries that disappear on expiry, so they should not be kept
// across frames.
std::vector<const ITimingProcess*> CraneManager::TemporaryCranes() const {
  std::vector<const ITimingProcess*> result;
  for (const TemporaryCrane& crane : _temporaryCranes) result.push_back(crane.Process.get());
  return result;
}

// Returns one entry per free crane, temporary ones first. Crane12h represents a temporary crane of
// whatever length. The capped occupied counts matter here: a negative difference would turn into a
// huge size in the cast.
std::vector<CurrencyType> CraneManager::GetUnoccupiedCranes() const {
  std::vector<CurrencyType> result(static_cast<std::size_t>(TemporaryCranesCount() - OccupiedTemporaryCranes()),
                                   CurrencyType::Crane12h);
  result.insert(result.end(), static_cast<std::size_t>(_permanentCranes - OccupiedPermanentCranes()),
                CurrencyType::Crane);
  return result;
}

void CraneManager::AddCranes(std::int64_t count) {
  _permanentCranes += count;
  CraneCountChangedEvent.Fire(static_cast<std::int32_t>(count), CurrencyType::Crane);
}

void CraneManager::AddTemporaryCranes(std::int32_t count, CurrencyType currencyType) {
  const double duration = TemporaryCraneDurationSeconds(currencyType);
  for (std::int32_t i = 0; i < count; ++i) {
    _temporaryCranes.push_back({std::make_shared<TimingProcess>(_timing, duration, DeltaTimeType::Game), std::nullopt});
    StartExpiry(_temporaryCranes.back());
  }
  // Fired once for the whole batch, after all entries are in the list, so listeners see the final
  // count.
  CraneCountChangedEvent.Fire(count, currencyType);
}

void CraneManager::AddEarnedCranes(const Currencies& currencies) {
  if (const std::int64_t cranes = currencies.GetValue(CurrencyType::Crane); cranes > 0) AddCranes(cranes);
  for (CurrencyType type : {CurrencyType::Crane12h, CurrencyType::Crane18h, CurrencyType::Crane24h,
                            CurrencyType::Crane48h, CurrencyType::Crane72h}) {
    const std::int64_t count = currencies.GetValue(type);
    // A count beyond any real grant is a broken reward, not a reason to build millions of timers.
    if (count > 0) AddTemporaryCranes(static_cast<std::int32_t>(std::min<std::int64_t>(count, 1000)), type);
  }
}

// The routine is stored in the entry so that the destructor can stop it later. It gets its own
// share of the timer, which therefore lives as long as the routine waits on it.
void CraneManager::StartExpiry(TemporaryCrane& crane) {
  crane.Expiry = ExpiryRoutine(crane.Process);
  _routineRunner.StartRoutine(*crane.Expiry);
}

engine::Routine CraneManager::ExpiryRoutine(std::shared_ptr<TimingProcess> process) {
  // Always waits at least one frame: the first step runs while the list is being filled.
  co_yield *process;
  // Looks the entry up again by its timer, because other cranes may have been added or removed
  // during the wait.
  const auto found = std::find_if(_temporaryCranes.begin(), _temporaryCranes.end(),
                                  [&](const TemporaryCrane& crane) { return crane.Process == process; });
  if (found == _temporaryCranes.end()) co_return;
  // The routine ends with this step; its handle goes with the entry.
  found->Expiry.reset();
  _temporaryCranes.erase(found);
  // Fired after the removal, so listeners already see the lower count. Crane12h is reported
  // whatever the crane's real length was.
  CraneCountChangedEvent.Fire(-1, CurrencyType::Crane12h);
}

// With enough free cranes the action runs before this call returns, and gets Currency::Invalid
// because no hire was paid for. Otherwise one of the two callbacks runs later, depending on the
// popup.
void CraneManager::CheckCraneAvailable(CraneAvailableAction craneAvailableAction, std::function<void()> cancelAction,
                                       std::int32_t requiredCraneCount) {
  if (AvailableCraneCount() >= requiredCraneCount) {
    if (craneAvailableAction) craneAvailableAction(Currency::Invalid);
    return;
  }
  auto onSuccess = [action = std::move(craneAvailableAction)](const Currency& hireCost) {
    if (action) action(hireCost);
  };
  // The popup may outlive this manager, so the event is fired only while the lifetime guard holds.
  // The caller's own cancel action does not depend on the guard and runs first, so listeners such
  // as the crane offers react after the caller has finished.
  auto onCancel = [this, guard = _lifetime.guard(), cancel = std::move(cancelAction)] {
    if (cancel) cancel();
    if (guard) CraneHireCanceledEvent.Fire();
  };
  _popupManager.RequestInActiveSequence(
      std::make_shared<CraneHireBuyPopupRequest>(std::move(onSuccess), std::move(onCancel), true));
}

// Does not check that a crane is free; callers do that beforehand, for example through
// CheckCraneAvailable. The returned record is also the key for StopTracking, so the caller has to
// keep it.
std::shared_ptr<const CraneProcess> CraneManager::StartTracking(IBuilding& building,
                                                                std::shared_ptr<UpspeedableProcess> upspeedableProcess,
                                                                BuildingProcessType processType, CraneType craneType,
                                                                std::int32_t craneCount) {
  // Measured before the record is added, so the event can carry the difference: taking two of
  // three free cranes reports -2.
  const std::int64_t before = AvailableCraneCount();
  const CurrencyType currency = craneType == CraneType::Permanent ? CurrencyType::Crane : CurrencyType::Crane12h;
  auto process = std::make_shared<const CraneProcess>(
      CraneProcess{building, std::move(upspeedableProcess), processType, craneType, craneCount, currency});
  _occupiedCranes.push_back(process);
  FireBuildCountChanged(before);
  return process;
}

void CraneManager::StopTracking(const CraneProcess& craneProcess) {
  // Compares addresses, so only the very record that StartTracking returned matches. A second call
  // for the same record finds nothing and fires no event.
  const auto found = std::find_if(_occupiedCranes.begin(), _occupiedCranes.end(),
                                  [&](const auto& tracked) { return tracked.get() == &craneProcess; });
  if (found == _occupiedCranes.end()) return;
  const std::int64_t before = AvailableCraneCount();
  // Kept alive until the event has gone out: the caller's record may be the last owner.
  const std::shared_ptr<const CraneProcess> removed = *found;
  _occupiedCranes.erase(found);
  FireBuildCountChanged(before);
}

// The value is negative when cranes are taken and positive when they are freed. It can be 0 when
// more cranes are tracked than owned, since the occupied counts are capped.
void CraneManager::FireBuildCountChanged(std::int64_t availableBefore) {
  BuildCountChangedEvent.Fire(static_cast<std::int32_t>(AvailableCraneCount() - availableBefore));
}

void CraneManager::ShowCranesOverview() {
  _popupManager.RequestInActiveSequence(std::make_shared<CranesOverviewPopupRequest>(
      *this, _featureFlagProperties.CranesOverviewIAPEnabled(), GameContext::Default));
}

void CraneManager::ShowStartUsingCrane() {
  // Shows nothing: the idle crane card's button should open the shop on its commercial tab, and that
  // request is not made here.
}

// Returns at most two reminders, one for a crane about to expire and one for an unused crane, and
// none without temporary cranes.
std::vector<NotificationData> CraneManager::GetNotifications() const {
  std::vector<NotificationData> notifications;
  if (_temporaryCranes.empty()) return notifications;
  double shortest = _temporaryCranes.front().Process->TimeLeft();
  for (const TemporaryCrane& crane : _temporaryCranes) shortest = std::min(shortest, crane.Process->TimeLeft());
  const std::int64_t occupied = OccupiedPermanentCranes() + OccupiedTemporaryCranes();
  const bool idleCrane = occupied < TemporaryCranesCount();
  // Both reminders name the crane in the player's language; the text is fixed when scheduled.
  const LocalizedString craneName = Localization::Key("currency.crane$1");
  for (const TemporaryCrane& crane : _temporaryCranes) {
    const TimingProcess& process = *crane.Process;
    if (shortest < process.Duration() / 2 && shortest < NotificationLeadSeconds && idleCrane) {
      const auto seconds = static_cast<std::int64_t>(std::trunc(process.TimeLeft() - NotificationLeadSeconds));
      // A reminder due now or in the past would only confuse; the crane may already be gone.
      if (seconds > 0) {
        notifications.emplace_back(NotificationId::UseTemporaryCrane, NotificationChannelId::General, seconds,
                                   Localization::Format(Localization::Key("temporary_constructor_notification_x_expires_soon"), {craneName}));
      }
      break;
    }
  }
  if (idleCrane) {
    notifications.emplace_back(NotificationId::UseTemporaryCrane, NotificationChannelId::General,
                               static_cast<std::int64_t>(NotificationLeadSeconds),
                               Localization::Format(Localization::Key("temporary_special_reward_notification_unused_x"), {craneName}));
  }
  return notifications;
}

StorageDictionary CraneManager::Serialize() const {
  StorageDictionary storage = _storage;
  // The constructor reads this key as a 32-bit number, so a larger count is capped. Wrapping round
  // to a negative value would load as 0 cranes.
  storage.Set(CraneCountKey, static_cast<std::int32_t>(std::min<std::int64_t>(_permanentCranes, INT32_MAX)));
  std::vector<StorageDictionary> branches;
  for (const TemporaryCrane& crane : _temporaryCranes) branches.push_back(crane.Process->Serialize());
  // Written even when the list is empty, so that expired cranes in the copied storage do not come
  // back on the next load.
  storage.SetCollection(TemporaryCranesKey, branches);
  return storage;
}

}  // namespace isle
