/*
 * Turns the storage controller's current warning into a popup, checking it once at construction
 * and again after each failed save. Both paths meet in TryShowStorageWarningPopup, which picks the
 * texts and keeps to one popup per handler.
 */
#include "src/core/storage_warning_handler/storage_warning_handler.h"

#include <memory>

#include "src/foundations/utilities/lumo_game_constants.h"
#include "src/popups/generic_popup/generic_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/services/localization/localization.h"
#include "src/storage/storage_controller/storage_controller.h"

namespace isle {

StorageWarningHandler::StorageWarningHandler(PopupManager& popupManager, StorageController& storageController)
    : _popupManager(popupManager), _storageController(storageController) {
  _saveFailedHandle = _storageController.SaveFailedEvent.Add([this] { OnSaveFailed(); });
  TryShowStorageWarningPopup(_storageController.StorageWarning());
}

void StorageWarningHandler::OnSaveFailed() { TryShowStorageWarningPopup(_storageController.StorageWarning()); }

void StorageWarningHandler::TryShowStorageWarningPopup(StorageWarning storageWarning) {
  // None does not use up the single showing, so an early check without a warning leaves it for a
  // later failure. After a popup, even a different warning stays silent.
  if (storageWarning == StorageWarning::None || _hasShownPopupThisSession) return;
  const bool diskFull = storageWarning == StorageWarning::DiskFull;
  LocalizedString title = Localization::Key(diskFull ? "disk_full_title" : "disk_warning_title");
  // The general text has a placeholder for the support address; the disk-full text takes no
  // argument.
  LocalizedString body =
      diskFull ? Localization::Key("storage.disk_full_warning")
               : Localization::Format(Localization::Key("storage.cannot_save_warning"),
                                      {Localization::Literal(LumoGameConstants::PlatformSpecificSupportEmailAddress())});
  auto request = std::make_shared<GenericPopupRequest>("storage_warning", GameContext::Default);
  request->SetWindowStyle(PopupWindowStyleType::Square_Red)
      .SetTexts(std::move(title), std::move(body), std::nullopt, TextStyleType::Default_Black)
      .SetLeftButton(Localization::Key("ok"), nullptr, ButtonStyleType::RectangleLarge_Green, std::nullopt);
  _popupManager.RequestSinglePopup(std::move(request));
  _hasShownPopupThisSession = true;
}

void StorageWarningHandler::Release() {
  // A zero handle means already released, so the destructor can follow an explicit Release.
  if (_saveFailedHandle == 0) return;
  _storageController.SaveFailedEvent.Remove(_saveFailedHandle);
  _saveFailedHandle = 0;
}

}  // namespace isle
