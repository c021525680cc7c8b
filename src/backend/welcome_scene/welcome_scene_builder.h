// Builds the title screen's object tree into a scene: its canvas and event system, the title with
// its intro, the play button, the info bar, the social buttons, the cross-promotion slot and the
// scene's own popups. Layout numbers come from data/ui/welcome.json.
#pragma once

namespace engine {
class Scene;
}

namespace isle {

class WelcomeScenePopupManagerView;
class WelcomeView;

struct WelcomeSceneObjects {
  WelcomeView* welcomeView = nullptr;
  WelcomeScenePopupManagerView* popupManagerView = nullptr;
};

WelcomeSceneObjects BuildWelcomeSceneViews(engine::Scene& scene);

}  // namespace isle
