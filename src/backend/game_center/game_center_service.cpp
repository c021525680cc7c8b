/*
 * Brings sign-in requests for Game Center down to one bridge call at a time: callers wait in the
 * queue and the call's answer settles them together. A cancelled sign-in sets a flag that fails
 * later requests without asking the bridge, until the bridge reports the player signed in. The
 * identity proof is requested behind the same sign-in.
 */
#include "src/backend/game_center/game_center_service.h"

#include <optional>
#include <utility>

#include "sdk/social/platform_sign_in_sdk.h"

namespace isle {

GameCenterService::GameCenterService(std::shared_ptr<sdk::IGameCenterBridge> bridge, std::string bundleId)
    : _bridge(std::move(bridge)), _bundleId(std::move(bundleId)) {}

// The platform's word that the player is signed in lifts this run's refusal.
bool GameCenterService::SignedIn() {
  if (!_bridge->IsAuthenticated()) return false;
  _disabledThisRun = false;
  return true;
}

// SignedIn runs first and may clear the flag, so merely asking can end the refusal.
bool GameCenterService::GameCenterDisabledThisSession() { return !SignedIn() && _disabledThisRun; }

bool GameCenterService::GetIsAuthenticated() { return SignedIn(); }

void GameCenterService::Authenticate(Success onSuccess, Error onError) {
  _queue.Enqueue(std::move(onSuccess), std::move(onError));
  if (_disabledThisRun && !_bridge->IsAuthenticated()) {
    _queue.FailAll(DisabledMessage);
    return;
  }
  if (SignedIn()) {
    _queue.SucceedAll();
    return;
  }
  if (_queue.Running()) return;
  _queue.SetRunning(true);
  _bridge->AuthenticatePlayer(_lifetime.Bind([this](bool success, std::string message) { OnSignInDone(success, message); }));
}

void GameCenterService::OnSignInDone(bool success, const std::string& message) {
  // Cleared before the answers go out. Left set, a later Authenticate would queue its caller and
  // never start a call.
  _queue.SetRunning(false);
  if (success) {
    LoggedInEvent.Fire(std::string());
    _queue.SucceedAll();
    return;
  }
  // The text is searched for, not compared, so a message with "Error: " in front still counts. The
  // flag is set before FailAll, so the error callbacks already see the refusal.
  if (message.find(CancelledByUserMessage) != std::string::npos) _disabledThisRun = true;
  _queue.FailAll(message);
}

void GameCenterService::DoAuthenticated(Success action, Error onError) {
  if (SignedIn()) {
    if (action) action();
    return;
  }
  Authenticate(std::move(action), std::move(onError));
}

void GameCenterService::GetSignatureVerification(SignatureSuccess onSuccess, Error onError) {
  DoAuthenticated(
      [guard = _lifetime.guard(), this, onSuccess, onError] {
        if (!guard) return;
        _bridge->GetIdentityVerificationSignature(
            _bundleId, [guard, onSuccess, onError](std::optional<sdk::IdentityVerificationSignature> proof,
                                                   const std::string& error) {
              if (!guard) return;
              if (!proof) {
                if (onError) onError(error);
              } else if (onSuccess) {
                onSuccess(proof->PublicKeyUrl, proof->Signature, proof->Salt, proof->Timestamp);
              }
            });
      },
      onError);
}

}  // namespace isle
