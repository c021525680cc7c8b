// The platform sign-in services of one run: Game Center and the platform's game services.
#pragma once

#include <memory>
#include <string>

#include "src/backend/game_center/game_center_service.h"
#include "src/backend/google_play_games/google_play_games_service.h"

namespace isle {

class SocialServicesManager {
 public:
  // Over the platform's libraries; bundleId is what their identity proofs are made for.
  explicit SocialServicesManager(const std::string& bundleId);
  SocialServicesManager(std::unique_ptr<GameCenterService> gameCenter, std::unique_ptr<GooglePlayGamesService> googlePlay)
      : _gameCenter(std::move(gameCenter)), _googlePlay(std::move(googlePlay)) {}

  GameCenterService& GameCenter() { return *_gameCenter; }
  GooglePlayGamesService& GooglePlayGames() { return *_googlePlay; }

 private:
  std::unique_ptr<GameCenterService> _gameCenter;
  std::unique_ptr<GooglePlayGamesService> _googlePlay;
};

}  // namespace isle
