/*
 * Runs a calendar of presents from creation or loading, through the daily claim, to saving.
 * Opening a present only picks a random unclaimed reward and requests a claim popup; the
 * calendar's state changes when that popup's Collect calls ClaimReward, which pays through a
 * callback. The claimed flag, set by a claim and cleared by the daily manager's lapse event, gates
 * both steps. Bags are appended and kept after they run out, because the last one is the current
 * one, their number selects the next definition, and the claimed rewards in them tell which
 * presents are open.
 */
#include "src/liveops/advent_calendar_event/advent_calendar_event.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "src/adsanalytics/analytics/analytics.h"
#include "src/economy/currencies/reward/reward_distributor.h"
#include "src/foundations/acdt/anti_cheat_date_time.h"
#include "src/foundations/korv_linq/i_read_only_list_extensions.h"
#include "src/liveops/events/live_ops_event_error_logger.h"
#include "src/economy/currencies/reward/building_reward.h"
#include "src/popups/info_panels_popup/info_panels_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/services/localization/localization.h"
#include "src/services/notifications/notifications_manager.h"

namespace isle {

namespace {

constexpr const char* RewardKey = "Reward";
constexpr const char* HasBeenClaimedKey = "hasBeenClaimed";
constexpr const char* PopupItemIndexKey = "popupItemIndex";
constexpr const char* RewardsKey = "rewards";

StorageDictionary ChildOrNew(const StorageDictionary& storage, std::string_view key) {
  std::optional<StorageDictionary> child = storage.TryGetStorageDict(key);
  return child ? *child : StorageDictionary();
}

// A non-finite delay is caught first because casting it to an integer is undefined. Finite values
// lose their fraction, so 90.7 becomes 90.
std::int64_t DelaySeconds(engine::TimeSpan delay) {
  const double seconds = delay.TotalSeconds();
  if (!std::isfinite(seconds)) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int64_t>(seconds);
}

// Counts date changes, not 24-hour spans: from 23:00 to 01:00 the next morning is 1. Both dates
// get the same kind, so only the dates themselves enter the subtraction.
std::int32_t WholeDaysBetween(engine::DateTime from, engine::DateTime to) {
  return (engine::DateTime::SpecifyKind(to.Date(), engine::DateTimeKind::Utc) -
          engine::DateTime::SpecifyKind(from.Date(), engine::DateTimeKind::Utc))
      .Days();
}

}  // namespace

AdventCalendarEventPopupRequest::AdventCalendarEventPopupRequest(AdventCalendarEvent& calendar)
    : GameplayEventPopupRequest(PopupTypeName, calendar, PopupDismissableType::All) {}

AdventCalendarEventClaimRewardPopupRequest::AdventCalendarEventClaimRewardPopupRequest(AdventCalendarEvent& calendar,
                                                                 std::int32_t popupItemIndex,
                                                                 std::shared_ptr<AdventCalendarReward> reward)
    : GameplayEventPopupRequest(PopupTypeName, calendar, PopupDismissableType::None),
      _popupItemIndex(popupItemIndex),
      _reward(std::move(reward)) {}

// ClaimReward can still refuse after these checks, for instance when the present is already open,
// so the result comes from the callback. The callback captures a local by reference, which works
// because ClaimReward runs it before returning.
bool AdventCalendarEventClaimRewardPopupRequest::Collect(RewardDistributor& distributor) {
  AdventCalendarEvent* calendar = GameplayEvent();
  if (calendar == nullptr || _reward == nullptr || !calendar->CanClaimReward()) return false;
  bool paid = false;
  calendar->ClaimReward(_popupItemIndex, _reward, [&](const AdventCalendarReward& claimed) {
    distributor.AddPendingReward(claimed.Reward(), BuildingObtainSource::AdventCalendarEvent,
                                 CurrenciesEarnedReason::AdventCalendarEvent);
    paid = true;
  });
  return paid;
}

AdventCalendarReward::AdventCalendarReward(isle::Reward reward) : _reward(std::move(reward)) {}

// The other members are read from _storage, so it must stay the first one declared in the class.
// Missing keys load as an unclaimed reward with present index -1.
AdventCalendarReward::AdventCalendarReward(StorageDictionary storage, const IBuildingPropertiesList& buildings)
    : _storage(std::move(storage)),
      _reward(GetReward(_storage, RewardKey, buildings)),
      _hasBeenClaimed(_storage.Get<bool>(HasBeenClaimedKey, false)),
      _popupItemIndex(_storage.Get<std::int32_t>(PopupItemIndexKey, -1)) {}

// Writes into the dictionary the reward was loaded from, which is why _storage is mutable in a
// const method. The three keys must match those read by the loading constructor.
StorageDictionary AdventCalendarReward::Serialize() const {
  _storage.Set(RewardKey, _reward.Serialize());
  _storage.Set(HasBeenClaimedKey, _hasBeenClaimed);
  _storage.Set(PopupItemIndexKey, _popupItemIndex);
  return _storage;
}

// Makes one reward per currency entry, building and road, and each claim uses up one of them. Two
// currencies, one building and one road give four rewards, enough for four claims.
AdventCalendarRewardBag::AdventCalendarRewardBag(const AdventCalendarRewardBagProperties& properties) {
  for (std::size_t i = 0; i < properties.Rewards.KeyCount(); ++i) {
    _rewards.push_back(std::make_shared<AdventCalendarReward>(Reward(properties.Rewards.GetCurrencyAt(i))));
  }
  for (const IBuildingProperties* building : properties.Buildings) {
    _rewards.push_back(std::make_shared<AdventCalendarReward>(Reward(*building)));
  }
  for (RoadType road : properties.Roads) _rewards.push_back(std::make_shared<AdventCalendarReward>(Reward(road)));
}

AdventCalendarRewardBag::AdventCalendarRewardBag(StorageDictionary storage, const IBuildingPropertiesList& buildings)
    : _storage(std::move(storage)) {
  for (StorageDictionary& reward : _storage.GetList<StorageDictionary>(RewardsKey)) {
    _rewards.push_back(std::make_shared<AdventCalendarReward>(reward, buildings));
  }
}

// An empty bag also counts as fully claimed, since all_of is true for an empty range.
bool AdventCalendarRewardBag::HaveAllRewardsBeenClaimed() const {
  return std::all_of(_rewards.begin(), _rewards.end(), [](const auto& reward) { return reward->HasBeenClaimed(); });
}

// The pointers returned here and by UnclaimedRewards are not owned by the caller; the bag's shared
// pointers keep the rewards alive.
std::vector<AdventCalendarReward*> AdventCalendarRewardBag::ClaimedRewards() {
  std::vector<AdventCalendarReward*> claimed;
  for (const auto& reward : _rewards) {
    if (reward->HasBeenClaimed()) claimed.push_back(reward.get());
  }
  return claimed;
}

std::vector<AdventCalendarReward*> AdventCalendarRewardBag::UnclaimedRewards() {
  std::vector<AdventCalendarReward*> unclaimed;
  for (const auto& reward : _rewards) {
    if (!reward->HasBeenClaimed()) unclaimed.push_back(reward.get());
  }
  return unclaimed;
}

StorageDictionary AdventCalendarRewardBag::Serialize() const {
  std::vector<StorageDictionary> rewards;
  for (const auto& reward : _rewards) rewards.push_back(reward->Serialize());
  _storage.SetCollection(RewardsKey, rewards);
  return _storage;
}

AdventCalendarEvent::AdventCalendarEvent(StorageDictionary storage,
                                         const std::shared_ptr<AdventCalendarLiveOpsEvent>& liveOpsEvent,
                                         const Dependencies& dependencies)
    : GameplayEvent(std::move(storage), liveOpsEvent, dependencies.Wallet, dependencies.Popups,
                    isle::GameContext::AdventCalendarEvent, {}),
      _dependencies(dependencies) {
  // A single request object is kept for the calendar's whole life, so OpenEventPopup can ask
  // whether this very request is already queued.
  _eventPopupRequest = std::make_shared<AdventCalendarEventPopupRequest>(*this);
  StorageDictionary& stored = Storage();
  _hasClaimedRewardToday = stored.Get<bool>(HasClaimedRewardTodayKey, false);
  _lastClaimedDateTime = stored.GetDateTime(LastClaimedKey, engine::DateTime::MinValue);
  // Stored order matters: the last bag loaded becomes the current one.
  for (StorageDictionary& bag : stored.GetList<StorageDictionary>(WeeksKey)) {
    _rewardBags.push_back(std::make_unique<AdventCalendarRewardBag>(bag, *_dependencies.Buildings));
  }
  // Colours are random, so they are drawn once and then saved; drawing them on each load would
  // repaint the presents.
  if (stored.Contains(ItemColoursKey)) {
    _itemColours = stored.GetEnums<PresentColours>(ItemColoursKey);
  } else {
    _itemColours = GenerateColours();
  }
  _dailyManager = std::make_unique<AdventCalendarDailyManager>(ChildOrNew(stored, DailyManagerKey),
                                                               *_dependencies.Runner, *_dependencies.Clock,
                                                               _dependencies.LocalProperties->DayRefreshTimeOffset());
  // The handler captures this, which holds because the calendar owns the daily manager that fires
  // the event.
  _dailyManager->DayLapsedEvent.Add([this] { OnDayLapsed(); });
  // Registration comes last: if an earlier step throws, the destructor does not run, and a
  // provider registered by then would stay behind as a dangling reference.
  if (_dependencies.Notifications != nullptr) {
    _dependencies.Notifications->RegisterNotificationProvider(*this);
    _notificationsRegistered = true;
  }
}

AdventCalendarEvent::~AdventCalendarEvent() { AdventCalendarEvent::Release(); }

std::unique_ptr<AdventCalendarEvent> AdventCalendarEvent::CreateNew(
    const std::shared_ptr<AdventCalendarLiveOpsEvent>& liveOpsEvent, const Dependencies& dependencies) {
  // Empty storage makes the constructor fall back to its defaults: nothing claimed, the minimum
  // date as last claim, and newly drawn colours. There is no bag until EnterEnabledState creates
  // the first.
  return std::make_unique<AdventCalendarEvent>(StorageDictionary(), liveOpsEvent, dependencies);
}

std::unique_ptr<AdventCalendarEvent> AdventCalendarEvent::TryLoadFromStorage(
    StorageDictionary storage, const std::shared_ptr<AdventCalendarLiveOpsEvent>& liveOpsEvent,
    const Dependencies& dependencies) {
  if (!ValidateLiveOpsEvent(storage, liveOpsEvent.get(), "AdventCalendarEvent", "AdventCalendarLiveOpsEvent")) {
    return nullptr;
  }
  // The constructor parses the stored data and may throw; standard exceptions end here as a logged
  // null result.
  try {
    return std::make_unique<AdventCalendarEvent>(std::move(storage), liveOpsEvent, dependencies);
  } catch (const std::exception& error) {
    // A damaged calendar is dropped; the player starts a new one.
    LiveOpsEventErrorLogger::LogError(LiveOpsEventType::AdventCalendar, liveOpsEvent->Id(),
                                      std::string("Failed to load AdventCalendarEvent from storage: ") + error.what());
    return nullptr;
  }
}

engine::DateTime AdventCalendarEvent::UtcNow() const { return _dependencies.Clock->UtcNow(); }

std::int32_t AdventCalendarEvent::TotalEventDays() const { return WholeDaysBetween(StartTime(), EndTime()); }

// Counts from 1. For an event from 1 December to 25 December, TotalEventDays is 24, 1 December is
// day 1 and 24 December is day 24.
std::int32_t AdventCalendarEvent::CurrentEventDay() const { return WholeDaysBetween(StartTime(), UtcNow()) + 1; }

// Judges by the calendar, not by the bags: true on the last day once that day's reward is claimed,
// and on every later day, even if presents were left unopened.
bool AdventCalendarEvent::HaveAllRewardsBeenClaimed() const {
  const std::int32_t day = CurrentEventDay();
  const std::int32_t total = TotalEventDays();
  return (day == total && _hasClaimedRewardToday) || day > total;
}

// A due day is lapsed before the routine starts, so a claimed flag loaded from an earlier day is
// cleared on entry. Entering again adds no bag while the current one still has rewards.
void AdventCalendarEvent::EnterEnabledState() {
  _dailyManager->StartLapseDayRoutineNow();
  TryCreateNextRewardBag();
}

void AdventCalendarEvent::OnDayLapsed() {
  // Cleared before the event fires, so listeners that call CanClaimReward already see true.
  _hasClaimedRewardToday = false;
  CanClaimRewardChangedEvent.Fire(true);
}

// The empty check must precede size() - 1, which would wrap around for an unsigned zero. Once the
// definitions run out, the last one repeats: with three definitions and three bags made, min(3, 2)
// selects index 2 again.
void AdventCalendarEvent::TryCreateNextRewardBag() {
  const AdventCalendarRewardBag* current = CurrentRewardBag();
  if (current != nullptr && !current->HaveAllRewardsBeenClaimed()) return;
  const auto& all = _dependencies.LocalProperties->AllRewardBagProperties();
  if (all.empty()) return;
  const std::size_t index = std::min(_rewardBags.size(), all.size() - 1);
  _rewardBags.push_back(std::make_unique<AdventCalendarRewardBag>(all[index]));
}

// Returns the bag's own shared object, not a copy, so marking it in ClaimReward also marks it in
// the bag that gets saved. Null means already claimed today, no bag, or nothing left in it.
std::shared_ptr<AdventCalendarReward> AdventCalendarEvent::GetRandomReward() const {
  if (_hasClaimedRewardToday) return nullptr;
  const AdventCalendarRewardBag* bag = CurrentRewardBag();
  if (bag == nullptr) return nullptr;
  std::vector<std::shared_ptr<AdventCalendarReward>> unclaimed;
  for (const auto& reward : bag->Rewards()) {
    if (!reward->HasBeenClaimed()) unclaimed.push_back(reward);
  }
  if (unclaimed.empty()) return nullptr;
  return IReadOnlyListExtensions::PickRandom(unclaimed);
}

void AdventCalendarEvent::ClaimReward(std::int32_t popupItemIndex, const std::shared_ptr<AdventCalendarReward>& reward,
                                      const std::function<void(const AdventCalendarReward&)>& onClaimed) {
  if (_hasClaimedRewardToday || reward == nullptr || reward->HasBeenClaimed()) return;
  // Only a present of this calendar, not yet opened, can take a reward.
  if (popupItemIndex < 0 || popupItemIndex >= std::max<std::int32_t>(TotalEventDays(), 0) ||
      HasIndexBeenClaimed(popupItemIndex) != nullptr) {
    return;
  }
  // The claim is recorded before the callback pays, so a nested claim made from onClaimed or from
  // an event listener is refused by the check at the top.
  reward->SetRewardClaimed(popupItemIndex);
  _hasClaimedRewardToday = true;
  _lastClaimedDateTime = UtcNow();
  if (onClaimed) onClaimed(*reward);
  CanClaimRewardChangedEvent.Fire(false);
  Analytics::LogEvent("advent_calendar_reward_claimed",
                      {{"claimed_reward", AnalyticsValue(reward->Reward().ToString())}});
  // Comes after the reward is marked, as only then can the current bag turn out to be used up.
  TryCreateNextRewardBag();
}

// Searches all bags, because present indices run across the whole event while a bag covers only
// some of its days. Testing the claimed flag first keeps unclaimed rewards, whose index is -1,
// from matching.
const AdventCalendarReward* AdventCalendarEvent::HasIndexBeenClaimed(std::int32_t popupItemIndex) const {
  for (const auto& bag : _rewardBags) {
    for (const auto& reward : bag->Rewards()) {
      if (reward->HasBeenClaimed() && reward->PopupItemIndex() == popupItemIndex) return reward.get();
    }
  }
  return nullptr;
}

// Draws one colour per event day so that neighbours differ and no present matches the one six
// places before it. An event of zero or negative length gives an empty list.
std::vector<PresentColours> AdventCalendarEvent::GenerateColours() const {
  std::vector<PresentColours> pool(Colours.begin(), Colours.end());
  std::vector<PresentColours> recent;
  std::vector<PresentColours> result;
  const std::int32_t days = TotalEventDays();
  for (std::int32_t day = 0; day < days; ++day) {
    PresentColours colour = IReadOnlyListExtensions::PickRandom(pool);
    // The result holds exactly day entries here, so this is first true on day 6, which is compared
    // with day 0; day 7 is compared with day 1.
    if (result.size() > 5) {
      const PresentColours sixBefore = result[static_cast<std::size_t>(day - 6)];
      // The pool holds at least two colours, so this ends.
      if (std::count(pool.begin(), pool.end(), sixBefore) < static_cast<std::ptrdiff_t>(pool.size())) {
        while (colour == sixBefore) colour = IReadOnlyListExtensions::PickRandom(pool);
      }
    }
    result.push_back(colour);
    recent.push_back(colour);
    // The drawn colour sits out the next draw and returns after it. If day 0 draws Blue, the pool
    // is Green, Red, Yellow; if day 1 then draws Red, Blue goes back and day 2 chooses from Green,
    // Yellow, Blue.
    pool.erase(std::find(pool.begin(), pool.end(), colour));
    if (recent.size() == 2) {
      pool.push_back(recent.front());
      recent.erase(recent.begin());
    }
  }
  return result;
}

PresentColours AdventCalendarEvent::GetPresentColourForItemIndex(std::int32_t index) const {
  if (index >= 0 && static_cast<std::size_t>(index) < _itemColours.size()) {
    return _itemColours[static_cast<std::size_t>(index)];
  }
  // Covers indices without a stored colour. Adding 4 before the second remainder keeps negatives
  // in range: -1 gives 3 (Yellow), and 25 gives 1 (Green).
  const std::int32_t wrapped = ((index % 4) + 4) % 4;
  return Colours[static_cast<std::size_t>(wrapped)];
}

void AdventCalendarEvent::OpenEventPopup() {
  PopupManager* popups = Popups();
  if (popups == nullptr || popups->IsPopupRequested(_eventPopupRequest)) return;
  popups->RequestSinglePopup(_eventPopupRequest);
}

bool AdventCalendarEvent::TryOpenPresent(std::int32_t popupItemIndex) {
  PopupManager* popups = Popups();
  if (popups == nullptr || !CanClaimReward() || popupItemIndex < 0 || popupItemIndex >= TotalEventDays() ||
      HasIndexBeenClaimed(popupItemIndex) != nullptr) {
    return false;
  }
  // Tested by request type, so a pending claim popup for one present blocks opening another.
  if (popups->IsPopupRequested<AdventCalendarEventClaimRewardPopupRequest>()) return false;
  // The pick is not reserved or saved, so until Collect succeeds the present stays closed and the
  // day unclaimed.
  std::shared_ptr<AdventCalendarReward> reward = GetRandomReward();
  if (reward == nullptr) return false;
  popups->RequestInActiveSequence(std::make_shared<AdventCalendarEventClaimRewardPopupRequest>(*this, popupItemIndex, reward));
  return true;
}

std::shared_ptr<InfoPanelsPopupRequest> AdventCalendarEvent::CreateInfoPopupRequest() {
  const AdventCalendarEventAssets* assets = Assets();
  if (assets == nullptr) return nullptr;
  // The condition tests guard before using this, so the calendar is not touched when the guard is
  // false.
  auto request = std::make_shared<InfoPanelsPopupRequest>(
      "popup_advent_calendar_help", GameContext(),
      [guard = Guard(), this] { return guard && CurrentState() == GameplayEventState::Enabled; });
  request->AddPanel(InfoPanelData::WithIcon(InfoPanelFrames::Green, assets->Panel01(), "Panel01", false));
  request->AddPanel(InfoPanelData::WithIcon(InfoPanelFrames::Gold, assets->Panel02(), "Panel02", false));
  if (const IBuildingProperties* building = _dependencies.LocalProperties->HelpPopupBuilding()) {
    request->AddPanel(InfoPanelData::WithBuilding(InfoPanelFrames::Purple, assets->Panel03(),
                                                  BuildingReward::WithDefaultAccessory(*building)));
  }
  return request;
}

std::vector<NotificationData> AdventCalendarEvent::GetNotifications() const {
  std::vector<NotificationData> notifications;
  const AdventCalendarEventAssets* assets = Assets();
  if (assets == nullptr) return notifications;
  const LocalizedString& title = assets->Title();
  const engine::DateTime localNow = _dependencies.Clock->Now();
  // Midnight today plus 36 hours is noon tomorrow. At 20:00 local time the delay is 16 hours, or
  // 57600 seconds.
  const engine::DateTime noonTomorrow = localNow.Date().AddHours(36);
  const std::int32_t day = CurrentEventDay();
  const std::int32_t total = TotalEventDays();
  auto add = [&](std::int64_t seconds, const LocalizedString& format) {
    notifications.emplace_back(NotificationId::AdventCalendar, NotificationChannelId::Events, seconds,
                               Localization::Format(format, {title}));
  };
  // With 24 event days, days 1 to 21 get the daily reminder. Days 22 and 23 get the last-days text
  // only if the latest claim is at least 24 hours old, which the minimum date of a calendar never
  // claimed from satisfies. Day 24 gets neither.
  if (day < total - 2) {
    add(DelaySeconds(noonTomorrow - localNow), assets->DailyNotificationKey());
  } else if ((UtcNow() - _lastClaimedDateTime).TotalHours() >= 24 && day != total) {
    add(DelaySeconds(noonTomorrow - localNow), assets->LastDaysNotificationKey());
  }
  // Independent of the branch above, so both can be scheduled; 1800 seconds is half an hour.
  if (!_hasClaimedRewardToday) add(1800, assets->ForgotCollectNotificationKey());
  return notifications;
}

// Also called by the destructor, so it can run twice; the flag limits unregistering to the first
// time.
void AdventCalendarEvent::Release() {
  if (_notificationsRegistered) {
    _notificationsRegistered = false;
    _dependencies.Notifications->UnregisterNotificationProvider(*this);
  }
  if (_dailyManager != nullptr) _dailyManager->Release();
  GameplayEventBase::Release();
}

StorageDictionary AdventCalendarEvent::Serialize() const {
  StorageDictionary storage = GameplayEventBase::Serialize();
  storage.Set(HasClaimedRewardTodayKey, _hasClaimedRewardToday);
  // Used-up bags are saved too, in creation order, since loading relies on the last being current
  // and on old claims being found.
  std::vector<StorageDictionary> bags;
  for (const auto& bag : _rewardBags) bags.push_back(bag->Serialize());
  storage.SetCollection(WeeksKey, bags);
  storage.SetDateTime(LastClaimedKey, _lastClaimedDateTime);
  storage.SetEnums(ItemColoursKey, _itemColours);
  storage.Set(DailyManagerKey, _dailyManager->Serialize());
  return storage;
}

}  // namespace isle
