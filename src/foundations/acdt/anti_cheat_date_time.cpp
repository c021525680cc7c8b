/*
 * Derives the present time from a base: a confirmed date paired with the play time, device uptime
 * and device clock read at that moment. UtcNow adds the play time since the base. UpdateDeviceTime
 * and UpdateServerTime replace the base through UpdateLastConfirmedTimestamp, which also saves it
 * and tells the handlers. Start loads the saved base, makes the host and refreshes; after that the
 * host feeds in play time and focus changes, and a return of focus refreshes again. The running
 * values live in State, which exists from Start to Stop, so a null _state means the clock is not
 * started.
 */
#include "src/foundations/acdt/anti_cheat_date_time.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/base/time_span.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/routine.h"
#include "src/foundations/acdt/acdt_debug.h"
#include "src/foundations/acdt/anti_cheat_date_time_host.h"
#include "src/foundations/acdt/fallback_device_time.h"
#include "src/foundations/acdt/linux_device_time.h"
#include "src/foundations/acdt/progress_file.h"
#include "src/foundations/acdt/web_time_source.h"

namespace isle {

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

constexpr std::int64_t kNanosecondsPerTick = 100;
constexpr std::int64_t kNanosecondsPerSecond = 1'000'000'000;

DateTime Utc(DateTime value) { return DateTime::SpecifyKind(value, DateTimeKind::Utc); }

// A date moved by ticks, held at the ends of the calendar: a wild stored value must not stop the clock.
DateTime AddTicksClamped(DateTime date, std::int64_t ticks) {
  // The sum can leave the 64-bit range before it can be clamped, so overflow is caught first and
  // sent to the end that the sign of ticks points to. A sum that fits but falls outside the
  // calendar, say 5 ticks plus -10, is clamped to 0.
  std::int64_t sum = 0;
  if (__builtin_add_overflow(date.Ticks(), ticks, &sum)) sum = ticks < 0 ? 0 : DateTime::kMaxTicks;
  return DateTime(std::clamp<std::int64_t>(sum, 0, DateTime::kMaxTicks), DateTimeKind::Utc);
}

std::int64_t SecondsToTicks(std::int64_t seconds) {
  std::int64_t ticks = 0;
  // Saturates instead of wrapping, so a huge uptime difference keeps its sign and AddTicksClamped
  // holds the date at the matching end of the calendar.
  if (__builtin_mul_overflow(seconds, TimeSpan::kTicksPerSecond, &ticks)) {
    return seconds < 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
  }
  return ticks;
}

std::int64_t SecondsToNanoseconds(double seconds) {
  const double nanoseconds = seconds * 1e9;
  // Written as a negated test so that NaN, for which both comparisons are false, also becomes 0.
  // The limits lie just inside the 64-bit range, because casting a double beyond it is undefined.
  if (!(nanoseconds > -9.2e18 && nanoseconds < 9.2e18)) return 0;
  return static_cast<std::int64_t>(nanoseconds);
}

std::optional<DateTime> ParseServerDate(const std::string& text) {
  if (std::optional<DateTime> date = DateTime::ParseRfc1123(text)) return date;
  if (std::optional<DateTime> date = DateTime::ParseIso8601(text)) return Utc(date->ToUniversalTime());
  return std::nullopt;
}

AntiCheatDateTimeSettings& MutableSettings() {
  // Never destroyed: set by main before the loop starts, read until the process ends
  static AntiCheatDateTimeSettings& settings = *new AntiCheatDateTimeSettings();
  return settings;
}

// The run's clock, owned by the loop: released when the run ends, before main returns.
struct RunClock {
  std::unique_ptr<AntiCheatDateTime> clock;
};

}  // namespace

struct AntiCheatDateTime::State {
  std::function<DateTime()> systemUtcNow;
  std::shared_ptr<ITimeSource> timeSource;
  std::shared_ptr<IProgressStore> progressStore;
  std::unique_ptr<IDeviceTime> deviceTime;

  AntiCheatDateTimeHost* host = nullptr;
  engine::EventHandle focusHandle = 0;
  engine::Coroutine serverRoutine;
  bool serverRoutineRunning = false;
  int requestsThisSession = 0;

  // MinValue means that nothing was confirmed yet; UpdateDeviceTime then starts from the device
  // clock. This date and the three values after it describe one moment and must change together,
  // since later times are computed as differences from them.
  DateTime lastConfirmedDateTime = DateTime::MinValue;
  DateTime lastConfirmedSystemDateTime = DateTime::MinValue;
  std::int64_t lastConfirmedDeviceUptime = 0;
  // Play time in nanoseconds: a float of seconds would stop advancing after days of uptime.
  std::int64_t lastConfirmedPlayTime = 0;
  std::int64_t playTime = 0;
  TimestampSource lastConfirmedTimestampSource = TimestampSource::Guess;

  DateTime SystemUtcNow() const { return Utc(systemUtcNow()); }
};

AntiCheatDateTime::AntiCheatDateTime(Dependencies dependencies) : _dependencies(std::move(dependencies)) {}

AntiCheatDateTime::~AntiCheatDateTime() { Stop(); }

void AntiCheatDateTime::Start() {
  if (_state != nullptr) return;
  const Dependencies& dependencies = _dependencies;
  auto state = std::make_unique<State>();
  state->systemUtcNow = dependencies.systemUtcNow ? dependencies.systemUtcNow : [] { return DateTime::UtcNow(); };
  state->timeSource = dependencies.timeSource ? dependencies.timeSource : std::make_shared<WebTimeSource>(Settings());
  state->progressStore =
      dependencies.progressStore ? dependencies.progressStore : std::make_shared<ProgressFile>(SaveFilePath());

  const ConfirmedTimestamp stored = state->progressStore->Load();
  state->lastConfirmedDateTime = Utc(stored.dateTime);
  state->lastConfirmedSystemDateTime = Utc(stored.systemDateTime);
  state->lastConfirmedDeviceUptime = stored.deviceUptime;
  state->lastConfirmedPlayTime = SecondsToNanoseconds(stored.playTime);
  state->playTime = state->lastConfirmedPlayTime;

  state->deviceTime = dependencies.deviceTime
                          ? dependencies.deviceTime()
                          : std::make_unique<LinuxDeviceTime>(engine::Application::persistentDataPath() /
                                                              LinuxDeviceTime::LastBootIdFileName);
  if (state->deviceTime == nullptr || !state->deviceTime->SupportsRestartCheck()) {
    state->deviceTime = std::make_unique<FallbackDeviceTime>();
  }

  // Handed over before the host and the first refresh are set up, because both reach the state
  // through _state.
  _state = std::move(state);

  if (engine::Loop::Current() != nullptr) {
    engine::GameObject* object = engine::GameObject::Create("AntiCheatDateTime");
    engine::DontDestroyOnLoad(object);
    _state->host = object->AddComponent<AntiCheatDateTimeHost>();
    _state->host->_clock = this;
    _state->focusHandle = _state->host->FocusChangedEvent.Add([this](bool focus) { OnFocusChanged(focus); });
    // If 20 s were stored as the confirmed play time, the difference would now be -20 s; the
    // refresh below confirms at once and brings both values to 0.
    _state->playTime = 0;  // the host counts from the start of the process
  }

  RefreshTimestamp();
}

void AntiCheatDateTime::Stop() {
  if (_state == nullptr) return;
  // The host is null outside a loop or once it was destroyed. Its handler and routine use this
  // clock's state, so they end before that is released. Clearing its pointer ahead of Destroy
  // means that OnDestroy finds no clock and does not call back into this one.
  if (AntiCheatDateTimeHost* host = _state->host) {
    host->FocusChangedEvent.Remove(_state->focusHandle);
    if (_state->serverRoutineRunning) host->StopCoroutine(_state->serverRoutine);
    host->_clock = nullptr;
    engine::Destroy(host->gameObject());
  }
  _state.reset();
}

AntiCheatDateTime& AntiCheatDateTime::StartForRun() {
  AntiCheatDateTime* clock = OfRun();
  if (clock == nullptr) clock = &InstallForRun(std::make_unique<AntiCheatDateTime>());
  clock->Start();
  return *clock;
}

AntiCheatDateTime* AntiCheatDateTime::OfRun() {
  const engine::Loop* loop = engine::Loop::Current();
  const RunClock* run = loop != nullptr ? loop->FindRunState<RunClock>() : nullptr;
  return run != nullptr ? run->clock.get() : nullptr;
}

DateTime AntiCheatDateTime::RunUtcNow() {
  const AntiCheatDateTime* clock = OfRun();
  if (clock == nullptr) throw std::logic_error("No trusted clock was started for this run.");
  return clock->UtcNow();
}

AntiCheatDateTime& AntiCheatDateTime::InstallForRun(std::unique_ptr<AntiCheatDateTime> clock) {
  engine::Loop* loop = engine::Loop::Current();
  if (loop == nullptr) throw std::logic_error("The trusted clock of a run needs a running loop.");
  if (clock == nullptr) throw std::invalid_argument("No trusted clock to install.");
  std::unique_ptr<AntiCheatDateTime>& slot = loop->RunState<RunClock>().clock;
  // The old clock is held until the function returns, so its destructor runs with the new one
  // already in the slot.
  std::unique_ptr<AntiCheatDateTime> previous = std::exchange(slot, std::move(clock));
  return *slot;
}

const AntiCheatDateTime::State& AntiCheatDateTime::Started() const {
  if (_state == nullptr) throw std::logic_error("The trusted clock was read before it started.");
  return *_state;
}

DateTime AntiCheatDateTime::UtcNow() const {
  const State& state = Started();
  // A base of 12:00:00 taken at 10 s of play and read at 12.5 s gives 2,500,000,000 ns / 100 =
  // 25,000,000 ticks, so 12:00:02.5. Dividing the whole difference, not each frame's share, keeps
  // the rounding below one tick.
  return AddTicksClamped(state.lastConfirmedDateTime,
                         (state.playTime - state.lastConfirmedPlayTime) / kNanosecondsPerTick);
}

DateTime AntiCheatDateTime::Now() const { return UtcNow().ToLocalTime(); }

DateTime AntiCheatDateTime::Today() const { return Now().Date(); }

TimestampSource AntiCheatDateTime::LastConfirmedTimestampSource() const {
  return Started().lastConfirmedTimestampSource;
}

DateTime AntiCheatDateTime::ConvertToSystemDateTime(DateTime dateTime, DateTimeKind kind) const {
  const State& state = Started();
  // Carries the distance from this clock's now over to the device clock: if the trusted time is
  // 10:00, the device clock says 13:00 and 11:00 is asked for, the answer is 14:00. dateTime must
  // already be in the zone that kind names.
  if (kind == DateTimeKind::Local) return state.SystemUtcNow().ToLocalTime() + (dateTime - Now());
  return state.SystemUtcNow() + (dateTime - UtcNow());
}

double AntiCheatDateTime::CurrentPlayTime() const {
  return static_cast<double>(Started().playTime) / static_cast<double>(kNanosecondsPerSecond);
}

std::filesystem::path AntiCheatDateTime::SaveFilePath() {
  return engine::Application::persistentDataPath() / SaveFileName;
}

void AntiCheatDateTime::Configure(AntiCheatDateTimeSettings settings) { MutableSettings() = std::move(settings); }

const AntiCheatDateTimeSettings& AntiCheatDateTime::Settings() { return MutableSettings(); }

void AntiCheatDateTime::RestartForTests(Dependencies dependencies) {
  Stop();
  _dependencies = std::move(dependencies);
}

void AntiCheatDateTime::RefreshTimestamp() {
  State& state = *_state;
  UpdateDeviceTime();
  if (state.serverRoutineRunning || state.requestsThisSession >= MaxRequestsPerSession) return;
  if (state.host != nullptr) {
    // Set first: the routine's first step runs at once and may already end it.
    state.serverRoutineRunning = true;
    engine::Coroutine routine = state.host->StartCoroutine(UpdateServerTime());
    // The flag is not set to true here, since a routine that ended in its first step has already
    // cleared it.
    if (!routine.IsValid()) state.serverRoutineRunning = false;
    state.serverRoutine = routine;
  }
  ++state.requestsThisSession;
}

void AntiCheatDateTime::StopRefreshTimestamp() {
  State& state = *_state;
  if (!state.serverRoutineRunning) return;
  // Stopping the routine also drops the request it holds. Its last line, which clears the flag,
  // then never runs, so the flag is cleared here to let the next refresh ask again.
  if (state.host != nullptr) state.host->StopCoroutine(state.serverRoutine);
  state.serverRoutineRunning = false;
}

void AntiCheatDateTime::UpdateDeviceTime() {
  State& state = *_state;
  DateTime timestamp;
  if (state.lastConfirmedDateTime == DateTime::MinValue) {
    timestamp = state.SystemUtcNow();
  } else if (!state.deviceTime->HasRestartedSinceLastCheck(state.lastConfirmedDeviceUptime)) {
    // Uptime runs through play and background alike, so play time since the base is not added on
    // top. A base of 12:00:00 at uptime 1000 s, read at 1060 s, gives 12:01:00 whether the minute
    // was played or spent away.
    const std::int64_t uptime = state.deviceTime->GetTimeSinceBoot();
    std::int64_t elapsed = 0;
    if (__builtin_sub_overflow(uptime, state.lastConfirmedDeviceUptime, &elapsed)) elapsed = 0;
    UpdateLastConfirmedTimestamp(AddTicksClamped(state.lastConfirmedDateTime, SecondsToTicks(elapsed)), uptime,
                                 TimestampSource::Device);
    return;
  } else {
    // Only across a restart is the device clock's own advance trusted.
    std::int64_t advance = 0;
    // If the device clock stood at 12:00:00 at the base and reads 13:00:10 after the restart, the
    // date moves on by 3610 s, however far apart the two clocks are.
    if (__builtin_sub_overflow(state.SystemUtcNow().Ticks(), state.lastConfirmedSystemDateTime.Ticks(), &advance)) {
      advance = 0;
    }
    timestamp = AddTicksClamped(state.lastConfirmedDateTime, advance);
  }
  UpdateLastConfirmedTimestamp(timestamp, state.deviceTime->GetTimeSinceBoot(), TimestampSource::Guess);
}

// Runs on the host, which the clock stops before its state goes.
engine::Routine AntiCheatDateTime::UpdateServerTime() {
  // The request lives in the routine's frame and goes with it when the routine is stopped. A null
  // request skips the wait and counts as a failure.
  std::unique_ptr<ITimeRequest> request = _state->timeSource->SendTimeRequest();
  while (request != nullptr && !request->isDone()) co_yield nullptr;
  // A failed request is silent and leaves the base alone; an answer that succeeded but has no
  // readable date is logged.
  if (request != nullptr && request->succeeded()) {
    const std::optional<std::string> header = request->dateHeader();
    const std::optional<DateTime> date = header ? ParseServerDate(*header) : std::nullopt;
    if (date) {
      UpdateLastConfirmedTimestamp(*date, _state->deviceTime->GetTimeSinceBoot(), TimestampSource::Server);
    } else {
      ACDTDebug::Logger().LogWarning("Could not parse '" + header.value_or("") + "' to a 'DateTime'.");
    }
  }
  _state->serverRoutineRunning = false;
}

void AntiCheatDateTime::UpdateLastConfirmedTimestamp(DateTime dateTime, std::int64_t uptime, TimestampSource source) {
  State& state = *_state;
  state.lastConfirmedDateTime = Utc(dateTime);
  state.lastConfirmedSystemDateTime = state.SystemUtcNow();
  state.lastConfirmedPlayTime = state.playTime;
  state.lastConfirmedDeviceUptime = uptime;

  ConfirmedTimestamp confirmed;
  confirmed.dateTime = state.lastConfirmedDateTime;
  confirmed.systemDateTime = state.lastConfirmedSystemDateTime;
  confirmed.deviceUptime = uptime;
  // Only the saved copy is a float and may be rounded; the running count stays in whole
  // nanoseconds.
  confirmed.playTime = static_cast<float>(static_cast<double>(state.playTime) / kNanosecondsPerSecond);
  state.progressStore->Save(confirmed);

  // Set before the event fires, so a handler already sees the new time together with its source.
  state.lastConfirmedTimestampSource = source;
  _updateEvent.Fire(source);
}

bool AntiCheatDateTime::IsAskingServer() const { return _state != nullptr && _state->serverRoutineRunning; }

void AntiCheatDateTime::OnFocusChanged(bool focus) {
  if (_state == nullptr) return;
  if (focus) {
    RefreshTimestamp();
  } else {
    // Losing focus confirms nothing: the next refresh measures from the old base and so covers the
    // seconds played since then as well as the time away.
    StopRefreshTimestamp();
  }
}

void AntiCheatDateTime::AddPlayTime(std::int64_t nanoseconds) {
  if (_state != nullptr) _state->playTime += nanoseconds;
}

double AntiCheatDateTime::PlayTime() const {
  if (_state == nullptr) return 0;
  return static_cast<double>(_state->playTime) / kNanosecondsPerSecond;
}

void AntiCheatDateTime::OnHostDestroyed() {
  if (_state == nullptr) return;
  // The routine went with the host; the play time stays where it was.
  _state->host = nullptr;
  _state->serverRoutineRunning = false;
}

}  // namespace isle
