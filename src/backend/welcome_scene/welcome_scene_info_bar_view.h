// The title screen's line with the player's support id and the game version.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object_ref.h"

namespace isle {

class LumoText;
class Model;

class WelcomeSceneInfoBarView : public engine::Component {
 public:
  // Scene data, set by the builder.
  void SetLabels(LumoText* playerIdLabel, LumoText* versionLabel);

  // Without a model the id is the cached one.
  void Initialize(Model* model);

 private:
  engine::ObjectRef<LumoText> _playerIdLabel;
  engine::ObjectRef<LumoText> _versionLabel;
};

}  // namespace isle
