/*
 * Keeps one settings object for the whole process and builds the game's links and texts from it on
 * each call. Configure overwrites that object, so links built afterwards follow the new values.
 * There is no locking, so Configure has to finish before other threads read.
 */
#include "src/foundations/utilities/lumo_game_constants.h"

#include <utility>

#include "engine/base/format.h"
#include "engine/core/application.h"
#include "src/foundations/utilities/url_builder.h"
#include "src/foundations/utilities/url_escaping.h"

namespace isle {

namespace {
GameConstantsSettings& MutableSettings() {
  // Never destroyed: set by main before the loop starts, read until the process ends
  static GameConstantsSettings& settings = *new GameConstantsSettings();
  return settings;
}
}  // namespace

// Assigns into the existing object, so references handed out earlier by Settings() or AppID() stay
// valid but then show the new values.
void LumoGameConstants::Configure(GameConstantsSettings settings) { MutableSettings() = std::move(settings); }

const GameConstantsSettings& LumoGameConstants::Settings() { return MutableSettings(); }

std::string LumoGameConstants::GiftCodesUrl() { return "https://" + Settings().GiftCodesHost + "/pinewick"; }

// The identifier is appended as it is, so the page setting has to end exactly where it belongs, as
// "details?id=" does.
std::string LumoGameConstants::UpdateUrl() { return Settings().StoreDetailsPageUrl + AppID(); }

// Zero, negative numbers and NaN all fail the comparison and give 96.
float LumoGameConstants::CurrentDPI(float reportedDpi) { return reportedDpi > 0.0f ? reportedDpi : ReferenceDPI; }

std::string LumoGameConstants::FullVersionString() {
  return FullVersionString(engine::Application::isDevelopmentBuild());
}

std::string LumoGameConstants::FullVersionString(bool developmentBuild) {
  // "Debug " brings its own blank, so a release text has no double blank.
  return engine::Format("{0} ({1}Build {2})", Version, developmentBuild ? "Debug " : "", BuildNumber);
}

std::string LumoGameConstants::GetSocialName(std::int32_t authenticationType, const ITextLocalizer& localization) {
  switch (authenticationType) {
    case 1:
      return localization.Translate("your_account");
    case 2:
      return std::string(GooglePlayText);
    case 3:
      return std::string(GameCenterText);
    default:
      return std::string(NotAvailableText);
  }
}

std::string LumoGameConstants::GetSupportEmailString(std::string_view playerId, std::string_view feedback,
                                                     const ITextLocalizer& localization) {
  // The body is put together as plain text and encoded once at the end. Encoding a piece earlier
  // would encode its percent signs again, turning "%20" into "%2520".
  std::string body = localization.Translate("dear_customer_support");
  body += "\n\n";
  body += feedback;
  body += "\n\n###";
  body += localization.Translate("dont_remove_support_ids");
  body += "###\nPlayerId: ";
  body += playerId;
  body += "\nGame Version: ";
  body += FullVersionString();
  body += "\n\n";
  // Spaces come out as %20 (never "+", which mail programs would show literally).
  return "mailto:" + PlatformSpecificSupportEmailAddress() + "?subject=" + PercentEncode("Pinewick Support Request") +
         "&body=" + PercentEncode(body);
}

std::string LumoGameConstants::GetGiftCodeUrl(std::string_view friendCode, std::string_view giftCode) {
  URLBuilder builder(GiftCodesUrl());
  builder.AddParameter(FriendCodeId, friendCode);
  // Without a gift code the parameter is left out entirely, not sent empty.
  if (!giftCode.empty()) builder.AddParameter(GiftCodeId, giftCode);
  return builder.ToString();
}

}  // namespace isle
