/*
 * Notices when the main thread stops producing frames and turns the stall into a record that can
 * be written as JSON. The main thread raises a shared beat counter; Watch, on its own thread,
 * compares it at each poll and calls the handler once the count has stood still for the timeout.
 * ANRWatchdog's handler passes the data to the main thread, where Report adds the game's context.
 * The report therefore arrives after the main thread runs again, not during the stall.
 */
#include "src/services/exception_reporter/anr_watchdog.h"

#include <unistd.h>

#include <chrono>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/base/format.h"
#include "src/foundations/scheduling/main_thread_dispatcher.h"

namespace isle {

namespace {

// Process-wide, as Beat and SetSuspended are static. The watcher looks just for a change in the
// count, so relaxed order is enough.
std::atomic<std::uint64_t> gBeats{0};
std::atomic<bool> gSuspended{false};

nlohmann::ordered_json BreadcrumbJson(const PluginBreadcrumb::Record& record) {
  nlohmann::ordered_json json;
  json["name"] = record.name;
  json["startTimeSinceStartup"] = record.startTime;
  json["completeTimeSinceStartup"] = record.completionTime;
  nlohmann::ordered_json metadata = nlohmann::ordered_json::object();
  for (const auto& [key, value] : record.metadata) metadata[key] = value;
  json["metadata"] = std::move(metadata);
  return json;
}

}  // namespace

std::string ANRWatchdogData::ToJson() const {
  nlohmann::ordered_json json;
  json["userKey"] = userKey;
  json["gameVersion"] = gameVersion;
  json["screenViewBreadcrumbs"] = screenViewBreadcrumbs;
  nlohmann::ordered_json crumbs = nlohmann::ordered_json::array();
  for (const auto& record : pluginBreadcrumbs) crumbs.push_back(BreadcrumbJson(record));
  json["pluginBreadcrumbs"] = std::move(crumbs);
  nlohmann::ordered_json processes = nlohmann::ordered_json::array();
  for (const ANRProcessData& p : anrData.anrProcessData) {
    processes.push_back({{"condition", p.condition}, {"shortMessage", p.shortMessage}, {"longMessage", p.longMessage},
                         {"stackTrace", p.stackTrace}, {"pid", p.pid}, {"tag", p.tag}, {"uid", p.uid}});
  }
  nlohmann::ordered_json threads = nlohmann::ordered_json::array();
  for (const ThreadData& t : anrData.threadData) {
    threads.push_back({{"name", t.name}, {"id", t.id}, {"isAlive", t.isAlive}, {"isInterrupted", t.isInterrupted},
                       {"state", t.state}, {"stackTrace", t.stackTrace}});
  }
  json["anrData"] = {{"anrProcessData", std::move(processes)}, {"threadData", std::move(threads)}};
  // Invalid UTF-8 is replaced: by default dump would throw, and the report would be lost.
  return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Zero and negative intervals become 1 ms, so the loop still waits between looks. The thread is
// the last member: the others must be ready before Watch starts to use them.
DesktopANRWatchdog::DesktopANRWatchdog(Handler onANR, std::int32_t timeoutIntervalMs, std::int32_t dataPollingIntervalMs)
    : _onANR(std::move(onANR)),
      _timeoutMs(timeoutIntervalMs > 0 ? timeoutIntervalMs : 1),
      _pollingMs(dataPollingIntervalMs > 0 ? dataPollingIntervalMs : 1),
      _thread([this] { Watch(); }) {}

DesktopANRWatchdog::~DesktopANRWatchdog() { Release(); }

// Joins the watcher, letting a handler call in progress finish. It must not be called from the
// handler, which runs on the thread being joined.
void DesktopANRWatchdog::Release() {
  {
    std::lock_guard guard(_lock);
    if (_stopping) return;
    _stopping = true;
  }
  _wake.notify_all();
  if (_thread.joinable()) _thread.join();
}

void DesktopANRWatchdog::Beat() { gBeats.fetch_add(1, std::memory_order_relaxed); }

void DesktopANRWatchdog::SetSuspended(bool suspended) {
  gSuspended.store(suspended);
  // The extra beat restarts the stall's clock, so time spent in the background isn't counted after
  // resuming.
  Beat();
}

void DesktopANRWatchdog::Watch() {
  using Clock = std::chrono::steady_clock;
  std::uint64_t lastBeats = gBeats.load(std::memory_order_relaxed);
  Clock::time_point lastChange = Clock::now();
  bool reported = false;
  std::unique_lock lock(_lock);
  while (!_stopping) {
    _wake.wait_for(lock, std::chrono::milliseconds(_pollingMs), [this] { return _stopping; });
    if (_stopping) break;
    const std::uint64_t beats = gBeats.load(std::memory_order_relaxed);
    const Clock::time_point now = Clock::now();
    if (beats != lastBeats || gSuspended.load()) {
      lastBeats = beats;
      lastChange = now;
      reported = false;
      continue;
    }
    const auto stalled = std::chrono::duration_cast<std::chrono::milliseconds>(now - lastChange).count();
    // With a timeout of 5000 ms and polls every 1000 ms, a poll that finds 4000 ms passes over it
    // and the next one reports. Later polls skip the same stall, as reported stays true until a
    // beat or a suspension clears it.
    if (reported || stalled < _timeoutMs) continue;
    reported = true;
    ANRData data;
    ANRProcessData process;
    process.condition = "NOT_RESPONDING";
    process.shortMessage = "The main thread did not respond";
    process.longMessage = engine::Format("No frame for {0} ms (limit {1} ms)", stalled, _timeoutMs);
    process.pid = static_cast<std::int32_t>(::getpid());
    process.tag = "isletown";
    data.anrProcessData.push_back(std::move(process));
    ThreadData main;
    main.name = "main";
    main.isAlive = true;
    main.state = "BLOCKED";
    data.threadData.push_back(std::move(main));
    // The handler runs without the lock, so Release can set _stopping meanwhile; the loop checks
    // it again after relocking.
    lock.unlock();
    _onANR(std::move(data));
    lock.lock();
  }
}

ANRWatchdog::ANRWatchdog(CreateGameDataDelegate createGameData, OnANRDelegate onANR, std::int32_t timeoutIntervalMs,
                         std::int32_t dataPollingIntervalMs)
    : _createGameDataDelegate(std::move(createGameData)), _onAnrDelegate(std::move(onANR)) {
  const auto crumb = PluginBreadcrumbs::AddBreadcrumb("anr_watchdog_create");
  // Taken here, on the main thread; the watcher's thread only carries copies to it.
  engine::LifeGuard guard = _lifetime.guard();
  _anrWatchdog = std::make_unique<DesktopANRWatchdog>(
      [this, guard](ANRData data) {
        // The guard is checked on the main thread before this is touched, because the object may
        // be released while the call waits.
        MainThreadDispatcher::InvokeOnMainThread([this, guard, data = std::move(data)] {
          if (guard) Report(data);
        });
      },
      timeoutIntervalMs, dataPollingIntervalMs);
  crumb->Complete();
}

ANRWatchdog::~ANRWatchdog() { Release(); }

void ANRWatchdog::Release() {
  if (_anrWatchdog) {
    // The watcher stops first, so nothing new is posted; cancelling then voids calls already
    // posted.
    _anrWatchdog->Release();
    _anrWatchdog.reset();
  }
  _lifetime.Cancel();
}

void ANRWatchdog::Report(const ANRData& data) {
  const GameData game = _createGameDataDelegate ? _createGameDataDelegate() : GameData{};
  // The fields are filled by position: userKey comes first here, while GameData starts with
  // GameVersion. Both are strings, so a swap would compile.
  ANRWatchdogData record{game.UserKey, game.GameVersion, game.ScreenViews, PluginBreadcrumbs::GetBreadcrumbs(), data};
  if (_onAnrDelegate) _onAnrDelegate(record);
}

}  // namespace isle
