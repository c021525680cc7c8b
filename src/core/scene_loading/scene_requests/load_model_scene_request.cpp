#include "src/core/scene_loading/scene_requests/load_model_scene_request.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "src/adsanalytics/analytics/quenby/quenby_analytics.h"
#include "src/core/damaged_data/damaged_data_report.h"
#include "src/core/feature_flags/feature_flag_properties.h"
#include "src/core/game/game.h"
#include "src/citylife/audio/audio_manager.h"
#include "src/core/model/device/device.h"
#include "src/core/model/model.h"
#include "src/core/properties_root/properties.h"
#include "src/core/scene_loading/scene_requests/model_loading_services.h"
#include "src/core/scene_loading/scene_requests/server_syncs.h"
#include "src/foundations/acdt/anti_cheat_date_time.h"
#include "src/services/exception_reporter/exception_reporter.h"
#include "src/storage/migration/migration_exception.h"
#include "src/storage/properties/parsing/properties_exception.h"
#include "src/storage/storage_controller/storage_controller.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"
#include "src/storage/tagged_value/tagged_value_error.h"

namespace isle {

LoadModelSceneRequest::LoadModelSceneRequest(std::shared_ptr<Model> model) : _model(std::move(model)) {}

void LoadModelSceneRequest::CompleteProcess() {
  ++_completedProcesses;
  UpdateProgress(_completedProcesses, TotalProcesses);
}

engine::Routine LoadModelSceneRequest::LoadDuringSceneSwitch() {
  // Kept for the whole work, so a replacement made meanwhile cannot pull it away mid-step.
  const std::shared_ptr<ModelLoadingServices> services = ModelLoadingServices::Instance();
  bool ok = true;

  co_yield RunStep(services->RequestConsent(), &ok);
  if (!ok) co_return;
  CompleteProcess();

  co_yield RunStep(services->InitializeOnlineServices(), &ok);
  if (!ok) co_return;
  CompleteProcess();

  if (_model) {
    try {
      _model->GetStorageController().Save();
      _model->StopGame();
    } catch (const std::exception& error) {
      Fail(error);
      co_return;
    }
  }
  co_yield RunStep(services->InitializeRemoteConfiguration(), &ok);
  if (!ok) co_return;
  CompleteProcess();

  if (!TryCreateNewModel()) co_return;
  // The servers answer while the town is played: the older server's pull, the A/B groups, and the
  // sign-in with the cloud save after it run beside the game, each within its own time-out.
  ServerSyncs::Start(services, *_model);
  CompleteProcess();
  CompleteProcess();

  co_yield RunStep(services->SyncRemoteConfiguration(), &ok);
  if (!ok) co_return;
  CompleteProcess();

  co_yield RunStep(services->SyncStore(*_model), &ok);
  if (!ok) co_return;
  CompleteProcess();
  CompleteProcess();
  CompleteProcess();

  if (!TryStartModel()) co_return;
  // Sent once the older server's pull has ended, so the first session's report says how it went;
  // the town does not wait for it.
  try {
    ServerSyncs::AfterPull(*_model, [services, &model = *_model] {
      services->SendStartUpAnalytics(model);
      QuenbyAnalytics::TrySendFirstOpen();
      services->RecordConsent(model);
    });
  } catch (const std::exception& error) {
    Fail(error);
    co_return;
  }
  // The clock takes the server's time when it comes; the town does not wait for it either.
  CompleteProcess();
}

engine::Routine LoadModelSceneRequest::RunStep(engine::Routine step, bool* succeeded) {
  // Built before the yield: temporaries inside a yield expression are not safe with every compiler.
  engine::Routine guarded = RunCatching(std::move(step), [this, succeeded](const std::exception& error) {
    Fail(error);
    *succeeded = false;
  });
  co_yield std::move(guarded);
}

void LoadModelSceneRequest::Fail(const std::exception& error) {
  if (_model) _model->Release();
  _model = nullptr;
  ExceptionReporter::ReportExceptionWithoutExit(error);
}

bool LoadModelSceneRequest::TryCreateNewModel() {
  if (_model) return true;
  try {
    // The run's clock, which the application started; the model hands it to its game.
    AntiCheatDateTime* clock = AntiCheatDateTime::OfRun();
    if (clock == nullptr) throw std::logic_error("No trusted clock was started for this run.");
    _model = std::make_shared<Model>(*clock);
  } catch (const std::exception& error) {
    AudioManager::Initialize(nullptr);
    Fail(error);
    ReportDamagedData(error);
    return false;
  }
  AudioManager::Initialize(&_model->GetDevice().GetSettings());
  return true;
}

bool LoadModelSceneRequest::TryStartModel() {
  try {
    _model->StartGame();
    OnGameStarted(*_model);
  } catch (const std::exception& error) {
    Fail(error);
    ReportDamagedData(error);
    return false;
  }
  return true;
}

void LoadModelSceneRequest::ReportDamagedData(const std::exception& error) {
  // The model is built from the shipped data and the save alone: what stops it is damaged data.
  _damagedData = true;
  std::string what;
  if (dynamic_cast<const PropertiesException*>(&error) != nullptr) {
    what = "The balance data (" + std::string(Properties::BalanceFile) + "): ";
  } else if (dynamic_cast<const StorageDictionaryError*>(&error) != nullptr ||
             dynamic_cast<const TaggedValueFormatError*>(&error) != nullptr ||
             dynamic_cast<const MigrationException*>(&error) != nullptr) {
    what = "The save (" + StorageController::StoragePath().filename().string() + "/): ";
  }
  DamagedDataReport::Report(DamagedDataReport::Part::GameData, what + error.what());
}

std::string LoadModelSceneRequest::SceneAfter(std::string_view sceneName) const {
  return _damagedData ? std::string(DamagedDataReport::SceneName) : std::string(sceneName);
}

bool WelcomeSceneRequest::SkipWelcomeScene() const {
  const std::shared_ptr<Model> model = GetModel();
  if (!model || model->GetGame() == nullptr) return false;
  return !model->GetGame()->Properties().FeatureFlagProperties().WelcomeSceneEnabled().Value;
}

}  // namespace isle
