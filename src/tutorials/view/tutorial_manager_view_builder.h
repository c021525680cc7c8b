// Builds the tutorials' overlay: a canvas above the popups holding the mask, the pointing hand, the
// advisor's dialog, the quit buttons and one view per tutorial that has one.
#pragma once

namespace engine {
class Scene;
}

namespace isle {

class TutorialManagerView;

namespace TutorialManagerViewBuilder {
TutorialManagerView* Build(engine::Scene& scene);
}

}  // namespace isle
