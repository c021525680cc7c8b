// The game's only source of "now". It keeps a last confirmed timestamp and advances it by the play
// time counted frame by frame; on every start and return to the game it re-derives the time from
// the device's time since boot (or, after a restart, from the device clock's own advance), and it
// takes the server's time whenever the server answers. Moving the device clock therefore does not
// move the game. The last confirmation is kept in "progress.dat" in the persistent data folder.
//
// One clock serves a run: the application starts it (StartForRun) and the engine's loop owns it
// until the run ends; whoever reads it is handed it. Main thread only, except that handlers may be
// added to and removed from LastConfirmedTimestampUpdateEvent from any thread.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/base/date_time.h"
#include "src/foundations/acdt/anti_cheat_date_time_settings.h"
#include "src/foundations/acdt/i_device_time.h"
#include "src/foundations/acdt/i_time_source.h"
#include "src/foundations/acdt/locked_event.h"
#include "src/foundations/acdt/progress_store.h"
#include "src/foundations/acdt/timestamp_source.h"

namespace engine {
class Routine;
}

namespace isle {

class AntiCheatDateTimeHost;

class AntiCheatDateTime {
 public:
  static constexpr const char* SaveFileName = "progress.dat";
  static constexpr int MaxRequestsPerSession = 100;

  // What the clock is built from; an empty member takes the real one.
  struct Dependencies {
    std::function<std::unique_ptr<IDeviceTime>()> deviceTime;  // tried first, before the fallback reader
    std::function<engine::DateTime()> systemUtcNow;            // the device clock
    std::shared_ptr<ITimeSource> timeSource;                   // the game's server
    std::shared_ptr<IProgressStore> progressStore;             // "progress.dat"
  };

  // Not started: nothing is read until Start.
  explicit AntiCheatDateTime(Dependencies dependencies = {});
  ~AntiCheatDateTime();
  AntiCheatDateTime(const AntiCheatDateTime&) = delete;
  AntiCheatDateTime& operator=(const AntiCheatDateTime&) = delete;

  // Reads the last confirmation, makes the play-time host when a loop runs, and confirms a first
  // time. Once; later calls do nothing.
  void Start();
  bool IsStarted() const { return _state != nullptr; }

  // The clock of the running loop, started: the one there is, or a new one on the real device.
  // The application calls it at start-up; the loop releases the clock when the run ends.
  static AntiCheatDateTime& StartForRun();
  // The running loop's clock, or null when none was started.
  static AntiCheatDateTime* OfRun();
  // UtcNow of the running loop's clock, for a reader not handed one; throws std::logic_error when
  // none was started.
  static engine::DateTime RunUtcNow();
  // Makes clock the running loop's (releasing the one there was) and returns it. Throws
  // std::logic_error without a loop.
  static AntiCheatDateTime& InstallForRun(std::unique_ptr<AntiCheatDateTime> clock);

  // The trusted UTC time: the last confirmation plus the play time since. Reading a clock that was
  // not started throws std::logic_error.
  engine::DateTime UtcNow() const;
  // UtcNow in the device's time zone, and its local midnight.
  engine::DateTime Now() const;
  engine::DateTime Today() const;

  TimestampSource LastConfirmedTimestampSource() const;
  // A request for the server's time is on its way; false once it has been answered or has failed.
  bool IsAskingServer() const;
  // Raised after every confirmation, on the main thread. Handlers stay across RestartForTests.
  LockedEvent<TimestampSource>& LastConfirmedTimestampUpdateEvent() { return _updateEvent; }

  // The device-clock time that corresponds to a time of this clock (for platform services that
  // schedule by the device clock): local for kind Local, UTC otherwise.
  engine::DateTime ConvertToSystemDateTime(engine::DateTime dateTime, engine::DateTimeKind kind) const;

  // Seconds of play counted by the host; without one, the play time of the last confirmation.
  double CurrentPlayTime() const;

  static std::filesystem::path SaveFilePath();

  // Before the clock starts; start-up sets the server's address here.
  static void Configure(AntiCheatDateTimeSettings settings);
  static const AntiCheatDateTimeSettings& Settings();

  // As a new process on the same device would: forgets everything (a running server request too)
  // and takes these dependencies; the next Start builds the clock again.
  void RestartForTests(Dependencies dependencies = {});

 private:
  friend class AntiCheatDateTimeHost;
  struct State;

  const State& Started() const;
  void Stop();
  void RefreshTimestamp();
  void StopRefreshTimestamp();
  void UpdateDeviceTime();
  void UpdateLastConfirmedTimestamp(engine::DateTime dateTime, std::int64_t uptime, TimestampSource source);
  engine::Routine UpdateServerTime();
  void OnFocusChanged(bool focus);
  // From the host.
  void AddPlayTime(std::int64_t nanoseconds);
  double PlayTime() const;
  void OnHostDestroyed();

  Dependencies _dependencies;
  LockedEvent<TimestampSource> _updateEvent;
  std::unique_ptr<State> _state;
};

}  // namespace isle
