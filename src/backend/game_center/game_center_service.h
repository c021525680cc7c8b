// Signing in to the platform's Game Center and fetching its identity proof for the backend. A player
// who cancels or disables the sign-in is not asked again in this run until the platform reports them
// signed in.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "src/backend/social/queued_sign_in.h"

namespace sdk {
class IGameCenterBridge;
}

namespace isle {

class GameCenterService {
 public:
  static constexpr const char* DisabledMessage = "GameCenter Disabled";
  static constexpr const char* CancelledByUserMessage =
      "The requested operation has been canceled or disabled by the user.";

  using Success = std::function<void()>;
  using Error = std::function<void(const std::string&)>;
  using SignatureSuccess = std::function<void(const std::string& publicKeyUrl, const std::string& signature,
                                              const std::string& salt, std::uint64_t timestamp)>;

  // bundleId: what the identity proof is made for.
  GameCenterService(std::shared_ptr<sdk::IGameCenterBridge> bridge, std::string bundleId);

  bool GameCenterDisabledThisSession();
  bool GetIsAuthenticated();
  void Authenticate(Success onSuccess, Error onError);
  void GetSignatureVerification(SignatureSuccess onSuccess, Error onError);
  std::string GetDisplayName() const { return {}; }
  std::string GetPlayerId() const { return {}; }

  // A sign-in that succeeded (Game Center reports no id here).
  engine::Event<const std::string&> LoggedInEvent;

 private:
  bool SignedIn();
  void DoAuthenticated(Success action, Error onError);
  void OnSignInDone(bool success, const std::string& message);

  std::shared_ptr<sdk::IGameCenterBridge> _bridge;
  std::string _bundleId;
  QueuedSignIn _queue;
  bool _disabledThisRun = false;
  engine::Lifetime _lifetime;
};

}  // namespace isle
