/*
 * Takes a walker balloon from the availability check to its end, with the reward or dialog a tap
 * brings and the cooldown stamps that outlast it. Shown() stamps the kind's data, takes a place in
 * the group and may start a timer. A tap goes through Collect(), which runs the kind's
 * OnCollected() and then Expire(); the timer goes straight to Expire(). Expire() gives the place
 * back through OnExpired() and then fires ExpiredEvent. The balloons hold their data and
 * dependencies by reference, so both must outlive them.
 */
#include "src/citylife/walker_balloons/walker_balloon.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "src/buildings/building/building.h"
#include "src/buildings/kinds/residential_building.h"
#include "src/citylife/camera_operator/island_camera_operator.h"
#include "src/core/game_state/game_state.h"
#include "src/core/game_state/i_city_stats.h"
#include "src/core/game_stats/game_stats.h"
#include "src/core/wallet/balance.h"
#include "src/economy/currencies/flying_currencies_data.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/foundations/korv_linq/engine_random_provider.h"
#include "src/foundations/scheduling/routine_runner.h"
#include "src/foundations/timing/timing.h"
#include "src/foundations/timing/timing_waits.h"
#include "src/liveops/event_managers/i_live_ops_event_query_manager.h"
#include "src/popups/generic_popup/generic_popup_request.h"
#include "src/popups/building_popup/built_building_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/quests/city_advisor/i_city_advisor.h"
#include "src/grid/island/island.h"

namespace isle {

// The stamps are read from _storage, not from the parameter, which has been moved from by then;
// this relies on _storage being declared first. A kind with no saved stamps starts at 0.
WalkerBalloonData::WalkerBalloonData(StorageDictionary storage, WalkerBalloonGroupData& groupData,
                                     GameState& gameState, std::shared_ptr<const WalkerBalloonProperties> properties)
    : _storage(std::move(storage)),
      _groupData(groupData),
      _gameState(gameState),
      _properties(std::move(properties)),
      _minutesPlayedAtLastClick(_storage.Get<std::int64_t>(MinutesPlayedAtLastClickKey, 0)),
      _minutesPlayedAtLastShown(_storage.Get<std::int64_t>(MinutesPlayedAtLastShownKey, 0)) {}

std::int64_t WalkerBalloonData::MinutesPlayed() const { return _gameState.TotalMinutesPlayed().Value(); }

// Cooldowns count minutes played, not time on the wall: a click at minute 100 with a cooldown of
// 30 blocks the kind until minute 130. As a missing stamp reads as 0, a new game must also be
// played for the longer of the two cooldowns before the kind first appears.
bool WalkerBalloonData::IsAvailable() const {
  const std::int64_t now = MinutesPlayed();
  return _groupData.IsAvailable() && now - _minutesPlayedAtLastClick >= _properties->CooldownAfterClickMinutes() &&
         now - _minutesPlayedAtLastShown >= _properties->CooldownAfterShowMinutes();
}

// The show cooldown runs from the moment the balloon appears, as Hidden() sets no stamp.
void WalkerBalloonData::Shown() {
  _minutesPlayedAtLastShown = MinutesPlayed();
  _groupData.Shown();
}

void WalkerBalloonData::Hidden() { _groupData.Hidden(); }

// Only stamps the click; the place in the group comes back through Hidden() when the balloon
// expires.
void WalkerBalloonData::Collected() { _minutesPlayedAtLastClick = MinutesPlayed(); }

StorageDictionary WalkerBalloonData::Serialize() const {
  // Starts from a copy of the loaded storage, so entries other than the two stamps are carried
  // over.
  StorageDictionary storage = _storage;
  storage.Set(MinutesPlayedAtLastClickKey, _minutesPlayedAtLastClick);
  storage.Set(MinutesPlayedAtLastShownKey, _minutesPlayedAtLastShown);
  return storage;
}

WalkerBalloon::WalkerBalloon(WalkerBalloonData& data, std::shared_ptr<const WalkerBalloonProperties> properties,
                             WalkerType walkerType, const WalkerBalloonDependencies& dependencies)
    : _dependencies(dependencies), _properties(std::move(properties)), _data(data), _walkerType(walkerType) {}

// The timer routine uses this object when it resumes, so it must be stopped first. Destruction
// neither fires ExpiredEvent nor gives the group place back; that is the work of Expire().
WalkerBalloon::~WalkerBalloon() {
  if (!_expireRoutine.IsEmpty() && _dependencies.RoutineRunner != nullptr) {
    _dependencies.RoutineRunner->StopRoutine(_expireRoutine);
  }
}

bool WalkerBalloon::IsAvailable() const { return _data.IsAvailable(); }

void WalkerBalloon::Shown() {
  // Shown again by a new view: it counts once, and its timer keeps running.
  if (_shown || _expired) return;
  _shown = true;
  _data.Shown();
  // A negative duration means no timer, and the balloon stays until it is tapped or expired from
  // elsewhere. Zero still starts one.
  if (_properties->ShowDurationSeconds() >= 0 && _dependencies.RoutineRunner != nullptr &&
      _dependencies.Timing != nullptr) {
    // Stored before it is started, so that the routine's own clearing of _expireRoutine can't be
    // overwritten by a later assignment.
    _expireRoutine = ExpireAfter(_properties->ShowDurationSeconds());
    _dependencies.RoutineRunner->StartRoutine(_expireRoutine);
  }
}

engine::Routine WalkerBalloon::ExpireAfter(double seconds) {
  co_yield WaitForUnscaledTimeSeconds(_dependencies.Timing->TrustedClock(), seconds);
  // Cleared first, or Expire() would find the handle and stop the very routine it is being called
  // from.
  _expireRoutine = engine::Routine();
  Expire();
}

void WalkerBalloon::Collect() {
  if (_expired) return;
  // The reward comes before the expiry because OnExpired() may drop what the reward needs, such as
  // the upgrade kind's house.
  OnCollected();
  Expire();
}

void WalkerBalloon::Expire() {
  if (_expired) return;
  if (!_expireRoutine.IsEmpty()) {
    if (_dependencies.RoutineRunner != nullptr) _dependencies.RoutineRunner->StopRoutine(_expireRoutine);
    _expireRoutine = engine::Routine();
  }
  // OnExpired() sets _expired before the event fires, so a listener that calls Expire() or
  // Collect() again returns at once.
  OnExpired();
  ExpiredEvent.Fire(*this);
}

void WalkerBalloon::OnCollected() {
  _data.Collected();
  if (_dependencies.GameStats != nullptr) _dependencies.GameStats->WalkerBalloonTapped(_walkerType);
}

// Only a balloon that was shown gives its place in the group back.
void WalkerBalloon::OnExpired() {
  if (_shown) _data.Hidden();
  // An override of OnExpired() must call this version, as nothing else sets the flag that keeps a
  // balloon from expiring or paying twice.
  _expired = true;
}

// CurrenciesCollectedEvent fires even without a Balance, so it tells of the reward and not of a
// credited account. The multiplier is only passed along here; the currency must already include
// it.
void WalkerBalloon::Earn(const Currency& currency, int flyingCurrencies, const engine::Decimal& multiplier) {
  if (_dependencies.Balance != nullptr) {
    _dependencies.Balance->EarnCurrencies(currency, CurrenciesEarnedReason::WalkerBalloon,
                                          FlyingCurrenciesData(_earnSource, flyingCurrencies, multiplier));
  }
  CurrenciesCollectedEvent.Fire(currency, multiplier);
}

std::int64_t CashWalkerBalloon::RandomCash(std::int32_t level, IRandomProvider& random) {
  // Whole tens of the level count: level 37 gives factor 3 and a draw from 60 to 149, while level
  // 9 gives 0, raised to 1, and a draw from 20 to 49. The upper limit keeps 50 * factor at
  // 50,000,000 or less, well inside 32 bits.
  const std::int32_t factor = std::clamp(level / 10, 1, 1000000);
  return random.Range(20 * factor, 50 * factor);
}

void CashWalkerBalloon::OnCollected() {
  WalkerBalloon::OnCollected();
  const std::int32_t level = _dependencies.XPLevel != nullptr ? _dependencies.XPLevel->Level() : 1;
  Earn(Currency::CashCurrency(RandomCash(level, korv_detail::ProviderOrDefault(_dependencies.Random))), 1,
       engine::Decimal::One);
}

// At the maximum level the kind is not offered. Without an XPLevel that test is skipped.
bool XPWalkerBalloon::IsAvailable() const {
  return WalkerBalloon::IsAvailable() &&
         (_dependencies.XPLevel == nullptr || !_dependencies.XPLevel->HasReachedMaxLevel());
}

void XPWalkerBalloon::OnCollected() {
  WalkerBalloon::OnCollected();
  // With properties of another class the tap is still counted and the cooldown still starts, but
  // nothing is paid.
  const auto* properties = dynamic_cast<const XPWalkerBalloonProperties*>(_properties.get());
  if (properties == nullptr) return;
  const engine::Decimal multiplier = _dependencies.LiveOpsEventQueryManager != nullptr
                                         ? _dependencies.LiveOpsEventQueryManager->GetXPMultiplier()
                                         : engine::Decimal::One;
  const std::int32_t level = _dependencies.XPLevel != nullptr ? _dependencies.XPLevel->Level() : 1;
  const std::int64_t amount =
      properties->GetRandomReward(level, multiplier, korv_detail::ProviderOrDefault(_dependencies.Random));
  // The number of flying icons follows the multiplier, rounded to a whole number. In the default
  // rounding mode halves go to the even neighbour, so 1.5 and 2.5 both give 2.
  const auto flying = static_cast<int>(std::nearbyint(static_cast<float>(multiplier.ToDouble())));
  Earn(Currency::XPCurrency(amount), flying, multiplier);
}

void SilverKeyWalkerBalloon::OnCollected() {
  WalkerBalloon::OnCollected();
  const auto* properties = dynamic_cast<const AmountWalkerBalloonProperties*>(_properties.get());
  if (properties == nullptr) return;
  const std::int32_t low = properties->MinAmount();
  // A maximum below the minimum is raised to it: 3 and 1 become 3 and 3, which always yields 3
  // keys.
  const std::int32_t high = std::max(low, properties->MaxAmount());
  IRandomProvider& random = korv_detail::ProviderOrDefault(_dependencies.Random);
  // Range leaves out its upper end, so one is added to make the maximum reachable: 1 to 3 becomes
  // Range(1, 4). At INT32_MAX the addition would overflow, so there the top value itself is never
  // drawn.
  const std::int64_t keys = high == INT32_MAX ? random.Range(low, high) : random.Range(low, high + 1);
  Earn(Currency::SilverKeyCurrency(keys), 1, engine::Decimal::One);
}

namespace {

// The fields are bare pointers, which is enough because DialogOf() fills them with string literals
// that live as long as the program.
struct AdvisorDialog {
  const char* popupIdentifier;
  const char* bodyKey;
  const char* shopTab;
  const char* icon;
};

AdvisorDialog DialogOf(WalkerBalloonType type) {
  switch (type) {
    case WalkerBalloonType::Community:
      return {"community_walker_balloon", "feedback_build_community_buildings", "Community", "properties/Happiness"};
    case WalkerBalloonType::Residential:
      return {"residential_walker_balloon", "feedback_build_residential_buildings", "Residential", "properties/People"};
    default:
      return {"unemployed_walker_balloon", "feedback_build_commercial_buildings", "Commercial", "properties/Employees"};
  }
}

// The advisor's dialog: its title, the body, OK with the action on the left and a red "later".
std::shared_ptr<GenericPopupRequest> AdvisorPopup(const char* popupIdentifier, const char* bodyKey,
                                                  std::function<void()> okAction) {
  auto request = std::make_shared<GenericPopupRequest>(popupIdentifier, GameContext::Default);
  request->SetTexts(Localization::Key("city_advisor"), Localization::Key(bodyKey), std::nullopt,
                    TextStyleType::Default_Black);
  request->SetLeftOkButton(std::move(okAction), ButtonStyleType::RectangleLarge_Green);
  request->SetRightButton(Localization::Key("perhaps_later"), {}, ButtonStyleType::RectangleLarge_Red);
  return request;
}

}  // namespace

// The gap must be at least 5: with 25 housing, 30 jobs offer the Residential kind and 29 do not.
// Without statistics, or for a type not listed, the balloon is never available.
bool CityAdvisorWalkerBalloon::IsAvailable() const {
  if (!WalkerBalloon::IsAvailable() || _dependencies.CityStats == nullptr) return false;
  const ICityStats& stats = *_dependencies.CityStats;
  // In 64 bits, so that no statistic can overflow the difference.
  const auto difference = [](std::int32_t a, std::int32_t b) { return std::int64_t{a} - std::int64_t{b}; };
  switch (Type()) {
    case WalkerBalloonType::Community: return difference(stats.Housing(), stats.Happiness()) > 4;
    case WalkerBalloonType::Residential: return difference(stats.Jobs(), stats.Housing()) > 4;
    case WalkerBalloonType::Unemployed: return difference(stats.Population(), stats.Jobs()) > 4;
    default: return false;
  }
}

void CityAdvisorWalkerBalloon::OnCollected() {
  WalkerBalloon::OnCollected();
  if (_dependencies.PopupManager == nullptr) return;
  const AdvisorDialog dialog = DialogOf(Type());
  // The shop callback and tab are copied into the button's action, which holds no pointer to the
  // balloon, because Collect() expires the balloon as soon as this method returns.
  std::function<void(std::string_view)> openShop = _dependencies.OpenShopAtTab;
  const std::string tab = dialog.shopTab;
  auto request = AdvisorPopup(dialog.popupIdentifier, dialog.bodyKey, [openShop, tab] {
    if (openShop) openShop(tab);
  });
  request->SetIcon(dialog.icon, std::nullopt, true);
  _dependencies.PopupManager->RequestSinglePopup(std::move(request));
}

namespace {

// Takes the first match in the order of the island's collection, with no ranking among houses.
// Returns null when there is no island or no house qualifies.
ResidentialBuilding* FindUpgradeableHouse(const Island* island) {
  if (island == nullptr) return nullptr;
  for (IBuilding* candidate : island->GridObjectCollection().Buildings()) {
    auto* house = dynamic_cast<ResidentialBuilding*>(candidate);
    if (house != nullptr && house->State() == BuildingState::Normal && house->CanStartUpgrade()) return house;
  }
  return nullptr;
}

bool StandsOn(const Island& island, const Building& building) {
  for (const IBuilding* standing : island.GridObjectCollection().Buildings()) {
    if (standing == static_cast<const IBuilding*>(&building)) return true;
  }
  return false;
}

}  // namespace

// The house is picked once, here, and not replaced if it later stops being upgradeable. With no
// house nothing is subscribed and IsAvailable() stays false.
UpgradeWalkerBalloon::UpgradeWalkerBalloon(WalkerBalloonData& data,
                                           std::shared_ptr<const WalkerBalloonProperties> properties,
                                           WalkerType walkerType, const WalkerBalloonDependencies& dependencies)
    : WalkerBalloon(data, std::move(properties), walkerType, dependencies),
      _building(FindUpgradeableHouse(dependencies.Island)) {
  if (_building == nullptr) return;
  _stateChangedHandle = _building->StateChangedEvent.Add([this](BuildingState state) {
    // Expire() leads to StopWatching(), so this handler is removed while its own event is still
    // firing.
    if (state == BuildingState::Demolishing || state == BuildingState::Destroyed) Expire();
  });
  // A house taken off the island (into the warehouse) may be freed without a state of its own.
  _buildingRemovedHandle = dependencies.Island->BuildingRemovedEvent.Add([this](IIslandBuilding& removed, IslandId) {
    if (_building != nullptr && &removed == static_cast<IIslandBuilding*>(_building)) Expire();
  });
}

// Both handlers capture this, so they must not outlast the balloon. After an expiry _building is
// already null and the call does nothing.
UpgradeWalkerBalloon::~UpgradeWalkerBalloon() { StopWatching(); }

// A non-null _building implies that the island is set and both handles are taken, since the search
// finds no house without an island. This must therefore run before _building is cleared.
void UpgradeWalkerBalloon::StopWatching() {
  if (_building == nullptr) return;
  _building->StateChangedEvent.Remove(_stateChangedHandle);
  _dependencies.Island->BuildingRemovedEvent.Remove(_buildingRemovedHandle);
  _stateChangedHandle = 0;
  _buildingRemovedHandle = 0;
}

bool UpgradeWalkerBalloon::IsAvailable() const { return _building != nullptr && WalkerBalloon::IsAvailable(); }

void UpgradeWalkerBalloon::OnCollected() {
  // Tested before the base call, so a balloon without a house records no click and starts no click
  // cooldown, though Collect() still expires it.
  if (_building == nullptr) return;
  WalkerBalloon::OnCollected();
  if (_dependencies.PopupManager == nullptr) return;
  // The popup answers after the balloon has gone, so the action holds the house and its island,
  // and asks the island whether the house still stands.
  isle::Building* building = _building;
  isle::Island* island = _dependencies.Island;
  isle::PopupManager* popups = _dependencies.PopupManager;
  auto request = AdvisorPopup("upgrade_walker_balloon", "feedback_upgrade_home", [building, island, popups] {
    if (island == nullptr || !StandsOn(*island, *building)) return;
    island->CameraOperator().ScrollTo(*building, ScrollDurationSeconds);
    popups->RequestSinglePopup(std::make_shared<BuiltBuildingPopupRequest>(*building));
  });
  request->SetIcon(building->BuildingProperties(), nullptr);
  popups->RequestSinglePopup(std::move(request));
}

// The order matters: StopWatching() needs _building to reach the house's event, and the base
// version then gives back the group place and sets the flag.
void UpgradeWalkerBalloon::OnExpired() {
  StopWatching();
  _building = nullptr;
  WalkerBalloon::OnExpired();
}

// The advice is asked for at construction, even if the balloon is then never shown. Without an
// advisor, or when it has nothing to say, _advice is null and the balloon is not available.
AdvisorWalkerBalloon::AdvisorWalkerBalloon(WalkerBalloonData& data,
                                           std::shared_ptr<const WalkerBalloonProperties> properties,
                                           WalkerType walkerType, const WalkerBalloonDependencies& dependencies)
    : WalkerBalloon(data, std::move(properties), walkerType, dependencies),
      _advice(dependencies.CityAdvisor != nullptr ? dependencies.CityAdvisor->TryGenerateAdvice() : nullptr) {}

bool AdvisorWalkerBalloon::IsAvailable() const { return _advice != nullptr && WalkerBalloon::IsAvailable(); }

void AdvisorWalkerBalloon::OnCollected() {
  WalkerBalloon::OnCollected();
  if (_advice) _advice->ShowAdvice();
}

}  // namespace isle
