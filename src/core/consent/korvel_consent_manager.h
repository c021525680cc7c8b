// The game's side of the terms-of-service consent: asks through the maker's dialog at launch, and
// once the game has started hands the answer, its time and the player's ids to the consent record and
// to the analytics client. The record lives as long as the loop that first used it.
#pragma once

#include <memory>
#include <string>

#include "engine/core/routine.h"

namespace isle {

class Model;

namespace KorvelConsent {
class ConsentAPI;
}

class KorvelConsentManager {
 public:
  static constexpr const char* GameShortcode = "RAXO";

  static bool HasConsent();
  // Ends at once when the terms were accepted before; otherwise waits for the dialog's answer (a
  // dialog that cannot be shown counts as answered without consent).
  static engine::Routine RequestConsentRoutine();
  // Shows the dialog; false when it could not be shown.
  static bool RequestConsent();
  static void TrySendDataToServer(Model& model);

  // The consent service's address (and the file of the authority it is trusted through, for a
  // server of its own); none leaves every change waiting to be sent.
  static void Configure(std::string serviceUrl, std::string certificateAuthorityFile = {});
  static KorvelConsent::ConsentAPI& ConsentApi();
  // Tests: a record of their own for this loop.
  static void SetConsentApi(std::unique_ptr<KorvelConsent::ConsentAPI> api);
};

}  // namespace isle
