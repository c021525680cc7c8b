#include "src/foundations/acdt/anti_cheat_date_time.h"

#include <algorithm>
#include <limits>
#include <optional>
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
  std::int64_t sum = 0;
  if (__builtin_add_overflow(date.Ticks(), ticks, &sum)) sum = ticks < 0 ? 0 : DateTime::kMaxTicks;
  return DateTime(std::clamp<std::int64_t>(sum, 0, DateTime::kMaxTicks), DateTimeKind::Utc);
}

std::int64_t SecondsToTicks(std::int64_t seconds) {
  std::int64_t ticks = 0;
  if (__builtin_mul_overflow(seconds, TimeSpan::kTicksPerSecond, &ticks)) {
    return seconds < 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
  }
  return ticks;
}

std::int64_t SecondsToNanoseconds(double seconds) {
  const double nanoseconds = seconds * 1e9;
  if (!(nanoseconds > -9.2e18 && nanoseconds < 9.2e18)) return 0;
  return static_cast<std::int64_t>(nanoseconds);
}

std::optional<DateTime> ParseServerDate(const std::string& text) {
  if (std::optional<DateTime> date = DateTime::ParseRfc1123(text)) return date;
  if (std::optional<DateTime> date = DateTime::ParseIso8601(text)) return Utc(date->ToUniversalTime());
  return std::nullopt;
}

AntiCheatDateTimeSettings& MutableSettings() {
  static AntiCheatDateTimeSettings settings;
  return settings;
}

AntiCheatDateTime::Dependencies& NextDependencies() {
  static AntiCheatDateTime::Dependencies dependencies;
  return dependencies;
}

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

  DateTime lastConfirmedDateTime = DateTime::MinValue;
  DateTime lastConfirmedSystemDateTime = DateTime::MinValue;
  std::int64_t lastConfirmedDeviceUptime = 0;
  // Play time in nanoseconds: a float of seconds would stop advancing after days of uptime.
  std::int64_t lastConfirmedPlayTime = 0;
  std::int64_t playTime = 0;
  TimestampSource lastConfirmedTimestampSource = TimestampSource::Guess;

  DateTime SystemUtcNow() const { return Utc(systemUtcNow()); }
};

AntiCheatDateTime::State* AntiCheatDateTime::s_state = nullptr;

AntiCheatDateTime::State& AntiCheatDateTime::Get() {
  if (s_state == nullptr) Initialize();
  return *s_state;
}

void AntiCheatDateTime::Initialize() {
  Dependencies dependencies = NextDependencies();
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

  s_state = state.release();

  if (engine::Loop::Current() != nullptr) {
    engine::GameObject* object = engine::GameObject::Create("AntiCheatDateTime");
    engine::DontDestroyOnLoad(object);
    s_state->host = object->AddComponent<AntiCheatDateTimeHost>();
    s_state->focusHandle = s_state->host->FocusChangedEvent.Add(&AntiCheatDateTime::OnFocusChanged);
    s_state->playTime = 0;  // the host counts from the start of the process
  }

  RefreshTimestamp();
}

DateTime AntiCheatDateTime::UtcNow() {
  const State& state = s_state != nullptr ? *s_state : Get();
  return AddTicksClamped(state.lastConfirmedDateTime,
                         (state.playTime - state.lastConfirmedPlayTime) / kNanosecondsPerTick);
}

DateTime AntiCheatDateTime::Now() { return UtcNow().ToLocalTime(); }

DateTime AntiCheatDateTime::Today() { return Now().Date(); }

TimestampSource AntiCheatDateTime::LastConfirmedTimestampSource() { return Get().lastConfirmedTimestampSource; }

LockedEvent<TimestampSource>& AntiCheatDateTime::LastConfirmedTimestampUpdateEvent() {
  static LockedEvent<TimestampSource> event;
  return event;
}

DateTime AntiCheatDateTime::ConvertToSystemDateTime(DateTime dateTime, DateTimeKind kind) {
  const State& state = Get();
  if (kind == DateTimeKind::Local) return state.SystemUtcNow().ToLocalTime() + (dateTime - Now());
  return state.SystemUtcNow() + (dateTime - UtcNow());
}

double AntiCheatDateTime::CurrentPlayTime() {
  return static_cast<double>(Get().playTime) / static_cast<double>(kNanosecondsPerSecond);
}

std::filesystem::path AntiCheatDateTime::SaveFilePath() {
  return engine::Application::persistentDataPath() / SaveFileName;
}

void AntiCheatDateTime::Configure(AntiCheatDateTimeSettings settings) { MutableSettings() = std::move(settings); }

const AntiCheatDateTimeSettings& AntiCheatDateTime::Settings() { return MutableSettings(); }

void AntiCheatDateTime::ResetForTests(Dependencies dependencies) {
  if (s_state != nullptr) {
    if (AntiCheatDateTimeHost* host = s_state->host) {
      host->FocusChangedEvent.Remove(s_state->focusHandle);
      if (s_state->serverRoutineRunning) host->StopCoroutine(s_state->serverRoutine);
      engine::Destroy(host->gameObject());
    }
    delete s_state;
    s_state = nullptr;
  }
  NextDependencies() = std::move(dependencies);
}

void AntiCheatDateTime::RefreshTimestamp() {
  State& state = *s_state;
  UpdateDeviceTime();
  if (state.serverRoutineRunning || state.requestsThisSession >= MaxRequestsPerSession) return;
  if (state.host != nullptr) {
    // Set first: the routine's first step runs at once and may already end it.
    state.serverRoutineRunning = true;
    engine::Coroutine routine = state.host->StartCoroutine(UpdateServerTime());
    if (!routine.IsValid()) state.serverRoutineRunning = false;
    state.serverRoutine = routine;
  }
  ++state.requestsThisSession;
}

void AntiCheatDateTime::StopRefreshTimestamp() {
  State& state = *s_state;
  if (!state.serverRoutineRunning) return;
  if (state.host != nullptr) state.host->StopCoroutine(state.serverRoutine);
  state.serverRoutineRunning = false;
}

void AntiCheatDateTime::UpdateDeviceTime() {
  State& state = *s_state;
  DateTime timestamp;
  if (state.lastConfirmedDateTime == DateTime::MinValue) {
    timestamp = state.SystemUtcNow();
  } else if (!state.deviceTime->HasRestartedSinceLastCheck(state.lastConfirmedDeviceUptime)) {
    const std::int64_t uptime = state.deviceTime->GetTimeSinceBoot();
    std::int64_t elapsed = 0;
    if (__builtin_sub_overflow(uptime, state.lastConfirmedDeviceUptime, &elapsed)) elapsed = 0;
    UpdateLastConfirmedTimestamp(AddTicksClamped(state.lastConfirmedDateTime, SecondsToTicks(elapsed)), uptime,
                                 TimestampSource::Device);
    return;
  } else {
    // Only across a restart is the device clock's own advance trusted.
    std::int64_t advance = 0;
    if (__builtin_sub_overflow(state.SystemUtcNow().Ticks(), state.lastConfirmedSystemDateTime.Ticks(), &advance)) {
      advance = 0;
    }
    timestamp = AddTicksClamped(state.lastConfirmedDateTime, advance);
  }
  UpdateLastConfirmedTimestamp(timestamp, state.deviceTime->GetTimeSinceBoot(), TimestampSource::Guess);
}

engine::Routine AntiCheatDateTime::UpdateServerTime() {
  std::unique_ptr<ITimeRequest> request = s_state->timeSource->SendTimeRequest();
  while (request != nullptr && !request->isDone()) co_yield nullptr;
  if (request != nullptr && request->succeeded()) {
    const std::optional<std::string> header = request->dateHeader();
    const std::optional<DateTime> date = header ? ParseServerDate(*header) : std::nullopt;
    if (date) {
      UpdateLastConfirmedTimestamp(*date, s_state->deviceTime->GetTimeSinceBoot(), TimestampSource::Server);
    } else {
      ACDTDebug::Logger().LogWarning("Could not parse '" + header.value_or("") + "' to a 'DateTime'.");
    }
  }
  s_state->serverRoutineRunning = false;
}

void AntiCheatDateTime::UpdateLastConfirmedTimestamp(DateTime dateTime, std::int64_t uptime, TimestampSource source) {
  State& state = *s_state;
  state.lastConfirmedDateTime = Utc(dateTime);
  state.lastConfirmedSystemDateTime = state.SystemUtcNow();
  state.lastConfirmedPlayTime = state.playTime;
  state.lastConfirmedDeviceUptime = uptime;

  ConfirmedTimestamp confirmed;
  confirmed.dateTime = state.lastConfirmedDateTime;
  confirmed.systemDateTime = state.lastConfirmedSystemDateTime;
  confirmed.deviceUptime = uptime;
  confirmed.playTime = static_cast<float>(static_cast<double>(state.playTime) / kNanosecondsPerSecond);
  state.progressStore->Save(confirmed);

  state.lastConfirmedTimestampSource = source;
  LastConfirmedTimestampUpdateEvent().Fire(source);
}

void AntiCheatDateTime::OnFocusChanged(bool focus) {
  if (s_state == nullptr) return;
  if (focus) {
    RefreshTimestamp();
  } else {
    StopRefreshTimestamp();
  }
}

void AntiCheatDateTime::AddPlayTime(const AntiCheatDateTimeHost* host, std::int64_t nanoseconds) {
  if (s_state == nullptr || s_state->host != host) return;
  s_state->playTime += nanoseconds;
}

double AntiCheatDateTime::PlayTimeOf(const AntiCheatDateTimeHost* host) {
  if (s_state == nullptr || s_state->host != host) return 0;
  return static_cast<double>(s_state->playTime) / kNanosecondsPerSecond;
}

void AntiCheatDateTime::OnHostDestroyed(const AntiCheatDateTimeHost* host) {
  if (s_state == nullptr || s_state->host != host) return;
  // The routine went with the host; the play time stays where it was.
  s_state->host = nullptr;
  s_state->serverRoutineRunning = false;
}

}  // namespace isle
