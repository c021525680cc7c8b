/*
 * Sets up the data that popup requests have in common and reads the popup name out of push message
 * data. The constructor folds the optional set of hidden regions into one hide request marked as
 * coming from a popup, and the lookup reports through the log and returns null on both of its
 * paths.
 */
#include "src/popups/popup_manager/popup_request.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"

namespace isle {

PopupRequest::PopupRequest(isle::PopupType popupType, GameContext context, PopupDismissableType dismissable,
                           bool showModalBackground, bool fastDisappear,
                           std::optional<HUDRegionFlags> hiddenHudRegions)
    : _popupType(std::move(popupType)),
      _context(context),
      _dismissable(dismissable),
      _showModalBackground(showModalBackground),
      _fastDisappear(fastDisappear),
      _hiddenHudRegion(HUDRegionHideRequestSource::Popup, hiddenHudRegions.value_or(GetDefaultHUDRegionFlags())) {}

HUDRegionFlags PopupRequest::GetDefaultHUDRegionFlags() {
  return HUDRegionFlags::Bottom() | HUDRegionFlags::TopButtonsAndBanners();
}

std::shared_ptr<PopupRequest> PopupRequest::ParseFromFirebaseMessage(const std::map<std::string, std::string>& data) {
  for (const auto& [key, value] : data) {
    if (key != PopupTypeKey) continue;
    // Popup names are plain ASCII words.
    std::string name = value;
    // Only A to Z change, without regard to locale, so "DailyBonus" is logged as "dailybonus" and
    // digits or other bytes pass through.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    engine::Log::Warning("No PopupRequest found for " + name + ". Did you forget to add it?");
    return nullptr;
  }
  engine::Log::Warning("Could not find popup in firebase message.");
  return nullptr;
}

}  // namespace isle
