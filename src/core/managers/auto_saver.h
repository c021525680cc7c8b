// Saves the game on a fixed real-time interval while the application is in the foreground. It never
// saves on pause or quit itself: the model does.
#pragma once

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace isle {

class StorageController;

class AutoSaver : public engine::Component {
 public:
  static constexpr float DefaultSaveInterval = 60;

  void SetSaveInterval(float seconds) { _saveInterval = seconds; }
  float SaveInterval() const { return _saveInterval; }

  // The first save comes one interval after this call.
  void Initialize(StorageController& storageController);
  // Pausing stops the loop; resuming starts the interval afresh.
  void ApplicationPaused(bool paused);
  void ApplicationQuit();

 private:
  void StartAutoSaveRoutine();
  void StopAutoSaveRoutine();
  engine::Routine AutoSaveRoutine();

  float _saveInterval = DefaultSaveInterval;
  StorageController* _storageController = nullptr;
  bool _initialized = false;
  engine::Coroutine _autoSaveRoutine;
  bool _running = false;
};

}  // namespace isle
