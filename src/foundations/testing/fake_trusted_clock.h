// The trusted clock on a device a test controls: its clock, its time since boot and its restarts,
// a time server that answers when told, and a stepped loop. Play moves real time for the loop and
// the device together; Away moves it for the device alone, as while the game is in the background.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/time_span.h"
#include "engine/core/loop.h"
#include "src/foundations/acdt/anti_cheat_date_time.h"

namespace isle::testing {

struct FakeDevice {
  engine::DateTime clock{2024, 5, 1, 8, 0, 0, engine::DateTimeKind::Utc};
  std::int64_t timeSinceBoot = 5000;
  double bootFraction = 0;  // below a whole second of time since boot
  bool restarted = false;   // reported, and cleared, at the next check
  bool supportsRestartCheck = true;
  int restartChecks = 0;

  void Pass(double seconds) {
    clock = clock.AddSeconds(seconds);
    bootFraction += seconds;
    const auto whole = static_cast<std::int64_t>(bootFraction);
    timeSinceBoot += whole;
    bootFraction -= static_cast<double>(whole);
  }
  // Switched off and on again after seconds.
  void Reboot(double seconds) {
    clock = clock.AddSeconds(seconds);
    timeSinceBoot = 30;
    bootFraction = 0;
    restarted = true;
  }
};

class FakeDeviceTime : public IDeviceTime {
 public:
  explicit FakeDeviceTime(std::shared_ptr<FakeDevice> device) : _device(std::move(device)) {}
  std::int64_t GetTimeSinceBoot() override { return _device->timeSinceBoot; }
  bool SupportsRestartCheck() override { return _device->supportsRestartCheck; }
  bool HasRestartedSinceLastCheck(std::int64_t) override {
    ++_device->restartChecks;
    return std::exchange(_device->restarted, false);
  }

 private:
  std::shared_ptr<FakeDevice> _device;
};

class FakeTimeServer : public ITimeSource {
 public:
  struct Exchange {
    bool done = false;
    bool succeeded = false;
    std::optional<std::string> date;
    bool abandoned = false;  // the clock dropped the request
  };

  std::unique_ptr<ITimeRequest> SendTimeRequest() override {
    exchanges.push_back(std::make_shared<Exchange>());
    return std::make_unique<Request>(exchanges.back());
  }

  // Answers the newest request.
  void Answer(std::optional<std::string> date, bool succeeded = true) {
    exchanges.back()->done = true;
    exchanges.back()->succeeded = succeeded;
    exchanges.back()->date = std::move(date);
  }

  std::vector<std::shared_ptr<Exchange>> exchanges;

 private:
  class Request : public ITimeRequest {
   public:
    explicit Request(std::shared_ptr<Exchange> exchange) : _exchange(std::move(exchange)) {}
    ~Request() override {
      if (!_exchange->done) _exchange->abandoned = true;
    }
    bool isDone() const override { return _exchange->done; }
    bool succeeded() const override { return _exchange->succeeded; }
    std::optional<std::string> dateHeader() const override { return _exchange->date; }

   private:
    std::shared_ptr<Exchange> _exchange;
  };
};

class RecordingProgressStore : public IProgressStore {
 public:
  ConfirmedTimestamp Load() override { return stored; }
  void Save(const ConfirmedTimestamp& confirmed) override {
    stored = confirmed;
    ++saves;
  }

  ConfirmedTimestamp stored;
  int saves = 0;
};

inline AntiCheatDateTime::Dependencies FakeDependencies(const std::shared_ptr<FakeDevice>& device,
                                                        std::shared_ptr<ITimeSource> server,
                                                        std::shared_ptr<IProgressStore> store) {
  AntiCheatDateTime::Dependencies dependencies;
  dependencies.deviceTime = [device] { return std::make_unique<FakeDeviceTime>(device); };
  dependencies.systemUtcNow = [device] { return device->clock; };
  dependencies.timeSource = std::move(server);
  dependencies.progressStore = std::move(store);
  return dependencies;
}

class FakeTrustedClock {
 public:
  // The clock of the loop's run, on the fake device; not started.
  FakeTrustedClock()
      : _clock(&AntiCheatDateTime::InstallForRun(
            std::make_unique<AntiCheatDateTime>(FakeDependencies(device, server, store)))) {}
  FakeTrustedClock(const FakeTrustedClock&) = delete;
  FakeTrustedClock& operator=(const FakeTrustedClock&) = delete;

  // A new process on the same device, server and stored file; the clock starts again at Start.
  void Reset() { _clock->RestartForTests(FakeDependencies(device, server, store)); }
  engine::DateTime Start() {
    _clock->Start();
    return _clock->UtcNow();
  }
  AntiCheatDateTime& clock() { return *_clock; }
  // The clock, started: for whoever is handed the run's clock.
  AntiCheatDateTime& Started() {
    _clock->Start();
    return *_clock;
  }

  void Play(double seconds) {
    device->Pass(seconds);
    loop.Step(seconds);
  }
  void Away(double seconds) { device->Pass(seconds); }

  engine::Loop loop;
  std::shared_ptr<FakeDevice> device = std::make_shared<FakeDevice>();
  std::shared_ptr<FakeTimeServer> server = std::make_shared<FakeTimeServer>();
  std::shared_ptr<RecordingProgressStore> store = std::make_shared<RecordingProgressStore>();

 private:
  AntiCheatDateTime* _clock;  // owned by the loop's run
};

}  // namespace isle::testing
