/*
 * Registers an email address with the web service and gives a reward for the first success.
 * SubmitEmailAsync starts the SubmitEmail routine, which waits for the reply, tells the caller the
 * result through the callback and then asks for an error or a thank-you popup. The reward is added
 * as a server gift, and the thank-you popup's button has the gifts delivered. Whether it was
 * already given is read from storage in the constructor and written back by Serialize.
 */
#include "src/economy/newsletter/newsletter_manager.h"

#include <exception>
#include <memory>
#include <utility>

#include "engine/core/log.h"
#include "src/adsanalytics/analytics/analytics.h"
#include "src/backend/web_request/lumo_web_request.h"
#include "src/core/model/game_server/web_service.h"
#include "src/economy/newsletter/newsletter_properties.h"
#include "src/economy/server_gifts/server_gifts.h"
#include "src/foundations/scheduling/routine_runner.h"
#include "src/popups/generic_popup/generic_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/services/localization/localization.h"

namespace isle {

namespace {
// Lives in the routine's frame, so the request is disposed of on each way out: the early
// co_return, the normal end, an exception, or the frame being destroyed while it waits. Keep it a
// single local, as a copy would dispose of the request a second time.
struct DisposeAtEnd {
  std::shared_ptr<LumoWebRequest> request;
  ~DisposeAtEnd() {
    if (request) request->Dispose();
  }
};
}  // namespace

NewsletterManager::NewsletterManager(StorageDictionary storage, WebService& webService, PopupManager& popupManager,
                                     ServerGifts& serverGifts, RoutineRunner& routineRunner,
                                     const NewsletterProperties& properties)
    : _storage(std::move(storage)),
      _webService(webService),
      _popupManager(popupManager),
      _serverGifts(serverGifts),
      _routineRunner(routineRunner),
      _properties(properties) {
  // A missing key counts as not claimed. An unreadable value is logged and does not stop the
  // construction.
  try {
    _hasClaimedReward = _storage.Get<bool>(HasClaimedRewardKey, false);
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("The newsletter's state cannot be read: ") + error.what());
  }
}

NewsletterManager::~NewsletterManager() = default;

// Asks only for an @ somewhere, so "a@" passes and an empty address does not. SubmitEmailAsync
// does not call it.
bool NewsletterManager::IsValidEmail(std::string_view address) { return address.find('@') != std::string_view::npos; }

void NewsletterManager::SubmitEmailAsync(std::string address, Callback callback) {
  _routineRunner.StartRoutine(SubmitEmail(std::move(address), std::move(callback)));
}

// Takes its parameters by value, so they are kept in the routine's frame; references could be gone
// once it has waited for the reply.
engine::Routine NewsletterManager::SubmitEmail(std::string address, Callback callback) {
  // The routine runs on the game's runner, which stops with the game: past this point the manager lives.
  DisposeAtEnd guard{_webService.RegisterNewsLetter(address)};
  co_yield guard.request->SendWebRequest();
  const std::string body = guard.request->DownloadHandler();
  // Success needs both a request without error and a body equal to SuccessBody. Any other reply
  // counts as a failure and gives no reward.
  if (guard.request->IsError() || body != SuccessBody) {
    engine::Log::Error("Newsletter registration failed: " +
                       (guard.request->IsError() ? guard.request->ErrorMessage() + " " : std::string()) + body);
    if (callback) callback(false);
    // A reply containing "Email address blocked" asks the player for another address; a lost
    // connection, for instance, gets the general text.
    const bool refused = body.find("Invalid email address") != std::string::npos ||
                         body.find("Email address blocked") != std::string::npos;
    auto popup = std::make_shared<GenericPopupRequest>("newsletter_error", GameContext::Default);
    popup->SetWindowStyle(PopupWindowStyleType::Square_Red)
        .SetTexts(Localization::Key("oops_something_went_wrong"),
                  Localization::Key(refused ? "register_enter_emailaddress" : "QVP_ERROR"), std::nullopt,
                  TextStyleType::Default_Black)
        .SetLeftOkButton(nullptr, ButtonStyleType::RectangleLarge_Green);
    _popupManager.RequestInActiveSequence(std::move(popup));
    co_return;
  }
  // Kept in a local because the flag changes just below, while the analytics still need the
  // earlier answer.
  const bool firstSubscription = !_hasClaimedReward;
  if (firstSubscription) {
    _serverGifts.AddGift(_properties.SubscribeReward());
    _hasClaimedReward = true;
  }
  Analytics::NewsLetterSubscribed(firstSubscription, address);
  if (callback) callback(true);
  auto popup = std::make_shared<GenericPopupRequest>("newsletter_success", GameContext::Default);
  // Without dismissal, the button that delivers the gifts is the way out of the popup.
  popup->SetDismissable(PopupDismissableType::None)
      .SetTexts(Localization::Key("thank_you"),
                Localization::Format(Localization::Key("register_success_confirmation"),
                                     {Localization::Literal(address)}),
                std::nullopt, TextStyleType::Default_Black)
      .SetLeftOkButton(_lifetime.Bind([this] { _serverGifts.ReceiveUndeliveredGifts(); }),
                       ButtonStyleType::RectangleLarge_Green);
  _popupManager.RequestInActiveSequence(std::move(popup));
}

StorageDictionary NewsletterManager::Serialize() const {
  // Starts from the storage as loaded, so entries this class does not use are kept.
  StorageDictionary storage = _storage;
  storage.Set(HasClaimedRewardKey, _hasClaimedReward);
  return storage;
}

}  // namespace isle
