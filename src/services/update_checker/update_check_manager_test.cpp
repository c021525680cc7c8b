/*
 * Runs the manager with its real Google Play checker against a scripted updates SDK and a fake
 * clock. A test builds the manager, which sends the first info request, then finishes the SDK's
 * operations by hand and plays frames so that the waiting routines and queued decisions can run.
 * Results are read from the SDK's request counts, the captured log and the manager's stored state.
 * The last test covers the desktop SDK by itself.
 */
#include "src/services/update_checker/update_check_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/core/testing/log_capture.h"
#include "sdk/update/app_update_sdk.h"
#include "src/core/managers/critical_processes.h"
#include "src/foundations/scheduling/routine_runner.h"
#include "src/foundations/testing/fake_trusted_clock.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/services/update_checker/update_checker_google_play.h"

namespace isle {
namespace {

using engine::LogLevel;
using engine::testing::LogCapture;
using sdk::AppUpdateErrorCode;
using sdk::UpdateAvailability;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class AnyPopup : public PopupRequest {
 public:
  AnyPopup() : PopupRequest(isle::PopupType("AnyPopup"), GameContext::Default) {}
};

// Holds the services the manager refers to. A test may replace the storage and the SDK between
// builds, and Build passes on whatever they are at that moment.
class UpdateCheckManagerTest : public ::testing::Test {
 public:
  UpdateCheckManagerTest() { clock.Start(); }

  UpdateCheckManager& Build(std::optional<int> lastVersionCode = std::nullopt) {
    // Without a version code the key stays unset, so the manager starts from its own default of
    // -1.
    if (lastVersionCode) storage.Set(UpdateCheckManager::LastVersionCodeStorageKey, *lastVersionCode);
    manager = std::make_unique<UpdateCheckManager>(
        storage, UpdateCheckManager::Services{runner, criticalProcesses, popups, clock.clock()}, updates);
    return *manager;
  }
  // The store answers the check, and the manager decides in the frames after.
  void Answer(UpdateAvailability availability, int versionCode) {
    updates->LastInfoRequest()->Succeed({availability, versionCode});
    Frames(2);
  }
  void Frames(int count) {
    // Ten frames make one second of play, which the waits below are counted in.
    for (int i = 0; i < count; ++i) clock.Play(0.1);
  }
  UpdateCheckerGooglePlay::RoutineState State() {
    // The cast is valid because CreateUpdateChecker builds this very type.
    return static_cast<UpdateCheckerGooglePlay&>(manager->Checker()).State();
  }

  testing::FakeTrustedClock clock;
  RoutineRunner runner{"GameRoutineRunner"};
  CriticalProcesses criticalProcesses;
  PopupManager popups;
  StorageDictionary storage;
  std::shared_ptr<sdk::ScriptedAppUpdateSdk> updates = std::make_shared<sdk::ScriptedAppUpdateSdk>();
  // Declared last so that it is destroyed first, while the runner, popups and clock it refers to
  // still exist.
  std::unique_ptr<UpdateCheckManager> manager;
};

TEST_F(UpdateCheckManagerTest, EachVersionCodeIsDownloadedOnceAndTheCheckIsStampedWhateverItFound) {
  struct Case {
    std::optional<int> saved;
    UpdateAvailability availability;
    int offered;
    bool downloads;
    int savedAfter;
  };
  // The saved 105 is tried against an equal, a lower and a higher offer. The last row offers a
  // higher code, but its availability is not UpdateAvailable, so the code is neither downloaded
  // nor saved.
  const Case cases[] = {
      {std::nullopt, UpdateAvailability::UpdateNotAvailable, 0, false, -1},
      {std::nullopt, UpdateAvailability::UpdateAvailable, 1, true, 1},
      {105, UpdateAvailability::UpdateAvailable, 105, false, 105},
      {105, UpdateAvailability::UpdateAvailable, 104, false, 105},
      {105, UpdateAvailability::UpdateAvailable, 106, true, 106},
      {105, UpdateAvailability::DeveloperTriggeredUpdateInProgress, 106, false, 105},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "saved " << c.saved.value_or(-1) << ", offered " << c.offered);
    storage = StorageDictionary();
    updates = std::make_shared<sdk::ScriptedAppUpdateSdk>();
    Build(c.saved);
    EXPECT_EQ(updates->InfoRequests(), 1);
    Answer(c.availability, c.offered);
    EXPECT_EQ(updates->Downloads(), c.downloads ? std::vector<std::int32_t>{c.offered} : std::vector<std::int32_t>{});
    const StorageDictionary saved = manager->Serialize();
    // The fallback here is 0, not the manager's -1, so the rows expecting -1 prove that the value
    // was really written.
    EXPECT_EQ(saved.Get<std::int32_t>(UpdateCheckManager::LastVersionCodeStorageKey, 0), c.savedAfter);
    EXPECT_EQ(saved.GetDateTime(UpdateCheckManager::LastUpdateCheckStorageKey, engine::DateTime()),
              clock.clock().UtcNow());
    // Ends this manager before the next row replaces the SDK and storage.
    manager.reset();
  }
}

// A failure reaches the manager as an unsuccessful answer: the time is stamped, but the version
// code keeps its starting value.
TEST_F(UpdateCheckManagerTest, AFailedCheckIsLoggedAndStampedAndDownloadsNothing) {
  LogCapture log;
  Build();
  updates->LastInfoRequest()->Fail(AppUpdateErrorCode::ErrorApiNotAvailable);
  Frames(2);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "App Update Check Failed: ErrorApiNotAvailable"));
  EXPECT_THAT(updates->Downloads(), IsEmpty());
  EXPECT_EQ(manager->LastUpdateRequestDateTime(), clock.clock().UtcNow());
  EXPECT_EQ(manager->LastVersionCodeReceived(), -1);
}

TEST_F(UpdateCheckManagerTest, OnlyOneRoutineRunsAtATimeAndInstallNeedsTheStoresInfo) {
  LogCapture log;
  Build();
  // The check started by Build has not been answered yet, so the install request is refused
  // because a routine is running, before missing info is even considered.
  manager->Checker().RequestInstallUpdate();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot start update check, routine UpdateCheck is already running."));
  Answer(UpdateAvailability::UpdateAvailable, 7);
  ASSERT_EQ(State(), UpdateCheckerGooglePlay::RoutineState::DownloadUpdate);
  manager->Checker().PerformUpdateCheck();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot start update check, routine DownloadUpdate is already running."));
  // Still one request, so the refused check never reached the SDK.
  EXPECT_EQ(updates->InfoRequests(), 1);

  // A checker that never collected info refuses to download or install.
  LogCapture fresh;
  // Shares the SDK with the manager's checker but has its own idle state, so the running routine
  // does not block it and the test for collected info is reached.
  UpdateCheckerGooglePlay bare(*manager, runner, updates);
  bare.RequestDownloadUpdate();
  EXPECT_TRUE(fresh.Contains(LogLevel::Error, "Cannot request update download, no update info was collected."));
  // The first capture already holds this message, so a new one is needed to show that the install
  // request logs it as well.
  LogCapture install;
  bare.RequestInstallUpdate();
  EXPECT_TRUE(install.Contains(LogLevel::Error, "Cannot request update download, no update info was collected."));
  // With no info collected, both values stay blank after their tabs.
  EXPECT_EQ(bare.ToString(), "UpdateCheckerGooglePlay\nInfo\nUpdate State:\t\nVersion:\t");
  EXPECT_EQ(static_cast<UpdateCheckerGooglePlay&>(manager->Checker()).ToString(),
            "UpdateCheckerGooglePlay\nInfo\nUpdate State:\tUpdateAvailable\nVersion:\t7");
}

// Blocks the install in both ways, with a popup and a critical process, and removes them one at a
// time to show that either is enough to hold it back.
TEST_F(UpdateCheckManagerTest, TheInstallWaitsForAQuietMomentTestingEverySecond) {
  Build();
  Answer(UpdateAvailability::UpdateAvailable, 7);
  auto popup = std::make_shared<AnyPopup>();
  popups.RequestSinglePopup(popup);
  ASSERT_TRUE(popups.IsShowingPopup());
  // Only its address matters: it identifies the process when registering and unregistering.
  const int token = 0;
  criticalProcesses.RegisterCriticalProcess(&token);
  updates->LastDownload()->Finish(AppUpdateErrorCode::NoError);
  Frames(1);
  EXPECT_TRUE(manager->InstallRequestRoutineRunning());
  // Three seconds, enough for several of the routine's one-second tests to find the popup open.
  Frames(30);
  EXPECT_EQ(updates->Completions(), 0);

  popups.ClosePopup(popup, true);
  Frames(30);
  EXPECT_EQ(updates->Completions(), 0) << "a critical process still runs";
  criticalProcesses.UnregisterCriticalProcess(&token);
  // The next test, at most a second of real time later, finds the moment quiet.
  Frames(11);
  EXPECT_EQ(updates->Completions(), 1);
  EXPECT_FALSE(manager->InstallRequestRoutineRunning());
}

// The download routine does not look at the error code before starting the install request, and
// nothing blocks here, so the completion follows within two frames.
TEST_F(UpdateCheckManagerTest, ADeclinedDownloadStillAsksTheStoreToInstall) {
  Build();
  Answer(UpdateAvailability::UpdateAvailable, 7);
  updates->LastDownload()->Finish(AppUpdateErrorCode::ErrorUpdateFailed);
  Frames(2);
  EXPECT_EQ(updates->Completions(), 1);
}

TEST_F(UpdateCheckManagerTest, AFailedInstallChecksAgainOnlyAfterTheCooldown) {
  // The cooldown is seven days. After 3 the failed install leaves the count at the first request;
  // after 8 a second one is sent.
  for (const auto& [daysLater, checks] : {std::pair{3, 1}, std::pair{8, 2}}) {
    SCOPED_TRACE(daysLater);
    LogCapture log;
    storage = StorageDictionary();
    updates = std::make_shared<sdk::ScriptedAppUpdateSdk>();
    Build();
    Answer(UpdateAvailability::UpdateAvailable, 7);
    updates->LastDownload()->Finish(AppUpdateErrorCode::NoError);
    Frames(2);
    ASSERT_EQ(updates->Completions(), 1);
    // There are 86400 seconds in a day. The clock moves while the completion is still pending, so
    // the failure is judged at the later time.
    clock.Play(daysLater * 86400.0);
    updates->LastCompletion()->Finish(AppUpdateErrorCode::ErrorInstallNotAllowed);
    Frames(3);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Flexible Android Update Failed: ErrorInstallNotAllowed"));
    EXPECT_EQ(updates->InfoRequests(), checks);
    manager.reset();
  }
}

TEST_F(UpdateCheckManagerTest, AnAnswerAfterReleaseChangesNothing) {
  Build();
  // No frame is played between this answer and the release, so the checker's routine has not yet
  // seen it when it is stopped.
  updates->LastInfoRequest()->Succeed({UpdateAvailability::UpdateAvailable, 9});
  manager->Release();
  Frames(3);
  EXPECT_THAT(updates->Downloads(), IsEmpty());
  EXPECT_EQ(manager->LastVersionCodeReceived(), -1);
  // The destructor releases a second time, and the frames after it show that nothing still queued
  // reaches the destroyed manager.
  manager.reset();
  Frames(2);
}

// Equal codes offer nothing, while 10500 over 10401 does. Its download succeeds and its install
// fails, so on a desktop the flow ends in the failed-install branch.
TEST(DesktopAppUpdateSdkTest, OffersANewerStoreVersionButCannotInstallIt) {
  sdk::DesktopAppUpdateSdk same({.installedVersionCode = 10401, .availableVersionCode = 10401});
  EXPECT_EQ(same.GetAppUpdateInfo()->Info().availability, UpdateAvailability::UpdateNotAvailable);

  sdk::DesktopAppUpdateSdk newer({.installedVersionCode = 10401, .availableVersionCode = 10500});
  const auto info = newer.GetAppUpdateInfo();
  ASSERT_TRUE(info->isDone());
  EXPECT_EQ(info->Info().availability, UpdateAvailability::UpdateAvailable);
  EXPECT_EQ(info->Info().availableVersionCode, 10500);
  EXPECT_EQ(newer.StartFlexibleUpdate(info->Info())->ErrorCode(), AppUpdateErrorCode::NoError);
  EXPECT_EQ(newer.CompleteUpdate()->ErrorCode(), AppUpdateErrorCode::ErrorInstallNotAllowed);
}

}  // namespace
}  // namespace isle
