// Deletes the player's online account data on request: one request of processes run strictly one
// after the other, the first failure ending it. The local save stays.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/lifetime.h"

namespace isle {

class RoutineRunner;
class VardelServer;

class IAccountDeletionProcess {
 public:
  virtual ~IAccountDeletionProcess() = default;
  virtual bool IsCompleted() const = 0;
  virtual void StartProcess() = 0;
  // Success or not; raised once the process has finished.
  engine::Event<bool> ProcessFinishedEvent;
};

// The backend account: deleted on the server, then social sign-in switched off, which signs out and
// forgets the stored user-name account. Not being signed in is nothing to delete.
class VardelAccountDeletionProcess final : public IAccountDeletionProcess {
 public:
  explicit VardelAccountDeletionProcess(VardelServer& vardelServer) : _vardelServer(vardelServer) {}
  bool IsCompleted() const override { return _completed; }
  void StartProcess() override;

 private:
  void Finish(bool success);

  VardelServer& _vardelServer;
  bool _active = false;
  bool _completed = false;
  engine::Lifetime _lifetime;
};

class AccountsDeletionRequest {
 public:
  explicit AccountsDeletionRequest(std::vector<std::unique_ptr<IAccountDeletionProcess>> processes);
  bool IsCompleted() const;
  // Starts the first process not completed yet; with none left the request is complete.
  void StartProcess();

  engine::Event<> CompletedEvent;
  engine::Event<> RequestFailedEvent;

 private:
  std::vector<std::unique_ptr<IAccountDeletionProcess>> _processes;
};

class AccountsDeleter {
 public:
  // The server outlives the deleter.
  AccountsDeleter(RoutineRunner& routineRunner, VardelServer& vardelServer);
  ~AccountsDeleter();
  AccountsDeleter(const AccountsDeleter&) = delete;
  AccountsDeleter& operator=(const AccountsDeleter&) = delete;

  bool IsDeleting() const { return _request != nullptr; }
  // Ignored while a deletion runs.
  void DeleteAccounts();

  engine::Event<bool> RequestFinishedEvent;

 private:
  void OnRequestFinished(bool success);

  [[maybe_unused]] RoutineRunner& _routineRunner;
  VardelServer& _vardelServer;
  std::unique_ptr<AccountsDeletionRequest> _request;
  std::unique_ptr<AccountsDeletionRequest> _finishedRequest;
  engine::Lifetime _lifetime;
};

}  // namespace isle
