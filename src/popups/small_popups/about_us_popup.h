// Credits and the legal links, opened from the settings popup.
#pragma once

#include <string>

#include "engine/core/object_ref.h"
#include "src/popups/popup_views/popup.h"

namespace isle {

class LumoText;

class AboutUsPopup : public Popup {
 public:
  struct Addresses {
    std::string website;
    std::string privacyPolicy;
    std::string termsOfService;
  };

  // Scene data, set by the template's builder.
  void SetParts(LumoText* bodyText, LumoText* websiteText, Addresses addresses);

  std::string AnalyticsScreenName() const override { return "popup_about_us"; }

  // Bound to buttons: each opens its page in the browser.
  void OnPrivacyPolicyClicked();
  void OnTermsOfServiceClicked();
  void OnWebsiteClicked();

 protected:
  void OnPopupOpen(const std::shared_ptr<PopupRequest>& request) override;

 private:
  engine::ObjectRef<LumoText> _bodyText;
  engine::ObjectRef<LumoText> _websiteText;
  Addresses _addresses;
};

}  // namespace isle
