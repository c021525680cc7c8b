// The deletion's steps one after the other: the platform game service is signed out only after the
// backend account went, and a failure before it leaves the sign-in alone.
#include "src/backend/accounts/accounts_deleter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "src/backend/google_play_games/google_play_games_service.h"

namespace isle {
namespace {

// Notes a sign-out in the shared step list and then counts as signed out, so the tests see both
// whether it was called and when.
class RecordingGames final : public GooglePlayGamesDummyImplementation {
 public:
  explicit RecordingGames(std::vector<std::string>& steps) : _steps(steps) {}
  bool Authenticated() override { return signedIn; }
  void SignOut() override {
    _steps.push_back("sign out");
    signedIn = false;
  }
  // Public, so a test can choose the starting state and read the final one.
  bool signedIn = true;

 private:
  std::vector<std::string>& _steps;
};

// A step that answers at once as the test says.
class FixedProcess final : public IAccountDeletionProcess {
 public:
  FixedProcess(std::vector<std::string>& steps, std::string name, bool success)
      : _steps(steps), _name(std::move(name)), _success(success) {}
  bool IsCompleted() const override { return _completed; }
  void StartProcess() override {
    _steps.push_back(_name);
    // A failed step stays uncompleted.
    _completed = _success;
    // Fired inside StartProcess, so the request runs its whole chain before its own StartProcess
    // returns and the test needs no loop.
    ProcessFinishedEvent.Fire(_success);
  }

 private:
  std::vector<std::string>& _steps;
  std::string _name;
  bool _success;
  bool _completed = false;
};

// What one run left behind: the steps in calling order and which of the request's two events
// fired.
struct Outcome {
  std::vector<std::string> steps;
  bool completed = false;
  bool failed = false;
};

// The real game service process sits between two fixed ones, so its place in the step list shows
// when it ran.
TEST(AccountsDeleterTest, TheGameServiceIsSignedOutBetweenTheBackendAndTheOlderServer) {
  const struct {
    const char* name;
    bool backendSucceeds;
    bool signedIn;
    std::vector<std::string> steps;
    bool completed;
  } cases[] = {
      {"all three", true, true, {"backend", "sign out", "older server"}, true},
      {"not signed in to the game service", true, false, {"backend", "older server"}, true},
      {"the backend fails", false, true, {"backend"}, false},
  };
  for (const auto& c : cases) {
    // Declared first and so destroyed last: the processes and the game service hold references to
    // its step list.
    Outcome run;
    auto games = std::make_unique<RecordingGames>(run.steps);
    games->signedIn = c.signedIn;
    // The service takes over the pointer below; this reference still reaches the object for the
    // final check.
    RecordingGames& recording = *games;
    GooglePlayGamesService service(std::move(games));
    std::vector<std::unique_ptr<IAccountDeletionProcess>> processes;
    processes.push_back(std::make_unique<FixedProcess>(run.steps, "backend", c.backendSucceeds));
    processes.push_back(std::make_unique<GooglePlayGamesAccountDeletionProcess>(service));
    processes.push_back(std::make_unique<FixedProcess>(run.steps, "older server", true));
    AccountsDeletionRequest request(std::move(processes));
    request.CompletedEvent.Add([&run] { run.completed = true; });
    request.RequestFailedEvent.Add([&run] { run.failed = true; });
    request.StartProcess();
    EXPECT_EQ(run.steps, c.steps) << c.name;
    EXPECT_EQ(run.completed, c.completed) << c.name;
    // Exactly one of the two events is expected, so failed is the opposite of completed.
    EXPECT_EQ(run.failed, !c.completed) << c.name;
    // The sign-in survives only where it existed and the backend failed: the third case gives
    // true, the first false because it was signed out, the second false because it never was
    // signed in.
    EXPECT_EQ(recording.signedIn, c.signedIn && !c.backendSucceeds) << c.name;
  }
}

TEST(AccountsDeleterTest, ASignedOutGameServiceIsNotSignedOutAgainOnTheNextAttempt) {
  std::vector<std::string> steps;
  GooglePlayGamesService service(std::make_unique<RecordingGames>(steps));
  GooglePlayGamesAccountDeletionProcess process(service);
  int finished = 0;
  process.ProcessFinishedEvent.Add([&finished](bool success) {
    EXPECT_TRUE(success);
    ++finished;
  });
  process.StartProcess();
  // The process is completed by now, so this call returns before it reaches the service and fires
  // no second event.
  process.StartProcess();
  EXPECT_TRUE(process.IsCompleted());
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(steps, std::vector<std::string>{"sign out"});
}

}  // namespace
}  // namespace isle
