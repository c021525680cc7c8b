// Probes the game's server every few minutes and tells the game state which connection state held
// since the last report, so that play time can be accounted online, offline and in the background.
#pragma once

#include <functional>
#include <string>

#include "engine/core/routine.h"
#include "src/core/network_state_tracker/network_connection_state.h"

namespace isle {

class LumoWebRequest;
class RoutineRunner;

class NetworkStateTracker {
 public:
  // GameState::TrackNetworkConnectionState in the game.
  using StateReport = std::function<void(NetworkConnectionState)>;

  static constexpr double WaitTime = 300;
  static constexpr int TimeoutSeconds = 5;
  static constexpr const char* ContextName = "NetworkStateTracker";

  // The server's time page, on the trusted clock's server.
  static std::string URL();

  NetworkStateTracker(RoutineRunner& routineRunner, StateReport trackNetworkConnectionState);
  ~NetworkStateTracker();
  NetworkStateTracker(const NetworkStateTracker&) = delete;
  NetworkStateTracker& operator=(const NetworkStateTracker&) = delete;

  void ApplicationPause(bool paused);
  void ApplicationQuit();

  NetworkConnectionState LastState() const { return _lastState; }

  // What a finished probe says of the connection: only no answer at all means offline.
  static NetworkConnectionState StateOf(const LumoWebRequest& request);

 private:
  engine::Routine Routine();
  engine::Routine Probe();
  void Stop();

  RoutineRunner& _routineRunner;
  StateReport _trackNetworkConnectionState;
  engine::Routine _routine;
  NetworkConnectionState _lastState = NetworkConnectionState::Undetermined;
};

}  // namespace isle
