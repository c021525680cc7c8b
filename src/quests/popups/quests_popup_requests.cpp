/*
 * Builds a generic popup request with a localized title, a body and an icon, sets no buttons on
 * it, and leaves submitting it to the popup manager to the caller.
 */
#include "src/quests/popups/quests_popup_requests.h"

#include "src/popups/generic_popup/generic_popup_request.h"
#include "src/services/localization/localization.h"

namespace isle {

std::shared_ptr<PopupRequest> GetMoreXpPopupRequest() {
  auto request = std::make_shared<GenericPopupRequest>("weekly_challenges_show_me_xp_popup", GameContext::Default);
  request->SetTexts(Localization::Key("levelup"), Localization::Key("earn_xp_popup_body"), std::nullopt,
                    TextStyleType::Default_Black);
  request->SetIcon("icons/experience", std::nullopt, true);
  return request;
}

}  // namespace isle
