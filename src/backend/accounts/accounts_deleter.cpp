/*
 * Runs the account deletion as a chain driven by events. AccountsDeleter builds the processes and
 * wraps them in a request; the request starts the first one not completed, and that process's
 * finished event starts the next or reports the failure. Processes may finish inside their own
 * StartProcess, so the state is updated before an event fires and listeners are added before the
 * start.
 */
#include "src/backend/accounts/accounts_deleter.h"

#include <utility>

#include "engine/core/log.h"
#include "src/backend/google_play_games/google_play_games_service.h"
#include "src/backend/vardel/vardel_webservice.h"
#include "src/backend/vardel_server/vardel_authentication_controller.h"
#include "src/backend/vardel_server/vardel_server.h"
#include "src/backend/web_request/lumo_web_request.h"
#include "src/foundations/scheduling/routine_runner.h"

namespace isle {

void VardelAccountDeletionProcess::StartProcess() {
  if (_active) return;
  _active = true;
  if (!_vardelServer.IsAuthenticated()) {
    // Reported as a success so that the chain goes on to the next process.
    Finish(true);
    return;
  }
  // Two requests in a row: social sign-in is switched off only after the server confirmed the
  // deletion, and the process finishes with the result of that second step.
  _vardelServer.API().UsersAPI().DeleteAccount(
      _lifetime.Bind([this](const VardelBaseAPIResponse&) {
        _vardelServer.AuthenticationController().SetSocialAuthenticationAllowed(
            false, _lifetime.Bind([this] { Finish(true); }), _lifetime.Bind([this] { Finish(false); }));
      }),
      _lifetime.Bind([this](const VardelErrorResponse& error) {
        LogErrorResponse(error, "VardelAccountDeletionProcess", "Could not delete the account");
        Finish(false);
      }));
}

void VardelAccountDeletionProcess::Finish(bool success) {
  // Both flags change before the event: its listener in the request looks for the next process not
  // completed and would otherwise pick this one again.
  _active = false;
  _completed = true;
  ProcessFinishedEvent.Fire(success);
}

void GooglePlayGamesAccountDeletionProcess::StartProcess() {
  if (_completed) return;
  IGooglePlayGamesImplementation& games = _service.Instance();
  if (games.Authenticated()) games.SignOut();
  _completed = true;
  ProcessFinishedEvent.Fire(true);
}

TavikServerAccountDeletionProcess::~TavikServerAccountDeletionProcess() {
  // The routine works on this object's members, so it must not go on after the destructor.
  if (!_routine.IsEmpty() && !_routine.IsDone()) _routineRunner.StopRoutine(_routine);
}

void TavikServerAccountDeletionProcess::StartProcess() {
  if (_active || _completed) return;
  _active = true;
  // Finishes at once without starting a routine, so the destructor finds nothing to stop.
  if (!_account.HasServer()) {
    _active = false;
    _completed = true;
    ProcessFinishedEvent.Fire(true);
    return;
  }
  _routine = Delete();
  _routineRunner.StartRoutine(_routine);
}

engine::Routine TavikServerAccountDeletionProcess::Delete() {
  std::shared_ptr<LumoWebRequest> request = _account.DeleteAccount();
  co_yield request->SendWebRequest();
  // The outcome and the error text are read before Dispose releases the request.
  const bool success = !request->IsError();
  if (!success) engine::Log::Warning("The game server's record was not deleted: " + request->ErrorMessage());
  request->Dispose();
  if (success) _account.DeleteLastResponseData();
  _active = false;
  _completed = true;
  ProcessFinishedEvent.Fire(success);
}

AccountsDeletionRequest::AccountsDeletionRequest(std::vector<std::unique_ptr<IAccountDeletionProcess>> processes)
    : _processes(std::move(processes)) {
  for (const auto& process : _processes) {
    // The listeners capture the request itself, which also owns the processes, so they end with
    // it.
    process->ProcessFinishedEvent.Add([this](bool success) {
      if (success) {
        StartProcess();
      } else {
        RequestFailedEvent.Fire();
      }
    });
  }
}

bool AccountsDeletionRequest::IsCompleted() const {
  for (const auto& process : _processes) {
    if (!process->IsCompleted()) return false;
  }
  return true;
}

void AccountsDeletionRequest::StartProcess() {
  for (const auto& process : _processes) {
    if (!process->IsCompleted()) {
      process->StartProcess();
      // One process per call. If it finished at once, its event has already started the rest from
      // within StartProcess; going on with this loop would then reach CompletedEvent a second
      // time.
      return;
    }
  }
  CompletedEvent.Fire();
}

AccountsDeleter::AccountsDeleter(RoutineRunner& routineRunner, VardelServer& vardelServer,
                                 ITavikServerAccount* tavikServer, GooglePlayGamesService* googlePlayGames)
    : _routineRunner(routineRunner),
      _vardelServer(vardelServer),
      _tavikServer(tavikServer),
      _googlePlayGames(googlePlayGames) {}

AccountsDeleter::~AccountsDeleter() = default;

void AccountsDeleter::DeleteAccounts() {
  if (_request != nullptr) return;
  _finishedRequest.reset();
  std::vector<std::unique_ptr<IAccountDeletionProcess>> processes;
  // The list order is the running order. The backend account comes first, so its failure leaves
  // the later accounts untouched.
  processes.push_back(std::make_unique<VardelAccountDeletionProcess>(_vardelServer));
  if (_googlePlayGames != nullptr) {
    processes.push_back(std::make_unique<GooglePlayGamesAccountDeletionProcess>(*_googlePlayGames));
  }
  if (_tavikServer != nullptr) {
    processes.push_back(std::make_unique<TavikServerAccountDeletionProcess>(*_tavikServer, _routineRunner));
  }
  _request = std::make_unique<AccountsDeletionRequest>(std::move(processes));
  _request->CompletedEvent.Add(_lifetime.Bind([this] { OnRequestFinished(true); }));
  _request->RequestFailedEvent.Add(_lifetime.Bind([this] { OnRequestFinished(false); }));
  // Comes last because the whole chain can finish inside this call, in which case
  // OnRequestFinished has already moved the request away.
  _request->StartProcess();
}

void AccountsDeleter::OnRequestFinished(bool success) {
  // Kept until the next deletion: this runs inside the event of one of the request's processes.
  _finishedRequest = std::move(_request);
  RequestFinishedEvent.Fire(success);
}

}  // namespace isle
