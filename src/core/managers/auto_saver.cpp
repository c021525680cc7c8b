/*
 * Runs an endless coroutine that waits one interval and then saves, with at most one such loop
 * alive; pause and quit calls are ignored until Initialize has supplied the controller.
 */
#include "src/core/managers/auto_saver.h"

#include "src/storage/storage_controller/storage_controller.h"

namespace isle {

void AutoSaver::Initialize(StorageController& storageController) {
  _storageController = &storageController;
  _initialized = true;
  StartAutoSaveRoutine();
}

void AutoSaver::ApplicationPaused(bool paused) {
  if (!_initialized) return;
  if (paused) {
    StopAutoSaveRoutine();
  } else {
    StartAutoSaveRoutine();
  }
}

void AutoSaver::ApplicationQuit() {
  if (!_initialized) return;
  StopAutoSaveRoutine();
}

void AutoSaver::StartAutoSaveRoutine() {
  // Starting twice, as with a second resume, would otherwise leave two loops saving.
  StopAutoSaveRoutine();
  _autoSaveRoutine = StartCoroutine(AutoSaveRoutine());
  _running = true;
}

void AutoSaver::StopAutoSaveRoutine() {
  if (!_running) return;
  StopCoroutine(_autoSaveRoutine);
  _running = false;
}

// Real time, so a game slowed or stopped by its time scale still saves.
engine::Routine AutoSaver::AutoSaveRoutine() {
  while (true) {
    // The interval is read afresh on each pass, so SetSaveInterval affects the next wait, not the
    // running one.
    co_yield engine::WaitForSecondsRealtime(_saveInterval);
    _storageController->Save();
  }
}

}  // namespace isle
