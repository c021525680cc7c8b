// Model: the root of all game state in the process. It owns the save file (StorageController),
// the state of this installation (Device), the state kept from game to game (Forever) and the
// back-button quit-request manager. Built once, by the first model-loading scene request, and kept
// across scene changes.
#pragma once

#include <functional>
#include <memory>

#include "engine/base/date_time.h"

namespace isle {

class Device;
class Forever;
class GameQuitter;
class StorageController;

class Model {
 public:
  // The game's notion of now; the device's UTC time without one.
  using Clock = std::function<engine::DateTime()>;

  // Opens or creates the save file and migrates it, then builds the device and forever state.
  explicit Model(Clock clock = {});
  ~Model();
  Model(const Model&) = delete;
  Model& operator=(const Model&) = delete;

  StorageController& GetStorageController() { return *_storageController; }
  Forever& GetForever() { return *_forever; }
  Device& GetDevice() { return *_device; }
  GameQuitter& GetGameQuitter() { return *_gameQuitter; }

  // Pausing saves; resuming sends the analytics user properties again.
  void ApplicationPaused(bool paused);
  // Saves, then releases.
  void ApplicationQuit();
  // Releases Forever, then Device. The storage controller stays usable; a second call does nothing.
  void Release();

 private:
  std::unique_ptr<StorageController> _storageController;
  std::unique_ptr<Forever> _forever;
  std::unique_ptr<Device> _device;
  std::unique_ptr<GameQuitter> _gameQuitter;
  bool _released = false;
};

}  // namespace isle
