/*
 * Keeps a timed selection of key deals: restores the saved one, replaces it when it expires or the
 * player pays, and saves it with its refresh time. The expired save, the unlock event, the timer
 * and the paid refresh all meet in RefreshKeyDeals, which picks deals, sets the next time and
 * starts the wait again. Deals and their viewed handles sit in two parallel lists, filled by Bind
 * and emptied by UnbindAll. Release ends the timer and the subscriptions and cancels the lifetime
 * that payment callbacks check.
 */
#include "src/economy/key_deals/key_deals_manager.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "src/buildings/properties/building_properties_list.h"
#include "src/core/wallet/balance.h"
#include "src/economy/key_deals/key_deals_popup_request.h"
#include "src/economy/key_deals/key_deals_properties.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/economy/xp_levels/xp_level_unlockable_feature_manager.h"
#include "src/foundations/acdt/anti_cheat_date_time.h"
#include "src/foundations/korv_linq/engine_random_provider.h"
#include "src/foundations/korv_linq/list_extensions.h"
#include "src/foundations/scheduling/routine_runner.h"
#include "src/foundations/timing/timing_waits.h"
#include "src/popups/building_popup/building_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"

namespace isle {

KeyDealsManager::KeyDealsManager(StorageDictionary storage, const KeyDealsProperties& properties,
                                 Dependencies dependencies, IRandomProvider* random)
    : _storage(std::move(storage)),
      _properties(properties),
      _dependencies(std::move(dependencies)),
      _random(random),
      _requirement(std::make_unique<UnlockableFeatureXPLevelRequirement>(
          _dependencies.UnlockableFeatureManager, _dependencies.XPLevel, properties.UnlockLevel())),
      _refreshTime(_storage.GetDateTime(RefreshTimeKey, engine::DateTime::MinValue)) {
  for (StorageDictionary& stored : _storage.GetList<StorageDictionary>(KeyDealsKey)) {
    Bind(KeyDeal::FromStorage(stored, _dependencies.GameStats, _dependencies.BuildingPropertiesList));
  }
  // A save without a refresh time reads as MinValue, so an unlocked player gets a first selection
  // at once. A time still ahead keeps the restored deals and waits out the remainder.
  if (_requirement->IsUnlocked()) {
    if (_refreshTime < _dependencies.Clock.UtcNow()) {
      RefreshKeyDeals();
    } else {
      StartRefreshRoutine();
    }
  } else {
    // While the feature is locked no timer runs; unlocking makes the first pick. A handle of 0
    // means not subscribed, which Release relies on.
    _unlockedHandle = _requirement->UnlockedEvent.Add([this] { RefreshKeyDeals(); });
  }
}

KeyDealsManager::~KeyDealsManager() { Release(); }

// May run twice, by an explicit call and then by the destructor, so the flag makes the second call
// do nothing. It is set first so that RefreshKeyDeals can no longer start a new timer.
void KeyDealsManager::Release() {
  if (_released) return;
  _released = true;
  StopRefreshRoutine();
  if (_unlockedHandle != 0) _requirement->UnlockedEvent.Remove(_unlockedHandle);
  UnbindAll();
  _requirement->Release();
  _lifetime.Cancel();
}

const Currency& KeyDealsManager::RefreshCost() const { return _properties.RefreshCost(); }

bool KeyDealsManager::RequiresAttention() const {
  // A deal of an unknown building can never be seen, so it asks for nothing.
  return std::any_of(_keyDeals.begin(), _keyDeals.end(),
                     [](const auto& deal) { return deal->HasBuilding() && !deal->Viewed(); });
}

// Both lists grow together: the handle at index i belongs to the deal at index i, and UnbindAll
// removes handlers by that pairing.
void KeyDealsManager::Bind(const std::shared_ptr<KeyDeal>& deal) {
  _viewedHandles.push_back(deal->ViewedEvent.Add([this] { AttentionRequiredChangedEvent.Fire(); }));
  _keyDeals.push_back(deal);
}

// A popup can hold a deal longer than this selection does, so the handlers, which capture this
// object, must be removed before the deals are let go.
void KeyDealsManager::UnbindAll() {
  for (std::size_t i = 0; i < _keyDeals.size(); ++i) _keyDeals[i]->ViewedEvent.Remove(_viewedHandles[i]);
  _keyDeals.clear();
  _viewedHandles.clear();
}

// The next time counts from now, not from the old time, so a long absence costs one refresh and
// not several. It must be set before the routine starts, because the routine waits for
// _refreshTime.
void KeyDealsManager::RefreshKeyDeals() {
  if (_released || !_requirement->IsUnlocked()) return;
  PickKeyDeals();
  _refreshTime = _dependencies.Clock.UtcNow().AddSeconds(_properties.RefreshTimeSeconds());
  StartRefreshRoutine();
}

void KeyDealsManager::BuyKeyDealsRefresh() {
  if (!_requirement->IsUnlocked()) return;
  // The payment's answer may come after Release, so the callback tests the guard before it touches
  // this object. A paid refresh also restarts the full waiting time.
  const engine::LifeGuard guard = _lifetime.guard();
  _dependencies.Balance.SpendCurrencies(
      _properties.RefreshCost(), CurrenciesSpentReason::KeyDeals,
      [this, guard](bool success) {
        if (guard && success) RefreshKeyDeals();
      },
      0, [guard] { return static_cast<bool>(guard); });
}

void KeyDealsManager::ShowKeysDeals() {
  _dependencies.PopupManager.RequestSinglePopup(std::make_shared<KeyDealsPopupRequest>());
}

void KeyDealsManager::ShowKeyDeal(const std::shared_ptr<KeyDeal>& deal) {
  // A deal without a building is stopped here because its BuildingProperties would throw.
  if (deal == nullptr || deal->Purchased() || !deal->HasBuilding()) return;
  _dependencies.PopupManager.RequestInActiveSequence(std::make_shared<KeyDealBuildingPopupRequest>(deal));
}

void KeyDealsManager::PickKeyDeals() {
  UnbindAll();
  const std::int32_t level = _dependencies.XPLevel.Level();
  const auto isCandidate = [&](const BuildingProperties& building) {
    if (_dependencies.IsSurfaceUnlocked && !_dependencies.IsSurfaceUnlocked(building)) return false;
    // The first listed unlock level decides; a building with no levels counts as level 0.
    const std::int32_t firstUnlock = building.UnlockLevels().empty() ? 0 : building.UnlockLevels().front();
    const std::int32_t above = building.BuildingRarity() == BuildingRarity::Common
                                   ? _properties.MaxLevelsHigherCashBuilding()
                                   : _properties.MaxLevelsHigherGoldBuilding();
    // The limit is exclusive: at level 10 with a margin of 3, a building first unlocked at 12
    // qualifies and one at 13 does not. The sum is made in 64 bits so that a large margin cannot
    // overflow.
    return std::int64_t{firstUnlock} < std::int64_t{level} + above;
  };
  std::vector<const BuildingProperties*> candidates = _dependencies.BuildingPropertiesList.GetBuildings(
      BuildingAvailability::KeyDeal, BuildingType::All, isCandidate);
  IRandomProvider& random = korv_detail::ProviderOrDefault(_random);
  ListExtensions::ShuffleNonAlloc(candidates, &random);
  // A negative amount becomes 0 before the cast, which would otherwise turn it into a huge size.
  const auto amount = static_cast<std::size_t>(std::max(0, _properties.Amount()));
  // Cutting the shuffled list draws the deals without picking an entry twice. A shorter list is
  // used whole, and the shortfall is logged below.
  if (candidates.size() > amount) candidates.resize(amount);
  const Range<engine::Decimal>& range = _properties.PriceModifierRange();
  for (const BuildingProperties* building : candidates) {
    const std::int32_t accessoryIndex =
        _dependencies.RandomUnusedAccessoryIndex ? _dependencies.RandomUnusedAccessoryIndex(*building) : -1;
    // Scales the random draw into the modifier range: with 0.8 to 1.2, a draw of 0.25 gives 0.9,
    // and a cost of 50 becomes 45.
    const engine::Decimal modifier =
        range.Minimum + engine::Decimal::FromFloat(random.Range()) * (range.Maximum - range.Minimum);
    const Currency& cost = building->GetKeyDealCost();
    Currency price(cost.Name(), Currency::Multiply(cost.Value(), modifier, Currency::RoundingMethod::Nearest));
    Bind(std::make_shared<KeyDeal>(*building, _dependencies.GameStats, accessoryIndex, std::move(price)));
  }
  if (_keyDeals.size() < amount) {
    engine::Log::ErrorFormat("Only {0} out of {1} key deals could be created", _keyDeals.size(), _properties.Amount());
  }
  // Fired once the whole selection is bound, so listeners never see it half filled. The new deals
  // are unseen, so the attention state is announced too.
  KeyDealsChangedEvent.Fire();
  AttentionRequiredChangedEvent.Fire();
}

void KeyDealsManager::StopRefreshRoutine() {
  if (!_refreshRoutine) return;
  // The member is emptied before the runner is called, so it no longer names a routine that is
  // being stopped.
  const engine::Routine running = std::move(*_refreshRoutine);
  _refreshRoutine.reset();
  if (_dependencies.RoutineRunner.HasLiveHost()) _dependencies.RoutineRunner.StopRoutine(running);
}

void KeyDealsManager::StartRefreshRoutine() {
  // Ends an earlier wait first; otherwise a paid refresh would leave the old timer running beside
  // the new one.
  StopRefreshRoutine();
  _refreshRoutine = RefreshRoutine();
  _dependencies.RoutineRunner.StartRoutine(*_refreshRoutine);
}

engine::Routine KeyDealsManager::RefreshRoutine() {
  co_yield WaitUntilUTCDateTime(_dependencies.Clock, _refreshTime);
  // Cleared before the refresh, because RefreshKeyDeals reaches StopRefreshRoutine, which would
  // otherwise stop the very routine that is executing this line.
  _refreshRoutine.reset();
  RefreshKeyDeals();
}

StorageDictionary KeyDealsManager::Serialize() const {
  // Starts from a copy of the loaded dictionary, so keys this class does not know survive the
  // save; the refresh time and the deals are then overwritten.
  StorageDictionary storage = _storage;
  storage.SetDateTime(RefreshTimeKey, _refreshTime);
  std::vector<StorageDictionary> deals;
  deals.reserve(_keyDeals.size());
  for (const auto& deal : _keyDeals) deals.push_back(deal->Serialize());
  storage.SetCollection(KeyDealsKey, deals);
  return storage;
}

}  // namespace isle
