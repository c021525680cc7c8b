// The game's identity values that are deployment settings rather than code: the maker's web
// addresses, the store identifier and page, the gift-code and deep-link hosts and the support
// address. Every default is here and nowhere else; they lie in the reserved ".example" domain until
// the real values are configured (LumoGameConstants::Configure), so an unconfigured build never
// reaches a real host.
#pragma once

#include <string>

namespace isle {

struct GameConstantsSettings {
  std::string CompanyWebsite = "https://lumo.example";
  std::string TermsOfServiceUrl = "https://lumo.example/terms";
  std::string PrivacyPolicyUrl = "https://lumo.example/privacy";
  // The store's application identifier, a reverse-domain package name.
  std::string AppID = "com.lumo.pinewick";
  // The store's details page; the application identifier is appended to it.
  std::string StoreDetailsPageUrl = "https://store.example/details?id=";
  // Host of the gift-code page, which is served at https://<host>/pinewick.
  std::string GiftCodesHost = "gifts.lumo.example";
  std::string DeepLinkingDomain = "pinewick.lumo.example";
  std::string DeepLinkingDevDomain = "pinewick-dev.lumo.example";
  std::string SupportEmailAddress = "support@lumo.example";
};

}  // namespace isle
