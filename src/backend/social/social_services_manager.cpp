/*
 * Builds both sign-in services over the platform's own sdk objects, handing the same bundleId to
 * each; the header's other constructor takes ready-made services instead.
 */
#include "src/backend/social/social_services_manager.h"

#include "sdk/social/platform_sign_in_sdk.h"

namespace isle {

SocialServicesManager::SocialServicesManager(const std::string& bundleId)
    : _gameCenter(std::make_unique<GameCenterService>(sdk::GameCenterBridge::Get(), bundleId)),
      _googlePlay(std::make_unique<GooglePlayGamesService>(
          std::make_unique<GooglePlayGamesPlaystoreImplementation>(sdk::GooglePlayGamesPlugin::Get(), bundleId))) {}

}  // namespace isle
