/*
 * Builds the button's two dialogs as generic popup requests and returns them through the base type
 * for the caller to queue. The name given at construction is what GenericPopupScreenName later
 * reads back to tell them apart.
 */
#include "src/gui/purchase_buttons/watch_video_popups.h"

#include "src/popups/generic_popup/generic_popup_request.h"

namespace isle {

std::shared_ptr<PopupRequest> MakeAdFailedToShowPopupRequest() {
  auto request = std::make_shared<GenericPopupRequest>("ad_failed_to_show", GameContext::Default);
  request->SetWindowStyle(PopupWindowStyleType::Square_Red)
      .SetTexts(Localization::Key("error"), Localization::Key("social_code_error"), std::nullopt,
                TextStyleType::Default_Black)
      .SetLeftOkButton({}, ButtonStyleType::RectangleLarge_Green);
  return request;
}

// The callback is tested before it is moved into the request, so an empty one never becomes a
// button that does nothing.
std::shared_ptr<PopupRequest> MakeAdNotAvailablePopupRequest(std::function<void()> manageConsent) {
  auto request = std::make_shared<GenericPopupRequest>("ad_not_available", GameContext::Default);
  request->SetTexts(Localization::Key("please_wait"), Localization::Key("no_video_ad_available"), std::nullopt,
                    TextStyleType::Default_Black)
      .SetLeftOkButton({}, ButtonStyleType::RectangleLarge_Green);
  // The consent button takes the generic popup's default look for its right button.
  if (manageConsent) request->SetRightButton(Localization::Key("manage_consent"), std::move(manageConsent));
  return request;
}

// The cast is made on a pointer, so a request of another type gives null and an empty name instead
// of an exception.
std::string GenericPopupScreenName(const PopupRequest& request) {
  const auto* generic = dynamic_cast<const GenericPopupRequest*>(&request);
  return generic != nullptr ? generic->AnalyticsScreenName() : std::string();
}

}  // namespace isle
