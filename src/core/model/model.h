// Model: the root of all game state in the process. It owns the save file (StorageController),
// the state of this installation (Device), the state kept from game to game (Forever), the running
// Game and the back-button quit-request manager. Built once, by the first model-loading scene
// request, and kept across scene changes; its game is stopped and rebuilt inside it.
#pragma once

#include <functional>
#include <memory>

#include "engine/base/date_time.h"
#include "engine/base/event.h"

namespace isle {

class AntiCheatDateTime;
class Device;
class Forever;
class Game;
class GameQuitter;
class StorageController;

class Model {
 public:
  // The game's notion of now for the save files and the device; the trusted clock's without one.
  using Clock = std::function<engine::DateTime()>;

  // Opens or creates the save file and migrates it, then builds the device and forever state. The
  // trusted clock (the run's) must outlive the model; its game reads it.
  explicit Model(AntiCheatDateTime& trustedClock, Clock clock = {});
  ~Model();
  Model(const Model&) = delete;
  Model& operator=(const Model&) = delete;

  StorageController& GetStorageController() { return *_storageController; }
  Forever& GetForever() { return *_forever; }
  Device& GetDevice() { return *_device; }
  GameQuitter& GetGameQuitter() { return *_gameQuitter; }
  AntiCheatDateTime& TrustedClock() { return _trustedClock; }
  // The running game, or null between StopGame and StartGame.
  Game* GetGame() { return _game.get(); }

  // Stops the running game, builds a new one on the game root and saves it with the model from
  // then on. A failure to build passes on, and then no game runs.
  Game& StartGame();
  void StopGame();

  // Pausing saves; resuming sends the analytics user properties again.
  void ApplicationPaused(bool paused);
  // Saves, then releases.
  void ApplicationQuit();
  // Releases Forever, the Game, then Device. The storage controller stays usable; a second call does
  // nothing.
  void Release();

 private:
  AntiCheatDateTime& _trustedClock;
  std::unique_ptr<StorageController> _storageController;
  std::unique_ptr<Forever> _forever;
  std::unique_ptr<Device> _device;
  std::unique_ptr<Game> _game;
  std::unique_ptr<GameQuitter> _gameQuitter;
  engine::EventHandle _serializeHandle = 0;
  engine::EventHandle _serializedHandle = 0;
  void OnSerialize();
  void OnSerialized();
  void RemoveStorageHandlers();

  bool _released = false;
};

}  // namespace isle
