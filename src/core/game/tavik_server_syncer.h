// Pulls the older game server's properties every 15 minutes of trusted time while a game runs,
// with the player's statistics added to the pull; a failed pull is tried again a minute of game
// time later. The last success is stored, so a restart keeps the rhythm.
#pragma once

#include <functional>

#include "engine/base/date_time.h"
#include "engine/core/routine.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace engine {
class WebForm;
}

namespace isle {

class AntiCheatDateTime;
class Balance;
class Device;
class GameState;
class GameStats;
class IslandsManager;
class RoutineRunner;
class StorageController;
class Timing;
class WebService;
class XPLevel;

class TavikServerSyncer : public IStorable {
 public:
  static constexpr double SyncIntervalMinutes = 15.0;
  static constexpr double ErrorWaitTimeSeconds = 60.0;
  static constexpr std::string_view LastSyncSuccessTimeKey = "LastSyncSuccessTime";

  struct Collaborators {
    RoutineRunner& routineRunner;
    Balance& balance;
    GameState& gameState;
    XPLevel& xpLevel;
    GameStats& gameStats;
    IslandsManager& islandsManager;
    WebService& webService;
    Device& device;
    StorageController& storageController;
    const AntiCheatDateTime& clock;
    const Timing& timing;
    // Whether the weather feature runs in this game.
    bool weatherEnabled;
  };

  // Starts its routine on the game's runner, which stops it when the game goes.
  TavikServerSyncer(StorageDictionary storage, Collaborators collaborators);

  void ExtendParameters(engine::WebForm& form) const;
  engine::DateTime LastSyncSuccessTime() const { return _lastSyncSuccessTime; }
  StorageDictionary Serialize() const override;

 private:
  engine::Routine SyncRoutine();

  StorageDictionary _storage;
  Collaborators _c;
  engine::DateTime _lastSyncSuccessTime;
};

}  // namespace isle
