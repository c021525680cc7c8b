#include "src/core/scene_loading/scene_requests/model_loading_services.h"

#include <utility>

namespace isle {

namespace {

std::shared_ptr<ModelLoadingServices>& Current() {
  static std::shared_ptr<ModelLoadingServices> services = std::make_shared<ModelLoadingServices>();
  return services;
}

}  // namespace

std::shared_ptr<ModelLoadingServices> ModelLoadingServices::Instance() { return Current(); }

void ModelLoadingServices::Set(std::shared_ptr<ModelLoadingServices> services) {
  Current() = services ? std::move(services) : std::make_shared<ModelLoadingServices>();
}

}  // namespace isle
