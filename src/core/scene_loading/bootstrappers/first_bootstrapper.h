// The first scene's bootstrapper: it prepares the process, then shows the language selection on a
// fresh install, or asks the scene loader for the welcome scene.
#pragma once

#include "engine/core/component.h"

namespace isle {

class FirstBootstrapper : public engine::Component {
 public:
  // The ads' screens reach the analytics screen views from here on.
  static void ForwardAdScreens();

 protected:
  void Start() override;
};

}  // namespace isle
