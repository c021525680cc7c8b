// The model-loading work of a run with the platform's services: consent before anything loads, the
// cloud services before the model is built, their remote configuration before the game starts, and
// the terms answer recorded once it has started. The application sets it; tests that load models
// without the platform keep the services that do nothing.
#pragma once

#include "engine/base/event.h"
#include "src/core/scene_loading/scene_requests/model_loading_services.h"

namespace isle {

class PlatformModelLoadingServices : public ModelLoadingServices {
 public:
  ~PlatformModelLoadingServices() override;

  engine::Routine RequestConsent() override;
  engine::Routine InitializeRemoteConfiguration() override;
  engine::Routine SyncRemoteConfiguration() override;
  void SendStartUpAnalytics(Model& model) override;
  void RecordConsent(Model& model) override;

 private:
  engine::EventHandle _adConsentHandle = 0;
};

}  // namespace isle
