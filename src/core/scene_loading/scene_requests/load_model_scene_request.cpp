#include "src/core/scene_loading/scene_requests/load_model_scene_request.h"

#include <exception>
#include <utility>

#include "src/core/model/model.h"
#include "src/services/exception_reporter/exception_reporter.h"
#include "src/storage/storage_controller/storage_controller.h"

namespace isle {

LoadModelSceneRequest::LoadModelSceneRequest(std::shared_ptr<Model> model) : _model(std::move(model)) {}

void LoadModelSceneRequest::CompleteProcess() {
  ++_completedProcesses;
  UpdateProgress(_completedProcesses, TotalProcesses);
}

engine::Routine LoadModelSceneRequest::LoadDuringSceneSwitch() {
  // Stop the old game.
  if (_model) _model->GetStorageController().Save();
  CompleteProcess();
  co_yield nullptr;

  if (!TryCreateNewModel()) co_return;
  CompleteProcess();
}

bool LoadModelSceneRequest::TryCreateNewModel() {
  if (_model) return true;
  try {
    _model = std::make_shared<Model>();
  } catch (const std::exception& error) {
    if (_model) _model->Release();
    _model = nullptr;
    ExceptionReporter::ReportExceptionWithoutExit(error);
    return false;
  }
  return true;
}

}  // namespace isle
