/*
 * Forwards one event of the authentication controller to the event sink for as long as the
 * subscription lasts. The constructor subscribes and Release ends it, either called early by the
 * owner or from the destructor.
 */
#include "src/adsanalytics/facebook/facebook_game_manager.h"

#include "src/adsanalytics/facebook/i_facebook_events.h"
#include "src/backend/vardel/vardel_credential_manager.h"
#include "src/backend/vardel_server/vardel_authentication_controller.h"

namespace isle {

FacebookGameManager::FacebookGameManager(IFacebookEvents& facebookEvents,
                                         VardelAuthenticationController& vardelAuthenticationController)
    : _facebookEvents(facebookEvents), _vardelAuthenticationController(vardelAuthenticationController) {
  // Released (and unsubscribed) by the game before the controller's owner goes.
  _toggledHandle = _vardelAuthenticationController.SocialAuthenticationToggledEvent.Add(
      [this](VardelAuthenticationType type) {
        _facebookEvents.CompleteRegistration(VardelAuthenticationTypeName(type));
      });
}

FacebookGameManager::~FacebookGameManager() { Release(); }

void FacebookGameManager::Release() {
  // Zero marks "not subscribed", so the destructor's call after an earlier Release returns here
  // without touching the controller, which may be gone by then.
  if (_toggledHandle == 0) return;
  _vardelAuthenticationController.SocialAuthenticationToggledEvent.Remove(_toggledHandle);
  _toggledHandle = 0;
}

}  // namespace isle
