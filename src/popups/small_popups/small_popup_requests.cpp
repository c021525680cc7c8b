/*
 * Checks afresh on each call, with nothing cached, that an announcement's asset exists, is valid
 * and still holds its background picture.
 */
#include "src/popups/small_popups/small_popup_requests.h"

#include "src/citylife/requestable_assets/loaded_asset.h"
#include "src/popups/small_popups/announcement_popup.h"

namespace isle {

bool AnnouncementPopupRequest::IsValid() const {
  return _loadedAsset != nullptr && _loadedAsset->IsValid() &&
         _loadedAsset->GetImage(std::string(AnnouncementPopup::BackgroundImageKey)).has_value();
}

}  // namespace isle
