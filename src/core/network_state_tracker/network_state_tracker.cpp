/*
 * Runs an endless routine that posts an empty form to the time page, turns the outcome into a
 * connection state, reports it and waits. The last state is kept between probes, because pause and
 * quit report it again without a new probe. Reports are skipped when no callback was given, while
 * probing goes on.
 */
#include "src/core/network_state_tracker/network_state_tracker.h"

#include <memory>
#include <utility>

#include "engine/net/web_request.h"
#include "src/backend/web_request/lumo_web_request.h"
#include "src/foundations/acdt/anti_cheat_date_time.h"
#include "src/foundations/scheduling/routine_runner.h"

namespace isle {

std::string NetworkStateTracker::URL() {
  std::string address = AntiCheatDateTime::Settings().ServerAddress;
  while (!address.empty() && address.back() == '/') address.pop_back();
  // Trailing slashes are gone by now, so an address with or without them gets exactly one before
  // the page name.
  return address + "/time.html";
}

NetworkStateTracker::NetworkStateTracker(RoutineRunner& routineRunner, StateReport trackNetworkConnectionState)
    : _routineRunner(routineRunner), _trackNetworkConnectionState(std::move(trackNetworkConnectionState)) {
  _routine = Routine();
  _routineRunner.StartRoutine(_routine);
}

NetworkStateTracker::~NetworkStateTracker() { Stop(); }

// An HTTP error such as 404 still means the server answered, so it counts as Online; a timeout, or
// a network error with response code 0, is Offline.
NetworkConnectionState NetworkStateTracker::StateOf(const LumoWebRequest& request) {
  if (!request.IsError()) return NetworkConnectionState::Online;
  if (request.IsTimedOut()) return NetworkConnectionState::Offline;
  if (request.IsNetworkError() && request.ResponseCode() == 0) return NetworkConnectionState::Offline;
  return NetworkConnectionState::Online;
}

engine::Routine NetworkStateTracker::Routine() {
  for (;;) {
    co_yield Probe();
    // Counted from the end of the probe; the first probe runs without a wait.
    co_yield engine::WaitForSeconds(WaitTime);
  }
}

engine::Routine NetworkStateTracker::Probe() {
  std::shared_ptr<LumoWebRequest> request =
      LumoWebRequest::Post(ContextName, URL(), engine::WebForm(), TimeoutSeconds);
  request->SetCertificateAuthorityFile(AntiCheatDateTime::Settings().CertificateAuthorityFile);
  co_yield request->SendWebRequest();
  _lastState = StateOf(*request);
  request->Dispose();
  if (_trackNetworkConnectionState) _trackNetworkConnectionState(_lastState);
}

void NetworkStateTracker::ApplicationPause(bool paused) {
  if (!_trackNetworkConnectionState) return;
  // Each report names the stretch just ended: pausing closes one in the last probed state,
  // resuming closes one in the background.
  _trackNetworkConnectionState(paused ? _lastState : NetworkConnectionState::Background);
}

void NetworkStateTracker::ApplicationQuit() {
  if (_trackNetworkConnectionState) _trackNetworkConnectionState(_lastState);
  Stop();
}

void NetworkStateTracker::Stop() {
  // An empty routine means already stopped, so the destructor after a quit does nothing.
  if (_routine.IsEmpty()) return;
  _routineRunner.StopRoutine(_routine);
  _routine = engine::Routine();
}

}  // namespace isle
