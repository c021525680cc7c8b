// Builds the leaderboard event island's heads-up display: the event island's, in the event's cash
// and cranes, with its points under the banner and the board's button beside the roads.
#pragma once

namespace engine {
class GameObject;
}

namespace isle {

class EventIslandHUDView;
class HUDCurrencyBar;
class LEILeaderboardHUDButton;

struct LeaderboardEventIslandHUD {
  EventIslandHUDView* hud = nullptr;
  HUDCurrencyBar* pointsBar = nullptr;
  LEILeaderboardHUDButton* leaderboardButton = nullptr;
};

// canvasRoot: the object that carries the display's canvas.
LeaderboardEventIslandHUD BuildLeaderboardEventIslandHUD(engine::GameObject& canvasRoot);

}  // namespace isle
