// The game's fixed identity (title, code name, version, store, platform) and the links built from
// it. The deployment-specific values come from GameConstantsSettings.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/date_time.h"
#include "src/foundations/utilities/game_constants_settings.h"
#include "src/services/localization/localization_text_localizer.h"

namespace isle {

enum class PlatformType { Playstore = 0, IOS = 1, WSA = 2 };

class LumoGameConstants {
 public:
  static constexpr std::string_view GameTitle = "Pinewick";
  static constexpr std::string_view GameShortcode = "RAXO";
  static constexpr std::string_view FriendCodeId = "friendcode";
  static constexpr std::string_view GiftCodeId = "giftcode";
  static constexpr engine::DateTime UnixOriginTimestamp = engine::DateTime::UnixEpoch;
  static constexpr float ReferenceDPI = 96.0f;
  static constexpr std::string_view GooglePlayText = "Google Play";
  static constexpr std::string_view GameCenterText = "Game Center";
  static constexpr std::string_view NotAvailableText = "NOT AVAILABLE";
  static constexpr std::string_view Version = "1.4.1";
  static constexpr std::int32_t BuildNumber = 97401;
  static constexpr std::string_view CurrentPlatform = "PLAYSTORE";
  static constexpr PlatformType CurrentPlatformType = PlatformType::Playstore;
  static constexpr bool SocialServiceSupported = true;

  // Replaces the settings; called once at start-up, before anything reads them.
  static void Configure(GameConstantsSettings settings);
  static const GameConstantsSettings& Settings();

  static const std::string& CompanyWebsite() { return Settings().CompanyWebsite; }
  static const std::string& TermsOfServiceUrl() { return Settings().TermsOfServiceUrl; }
  static const std::string& PrivacyPolicyUrl() { return Settings().PrivacyPolicyUrl; }
  static const std::string& AppID() { return Settings().AppID; }
  static const std::string& StoreIdentifier() { return AppID(); }
  static const std::string& DeepLinkingDomain() { return Settings().DeepLinkingDomain; }
  static const std::string& DeepLinkingDevDomain() { return Settings().DeepLinkingDevDomain; }
  static const std::string& PlatformSpecificSupportEmailAddress() { return Settings().SupportEmailAddress; }
  static std::string GiftCodesUrl();
  static std::string UpdateUrl();

  // The screen's dots per inch as the engine reports them, or 96 when it reports none.
  static float CurrentDPI(float reportedDpi);

  // "1.4.1 (Build 97401)", with "Debug " before "Build" when the engine reports a development build.
  static std::string FullVersionString();
  static std::string FullVersionString(bool developmentBuild);

  // The texts come from the game's localisation unless a localizer is handed in.
  // The name of a backend sign-in kind, by its stored number: 1 user name and password (the
  // translated "your_account"), 2 Google Play, 3 Game Center, anything else "NOT AVAILABLE".
  static std::string GetSocialName(std::int32_t authenticationType,
                                   const ITextLocalizer& localization = LocalizationTextLocalizer());

  // A "mailto:" link to the support address with subject and body; the player's text and id are
  // percent-encoded into the body.
  static std::string GetSupportEmailString(std::string_view playerId, std::string_view feedback,
                                           const ITextLocalizer& localization = LocalizationTextLocalizer());

  // The gift-code page with "friendcode" and, when a gift code is given, "giftcode".
  static std::string GetGiftCodeUrl(std::string_view friendCode, std::string_view giftCode = {});
};

}  // namespace isle
