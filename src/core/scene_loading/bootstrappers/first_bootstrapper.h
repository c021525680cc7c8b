// The first scene's bootstrapper: it prepares the process, then shows the language selection on a
// fresh install, or asks the scene loader for the welcome scene.
#pragma once

#include "engine/core/component.h"

namespace isle {

class FirstBootstrapper : public engine::Component {
 protected:
  void Start() override;
};

}  // namespace isle
