// The game's only source of "now". It keeps a last confirmed timestamp and advances it by the play
// time counted frame by frame; on every start and return to the game it re-derives the time from
// the device's time since boot (or, after a restart, from the device clock's own advance), and it
// takes the server's time whenever the server answers. Moving the device clock therefore does not
// move the game. The last confirmation is kept in "progress.dat" in the persistent data folder.
//
// Static; it builds itself on first use. Main thread only, except that handlers may be added to and
// removed from LastConfirmedTimestampUpdateEvent from any thread.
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

  // The trusted UTC time: the last confirmation plus the play time since.
  static engine::DateTime UtcNow();
  // UtcNow in the device's time zone, and its local midnight.
  static engine::DateTime Now();
  static engine::DateTime Today();

  static TimestampSource LastConfirmedTimestampSource();
  // Raised after every confirmation, on the main thread.
  static LockedEvent<TimestampSource>& LastConfirmedTimestampUpdateEvent();

  // The device-clock time that corresponds to a time of this clock (for platform services that
  // schedule by the device clock): local for kind Local, UTC otherwise.
  static engine::DateTime ConvertToSystemDateTime(engine::DateTime dateTime, engine::DateTimeKind kind);

  // Seconds of play counted by the host; without one, the play time of the last confirmation.
  static double CurrentPlayTime();

  static std::filesystem::path SaveFilePath();

  // Before first use; start-up sets the server's address here.
  static void Configure(AntiCheatDateTimeSettings settings);
  static const AntiCheatDateTimeSettings& Settings();

  // Forgets everything (a running server request too); the next use builds the clock again from
  // these dependencies. Handlers of the update event stay.
  static void ResetForTests(Dependencies dependencies = {});

 private:
  friend class AntiCheatDateTimeHost;
  struct State;

  static State& Get();
  static void Initialize();
  static void RefreshTimestamp();
  static void StopRefreshTimestamp();
  static void UpdateDeviceTime();
  static void UpdateLastConfirmedTimestamp(engine::DateTime dateTime, std::int64_t uptime, TimestampSource source);
  static engine::Routine UpdateServerTime();
  static void OnFocusChanged(bool focus);
  // From the host: only the host of the current clock counts.
  static void AddPlayTime(const AntiCheatDateTimeHost* host, std::int64_t nanoseconds);
  static double PlayTimeOf(const AntiCheatDateTimeHost* host);
  static void OnHostDestroyed(const AntiCheatDateTimeHost* host);

  static State* s_state;
};

}  // namespace isle
