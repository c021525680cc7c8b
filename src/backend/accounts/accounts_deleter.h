// Deletes the player's online account data on request: one request of processes run strictly one
// after the other, the first failure ending it. The local save stays.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "engine/core/routine.h"

namespace isle {

class GooglePlayGamesService;
class LumoWebRequest;
class RoutineRunner;
class VardelServer;

// The older game server's record of the player, as its deletion needs it.
class ITavikServerAccount {
 public:
  virtual ~ITavikServerAccount() = default;
  // Without a server configured there is no record to delete.
  virtual bool HasServer() const = 0;
  // Unsent; the deleter sends it.
  virtual std::shared_ptr<LumoWebRequest> DeleteAccount() = 0;
  // Forgets the server's ids of the player and its last answer.
  virtual void DeleteLastResponseData() = 0;
};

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

// The platform game service's sign-in: signed out when signed in. It cannot fail.
class GooglePlayGamesAccountDeletionProcess final : public IAccountDeletionProcess {
 public:
  explicit GooglePlayGamesAccountDeletionProcess(GooglePlayGamesService& service) : _service(service) {}
  bool IsCompleted() const override { return _completed; }
  void StartProcess() override;

 private:
  GooglePlayGamesService& _service;
  bool _completed = false;
};

// The older game server's record: deleted when the server answers with success; only then are its
// ids forgotten here, so a failed attempt can be made again. No server is nothing to delete.
class TavikServerAccountDeletionProcess final : public IAccountDeletionProcess {
 public:
  TavikServerAccountDeletionProcess(ITavikServerAccount& account, RoutineRunner& routineRunner)
      : _account(account), _routineRunner(routineRunner) {}
  ~TavikServerAccountDeletionProcess() override;
  TavikServerAccountDeletionProcess(const TavikServerAccountDeletionProcess&) = delete;
  TavikServerAccountDeletionProcess& operator=(const TavikServerAccountDeletionProcess&) = delete;
  bool IsCompleted() const override { return _completed; }
  void StartProcess() override;

 private:
  engine::Routine Delete();

  ITavikServerAccount& _account;
  RoutineRunner& _routineRunner;
  engine::Routine _routine;
  bool _active = false;
  bool _completed = false;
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
  // The servers, the game service and the runner outlive the deleter. tavikServer: none leaves the
  // older server's record out; googlePlayGames: none leaves the game service's sign-in alone.
  AccountsDeleter(RoutineRunner& routineRunner, VardelServer& vardelServer, ITavikServerAccount* tavikServer = nullptr,
                  GooglePlayGamesService* googlePlayGames = nullptr);
  ~AccountsDeleter();
  AccountsDeleter(const AccountsDeleter&) = delete;
  AccountsDeleter& operator=(const AccountsDeleter&) = delete;

  bool IsDeleting() const { return _request != nullptr; }
  // Ignored while a deletion runs.
  void DeleteAccounts();

  engine::Event<bool> RequestFinishedEvent;

 private:
  void OnRequestFinished(bool success);

  RoutineRunner& _routineRunner;
  VardelServer& _vardelServer;
  ITavikServerAccount* _tavikServer;
  GooglePlayGamesService* _googlePlayGames;
  std::unique_ptr<AccountsDeletionRequest> _request;
  std::unique_ptr<AccountsDeletionRequest> _finishedRequest;
  engine::Lifetime _lifetime;
};

}  // namespace isle
