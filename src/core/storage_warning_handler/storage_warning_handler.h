// StorageWarningHandler: tells the player, once per game, that the game could not be saved.
#pragma once

#include "engine/base/event.h"
#include "src/storage/storage_library/storage_warning.h"

namespace isle {

class PopupManager;
class StorageController;

class StorageWarningHandler {
 public:
  // Shows the popup at once when the controller already holds a warning.
  StorageWarningHandler(PopupManager& popupManager, StorageController& storageController);
  // Releases when that was not done; the controller outlives every game's handler.
  ~StorageWarningHandler() { Release(); }
  StorageWarningHandler(const StorageWarningHandler&) = delete;
  StorageWarningHandler& operator=(const StorageWarningHandler&) = delete;

  void OnSaveFailed();
  void TryShowStorageWarningPopup(StorageWarning storageWarning);
  void Release();

 private:
  PopupManager& _popupManager;
  StorageController& _storageController;
  bool _hasShownPopupThisSession = false;
  engine::EventHandle _saveFailedHandle = 0;
};

}  // namespace isle
