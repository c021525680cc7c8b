/*
 * Runs the tracker against a real https server on a loopback port, or against a port without one,
 * and compares the states it reports with the expected list. The fixture points the process-wide
 * AntiCheatDateTime settings at that server and owns the loop, so settings must be in place before
 * a tracker is built. Two clocks are at work: the tests step the loop's time by hand, while the
 * server thread and the sockets run in real time. Each report lands in a vector through the
 * tracker's callback.
 */
#include "src/core/network_state_tracker/network_state_tracker.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/loop.h"
#include "engine/core/testing/temp_folder.h"
#include "engine/net/testing/throwaway_certificate.h"
#include "src/foundations/acdt/anti_cheat_date_time.h"
#include "src/foundations/scheduling/routine_runner.h"

namespace isle {
namespace {

using namespace std::chrono_literals;
using engine::testing::TempFolder;
using engine::testing::ThrowawayCertificate;
using State = NetworkConnectionState;
using ::testing::ElementsAre;

// An https server on a free loopback port whose time page answers with a status, or never.
class LoopbackServer {
 public:
  LoopbackServer(const ThrowawayCertificate& certificate, int status, bool hang)
      : server(certificate.certificateFile.c_str(), certificate.keyFile.c_str()) {
    // Runs on one of the server's own threads. The request is counted before any hang, so one that
    // never gets an answer still shows in the count.
    server.Post("/time.html", [this, status, hang](const httplib::Request&, httplib::Response& response) {
      ++requests;
      if (hang) {
        std::unique_lock lock(mutex);
        // The wait gives up the mutex, which lets the destructor set release meanwhile. Ten real
        // seconds is the upper limit if nobody does.
        released.wait_for(lock, 10s, [this] { return release; });
      }
      response.status = status;
    });
    // Bound here rather than in the thread, so that the port is known before Address() can be
    // called.
    port = server.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(1ms);
  }
  ~LoopbackServer() {
    {
      // A hanging handler must be let go before the join, because the listening thread ends only
      // after its handlers have. Otherwise the join could last up to the handler's ten seconds.
      std::lock_guard lock(mutex);
      release = true;
    }
    released.notify_all();
    server.stop();
    thread.join();
  }
  std::string Address() const { return "https://127.0.0.1:" + std::to_string(port); }

  httplib::SSLServer server;
  int port = 0;
  // Atomic because server threads increment it while the test reads it.
  std::atomic<int> requests = 0;
  std::thread thread;
  std::mutex mutex;
  std::condition_variable released;
  bool release = false;
};

class NetworkStateTrackerTest : public ::testing::Test {
 public:
  // The settings are static and would otherwise carry this test's server address and certificate
  // path into the next test.
  ~NetworkStateTrackerTest() override { AntiCheatDateTime::Configure({}); }

  void UseServer(const LoopbackServer& server) {
    AntiCheatDateTimeSettings settings;
    settings.ServerAddress = server.Address();
    settings.CertificateAuthorityFile = certificate.certificateFile.string();
    AntiCheatDateTime::Configure(settings);
  }
  // Steps frames of the given length, with real time for the transfer, until a report came.
  void StepUntilReported(double frameSeconds, int maxFrames) {
    // Returns at once if reports already holds something, so a test waiting for a further report
    // must clear the vector first.
    for (int i = 0; i < maxFrames && reports.empty(); ++i) {
      loop.Step(frameSeconds);
      std::this_thread::sleep_for(2ms);
    }
  }

  // The certificate is built from the folder's path, so the folder has to be declared before it.
  TempFolder folder;
  ThrowawayCertificate certificate{folder.path(), "loopback"};
  engine::Loop loop;
  RoutineRunner runner{"Network"};
  std::vector<State> reports;
};

// A status of 500 still proves that a server answered. Up to 3000 frames of 0.001 s give 3 stepped
// seconds, but at least 6 real ones for the handshake and the answer.
TEST_F(NetworkStateTrackerTest, AnHttpErrorStillMeansOnline) {
  LoopbackServer server(certificate, 500, false);
  UseServer(server);
  NetworkStateTracker tracker(runner, [this](State state) { reports.push_back(state); });
  StepUntilReported(0.001, 3000);
  EXPECT_THAT(reports, ElementsAre(State::Online));
  EXPECT_EQ(server.requests, 1);
}

TEST_F(NetworkStateTrackerTest, ATimeOutMeansOfflineAndTheNextProbeFollowsFiveMinutesLater) {
  // The time-out runs on the stepped clock, so on a loaded machine the server may not even have read a
  // request before it is given up: only the reports are counted, never the server's requests.
  LoopbackServer server(certificate, 200, true);
  UseServer(server);
  NetworkStateTracker tracker(runner, [this](State state) { reports.push_back(state); });
  // Four frames of 1 s pass without a report and at most four more bring Offline, which places the
  // time-out between 4 and 8 stepped seconds.
  StepUntilReported(1.0, 4);
  EXPECT_TRUE(reports.empty());
  StepUntilReported(1.0, 4);
  EXPECT_THAT(reports, ElementsAre(State::Offline));

  // Covers 290 of the 300 seconds between probes. The 20 frames allowed below then have to cover
  // the remaining wait and the second time-out.
  for (int i = 0; i < 290; ++i) loop.Step(1.0);
  EXPECT_THAT(reports, ElementsAre(State::Offline));
  reports.clear();
  StepUntilReported(1.0, 20);
  EXPECT_THAT(reports, ElementsAre(State::Offline));

  // Quitting reports the last state once more, without a new probe. The 400 s stepped afterwards
  // exceed a whole interval and time-out, so a probe still scheduled would show up.
  tracker.ApplicationQuit();
  EXPECT_THAT(reports, ElementsAre(State::Offline, State::Offline));
  for (int i = 0; i < 400; ++i) loop.Step(1.0);
  EXPECT_THAT(reports, ElementsAre(State::Offline, State::Offline));
}

// Relies on nothing listening on loopback port 1. The 3 stepped seconds are fewer than the 4 that
// pass silently in the time-out test, so Offline here comes from the failed connection.
TEST_F(NetworkStateTrackerTest, NoServerAtAllMeansOffline) {
  AntiCheatDateTimeSettings settings;
  settings.ServerAddress = "https://127.0.0.1:1";
  AntiCheatDateTime::Configure(settings);
  NetworkStateTracker tracker(runner, [this](State state) { reports.push_back(state); });
  StepUntilReported(0.001, 3000);
  EXPECT_THAT(reports, ElementsAre(State::Offline));
}

// Uses plain TEST because the fixture would create a loop. Both pauses report Undetermined, even
// the repeated one, the resume reports Background, and the quit goes back to the last state,
// Undetermined, not Background.
TEST(NetworkStateTrackerPause, PausesCreditTheLastStateAndResumesTheBackground) {
  // Without a loop no probe runs, so the last state stays undetermined.
  RoutineRunner runner("Network");
  std::vector<State> reports;
  NetworkStateTracker tracker(runner, [&](State state) { reports.push_back(state); });
  tracker.ApplicationPause(true);
  tracker.ApplicationPause(true);
  tracker.ApplicationPause(false);
  tracker.ApplicationQuit();
  EXPECT_THAT(reports, ElementsAre(State::Undetermined, State::Undetermined, State::Background, State::Undetermined));
}

}  // namespace
}  // namespace isle
