/*
 * Counts play time, keeps the running city totals, books elapsed time under network states and
 * decides when the update reminder is due. The constructor loads the saved values from a storage
 * dictionary and starts a routine that feeds frame times into two timers, whose steps raise the
 * session counters and once a minute reach GameStats. Changes to the totals go through one shared
 * helper that also fires StatsChangedEvent. Network reports and the reminder both read the clock
 * given at construction. Serialize writes the lasting values back under the same keys; timers and
 * session counters start again at zero with each new state.
 */
#include "src/core/game_state/game_state.h"

#include <cstdlib>
#include <limits>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "src/adsanalytics/analytics/user_properties.h"
#include "src/core/game_stats/game_stats.h"
#include "src/core/version/lumo_game_version.h"
#include "src/economy/currencies/currency.h"
#include "src/foundations/acdt/anti_cheat_date_time.h"
#include "src/foundations/scheduling/routine_runner.h"
#include "src/foundations/utilities/lumo_game_constants.h"
#include "src/popups/generic_popup/generic_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/services/localization/localization.h"

namespace isle {

namespace {
// These strings are part of the save format, shared by the constructor and Serialize. If one
// changes, an existing save no longer finds its value and falls back to the default passed to Get.
// The two reminder keys below start in lower case, and that spelling has to stay too.
constexpr std::string_view kTotalMinutesPlayedKey = "TotalMinutesPlayed";
constexpr std::string_view kTotalFiveMinuteSessionsKey = "TotalFiveMinuteSessions";
constexpr std::string_view kGlobalHappinessKey = "GlobalHappiness";
constexpr std::string_view kGlobalPopulationKey = "GlobalPopulation";
constexpr std::string_view kGlobalHousingKey = "GlobalHousing";
constexpr std::string_view kGlobalEmployeesKey = "GlobalEmployees";
constexpr std::string_view kGlobalJobsKey = "GlobalJobs";
constexpr std::string_view kPopulationAbsDeltaKey = "PopulationAbsDelta";
constexpr std::string_view kEmployeesAbsDeltaKey = "EmployeesAbsDelta";
constexpr std::string_view kShownUpdatePopupVersionKey = "shownUpdatePopupVersion";
constexpr std::string_view kShownUpdatePopupTimestampKey = "shownUpdatePopupTimestamp";
constexpr std::string_view kFirstPlayTimeDateTimeKey = "FirstPlayTimeDateTime";
constexpr std::string_view kOnlineTimeKey = "OnlineTime";
constexpr std::string_view kOfflineTimeKey = "OfflineTime";
constexpr std::string_view kBackgroundTimeKey = "BackgroundTime";
constexpr std::string_view kUndeterminedTimeKey = "UndeterminedTime";
}  // namespace

// Members are initialised in the order the class declares them, whatever the order here, so
// _storage must stay declared ahead of the fields that read from it. An empty utcNow falls back to
// the AntiCheatDateTime clock.
GameState::GameState(StorageDictionary storage, PopupManager& popupManager, RoutineRunner& gameRoutineRunner,
                     GameStats& gameStats, UtcNowSource utcNow)
    : _storage(std::move(storage)),
      _popupManager(popupManager),
      _gameStats(gameStats),
      _utcNow(utcNow ? std::move(utcNow) : UtcNowSource(&AntiCheatDateTime::RunUtcNow)),
      _totalMinutesPlayed(_storage.Get<std::int64_t>(kTotalMinutesPlayedKey, 0)),
      _totalFiveMinuteSessions(_storage.Get<std::int64_t>(kTotalFiveMinuteSessionsKey, 0)),
      _globalHappiness(_storage.Get<std::int32_t>(kGlobalHappinessKey, 0)),
      _globalPopulation(_storage.Get<std::int32_t>(kGlobalPopulationKey, 0)),
      _globalHousing(_storage.Get<std::int32_t>(kGlobalHousingKey, 0)),
      _globalEmployees(_storage.Get<std::int32_t>(kGlobalEmployeesKey, 0)),
      _globalJobs(_storage.Get<std::int32_t>(kGlobalJobsKey, 0)),
      _populationAbsDelta(_storage.Get<std::int32_t>(kPopulationAbsDeltaKey, 0)),
      _employeesAbsDelta(_storage.Get<std::int32_t>(kEmployeesAbsDeltaKey, 0)),
      _shownUpdatePopupVersion(_storage.Get<std::string>(kShownUpdatePopupVersionKey, "")),
      _shownUpdatePopupTimestamp(_storage.Get<double>(kShownUpdatePopupTimestampKey, 0)),
      _onlineTime(_storage.Get<std::int64_t>(kOnlineTimeKey, 0)),
      _offlineTime(_storage.Get<std::int64_t>(kOfflineTimeKey, 0)),
      _backgroundTime(_storage.Get<std::int64_t>(kBackgroundTimeKey, 0)),
      _undeterminedTime(_storage.Get<std::int64_t>(kUndeterminedTimeKey, 0)) {
  // One reading serves both uses below. It becomes the first play time only if none was saved, and
  // it makes the first network report credit time from this construction on, not from the last
  // save.
  const engine::DateTime now = _utcNow();
  _firstPlayTimeDateTime = _storage.GetDateTime(kFirstPlayTimeDateTimeKey, now);
  _lastNetworkStateReport = now;
  // Started last, when the fields the routine works on are set. The guard lets the routine notice
  // that this state has been destroyed.
  gameRoutineRunner.StartRoutine(CountGameTime(_lifetime.guard()));
}

// Members are destroyed in reverse order of declaration, so _lifetime, declared last, ends before
// the counters and timers do.
GameState::~GameState() = default;

// The guard is taken by value and so lives in the coroutine's own frame, where it can still be
// checked after the state is gone.
engine::Routine GameState::CountGameTime(engine::LifeGuard guard) {
  // The frame the game is built in has not been played yet.
  for (;;) {
    co_yield nullptr;
    // Must come after each resume and before any member is touched, because the state may have
    // been destroyed while the routine was suspended.
    if (!guard) co_return;
    AddFrameTime(engine::Time::unscaledDeltaTime());
  }
}

// The two timers run independently, and both comparisons are strict: a timer at exactly 11 or 60
// waits for the next frame. A first frame of 25 seconds adds 11 to the session and leaves 14, so
// the next frame adds 11 more however short it is.
void GameState::AddFrameTime(float unscaledDeltaTime) {
  _secondsTimer += unscaledDeltaTime;
  _minuteTimer += unscaledDeltaTime;
  // One step at most per frame; what a long frame leaves over counts in the next frames, so a stall
  // loses no play time.
  if (_secondsTimer > MagicElevenSeconds) {
    _secondsPlayedInThisSession = detail::SaturatingIncrement(_secondsPlayedInThisSession, MagicElevenSeconds);
    _secondsTimer -= MagicElevenSeconds;
  }
  if (_minuteTimer > 60) {
    CountMinute();
    _minuteTimer -= 60;
  }
}

// Raises the counters before telling GameStats, which gets the session minutes before and after,
// such as 4 and 5.
void GameState::CountMinute() {
  const std::int32_t old = _minutesPlayedInThisSession;
  _totalMinutesPlayed.Increment(1);
  _minutesPlayedInThisSession = detail::SaturatingIncrement(_minutesPlayedInThisSession, 1);
  // The session count starts at 0 and rises by one, so it equals 5 once per state and a longer
  // session is not counted twice.
  if (_minutesPlayedInThisSession == 5) _totalFiveMinuteSessions.Increment(1);
  _gameStats.MinutePlayed(old, _minutesPlayedInThisSession);
}

// Shared path for the five totals. The event fires even for a delta of 0, and before the absolute
// delta is updated, so a handler that serializes the state still sees the previous absolute delta.
void GameState::AddToStatistic(TrackedIntProperty& statistic, std::int32_t delta, std::int32_t* absoluteDelta) {
  const std::int64_t before = statistic.Value();
  statistic.Increment(delta);
  StatsChangedEvent.Fire();
  if (absoluteDelta == nullptr) return;
  // Sums the size of the changes regardless of sign, taken from the stored value before and after
  // rather than from delta. With a threshold of 25, changes of 10 and -10 give 20, while 20 and
  // -10 reach 30 and restart at 0. Exactly 25 is kept. The 64-bit sum cannot overflow before the
  // comparison.
  const std::int64_t sum = static_cast<std::int64_t>(*absoluteDelta) + std::llabs(statistic.Value() - before);
  *absoluteDelta = sum > AnalyticsPopulationEmployeesThreshold ? 0 : static_cast<std::int32_t>(sum);
}

// Population and employees keep an absolute delta; the other three pass nullptr and are done once
// the event has fired.
void GameState::AddGlobalPopulation(std::int32_t pop) { AddToStatistic(_globalPopulation, pop, &_populationAbsDelta); }
void GameState::AddGlobalHousing(std::int32_t room) { AddToStatistic(_globalHousing, room, nullptr); }
void GameState::AddGlobalHappiness(std::int32_t smiles) { AddToStatistic(_globalHappiness, smiles, nullptr); }
void GameState::AddGlobalEmployees(std::int32_t emp) { AddToStatistic(_globalEmployees, emp, &_employeesAbsDelta); }
void GameState::AddGlobalJobs(std::int32_t jobs) { AddToStatistic(_globalJobs, jobs, nullptr); }

// Takes absolute sums, not changes. The absolute deltas stay as they are, so a correction does not
// count as movement.
void GameState::CorrectGlobalIslandStatsIfNeeded(std::int32_t population, std::int32_t housing, std::int32_t happiness,
                                                 std::int32_t employees, std::int32_t jobs) {
  const struct {
    // A reference, so that UpdateValue below changes the member itself and not a copy.
    TrackedIntProperty& statistic;
    std::int32_t sum;
    const char* message;
  } checks[] = {
      {_globalPopulation, population, "Global population value is incorrect. Correcting..."},
      {_globalHousing, housing, "Global housing value is incorrect. Correcting..."},
      {_globalHappiness, happiness, "Global happiness value is incorrect. Correcting..."},
      {_globalEmployees, employees, "Global employees value is incorrect. Correcting..."},
      {_globalJobs, jobs, "Global jobs value is incorrect. Correcting..."},
  };
  for (const auto& check : checks) {
    if (check.statistic.Value() == check.sum) continue;
    engine::Log::Error(check.message);
    check.statistic.UpdateValue(check.sum);
  }
  // Fires once per call, after all five totals are settled, even when none of them differed.
  StatsChangedEvent.Fire();
}

// The state passed in is the one that is ending, not the one being entered. Whole seconds are
// credited: 90.7 seconds since the last report add 90.
void GameState::TrackNetworkConnectionState(NetworkConnectionState state) {
  const engine::DateTime now = _utcNow();
  // A trusted clock corrected backwards credits nothing rather than taking time away.
  const std::int64_t elapsed =
      std::max<std::int64_t>((now - _lastNetworkStateReport).Ticks() / engine::TimeSpan::kTicksPerSecond, 0);
  // Moves on even when the clock went back or the state is unknown, so the next report measures
  // from this reading.
  _lastNetworkStateReport = now;
  switch (state) {
    case NetworkConnectionState::Undetermined:
      _undeterminedTime = SaturatingAdd(_undeterminedTime, elapsed);
      break;
    case NetworkConnectionState::Online:
      _onlineTime = SaturatingAdd(_onlineTime, elapsed);
      break;
    case NetworkConnectionState::Offline:
      _offlineTime = SaturatingAdd(_offlineTime, elapsed);
      break;
    case NetworkConnectionState::Background:
      _backgroundTime = SaturatingAdd(_backgroundTime, elapsed);
      break;
    default:
      engine::Log::WarningFormat("{0} '{1}' is not being tracked", "NetworkConnectionState",
                                 static_cast<std::int32_t>(state));
      break;
  }
  // Sends the running totals, not the seconds just added; background and undetermined time are not
  // passed on.
  UserProperties::SetTrackedTimeUserProperties(_onlineTime, _offlineTime);
}

// The order of the checks decides, and ties fall through. Happiness 5, housing 5 and jobs 9 give
// Residential; 4, 5 and 9 give Community, since happiness is tested first.
ShopMenuTabs GameState::GetShopMenuTabForLowestStat() const {
  if (Happiness() < Housing()) return ShopMenuTabs::Community;
  if (Housing() < Jobs()) return ShopMenuTabs::Residential;
  return ShopMenuTabs::Commercial;
}

// Timing's UtcNow, read from the clock this state was given.
double GameState::TimingUtcNow() const { return static_cast<double>(_utcNow().Ticks()) * 1e-7; }

void GameState::ShowUpdate(bool forceShow) {
  const std::string currentVersion = LumoGameVersion::GetCurrentVersion().ToString();
  const double now = TimingUtcNow();
  // The interval is 172800 seconds, so exactly 48 hours is already due. If the clock has moved
  // back the difference is negative, and only a force or a new version shows the reminder.
  const bool due = forceShow || _shownUpdatePopupVersion != currentVersion ||
                   now - _shownUpdatePopupTimestamp >= UpdateReminderIntervalSeconds;
  if (!due) return;
  // Recorded when the popup is requested, whatever the player does with it. A forced reminder also
  // restarts the 48 hours.
  _shownUpdatePopupVersion = currentVersion;
  _shownUpdatePopupTimestamp = now;
  auto request = std::make_shared<GenericPopupRequest>("update_available", GameContext::Default);
  request->SetTexts(Localization::Key("update_available"), Localization::Key("update_older_version"), std::nullopt,
                    TextStyleType::Default_Black);
  // The callback captures nothing, so it does not depend on this state still existing when the
  // button is pressed.
  request->SetLeftButton(
      Localization::Key("update_go"), [] { engine::Application::OpenURL(LumoGameConstants::UpdateUrl()); },
      ButtonStyleType::RectangleLarge_Green, std::nullopt);
  _popupManager.RequestSinglePopup(std::move(request));
}

StorageDictionary GameState::Serialize() const {
  // Starting from the loaded dictionary carries along entries this class does not know. A value
  // added to the class needs a line here and a matching read in the constructor.
  StorageDictionary storage = _storage;
  storage.Set(kTotalMinutesPlayedKey, _totalMinutesPlayed.Value());
  storage.Set(kTotalFiveMinuteSessionsKey, _totalFiveMinuteSessions.Value());
  storage.Set(kGlobalHappinessKey, _globalHappiness.Value());
  storage.Set(kGlobalPopulationKey, _globalPopulation.Value());
  storage.Set(kGlobalHousingKey, _globalHousing.Value());
  storage.Set(kGlobalEmployeesKey, _globalEmployees.Value());
  storage.Set(kGlobalJobsKey, _globalJobs.Value());
  storage.Set(kPopulationAbsDeltaKey, _populationAbsDelta);
  storage.Set(kEmployeesAbsDeltaKey, _employeesAbsDelta);
  storage.Set(kShownUpdatePopupVersionKey, _shownUpdatePopupVersion);
  storage.Set(kShownUpdatePopupTimestampKey, _shownUpdatePopupTimestamp);
  storage.SetDateTime(kFirstPlayTimeDateTimeKey, _firstPlayTimeDateTime);
  storage.Set(kOnlineTimeKey, _onlineTime);
  storage.Set(kOfflineTimeKey, _offlineTime);
  storage.Set(kBackgroundTimeKey, _backgroundTime);
  storage.Set(kUndeterminedTimeKey, _undeterminedTime);
  return storage;
}

}  // namespace isle
