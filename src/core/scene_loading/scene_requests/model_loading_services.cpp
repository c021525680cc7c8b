#include "src/core/scene_loading/scene_requests/model_loading_services.h"

#include <stdexcept>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "src/backend/cloud_storage/cloud_storage.h"
#include "src/backend/vardel_server/vardel_server.h"
#include "src/core/model/forever.h"
#include "src/core/model/game_server/game_server.h"
#include "src/core/model/game_server/mab_manager.h"
#include "src/core/model/game_server/web_service.h"
#include "src/core/model/model.h"
#include "src/economy/iap/iap_store.h"

namespace isle {

namespace {

// Kept for the run by the loop: services replaced by a subsystem may hold on to game objects.
struct CurrentServices {
  std::shared_ptr<ModelLoadingServices> services;
};

}  // namespace

engine::Routine RunCatching(engine::Routine step, std::function<void(const std::exception&)> onThrow) {
  for (;;) {
    bool more = false;
    try {
      more = step.MoveNext();
    } catch (const std::exception& error) {
      onThrow(error);
      co_return;
    } catch (...) {
      onThrow(std::runtime_error("A model-loading step failed with an unknown exception."));
      co_return;
    }
    if (!more) co_return;
    co_yield step.Current();
  }
}

engine::Routine ModelLoadingServices::SyncWebService(Model& model) {
  co_yield model.GetForever().GetGameServer().WebService().SyncWithServer(nullptr, WebService::DefaultTimeoutSeconds);
}

engine::Routine ModelLoadingServices::SyncAbGroups(Model& model) {
  co_yield model.GetForever().GetGameServer().MABManager().SyncWithServer();
}

// The price points may take the server's whole time-out; the store finishes its start after the town shows.
engine::Routine ModelLoadingServices::SyncStore(Model& model) {
  model.GetForever().GetGameServer().IAPStore().StartSyncWithServer(false);
  co_return;
}

engine::Routine ModelLoadingServices::SyncBackendSession(Model& model) {
  co_yield model.GetForever().GetGameServer().VardelServer().SyncWithServer();
}

// The game starts right after this step, which is where a sign-in starts pulling too.
engine::Routine ModelLoadingServices::SyncCloudStorage(Model& model) {
  CloudStorage& cloudStorage = model.GetForever().GetGameServer().VardelServer().CloudStorage();
  co_yield cloudStorage.SyncWithServer();
  cloudStorage.EnablePullOnAuthenticationChange();
}

std::shared_ptr<ModelLoadingServices> ModelLoadingServices::Instance() {
  const engine::Loop* loop = engine::Loop::Current();
  const CurrentServices* current = loop != nullptr ? loop->FindRunState<CurrentServices>() : nullptr;
  if (current == nullptr || !current->services) return std::make_shared<ModelLoadingServices>();
  return current->services;
}

void ModelLoadingServices::Set(std::shared_ptr<ModelLoadingServices> services) {
  engine::Loop* loop = engine::Loop::Current();
  if (loop == nullptr) {
    engine::Log::Error("Model-loading services can only be set while the loop runs.");
    return;
  }
  loop->RunState<CurrentServices>().services = std::move(services);
}

}  // namespace isle
