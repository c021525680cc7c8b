/*
 * Drives the clock with a faked device, server and store, mostly through FakeTrustedClock, whose
 * Play advances the loop and whose Away passes time without it. Expected times are mostly written
 * as distances from the time that Start returned, which shows the seconds that reached the clock
 * and those that did not. Tests that need no loop, or one of their own, build the clock by hand.
 * The last two tests use the machine's real uptime, with the boot ID path pointing into a
 * temporary folder.
 */
#include "src/foundations/acdt/anti_cheat_date_time.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/file_system.h"
#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "engine/core/testing/log_capture.h"
#include "engine/core/testing/temp_folder.h"
#include "src/foundations/acdt/linux_device_time.h"
#include "src/foundations/testing/fake_trusted_clock.h"
#include "src/services/plugin_breadcrumbs/plugin_breadcrumbs.h"

namespace isle {
namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::LogLevel;
using engine::TimeSpan;
using engine::testing::LogCapture;
using testing::FakeTrustedClock;

DateTime Utc(int year, int month, int day, int hour, int minute, int second) {
  return DateTime(year, month, day, hour, minute, second, DateTimeKind::Utc);
}

// Records the sources the clock confirms from while it lives.
class Confirmations {
 public:
  // The handler captures this object, so it must be removed before the object goes, and the clock
  // must outlive it. Declaring the recorder after the clock gives that order.
  explicit Confirmations(AntiCheatDateTime& clock) : _clock(clock) {
    _handle = _clock.LastConfirmedTimestampUpdateEvent().Add(
        [this](TimestampSource source) { sources.push_back(source); });
  }
  ~Confirmations() { _clock.LastConfirmedTimestampUpdateEvent().Remove(_handle); }
  std::vector<TimestampSource> sources;

 private:
  AntiCheatDateTime& _clock;
  engine::EventHandle _handle;
};

TEST(AntiCheatDateTime, FirstStartTakesTheDeviceClockAndKeepsIt) {
  FakeTrustedClock clock;
  Confirmations confirmations(clock.clock());
  EXPECT_EQ(clock.Start(), clock.device->clock);
  EXPECT_EQ(clock.clock().UtcNow().Kind(), DateTimeKind::Utc);
  EXPECT_EQ(clock.clock().LastConfirmedTimestampSource(), TimestampSource::Guess);
  EXPECT_EQ(confirmations.sources, std::vector{TimestampSource::Guess});
  EXPECT_EQ(clock.store->saves, 1);
  EXPECT_EQ(clock.store->stored.dateTime, clock.device->clock);
  EXPECT_EQ(clock.store->stored.deviceUptime, clock.device->timeSinceBoot);
  // With nothing stored, the clock takes the device's time before it would ask about a restart.
  EXPECT_EQ(clock.device->restartChecks, 0);
}

TEST(AntiCheatDateTime, RunsWithPlayTimeWhateverTheDeviceClockDoes) {
  FakeTrustedClock clock;
  const DateTime start = clock.Start();
  clock.Play(2.5);
  // Moved back three days in the middle of play; only the 2.5 s and 1.5 s of frames count, which
  // makes 4 s.
  clock.device->clock = clock.device->clock.AddDays(-3);
  clock.Play(1.5);
  EXPECT_EQ(clock.clock().UtcNow(), start.AddSeconds(4));
  EXPECT_DOUBLE_EQ(clock.clock().CurrentPlayTime(), 4);
}

TEST(AntiCheatDateTime, PlayTimeKeepsItsPrecisionAfterWeeksOfUptime) {
  FakeTrustedClock clock;
  const DateTime start = clock.Start();
  // 30 days are 2,592,000 s, where neighbouring floats lie 0.25 s apart, so a float sum would lose
  // a 0.016 s frame altogether. In ticks each such frame is 160,000, and two make the 320,000
  // expected below.
  clock.Play(30 * 86400.0);
  clock.Play(0.016);
  clock.Play(0.016);
  EXPECT_EQ((clock.clock().UtcNow() - start).Ticks(), TimeSpan::FromSeconds(30 * 86400.0).Ticks() + 320'000);
}

TEST(AntiCheatDateTime, BackgroundTimeComesFromTheTimeSinceBootNotTheDeviceClock) {
  FakeTrustedClock clock;
  Confirmations confirmations(clock.clock());
  const DateTime start = clock.Start();
  clock.Play(10);

  clock.loop.SetFocused(false);
  clock.Away(60);
  // The extra day must leave no trace: the 70 s expected are the 10 s played and the 60 s away,
  // both taken from uptime since the confirmation at start.
  clock.device->clock = clock.device->clock.AddDays(1);
  clock.loop.SetFocused(true);

  EXPECT_EQ(clock.clock().UtcNow(), start.AddSeconds(70));
  EXPECT_EQ(clock.clock().LastConfirmedTimestampSource(), TimestampSource::Device);
  EXPECT_EQ(confirmations.sources, (std::vector{TimestampSource::Guess, TimestampSource::Device}));

  // The first frame after focus returns covers the time away: it is not counted.
  clock.Play(5);
  EXPECT_EQ(clock.clock().UtcNow(), start.AddSeconds(70));
  clock.Play(1);
  EXPECT_EQ(clock.clock().UtcNow(), start.AddSeconds(71));
}

TEST(AntiCheatDateTime, ARestartTrustsTheDeviceClocksAdvance) {
  FakeTrustedClock clock;
  Confirmations confirmations(clock.clock());
  const DateTime start = clock.Start();
  clock.Play(10);
  clock.loop.SetFocused(false);
  clock.device->Reboot(3600);
  clock.loop.SetFocused(true);
  // The device clock moved by the hour and the ten seconds played since the confirmation at start.
  EXPECT_EQ(clock.clock().UtcNow(), start.AddSeconds(3610));
  EXPECT_EQ(clock.clock().LastConfirmedTimestampSource(), TimestampSource::Guess);
  // The stored uptime is now that of the new boot, so the next refresh measures from there and not
  // from the value before the restart.
  EXPECT_EQ(clock.store->stored.deviceUptime, 30);
}

TEST(AntiCheatDateTime, ANewProcessGoesOnFromTheStoredConfirmation) {
  FakeTrustedClock clock;
  const DateTime start = clock.Start();
  clock.Play(20);
  clock.loop.SetFocused(false);
  clock.loop.SetFocused(true);  // confirms at start + 20

  // Stands for the end of the process: the stored confirmation and the device carry over. The next
  // start adds the 100 s of uptime to start + 20, and the year added to the device clock is
  // ignored.
  clock.Reset();
  clock.Away(100);
  clock.device->clock = clock.device->clock.AddYears(1);
  EXPECT_EQ(clock.Start(), start.AddSeconds(120));
  EXPECT_EQ(clock.clock().LastConfirmedTimestampSource(), TimestampSource::Device);
}

TEST(AntiCheatDateTime, WithoutARestartCheckEveryStartCountsAsARestart) {
  FakeTrustedClock clock;
  // Start swaps this reader for the fallback one, which is why the fake counts no restart checks.
  // The 5 s then come from the device clock's advance, so the source is a guess although the
  // device never restarted.
  clock.device->supportsRestartCheck = false;
  const DateTime start = clock.Start();
  clock.Play(5);
  clock.loop.SetFocused(false);
  clock.loop.SetFocused(true);  // the fallback reader's first check reports a restart
  EXPECT_EQ(clock.clock().LastConfirmedTimestampSource(), TimestampSource::Guess);
  EXPECT_EQ(clock.clock().UtcNow(), start.AddSeconds(5));
  EXPECT_EQ(clock.device->restartChecks, 0);
}

TEST(AntiCheatDateTime, TheServersDateConfirmsExactlyThatTime) {
  FakeTrustedClock clock;
  clock.Start();
  // Made after Start, so the guess confirmed there is not recorded and the server's confirmation
  // stands alone.
  Confirmations confirmations(clock.clock());
  ASSERT_EQ(clock.server->exchanges.size(), 1u);
  clock.Play(1);
  clock.server->Answer("Wed, 01 May 2024 08:12:31 GMT");
  // The half second is counted before the routine resumes, so it lies before the new base and the
  // time is exactly the server's. The 2 s played later do count: 31 + 2 = 33.
  clock.Play(0.5);  // the routine sees the answer

  EXPECT_EQ(clock.clock().UtcNow(), Utc(2024, 5, 1, 8, 12, 31));
  EXPECT_EQ(clock.clock().LastConfirmedTimestampSource(), TimestampSource::Server);
  EXPECT_EQ(confirmations.sources, std::vector{TimestampSource::Server});
  EXPECT_EQ(clock.store->stored.dateTime, Utc(2024, 5, 1, 8, 12, 31));
  clock.Play(2);
  EXPECT_EQ(clock.clock().UtcNow(), Utc(2024, 5, 1, 8, 12, 33));
}

TEST(AntiCheatDateTime, AFailedOrUnreadableAnswerLeavesTheLastGoodBase) {
  struct Case {
    const char* name;
    std::optional<std::string> date;
    bool succeeded;
    const char* warning;  // null: nothing logged
  };
  // The first two fail as requests, so even a well-formed date is ignored without a warning. The
  // other three succeed but give no date; a missing header is logged as an empty text. 1 May 2024
  // was a Wednesday, so "Mon" makes the fifth date invalid.
  const Case cases[] = {
      {"unreachable", std::nullopt, false, nullptr},
      {"error status with a date", "Wed, 01 May 2024 23:00:00 GMT", false, nullptr},
      {"no date", std::nullopt, true, "[AntiCheatDateTime] Could not parse '' to a 'DateTime'."},
      {"garbage", "tomorrow-ish", true, "[AntiCheatDateTime] Could not parse 'tomorrow-ish' to a 'DateTime'."},
      {"wrong day name", "Mon, 01 May 2024 23:00:00 GMT", true, "Could not parse 'Mon, 01 May 2024"},
  };
  for (const Case& c : cases) {
    FakeTrustedClock clock;
    const DateTime start = clock.Start();
    Confirmations confirmations(clock.clock());
    LogCapture log;
    clock.server->Answer(c.date, c.succeeded);
    clock.Play(1);
    // The refused answer does not stop the clock: the second played while it arrived still counts
    // from the old base.
    EXPECT_EQ(clock.clock().UtcNow(), start.AddSeconds(1)) << c.name;
    EXPECT_TRUE(confirmations.sources.empty()) << c.name;
    if (c.warning != nullptr) {
      EXPECT_TRUE(log.Contains(LogLevel::Warning, c.warning)) << c.name;
    } else {
      EXPECT_FALSE(log.Any(LogLevel::Warning)) << c.name;
    }
  }
}

TEST(AntiCheatDateTime, LosingFocusAbandonsTheRequestAndAtMostAHundredAreMade) {
  FakeTrustedClock clock;
  clock.Start();
  clock.loop.SetFocused(false);
  ASSERT_EQ(clock.server->exchanges.size(), 1u);
  // Losing focus stops the routine, and the request it held goes with it.
  EXPECT_TRUE(clock.server->exchanges[0]->abandoned);

  clock.loop.SetFocused(true);
  ASSERT_EQ(clock.server->exchanges.size(), 2u);
  // An answered request frees the way for the next.
  clock.Play(1);
  clock.server->Answer(std::nullopt, false);
  clock.Play(1);
  // Two requests were made so far. Each return of focus sends one more, as the loss before it
  // ended the last, so the first 98 rounds reach 100 and the other 52 send nothing.
  for (int i = 0; i < 150; ++i) {
    clock.loop.SetFocused(false);
    clock.loop.SetFocused(true);
  }
  EXPECT_EQ(clock.server->exchanges.size(), std::size_t{AntiCheatDateTime::MaxRequestsPerSession});
}

TEST(AntiCheatDateTime, ConvertsToTheDeviceClock) {
  FakeTrustedClock clock;
  clock.Start();
  clock.server->Answer("Wed, 01 May 2024 10:00:00 GMT");
  clock.Play(1);
  // The server's answer has set the two clocks apart, so the conversions below must move a time by
  // that difference and not just hand it back.
  const DateTime device = clock.device->clock;
  EXPECT_EQ(clock.clock().ConvertToSystemDateTime(clock.clock().UtcNow(), DateTimeKind::Utc), device);
  EXPECT_EQ(clock.clock().ConvertToSystemDateTime(clock.clock().UtcNow().AddHours(1), DateTimeKind::Utc),
            device.AddHours(1));
  EXPECT_EQ(clock.clock().ConvertToSystemDateTime(clock.clock().Now(), DateTimeKind::Local),
            device.ToLocalTime());
  EXPECT_EQ(clock.clock().Today(), clock.clock().Now().Date());
}

TEST(AntiCheatDateTime, OutsideALoopNoServerIsAskedAndTimeStands) {
  auto device = std::make_shared<testing::FakeDevice>();
  auto server = std::make_shared<testing::FakeTimeServer>();
  AntiCheatDateTime clock(
      testing::FakeDependencies(device, server, std::make_shared<testing::RecordingProgressStore>()));
  clock.Start();
  const DateTime start = clock.UtcNow();
  EXPECT_EQ(start, device->clock);
  EXPECT_TRUE(server->exchanges.empty());
  // Ten seconds pass on the device, but without a loop there is no host to count play time and no
  // focus change to refresh, so the time stays at the first confirmation.
  device->Pass(10);
  EXPECT_EQ(clock.UtcNow(), start);
}

TEST(AntiCheatDateTime, TheRunsClockIsStartedOnPurposeAndEndsWithTheRun) {
  auto device = std::make_shared<testing::FakeDevice>();
  auto store = std::make_shared<testing::RecordingProgressStore>();
  {
    engine::Loop loop;
    EXPECT_EQ(AntiCheatDateTime::OfRun(), nullptr);  // reading "now" makes no clock
    AntiCheatDateTime& clock = AntiCheatDateTime::InstallForRun(std::make_unique<AntiCheatDateTime>(
        testing::FakeDependencies(device, std::make_shared<testing::FakeTimeServer>(), store)));
    // Installing a clock does not start it: reading it throws and nothing has been saved.
    // StartForRun then starts this same clock, which makes the first save.
    EXPECT_THROW(clock.UtcNow(), std::logic_error);
    EXPECT_EQ(store->saves, 0);
    EXPECT_EQ(&AntiCheatDateTime::StartForRun(), &clock);
    EXPECT_EQ(clock.UtcNow(), device->clock);
    EXPECT_EQ(store->saves, 1);
    loop.Step(0.5);
    EXPECT_DOUBLE_EQ(clock.CurrentPlayTime(), 0.5);
  }
  // The first loop is gone by now and released its clock, so a new loop begins without one.
  engine::Loop next;
  EXPECT_EQ(AntiCheatDateTime::OfRun(), nullptr);  // the next run starts its own
}

TEST(LinuxDeviceTime, RestartIsAChangedBootIdOrAShortOrShrinkingUptime) {
  struct Case {
    std::int64_t uptime, last;
    bool restarted;
  };
  // An uptime of 119 s counts as a restart even against a last value of 0, while 120 s does not.
  // Above that the value must have shrunk: 500 after 600 is a restart, 500 after 500 is not.
  const Case cases[] = {{119, 0, true}, {120, 0, false}, {500, 600, true}, {500, 500, false}, {600, 500, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(LinuxDeviceTime::HasDeviceRebootedBasedOnTime(c.uptime, c.last), c.restarted)
        << c.uptime << " " << c.last;
  }
}

TEST(LinuxDeviceTime, ComparesTheBootIdWithTheOneSeenAtTheLastCheck) {
  engine::testing::TempFolder folder;
  const auto bootId = folder / "boot_id";
  const auto lastBootId = folder / "last_boot_id";
  ASSERT_FALSE(engine::FileSystem::WriteAtomically(bootId, "4d0c1f9e-aaaa\n"));
  LinuxDeviceTime device(lastBootId, bootId);
  ASSERT_TRUE(device.SupportsRestartCheck());
  const std::int64_t uptime = device.GetTimeSinceBoot();
  EXPECT_GT(uptime, 0);
  // The test machine may itself have started less than two minutes ago, so the answer of the
  // uptime rule is computed here and not assumed to be false.
  const bool byTime = LinuxDeviceTime::HasDeviceRebootedBasedOnTime(uptime, 0);

  EXPECT_EQ(device.HasRestartedSinceLastCheck(0), byTime);  // nothing to compare with yet
  // The remembered ID has lost the line break that the source file ends with.
  EXPECT_EQ(engine::FileSystem::ReadText(lastBootId).text, "4d0c1f9e-aaaa");
  EXPECT_EQ(device.HasRestartedSinceLastCheck(0), byTime);
  ASSERT_FALSE(engine::FileSystem::WriteAtomically(bootId, "77e0b2c4-bbbb\n"));
  // A changed ID is reported once; the check also remembers the new one, so the next call falls
  // back to the uptime rule.
  EXPECT_TRUE(device.HasRestartedSinceLastCheck(0));
  EXPECT_EQ(device.HasRestartedSinceLastCheck(0), byTime);
  // With the ID unchanged, a last uptime 1000 s ahead of the present one still means a restart.
  EXPECT_TRUE(device.HasRestartedSinceLastCheck(uptime + 1000));
}

TEST(LinuxDeviceTime, AnUnreadableBootIdIsReportedAndLeavesItsBreadcrumbOpen) {
  engine::testing::TempFolder folder;
  LinuxDeviceTime device(folder / "last_boot_id", folder / "missing");
  // Breadcrumbs are shared by the whole process, so they are cleared before and after the test to
  // keep the indexes below valid.
  PluginBreadcrumbs::ClearForTests();
  {
    LogCapture log;
    EXPECT_FALSE(device.SupportsRestartCheck());
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "[LinuxDeviceTime] Failed to check if device support restart check. Reason: "));
  }
  LogCapture log;
  // The argument is evaluated first, so the uptime breadcrumb comes before that of the restart
  // check. It is also the one of the three that completes; the two whose read of the boot ID
  // failed keep -1.
  EXPECT_TRUE(device.HasRestartedSinceLastCheck(device.GetTimeSinceBoot() + 1000));
  EXPECT_TRUE(
      log.Contains(LogLevel::Error, "[LinuxDeviceTime] Failed to check if device has restarted since last check."));
  const auto breadcrumbs = PluginBreadcrumbs::GetBreadcrumbs();
  ASSERT_GE(breadcrumbs.size(), 3u);
  EXPECT_EQ(breadcrumbs[0].name, "acdt_supports_reboot_check");
  EXPECT_EQ(breadcrumbs[0].completionTime, -1);
  EXPECT_EQ(breadcrumbs[1].name, "acdt_get_time_since_boot");
  EXPECT_GE(breadcrumbs[1].completionTime, 0);
  EXPECT_EQ(breadcrumbs[2].name, "acdt_get_has_rebooted_since_last_check");
  EXPECT_EQ(breadcrumbs[2].completionTime, -1);
  PluginBreadcrumbs::ClearForTests();
}

}  // namespace
}  // namespace isle
