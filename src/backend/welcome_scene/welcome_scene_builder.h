// Builds the title screen's object tree into a scene: its canvas and event system, the title with
// its intro, the play button, the info bar, the social buttons, the cross-promotion slot and the
// scene's own popups. Layout numbers come from data/ui/welcome.json.
#pragma once

#include <memory>

namespace engine {
class RectTransform;
class Scene;
}  // namespace engine

namespace isle {

namespace CrossPromotion {
class CrossPromoAd;
}
class MoreGamesIcon;
class WelcomeScenePopupManagerView;
class WelcomeView;

struct WelcomeSceneObjects {
  WelcomeView* welcomeView = nullptr;
  WelcomeScenePopupManagerView* popupManagerView = nullptr;
};

WelcomeSceneObjects BuildWelcomeSceneViews(engine::Scene& scene);

// A promoted game's tile filling the parent: its picture, tapped for the store, with its badge.
MoreGamesIcon* BuildMoreGamesIcon(engine::RectTransform& parent, std::shared_ptr<CrossPromotion::CrossPromoAd> ad);

}  // namespace isle
