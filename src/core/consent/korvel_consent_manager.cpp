/*
 * Asks for the terms consent and passes the stored answer on. The request routine listens for the
 * answer event, shows the dialog and waits; TrySendDataToServer reads the answer and its time back
 * from the requester and sends both to the consent API and to analytics. The API object belongs to
 * the current loop and is built on first use from the address given to Configure, so Configure has
 * to come before that use.
 */
#include "src/core/consent/korvel_consent_manager.h"

#include <stdexcept>
#include <utility>

#include "engine/base/date_time.h"
#include "engine/core/loop.h"
#include "src/adsanalytics/analytics/quenby/quenby_analytics.h"
#include "src/adsanalytics/consent/consent_requester/consent_requester.h"
#include "src/adsanalytics/consent/korvel_consent/consent_api.h"
#include "src/backend/cloud_storage/cloud_storage.h"
#include "src/backend/vardel_server/vardel_server.h"
#include "src/core/model/device/device.h"
#include "src/core/model/device/user.h"
#include "src/core/model/device/user_details_cache.h"
#include "src/core/model/forever.h"
#include "src/core/model/game_server/game_server.h"
#include "src/core/model/model.h"
#include "src/services/localization/localization.h"
#include "src/services/native_bindings/native_bindings.h"

namespace isle {

namespace {

struct ConsentRecord {
  std::unique_ptr<KorvelConsent::ConsentAPI> api;
};

// Set before the loop's first use of the record; the application's configuration, not game state.
struct ServiceAddress {
  std::string url;
  std::string certificateAuthorityFile;
};

ServiceAddress& Service() {
  // Never destroyed: set by main before the loop starts, read until the process ends
  static ServiceAddress& address = *new ServiceAddress();
  return address;
}

ConsentRecord& Record() {
  engine::Loop* loop = engine::Loop::Current();
  if (loop == nullptr) throw std::logic_error("The consent record is kept only while the loop runs.");
  ConsentRecord& record = loop->RunState<ConsentRecord>();
  // Built once per loop from the address known at that moment; a later Configure does not reach an
  // API already made.
  if (!record.api) record.api = std::make_unique<KorvelConsent::ConsentAPI>(KorvelConsentManager::GameShortcode, Service().url,
                                                                    Service().certificateAuthorityFile);
  return record;
}

// Ids that are empty text become absent ones, so the record is not given an empty id as if it were
// real.
KorvelConsent::OptionalId NonEmpty(std::string value) {
  if (value.empty()) return std::nullopt;
  return value;
}

}  // namespace

bool KorvelConsentManager::HasConsent() { return Consent::ConsentRequester::Instance().HasConsent(); }

engine::Routine KorvelConsentManager::RequestConsentRoutine() {
  if (HasConsent()) co_return;
  auto answered = std::make_shared<bool>(false);
  engine::Event<bool>& received = Consent::ConsentRequester::ConsentReceivedEvent();
  // Listening starts before the dialog is shown, so an answer cannot slip by in between. The flag
  // is shared because the listener holds it as well as this routine.
  const engine::EventHandle handle = received.Add([answered](bool) { *answered = true; });
  if (!RequestConsent()) *answered = true;  // no dialog, no answer: the launch goes on without consent
  while (!*answered) co_yield nullptr;
  // Without this, each request would leave a listener behind on the event.
  received.Remove(handle);
}

bool KorvelConsentManager::RequestConsent() {
  return Consent::ConsentRequester::Instance().ShowConsentDialog(
      Localization::Translate(Localization::Key("important")),
      Localization::Translate(Localization::Key("by_choosing_accept_tos_privacy")),
      Localization::Translate(Localization::Key("QVP_TOS")),
      Localization::Translate(Localization::Key("social_option_accept")));
}

void KorvelConsentManager::TrySendDataToServer(Model& model) {
  Consent::IConsentRequester& requester = Consent::ConsentRequester::Instance();
  const bool hasConsent = requester.HasConsent();
  engine::DateTime timeOfAnswer = engine::DateTime::FromUnixTimeMilliseconds(0);
  try {
    timeOfAnswer = engine::DateTime::FromUnixTimeMilliseconds(requester.ConsentRequestTimeStamp());
  } catch (const std::out_of_range&) {
    // A time no calendar holds is no time of answer: the origin stands, as for a failed plugin.
  }
  const User& user = model.GetDevice().GetUser();
  // The install id goes to the builder as it is; the other four ids are left absent when empty.
  KorvelConsent::ConsentIds::Builder ids(user.InstallId());
  ids.SetAdvertisingId(NonEmpty(NativeBindings::AdvertisingID()))
      .SetSaveId(NonEmpty(model.GetForever().GetGameServer().VardelServer().CloudStorage().SaveGuid))
      .SetVendorId(NonEmpty(NativeBindings::VendorID()))
      .SetTavikApiFriendCode(NonEmpty(UserDetailsCache::PlayerIdOf(user.UserKey())));
  ConsentApi().SetConsentStatus(hasConsent, timeOfAnswer, ids);
  QuenbyAnalytics::TrySendConsent(hasConsent, timeOfAnswer);
}

void KorvelConsentManager::Configure(std::string serviceUrl, std::string certificateAuthorityFile) {
  Service() = {std::move(serviceUrl), std::move(certificateAuthorityFile)};
}

KorvelConsent::ConsentAPI& KorvelConsentManager::ConsentApi() { return *Record().api; }

// Record() first builds the configured API if there is none, and this replaces it, so a loop must
// be running here too. Passing null makes the next use build the configured one again.
void KorvelConsentManager::SetConsentApi(std::unique_ptr<KorvelConsent::ConsentAPI> api) { Record().api = std::move(api); }

}  // namespace isle
