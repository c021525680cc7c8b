// The base of every request to show a popup: what analytics calls the screen, and in which context
// of the game it is shown.
#pragma once

#include <string>

#include "src/foundations/utilities/game_context.h"

namespace isle {

class PopupRequest {
 public:
  virtual ~PopupRequest() = default;

  const std::string& AnalyticsScreenName() const { return _analyticsScreenName; }
  GameContext Context() const { return _gameContext; }
  // A request that is no longer valid when its turn comes is dropped unseen.
  virtual bool IsValid() const { return true; }

 protected:
  PopupRequest(std::string analyticsScreenName, GameContext gameContext)
      : _analyticsScreenName(std::move(analyticsScreenName)), _gameContext(gameContext) {}

 private:
  std::string _analyticsScreenName;
  GameContext _gameContext;
};

}  // namespace isle
