// Reports that the game stopped responding. A platform watcher notices the stall on a thread of its
// own and describes it; the report waits for the main thread, which adds the game's context (version,
// user key, screen trail, plugin breadcrumbs) and hands one record to the owner per stall.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/lifetime.h"
#include "src/services/plugin_breadcrumbs/plugin_breadcrumbs.h"

namespace isle {

struct ANRProcessData {
  std::string condition;
  std::string shortMessage;
  std::string longMessage;
  std::string stackTrace;
  std::int32_t pid = 0;
  std::string tag;
  std::int32_t uid = 0;
};

struct ThreadData {
  std::string name;
  std::int64_t id = 0;
  bool isAlive = false;
  bool isInterrupted = false;
  std::string state;
  std::string stackTrace;
};

struct ANRData {
  std::vector<ANRProcessData> anrProcessData;
  std::vector<ThreadData> threadData;
};

// The owner's context, made at the moment of the report.
struct GameData {
  std::string GameVersion;
  std::string UserKey;
  std::vector<std::string> ScreenViews;
};

struct ANRWatchdogData {
  std::string userKey;
  std::string gameVersion;
  std::vector<std::string> screenViewBreadcrumbs;
  std::vector<PluginBreadcrumb::Record> pluginBreadcrumbs;
  ANRData anrData;

  // Compact JSON, members named after the fields, in field order.
  std::string ToJson() const;
};

class IANRWatchdog {
 public:
  virtual ~IANRWatchdog() = default;
  virtual void Release() = 0;
};

// This desktop's watcher: the main thread beats once a frame (Beat); a beat missing for the timeout
// is a stall, described once until the beats come back. The data polling interval is how often it looks.
class DesktopANRWatchdog : public IANRWatchdog {
 public:
  using Handler = std::function<void(ANRData)>;

  DesktopANRWatchdog(Handler onANR, std::int32_t timeoutIntervalMs, std::int32_t dataPollingIntervalMs);
  ~DesktopANRWatchdog() override;
  void Release() override;

  // From the main thread, once a frame.
  static void Beat();
  // While the game is in the background its frames stop on purpose: that is no hang.
  static void SetSuspended(bool suspended);

 private:
  void Watch();

  Handler _onANR;
  std::int32_t _timeoutMs;
  std::int32_t _pollingMs;
  std::mutex _lock;
  std::condition_variable _wake;
  bool _stopping = false;
  std::thread _thread;
};

class ANRWatchdog {
 public:
  using CreateGameDataDelegate = std::function<GameData()>;
  using OnANRDelegate = std::function<void(const ANRWatchdogData&)>;

  ANRWatchdog(CreateGameDataDelegate createGameData, OnANRDelegate onANR, std::int32_t timeoutIntervalMs,
              std::int32_t dataPollingIntervalMs);
  ~ANRWatchdog();
  ANRWatchdog(const ANRWatchdog&) = delete;
  ANRWatchdog& operator=(const ANRWatchdog&) = delete;

  // No report reaches the owner afterwards, not even one already on its way.
  void Release();

  // The report step, on the main thread (public so that a platform's data can be fed in tests).
  void Report(const ANRData& data);

 private:
  CreateGameDataDelegate _createGameDataDelegate;
  OnANRDelegate _onAnrDelegate;
  std::unique_ptr<IANRWatchdog> _anrWatchdog;
  engine::Lifetime _lifetime;
};

}  // namespace isle
