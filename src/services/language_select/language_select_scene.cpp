/*
 * Shows the selection only while no save exists, and applies the chosen culture.
 */
#include "src/services/language_select/language_select_scene.h"

#include "src/services/localization/localization.h"
#include "src/storage/storage_controller/storage_controller.h"
#include "src/storage/storage_library/storage.h"

namespace isle {

bool LanguageSelectScene::ShouldShowLanguageSelect() {
  return !Storage::HasStorageAt(StorageController::StoragePath());
}

void LanguageSelectScene::SelectCulture(const LocalizationCulture& culture) {
  // If this throws, the event is not fired, so listeners never hear of a refused culture.
  Localization::SetCulture(culture);
  CultureChangedEvent.Fire();
}

}  // namespace isle
