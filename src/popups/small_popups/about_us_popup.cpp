/*
 * Writes the website's address on its link and opens one of three stored addresses in the browser
 * on a tap. SetParts must run before any tap, since the addresses start out empty.
 */
#include "src/popups/small_popups/about_us_popup.h"

#include "engine/core/application.h"
#include "src/gui/text/lumo_text.h"
#include "src/services/localization/localization.h"

namespace isle {

void AboutUsPopup::SetParts(LumoText* bodyText, LumoText* websiteText, Addresses addresses) {
  _bodyText = bodyText;
  _websiteText = websiteText;
  // The parameter is moved from here on, so the label below reads the member instead.
  _addresses = std::move(addresses);
  // The address is the same in every language.
  if (websiteText != nullptr) websiteText->SetLocalizedString(Localization::Literal(_addresses.website));
}

void AboutUsPopup::OnPopupOpen(const std::shared_ptr<PopupRequest>& /*request*/) {}

void AboutUsPopup::OnPrivacyPolicyClicked() { engine::Application::OpenURL(_addresses.privacyPolicy); }
void AboutUsPopup::OnTermsOfServiceClicked() { engine::Application::OpenURL(_addresses.termsOfService); }
void AboutUsPopup::OnWebsiteClicked() { engine::Application::OpenURL(_addresses.website); }

}  // namespace isle
