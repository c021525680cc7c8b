// The platform and server work a model-loading request waits for between scenes: consent, the
// engine's online services, remote configuration, the web service, A/B groups, the store, the
// backend session and the cloud save. The platform parts here end at once; the application sets
// PlatformModelLoadingServices, which does them, and tests keep these or set their own.
#pragma once

#include <memory>

#include "engine/core/routine.h"

namespace isle {

class Model;

class ModelLoadingServices {
 public:
  virtual ~ModelLoadingServices() = default;

  virtual engine::Routine RequestConsent() { co_return; }
  virtual engine::Routine InitializeOnlineServices() { co_return; }
  virtual engine::Routine InitializeRemoteConfiguration() { co_return; }
  // The older game server's pull, within its time-out of silence; never fails.
  virtual engine::Routine SyncWebService(Model& model);
  // The A/B-group service's answer, before the game's balance data is built; never fails.
  virtual engine::Routine SyncAbGroups(Model& model);
  virtual engine::Routine SyncRemoteConfiguration() { co_return; }
  // Starts bringing the store's catalogue up to date and then the platform's store, without waiting.
  virtual engine::Routine SyncStore(Model& model);
  // Signs in to the backend, waiting at most the server object's time-out.
  virtual engine::Routine SyncBackendSession(Model& model);
  // Pulls the account's cloud save and judges it; from then on every sign-in pulls again.
  virtual engine::Routine SyncCloudStorage(Model& model);
  virtual void SendStartUpAnalytics(Model& /*model*/) {}
  // After the start-up analytics: the terms answer, its time and the player's ids.
  virtual void RecordConsent(Model& /*model*/) {}

  // The services in use for this run of the loop; null goes back to the ones with nothing to do.
  static std::shared_ptr<ModelLoadingServices> Instance();
  static void Set(std::shared_ptr<ModelLoadingServices> services);
};

}  // namespace isle
